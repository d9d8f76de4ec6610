#include <gtest/gtest.h>

#include <algorithm>

#include "gameplay/core/gameplay_manager.h"
#include "presentation/windows/window_manager.h"
#include "screens/menu_game.h"
#include "screens/tutorial/tutorial_controller.h"
#include "screens/tutorial/tutorial_overlay.h"
#include "screens/tutorial/tutorial_windows.h"
#include "state/currencies/currency_manager.h"
#include "state/missions/missions_manager.h"
#include "state/save/save_manager.h"
#include "state/tutorial/tutorial_manager.h"
#include "state/weapons/weapon_manager.h"

using namespace MenuTesting;
using State::Tutorial::TutorialManager;
using State::Tutorial::TutorialPhase;

namespace {

bool At(TutorialPhase phase, int step) {
  auto tutorial = TutorialManager::Instance();
  return tutorial && tutorial->Phase() == phase && tutorial->Step() == step;
}

/// A first start whose tutorial is set to `phase` before the age question is answered, which starts it.
std::unique_ptr<GameDriver> StartAt(const std::filesystem::path& data, TutorialPhase phase,
                                    bool window = false) {
  auto game = StartGame({.dataDir = data, .window = window});
  Settle(*game);
  TutorialManager::Instance()->SkipToPhase(phase);
  if (IsOpen(WindowType::AgeTagPopup)) {
    game->Drag("Windows/AgeTagPopup/Panel/AgeSlider/Slider", {2000, 0});
    Settle(*game);
    game->Tap("Windows/AgeTagPopup/Panel/Actions/Confirm");
  }
  Settle(*game);
  EXPECT_TRUE(game->RunUntil([&] { return game->Find("Windows/TutorialOverlay") != nullptr; }, 3));
  Settle(*game);
  return game;
}

void TapCutOut(GameDriver& game) {
  Engine::Node& focus = game.Get("Windows/TutorialOverlay/Focus");
  game.Tap(game.ScreenCentre(focus));
  Settle(game);
}

bool IsStandIn(WindowType type) {
  return dynamic_cast<Screens::ITutorialWindow*>(&WindowManager::Instance()->GetReferencedWindow(type)) !=
         nullptr;
}

}  // namespace

// From the upgrade lesson to the end: the fire-rate upgrade, the tutorial's prizes and the second mission's
// start, after which every screen is the real one again.
TEST(Tutorial, FinishesWithTheUpgradeThePrizesAndTheSecondMission) {
  std::filesystem::path data = FreshDataFolder();
  {
    // A player who bought and equipped the second weapon and left before the upgrade.
    auto first = StartAt(data, TutorialPhase::WeaponUpgrade);
    auto weapons = State::Weapons::WeaponManager::Instance();
    const auto& second = weapons->Weapons().at(1);
    weapons->UnlockWeapon(second, 0);
    weapons->EquipWeapon(second);
    State::Core::Save::SaveManager::Instance()->EnqueueSave();
    Settle(*first);
  }
  auto game = StartGame({.dataDir = data, .window = true});
  ASSERT_TRUE(game->RunUntil([&] { return game->Find("Windows/TutorialOverlay") != nullptr; }, 3));
  Settle(*game);
  ASSERT_TRUE(At(TutorialPhase::WeaponUpgrade, 0));
  auto currencies = State::Currency::CurrencyManager::Instance();
  EXPECT_EQ(currencies->Wood().Amount(), 1);
  EXPECT_EQ(currencies->Metal().Amount(), 0);
  TapCutOut(*game);
  ASSERT_TRUE(IsOpen(WindowType::Weapon));
  ASSERT_TRUE(game->RunUntil([] { return At(TutorialPhase::WeaponUpgrade, 1); }, 2));
  Settle(*game);
  if (const char* folder = std::getenv("CORDON_SCREENSHOTS"))
    game->SaveFrame(std::filesystem::path(folder) / "tutorial_fire_rate.png");
  TapCutOut(*game);
  ASSERT_TRUE(At(TutorialPhase::WeaponUpgrade, 2));
  Screenshot(*game, "tutorial_buy_upgrade");
  TapCutOut(*game);
  ASSERT_TRUE(At(TutorialPhase::WeaponUpgrade, 3));
  Screenshot(*game, "tutorial_upgrade_advice");
  game->Tap({40, 40});
  Settle(*game);
  EXPECT_FALSE(IsOpen(WindowType::Weapon));
  ASSERT_TRUE(IsOpen(WindowType::RewardsPopup));
  ASSERT_TRUE(At(TutorialPhase::WeaponUpgrade, 5));
  Screenshot(*game, "tutorial_claim");
  int hard = currencies->Hard().Amount();
  TapCutOut(*game);
  EXPECT_EQ(currencies->Hard().Amount(), hard + 20);
  ASSERT_TRUE(At(TutorialPhase::NextMission, 0)) << "one claim completes one step";
  Screenshot(*game, "tutorial_next_mission");

  TapCutOut(*game);
  ASSERT_TRUE(IsOpen(WindowType::MissionSelect));
  ASSERT_TRUE(game->RunUntil([] { return At(TutorialPhase::NextMission, 1); }, 2));
  Settle(*game);
  TapCutOut(*game);
  ASSERT_TRUE(At(TutorialPhase::NextMission, 2));
  TapCutOut(*game);
  EXPECT_TRUE(TutorialManager::Instance()->IsFinished());
  EXPECT_FALSE(State::Game::GameplayManager::PlayerGodMode.Get());

  auto& director = *Screens::TutorialController::Instance.Get().Get();
  using W = WindowType;
  std::vector<W> expected = {W::MainMenu, W::Weapon, W::RewardsPopup, W::MissionSelect, W::MissionStartPopup};
  EXPECT_EQ(director.injectedWindowsTypes, expected);
  for (W type : expected) EXPECT_FALSE(IsStandIn(type)) << Engine::EnumName(type);
}

// Each restart in the mission lesson replays it from the map with a fresh first main mission; the old
// mission's pin is given back, so the map never runs out of pins.
TEST(Tutorial, RestartsInTheMissionLessonKeepTheMapsPins) {
  std::filesystem::path data = FreshDataFolder();
  {
    auto game = StartAt(data, TutorialPhase::MissionStart);
    ASSERT_TRUE(At(TutorialPhase::MissionStart, 0));
  }
  for (int run = 0; run < 9; ++run) {
    auto game = StartGame({.dataDir = data});
    Settle(*game);
    ASSERT_TRUE(game->RunUntil([&] { return game->Find("Windows/TutorialOverlay") != nullptr; }, 3));
    Settle(*game);
    auto& state = *State::Stages::MissionsManager::Instance()->state;
    ASSERT_TRUE(state.mainMission);
    EXPECT_NE(state.mainMission->pinId, 0) << "run " << run;
    EXPECT_EQ(state.currentStageLevel, 1);
    EXPECT_EQ(
        std::count(state.occupiedPinsPos.begin(), state.occupiedPinsPos.end(), state.mainMission->pinId), 1);
    EXPECT_TRUE(IsStandIn(WindowType::MissionSelect));
    // The map is pointed at again.
    TapCutOut(*game);
    EXPECT_TRUE(IsOpen(WindowType::MissionSelect));
    EXPECT_TRUE(At(TutorialPhase::MissionStart, 1));
    State::Core::Save::SaveManager::Instance()->EnqueueSave();
    Settle(*game);
  }
}

// A step waits for its own signal: an equip while the purchase is awaited changes nothing, and the
// workshop does not close by the back key while the tutorial waits for it.
TEST(Tutorial, IgnoresSignalsForAnotherStep) {
  auto game = StartAt(FreshDataFolder(), TutorialPhase::BuyFirstWeapon);
  TapCutOut(*game);
  ASSERT_TRUE(At(TutorialPhase::BuyFirstWeapon, 1));
  auto& workshop = dynamic_cast<Screens::TutorialWeaponsWindow&>(
      WindowManager::Instance()->GetReferencedWindow(WindowType::Weapon));
  workshop.OnEquipWeapon(State::Weapons::WeaponManager::Instance()->Weapons().front());
  EXPECT_TRUE(At(TutorialPhase::BuyFirstWeapon, 1));
  workshop.Close();
  Settle(*game);
  EXPECT_TRUE(At(TutorialPhase::BuyFirstWeapon, 1));
}

// The debug window's skip works before the tutorial's overlay exists and leaves no pause or god mode.
TEST(Tutorial, FinishesFromTheDebugSkipBeforeItsOverlayExists) {
  auto game = StartGame({.dataDir = FreshDataFolder()});
  Settle(*game);
  State::Game::GameplayManager::GodModeStatus(true);
  State::Game::GameplayManager::PauseAction->Invoke(true);
  TutorialManager::Instance()->FinishTutorial();
  EXPECT_TRUE(TutorialManager::Instance()->IsFinished());
  EXPECT_FALSE(State::Game::GameplayManager::PlayerGodMode.Get());
  EXPECT_FALSE(State::Game::GameplayManager::IsPaused.Get());
}

// Play in the briefing without the fuel for the mission neither completes the step nor gives the briefing
// back to the real screen.
TEST(Tutorial, ARefusedStartKeepsTheBriefingStep) {
  auto game = StartAt(FreshDataFolder(), TutorialPhase::MissionStart);
  TapCutOut(*game);
  game->Tap("Windows/TutorialOverlay/MiddleAdvisor/Group/Continue");
  Settle(*game);
  TapCutOut(*game);
  ASSERT_TRUE(At(TutorialPhase::MissionStart, 3));
  auto currencies = State::Currency::CurrencyManager::Instance();
  currencies->Fuel().SetAmount(0);
  // The first main missions are free; this one is made to cost fuel.
  auto& briefing = dynamic_cast<Screens::MissionStartPopup&>(
      WindowManager::Instance()->GetReferencedWindow(WindowType::MissionStartPopup));
  briefing.mainMissionStartDisplay->fuelCost = 5;
  TapCutOut(*game);
  EXPECT_TRUE(At(TutorialPhase::MissionStart, 3));
  EXPECT_TRUE(IsStandIn(WindowType::MissionStartPopup));
}
