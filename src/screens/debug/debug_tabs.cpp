/*
 * Carries out the actions of the debug menu's tabs, turning presses, toggles and typed numbers
 * into calls on the game's managers. Actions on a level in progress go through RunningSpawners or
 * RunningMission and do nothing when these return null; the rest act on shared managers or static
 * flags. Typed numbers pass through ParseDebugInt, which separates unreadable text from a real
 * zero. Tabs set their widgets silently before they subscribe, so filling in a widget does not
 * count as a change by the user.
 */
#include "screens/debug/debug_tabs.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/core/enum_names.h"
#include "engine/core/node.h"
#include "gameplay/core/game_controller.h"
#include "gameplay/core/gameplay_manager.h"
#include "gameplay/missions/mission_gameplay_controller.h"
#include "gameplay/spawners/enemy_spawners_controller.h"
#include "state/content/content_constants.h"
#include "state/content/content_missions.h"
#include "state/currencies/currency_manager.h"
#include "state/missions/missions_manager.h"
#include "state/save/save_manager.h"
#include "state/shop/shop_manager.h"
#include "state/tutorial/tutorial_director.h"
#include "state/tutorial/tutorial_manager.h"
#include "state/weapons/weapon_manager.h"

namespace Screens {

using Presentation::Core::GameController;
using State::Currency::CurrencyManager;
using State::Game::GameplayManager;
using State::Tutorial::TutorialManager;
using State::Tutorial::TutorialPhase;

// Reads the whole text as one int or returns nullopt. Spaces and tabs around it are dropped, so "
// +12 " gives 12, while an empty field, "12a" and a number too large for int give nothing.
std::optional<int> ParseDebugInt(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  // from_chars does not accept a leading plus, so one is removed by hand; a minus it reads itself.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check rejects trailing text: from_chars stops at the first character that does not fit
  // and still reports success for "12a".
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Null when there is no game controller or it has no spawners. The callers here look it up anew
// for each action and don't keep the pointer, since it is tied to the current controller.
Presentation::Core::Enemies::EnemySpawnersController* RunningSpawners() {
  const auto& controller = GameController::Instance.Get();
  if (!controller || !controller->enemySpawnersController) return nullptr;
  return controller->enemySpawnersController.Get();
}

// The same lookup for the mission controller; a level may have spawners and yet no mission, so the
// two are asked separately.
Presentation::Gameplay::MissionGameplayController* RunningMission() {
  const auto& controller = GameController::Instance.Get();
  if (!controller || !controller->missionGameplayController) return nullptr;
  return controller->missionGameplayController.Get();
}

// --- enemies

void DebugTabEnemies::OnCreate() {
  int cap = ContentConstants::Instance().maxEnemiesOnMap;
  if (maxEnemiesSlider) {
    maxEnemiesSlider->wholeNumbers = true;
    // The configured cap is also the slider's minimum, so this tab can raise the number of enemies
    // up to 150 but not push it below the normal value.
    maxEnemiesSlider->minValue = static_cast<float>(cap);
    maxEnemiesSlider->maxValue = 150.0f;
    maxEnemiesSlider->SetValueWithoutNotify(static_cast<float>(cap));
  }
  if (enemyGodMode) enemyGodMode->SetIsOnWithoutNotify(false);
  if (playerGodMode) playerGodMode->SetIsOnWithoutNotify(false);
  if (enemyAttack) enemyAttack->SetIsOnWithoutNotify(true);

  // The listeners hold a Ref rather than a bare this and test it at each call, so a late event
  // does not reach a tab that is gone.
  Engine::Ref<DebugTabEnemies> self(*this);
  if (maxEnemiesSlider)
    maxEnemiesSlider->onValueChanged.Subscribe(*this, [self](float) {
      if (self) self->ValueChangeCheck();
    });
  if (enemyGodMode)
    enemyGodMode->onValueChanged.Subscribe(*this, [self](bool on) {
      if (self) self->EnemyGodModeToggle(on);
    });
  if (playerGodMode)
    playerGodMode->onValueChanged.Subscribe(*this, [self](bool on) {
      if (self) self->PlayerGodModeToggle(on);
    });
  if (enemyAttack)
    enemyAttack->onValueChanged.Subscribe(*this, [self](bool on) {
      if (self) self->EnemyAttackToggle(on);
    });
  // The value was set without notifying, so the cap and the label are brought in line by hand
  // once.
  ValueChangeCheck();
}

// The flags can change while the tab is hidden, for instance through SkipTutorial, so the toggles
// are read back from them at each enable, without setting off their listeners.
void DebugTabEnemies::OnEnable() {
  if (enemyGodMode) enemyGodMode->SetIsOnWithoutNotify(GameplayManager::EnemyGodMode.Get());
  if (playerGodMode) playerGodMode->SetIsOnWithoutNotify(GameplayManager::PlayerGodMode.Get());
  if (enemyAttack) enemyAttack->SetIsOnWithoutNotify(GameplayManager::EnemyAttack.Get());
}

void DebugTabEnemies::ValueChangeCheck() {
  auto* spawners = RunningSpawners();
  if (!spawners || !maxEnemiesSlider) return;
  // Adding a half before the cast rounds to the nearest whole number: 37.6 becomes 38.1 and then
  // 38. The cap goes to the running spawners and leaves the configured constant as it was.
  int cap = static_cast<int>(maxEnemiesSlider->Value() + 0.5f);
  spawners->maxEnemiesOnMap = cap;
  if (maxEnemiesText) maxEnemiesText->text = fmt::format("Max enemies on scene: {}", cap);
}

void DebugTabEnemies::SpawnEnemyButton() {
  auto* spawners = RunningSpawners();
  if (!spawners || !input) return;
  if (auto amount = ParseDebugInt(input->GetText())) spawners->SpawnSingleEnemyOnRandomPos(*amount);
}

void DebugTabEnemies::DebugRuntimeSpawn() {
  if (auto* spawners = RunningSpawners()) spawners->DebugSpawn();
}

// The flag is static, so it outlives this tab; OnEnable reads it back into the toggle.
void DebugTabEnemies::EnemyGodModeToggle(bool value) {
  GameplayManager::EnemyGodMode = value;
}

void DebugTabEnemies::PlayerGodModeToggle(bool value) {
  GameplayManager::PlayerGodMode = value;
}

void DebugTabEnemies::EnemyAttackToggle(bool value) {
  GameplayManager::EnemyAttack = value;
}

// --- player

void DebugTabPlayer::SetSpeedModifier() {
  if (!sprintModifierInputField) return;
  auto value = ParseDebugInt(sprintModifierInputField->GetText());
  // Unreadable text resets the speed to 1, while zero or a negative number keeps the last one:
  // after "3", typing "abc" gives 1, but "-2" leaves 3.
  if (!value)
    RunSpeedModifier = 1;
  else if (*value > 0)
    RunSpeedModifier = *value;
}

// --- tutorial

void DebugTabTutorial::OnFirstFrame() {
  if (!dropdown) return;
  dropdown->options.clear();
  // The dropdown's index is cast straight to a phase and back, so the listed entries must run in
  // the order of the enum's values, starting at 0 without gaps.
  for (const auto& [phase, name] : Engine::EnumNames<TutorialPhase>::entries)
    dropdown->options.push_back(name);
  selectedPhase = TutorialManager::Instance()->Phase();
  dropdown->SetValueWithoutNotify(static_cast<int>(selectedPhase));
  Engine::Ref<DebugTabTutorial> self(*this);
  dropdown->onValueChanged.Subscribe(*this, [self](int index) {
    if (self) self->selectedPhase = static_cast<TutorialPhase>(index);
  });
}

void DebugTabTutorial::SkipTutorial() {
  auto tutorial = TutorialManager::Instance();
  tutorial->FinishTutorial();
  // Without a director nothing would finish the run: mark it finished here.
  if (!State::Tutorial::ITutorialDirector::Current()) tutorial->Cleanup();
  // The tutorial's combat lesson pauses the level and makes the player immortal; neither outlives it.
  GameplayManager::GodModeStatus(false);
  // Resumes only when a level is both running and paused, so no resume is sent to listeners that
  // were never paused.
  if (GameplayManager::IsPaused.Get() && RunningSpawners()) GameplayManager::PauseAction->Invoke(false);
}

void DebugTabTutorial::SkipTuSelectedPhase() {
  TutorialManager::Instance()->SkipToPhase(selectedPhase);
}

// --- missions

void DebugTabMissions::SetMission() {
  if (!currentMainQuestLvl) return;
  auto level = ParseDebugInt(currentMainQuestLvl->GetText());
  if (!level) return;
  const auto& rows = ContentMissionsMain::Instance().parsedMainMissions;
  // Until the first row is seen there is no range; that row sets both ends and later ones widen
  // it. With levels 1, 2 and 5 the range is 1 to 5, so 6 is refused. No rows at all means nothing
  // is started.
  bool known = false;
  int lowest = 0, highest = 0;
  for (const auto& row : rows) {
    if (!row) continue;
    lowest = known ? std::min(lowest, row->lvl) : row->lvl;
    highest = known ? std::max(highest, row->lvl) : row->lvl;
    known = true;
  }
  if (!known || *level < lowest || *level > highest) return;
  State::Stages::MissionsManager::Instance()->InitMissions(*level);
}

void DebugTabMissions::RerollSideMission() {
  auto missions = State::Stages::MissionsManager::Instance();
  // Works on the state as it stands, so it has to run before the new side missions are generated.
  // Without a state only the generation runs.
  if (missions->state) Presentation::Missions::MissionsStateExtensions::ReturnUsedPins(*missions->state);
  missions->GenerateSideMissions();
}

void DebugTabMissions::ForceWinMission() {
  if (auto* mission = RunningMission()) mission->ForceWinMission();
}

void DebugTabMissions::ForceLoseMission() {
  if (auto* mission = RunningMission()) mission->ForceLoseMission();
}

// --- currencies

namespace {
// A change of 0 stands for "set to nothing"; other values are added with their sign, so 500 gives
// and -500 takes. The clamp goes along only with a real change.
void Change(State::Currency::CurrencyHandler& handler, int change, int clamp = -1) {
  if (change == 0)
    handler.SetAmount(0);
  else
    handler.ChangeAmount(change, clamp);
}
}  // namespace

void DebugTabCurrency::DebugSoft(int change) {
  Change(CurrencyManager::Instance()->Soft(), change);
}
void DebugTabCurrency::DebugHard(int change) {
  Change(CurrencyManager::Instance()->Hard(), change);
}
void DebugTabCurrency::DebugWood(int change) {
  Change(CurrencyManager::Instance()->Wood(), change);
}
void DebugTabCurrency::DebugMetal(int change) {
  Change(CurrencyManager::Instance()->Metal(), change);
}
void DebugTabCurrency::DebugGlass(int change) {
  Change(CurrencyManager::Instance()->Glass(), change);
}
void DebugTabCurrency::DebugPlastic(int change) {
  Change(CurrencyManager::Instance()->Plastic(), change);
}
// The one currency here that passes a limit of its own, the fuel tank's capacity; the others keep
// the default of -1.
void DebugTabCurrency::DebugFuel(int change) {
  Change(CurrencyManager::Instance()->Fuel(), change, ContentConstants::Instance().fuelTankCapacity);
}

// --- shop and weapons

void DebugTabShop::UnlockAllSpecialOffers() {
  State::Shop::ShopManager::Instance()->DebugUnlockAllSpecialOffers();
}
void DebugTabShop::ResetAllSpecialOffers() {
  State::Shop::ShopManager::Instance()->DebugResetAllSpecialOffers();
}

// Goes to the shared manager, so unlike the enemy and mission actions it needs no level in
// progress.
void DebugTabWeapons::UnlockAllWeapons() {
  State::Weapons::WeaponManager::Instance()->UnlockAllWeapons();
}
void DebugTabWeapons::UnlockAllLevels() {
  State::Weapons::WeaponManager::Instance()->UnlockAllLevels();
}

}  // namespace Screens
