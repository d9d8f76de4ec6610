/*
 * Fills the briefing for one mission and starts that mission when the play button is tapped.
 * SetData stores the mission, and OnOpen hands the same data to both displays; each one hides
 * itself unless the mission is of its own type. SetDisplay then works out the texts, rows and fuel
 * cost, and PlayMission later relies on the cost and data kept there. Starting a mission also
 * records its pin in the save, which the mission map reads to place its marker.
 */
#include "screens/map/mission_start_popup.h"

#include <stdexcept>
#include <typeinfo>

#include "engine/core/enum_names.h"
#include "engine/ui/image.h"
#include "libs/localization/localization_manager.h"
#include "presentation/sound/sound_manager.h"
#include "presentation/widgets/title_desc_element.h"
#include "screens/map/mission_pin.h"
#include "screens/results/reward_display.h"
#include "state/currencies/currency_manager.h"
#include "state/missions/missions_manager.h"
#include "state/remote/remote_config.h"
#include "state/save/save_manager.h"

namespace Screens {

using Ulvex::Localization::LocalizationManager;

namespace {

void DestroyChildren(const Engine::Ref<Engine::Node>& parent) {
  if (!parent) return;
  auto& world = Engine::Application::Current().GetWorld();
  for (Engine::Node* child : parent->GetChildren()) world.Destroy(*child);
}

}  // namespace

// --- MissionStartPopup

void MissionStartPopup::SetData(DataRef data) {
  if (!data) {
    currentData = nullptr;
    return;
  }
  auto typed = std::dynamic_pointer_cast<Data>(data);
  if (!typed) throw std::bad_cast();
  currentData = std::move(typed);
}

void MissionStartPopup::OnOpen() {
  if (mainMissionStartDisplay) mainMissionStartDisplay->SetDisplay(currentData);
  if (sideMissionStartDisplay) sideMissionStartDisplay->SetDisplay(currentData);
}

// --- MissionStartDisplay

void MissionStartDisplay::SetDisplay(std::shared_ptr<MissionStartPopup::Data> data) {
  currentData = std::move(data);
  // The display object is reused between opens, so the flag set by PlayMission has to be reset
  // here or the next mission could not be started.
  missionStarted = false;
  bool shown = currentData && currentData->mission && currentData->mission->missionType == missionType;
  ActiveDisplayStatus(shown);
  if (!shown) return;
  const Mission& mission = *currentData->mission;
  // Goal() dereferences the data and the mission without a check, so it may only be called once
  // `shown` has proved that both exist.
  MissionGoal goal = Goal();

  if (missionTitleText) missionTitleText->text = GetMissionTitle(goal);
  // The cost is kept in a field so that the label, the button state and the payment check in
  // PlayMission all use the same number.
  fuelCost = State::Stages::MissionsManager::Instance()->GetFuelCost(mission);
  if (fuelCostText) fuelCostText->text = std::to_string(fuelCost);
  // A cost of 0 hides the panel, although its text has already been set to "0".
  if (fuelCostPanel) fuelCostPanel->SetActive(fuelCost > 0);
  if (missionPin) missionPin->SetPinDetails(goal);

  // Rows from the previous open are removed before InitRewards and InitGoals add new ones;
  // otherwise the lists would grow with each open.
  DestroyChildren(objectivesContent);
  DestroyChildren(rewardsContent);
  InitRewards();
  InitGoals();

  // The button is tied to the fuel balance only when rewarded ads are off. With them on, this code
  // leaves the button alone, so a tap without enough fuel can reach the refusal branch of
  // PlayMission, where the missions manager offers fuel.
  if (!External::Analytics::RemoteConfig::AdsRewardedEnabled() && startMissionButton) {
    startMissionButton->SetInteractable(
        State::Currency::CurrencyManager::Instance()->Fuel().CanAfford(fuelCost));
  }
}

bool MissionStartDisplay::IsMainMission() const {
  return currentData && currentData->mission && currentData->mission->missionType == MissionType::Main;
}

void MissionStartDisplay::ActiveDisplayStatus(bool status) {
  GetNode().SetActive(status);
}

MissionGoal MissionStartDisplay::Goal() const {
  return currentData->mission->GetMissionGoals().missionGoal;
}

void MissionStartDisplay::InitRewards() {
  if (!rewardsContent || !rewardsPrefab) return;
  auto rewards = currentData->mission->GetMissionRewards();
  auto& world = Engine::Application::Current().GetWorld();
  // Items and amounts are parallel lists, and the shorter one sets the number of rows: three items
  // with two amounts give two rows, and the third item is left out.
  size_t count = std::min(rewards.prizeAmounts.size(), rewards.prizeItems.size());
  for (size_t i = 0; i < count; ++i) {
    auto currency = rewards.prizeItems[i];
    Engine::Node& row =
        world.Instantiate(rewardsPrefab, rewardsContent.Get(), "Reward" + Engine::EnumName(currency));
    if (auto* reward = row.GetComponent<Presentation::Gameplay::RewardDisplay>())
      reward->Init(currency, rewards.prizeAmounts[i]);
  }
}

void MissionStartDisplay::InitGoals() {
  if (!objectivesContent || !titleLabelPanelPrefab) return;
  MissionGoal goal = Goal();
  auto& world = Engine::Application::Current().GetWorld();
  Engine::Node& row =
      world.Instantiate(titleLabelPanelPrefab, objectivesContent.Get(), "Goal" + Engine::EnumName(goal));
  if (auto* element = row.GetComponent<Presentation::Widgets::TitleDescElement>())
    element->SetTitleDescription(GetGoalDescription(goal), GetAmountDescription(goal));
}

std::string MissionStartDisplay::GetMissionTitle(MissionGoal goal) {
  // The same titles as the pins', but a briefing never shows the closed road.
  if (goal == MissionGoal::ComingSoon) throw std::out_of_range("missionGoal");
  return MissionPin::GetMissionGoalLocalization(goal);
}

// A goal without a case here throws, and so does GetAmountDescription. InitGoals calls both, so a
// new goal needs a case in each before a briefing can show it.
std::string MissionStartDisplay::GetGoalDescription(MissionGoal goal) {
  switch (goal) {
    case MissionGoal::Find:
      return LocalizationManager::GetText("mission_deliver_2");
    case MissionGoal::Destroy:
      return LocalizationManager::GetText("mission_nest_3");
    case MissionGoal::Kill:
      return LocalizationManager::GetText("mission_exterminate_2");
    case MissionGoal::Hack:
      return LocalizationManager::GetText("mission_hack_2");
    case MissionGoal::Bomb:
      return LocalizationManager::GetText("mission_defuse_2");
    default:
      break;
  }
  throw std::out_of_range("missionGoal");
}

// Destroy shows a fixed "1" and ignores the saved amount. The other listed goals show `goalAmount`
// from the mission's state, or "0" when there is no state.
std::string MissionStartDisplay::GetAmountDescription(MissionGoal goal) const {
  switch (goal) {
    case MissionGoal::Destroy:
      return "1";
    case MissionGoal::Find:
    case MissionGoal::Kill:
    case MissionGoal::Hack:
    case MissionGoal::Bomb: {
      const auto& state = currentData && currentData->mission ? currentData->mission->missionState : nullptr;
      return std::to_string(state ? state->goalAmount : 0);
    }
    default:
      break;
  }
  throw std::out_of_range("missionGoal");
}

// The clip id is built from the goal's enum name, so the enumerators' names and the music ids have
// to stay in step.
std::string MissionStartDisplay::GetMissionMusicId() const {
  return "Music" + Engine::EnumName(Goal());
}

void MissionStartDisplay::PlayMission() {
  // A second tap while the briefing closes must not pay for the mission again.
  if (missionStarted || !currentData || !currentData->mission) return;
  const std::shared_ptr<Mission>& mission = currentData->mission;
  auto missions = State::Stages::MissionsManager::Instance();
  if (!State::Currency::CurrencyManager::Instance()->Fuel().CanAfford(fuelCost)) {
    // Refused: the missions manager offers fuel; nothing is recorded and the menu keeps its music.
    missions->StartMission(mission, fuelCost);
    return;
  }
  // Set only after the fuel check, so a refused tap leaves the button usable and the player can
  // try again once there is enough fuel.
  missionStarted = true;
  auto saves = State::Core::Save::SaveManager::Instance();
  // The pin is written before the save is queued so that the queued save can include it. A mission
  // without a state leaves the previous pin in place.
  if (auto& state = saves->state->missionsState; state && mission->missionState)
    state->lastPlayerPin = mission->missionState->pinId;
  saves->EnqueueSave();
  missions->StartMission(mission, fuelCost);
  Presentation::Sound::SoundManager::Instance()->SetMusicClip(
      GetMissionMusicId(), Presentation::Sound::SoundManager::Transition::SmoothPause);
}

}  // namespace Screens
