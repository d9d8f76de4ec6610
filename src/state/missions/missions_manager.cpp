/*
 * Runs the cycle of a stage: restore or build its missions, price and start one, and after a win
 * draw what comes next. The save document holds the records, while mainMission and sideMissions
 * are models bound to those same records, so both sides are rebuilt together. StartMission stores
 * the type and id that GetFuelCost compares on the next pricing. FinishMission leads through
 * ReInit either to a whole new stage or just to new side missions. Within a stage the main mission
 * has to be made first, since its row says how many side missions to draw.
 */
#include "state/missions/missions_manager.h"

#include "presentation/scenes/scene_manager.h"
#include "presentation/windows/window_manager.h"
#include "state/currencies/currency_manager.h"
#include "state/remote/remote_config.h"
#include "state/review/rater_controller.h"
#include "state/save/save_manager.h"
#include "state/shop/shop_manager.h"

namespace State::Stages {

using Core::Save::MissionsState;
using Core::Save::SaveManager;
using External::Analytics::RemoteConfig;
using Presentation::Core::Missions::MissionType;
namespace Ops = Presentation::Missions::MissionsStateExtensions;

// Looked up through the save manager on each call instead of through the state member, so it
// follows the document if its record is replaced.
MissionsState& MissionsManager::Document() const {
  auto& document = *SaveManager::Instance()->state;
  if (!document.missionsState) document.missionsState = std::make_shared<MissionsState>();
  return *document.missionsState;
}

void MissionsManager::Init() {
  auto& document = *SaveManager::Instance()->state;
  state = document.missionsState;
  if (state && state->isSet) {
    LoadMainMission();
    LoadSideMissions();
  } else {
    // A record that is missing or was never completed is replaced as a whole, and play begins at
    // stage 1. The member and the document share the new object.
    state = std::make_shared<MissionsState>();
    document.missionsState = state;
    InitMissions(1);
  }
  SaveManager::Instance()->EnqueueSave();
}

std::shared_ptr<ContentMissionsMain::ParsedMissionMain> MissionsManager::MainMissionsContent() const {
  return ContentMissionsMain::Instance().GetCurrentStageContent(mainMission->currentLevel);
}

int MissionsManager::MaxStageLvl() const {
  return ContentMissionsMain::Instance().MaxStageLvl();
}

void MissionsManager::LoadMainMission() {
  mainMission = std::make_shared<MainMission>();
  mainMission->LoadMissionFromState(0);
}

void MissionsManager::LoadSideMissions() {
  sideMissions.clear();
  for (const auto& record : Document().sideMissions) {
    auto side = std::make_shared<SideMission>();
    // Each model keeps its own record, also when two were drawn from one row.
    side->LoadMissionFromState(record);
    sideMissions.push_back(side);
  }
}

// The order matters: refill the pool, set the stage that new records read, reserve the pins of
// kept side missions, then draw. With no side quests in the row and kept missions on pins 2 and 5,
// the main mission draws from 1, 3, 4, 6 and 7. With three side quests, the main mission draws
// from all seven and the new side missions from the remaining six.
void MissionsManager::InitMissions(int stageLvl) {
  MissionsState& document = Document();
  Ops::ReFillFreePinsPos(document);
  document.currentStageLevel = stageLvl;
  auto row = ContentMissionsMain::Instance().GetCurrentStageContent(stageLvl);
  bool drawsSideMissions = row && row->sideQuestAmount > 0;
  // Side missions kept into this stage stay on their pins.
  if (!drawsSideMissions) Ops::OccupySidePins(document);
  GenerateMainMission(stageLvl);
  if (drawsSideMissions) GenerateSideMissions();
  document.isSet = true;
  SaveManager::Instance()->EnqueueSave();
}

// Only the manager's pointer is replaced; a finished main mission lives on through currentMission.
void MissionsManager::GenerateMainMission(int stageLvl) {
  mainMission = std::make_shared<MainMission>();
  mainMission->CreateMission(stageLvl);
}

// Clears records and models together so that they stay matched, but frees no pins. The caller must
// have refilled the pool or returned the old pins before this, as the cleared records can no
// longer tell which they were.
void MissionsManager::GenerateSideMissions() {
  Ops::ClearSideQuests(Document());
  sideMissions.clear();
  int amount = mainMission->content ? mainMission->content->sideQuestAmount : 0;
  for (int i = 0; i < amount; ++i) {
    auto side = std::make_shared<SideMission>();
    side->CreateMission(i);
    sideMissions.push_back(side);
  }
}

int MissionsManager::GetFuelCost(const Mission& mission) const {
  const MissionsState& document = Document();
  if (RemoteConfig::MainLocalization() == 0) {
    bool mainAfterMain =
        mission.missionType == MissionType::Main && document.lastPlayerMissionType == MissionType::Main;
    // Compares record ids: after a side mission with id 12 was started, a mission whose record has
    // id 12 costs nothing. A mission without a record never counts as a replay.
    bool replay = document.lastPlayerMissionType == MissionType::Side && mission.missionState &&
                  document.lastPlayedMissionId == mission.missionState->missionId;
    if (mainAfterMain || replay) return 0;
  }
  if (mission.missionType == MissionType::Main)
    return mainMission->content ? mainMission->content->fuelCost : 0;
  auto content = mission.GetContent();
  return content ? content->fuelCost : 0;
}

void MissionsManager::StartMission(const std::shared_ptr<Mission>& mission, int fuelCost) {
  if (!mission) return;
  auto& fuel = Currency::CurrencyManager::Instance()->Fuel();
  // An exact match is enough: 5 fuel pays a cost of 5 and leaves 0, and a free mission starts with
  // an empty tank.
  if (fuel.Amount() >= fuelCost) {
    fuel.ChangeAmount(-fuelCost);
    currentMission = mission;
    if (mission->missionType == MissionType::Side) {
      // Counted at the start, not at the win, and raised before the trigger, so the first side
      // mission reports 1.
      ++sideQuestSessions;
      if (!Shop::ShopManager::OffersTrigger->Empty())
        Shop::ShopManager::OffersTrigger->Invoke("resource", sideQuestSessions);
    }
    MissionsState& document = Document();
    // Overwrites what GetFuelCost compares with, so the price has to be worked out before this
    // call and passed in.
    Ops::SetLastPlayerMissionType(document, mission->missionType);
    document.lastPlayedMissionId = mission->missionState ? mission->missionState->missionId : 0;
    SaveManager::Instance()->EnqueueSave();
    Presentation::Windows::WindowManager::Instance()->CloseLayer(Presentation::Windows::WindowLayer::Top);
    auto scenes = Presentation::Scenes::SceneManager::Instance();
    // The level is loaded beside the menu and the menu is then unloaded; neither task is awaited
    // here.
    scenes->LoadSceneAsync(Presentation::Scenes::SceneManager::kLevel, Engine::LoadMode::Additive, true)
        .Forget();
    scenes->UnloadSceneAsync(Presentation::Scenes::SceneManager::kMenu).Forget();
    return;
  }
  if (RemoteConfig::AdsRewardedEnabled())
    Presentation::Windows::WindowManager::Instance()->Open(Presentation::Windows::WindowType::OutOfFuelPopup);
}

void MissionsManager::FinishMission() {
  if (!currentMission) {
    Debug().LogWarning("FinishMission without a mission being played");
    return;
  }
  MissionsState& document = Document();
  // Stage and type are read before the records are replaced. After a main win on stage 4 the
  // weapon offer gets 4 and ReInit gets 5; after a side win ReInit gets 4 again.
  int stage = document.currentStageLevel;
  MissionType finished = currentMission->missionType;
  if (finished == MissionType::Main) {
    if (!Shop::ShopManager::OffersTrigger->Empty()) Shop::ShopManager::OffersTrigger->Invoke("weapon", stage);
    Ops::ClearMainQuests(document);
  }
  Ulvex::RaterRedux::RaterController::Instance().TriggerRaterCounter();
  ReInit(finished == MissionType::Main ? stage + 1 : stage, finished);
}

void MissionsManager::ReInit(int stageLvl, MissionType finishedMission) {
  if (finishedMission == MissionType::Main) {
    InitMissions(stageLvl);
    return;
  }
  MissionsState& document = Document();
  auto row = MainMissionsContent();
  if (row && row->sideQuestAmount > 0) {
    // Pins are returned first because GenerateSideMissions clears the records that name them. The
    // main mission's pin stays occupied, so new side missions avoid it.
    Ops::ReturnUsedPins(document);
    GenerateSideMissions();
  }
  document.isSet = true;
  SaveManager::Instance()->EnqueueSave();
}

}  // namespace State::Stages
