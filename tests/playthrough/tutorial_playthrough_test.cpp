#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "screens/menu_game.h"
#include "screens/tutorial/tutorial_overlay.h"
#include "state/currencies/currency_manager.h"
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

/// The player answers the age question the way a first start asks it.
void AnswerAge(GameDriver& game) {
  Settle(game);
  ASSERT_TRUE(IsOpen(WindowType::AgeTagPopup));
  game.Drag("Windows/AgeTagPopup/Panel/AgeSlider/Slider", {2000, 0});
  Settle(game);
  game.Tap("Windows/AgeTagPopup/Panel/Actions/Confirm");
  Settle(game);
}

/// One arrow points at the cut-out's control: its tip touches the cut-out.
void ExpectPointing(GameDriver& game) {
  auto& overlay = game.Component<Screens::TutorialOverlay>("Windows/TutorialOverlay");
  ASSERT_EQ(overlay.arrows.size(), 1u);
  ASSERT_TRUE(overlay.overlayFocusTarget);
  Engine::Rect target = overlay.overlayFocusTarget->WorldRect();
  glm::vec2 tip = overlay.arrows[0]->TipPosition();
  EXPECT_GE(tip.x, target.x - 1);
  EXPECT_LE(tip.x, target.x + target.width + 1);
  EXPECT_GE(tip.y, target.y - 1);
  EXPECT_LE(tip.y, target.y + target.height + 1);
}

/// Taps the middle of the tutorial's cut-out, where the control it points at stands.
void TapCutOut(GameDriver& game) {
  ExpectPointing(game);
  Engine::Node& focus = game.Get("Windows/TutorialOverlay/Focus");
  ASSERT_TRUE(focus.IsActiveInHierarchy()) << "no cut-out is shown";
  game.Tap(game.ScreenCentre(focus));
  Settle(game);
}

}  // namespace

// A first start asks the age, then the advisor walks the player through buying and equipping the first
// weapon and into the first mission, where the combat hints pause the level.
TEST(TutorialPlaythrough, LeadsANewPlayerFromTheAgeQuestionIntoTheFirstMission) {
  auto game = StartGame({.dataDir = FreshDataFolder(), .window = true});
  AnswerAge(*game);
  ASSERT_TRUE(At(TutorialPhase::Start, 0));
  ASSERT_TRUE(game->RunUntil([&] { return game->Find("Windows/TutorialOverlay/Full") != nullptr; }, 3));
  Settle(*game);
  EXPECT_TRUE(game->Get("Windows/TutorialOverlay/MiddleAdvisor/Group").IsActiveInHierarchy());
  Screenshot(*game, "tutorial_start");
  // A tap anywhere on the dimmed screen goes on; the back key does not close the menu.
  game->Back();
  Settle(*game);
  EXPECT_TRUE(IsOpen(WindowType::MainMenu));
  game->Tap({200, 200});
  Settle(*game);
  ASSERT_TRUE(At(TutorialPhase::BuyFirstWeapon, 0));

  Screenshot(*game, "tutorial_workshop_button");
  // A tap beside the cut-out does nothing.
  game->Tap({20, 20});
  Settle(*game);
  EXPECT_TRUE(At(TutorialPhase::BuyFirstWeapon, 0));
  TapCutOut(*game);
  ASSERT_TRUE(IsOpen(WindowType::Weapon));
  ASSERT_TRUE(game->RunUntil([] { return At(TutorialPhase::BuyFirstWeapon, 1); }, 2));
  Settle(*game);
  Screenshot(*game, "tutorial_weapon_row");
  // The back key does not close the workshop while it waits for the purchase.
  game->Back();
  Settle(*game);
  EXPECT_TRUE(IsOpen(WindowType::Weapon));
  TapCutOut(*game);
  ASSERT_TRUE(At(TutorialPhase::BuyFirstWeapon, 2));
  Screenshot(*game, "tutorial_equip");
  TapCutOut(*game);
  ASSERT_TRUE(At(TutorialPhase::BuyFirstWeapon, 3));
  Screenshot(*game, "tutorial_workshop_close");
  TapCutOut(*game);
  EXPECT_FALSE(IsOpen(WindowType::Weapon));
  ASSERT_TRUE(At(TutorialPhase::MissionStart, 0));
  EXPECT_EQ(State::Core::Save::SaveManager::Instance()->state->weaponState->equippedWeaponId, 1);

  Screenshot(*game, "tutorial_play");
  TapCutOut(*game);
  ASSERT_TRUE(IsOpen(WindowType::MissionSelect));
  ASSERT_TRUE(At(TutorialPhase::MissionStart, 1));
  Screenshot(*game, "tutorial_map_advice");
  game->Tap("Windows/TutorialOverlay/MiddleAdvisor/Group/Continue");
  Settle(*game);
  ASSERT_TRUE(At(TutorialPhase::MissionStart, 2));
  Screenshot(*game, "tutorial_main_pin");
  TapCutOut(*game);
  ASSERT_TRUE(IsOpen(WindowType::MissionStartPopup));
  ASSERT_TRUE(At(TutorialPhase::MissionStart, 3));
  Screenshot(*game, "tutorial_briefing_play");
  TapCutOut(*game);

  // In the level: the HUD opens, the movement hint pauses the level.
  ASSERT_TRUE(game->RunUntil([] { return At(TutorialPhase::MissionStart, 5); }, 30));
  Settle(*game);
  Screenshot(*game, "tutorial_movement_hint");
  game->Back();
  Settle(*game);
  EXPECT_FALSE(IsOpen(WindowType::SettingsPopup)) << "the back key waits during the hints";
  game->Tap("Windows/TutorialOverlay/MovementHint/Panel/Ok");
  Settle(*game);
  ASSERT_TRUE(At(TutorialPhase::MissionStart, 6));
  Screenshot(*game, "tutorial_look_hint");
  game->Tap("Windows/TutorialOverlay/LookHint/Panel/Ok");
  Settle(*game);
  ASSERT_TRUE(At(TutorialPhase::MissionStart, 7));
  Screenshot(*game, "tutorial_tasks");
  game->Tap("Windows/TutorialOverlay/RightAdvisor/Group/Continue");
  Settle(*game);
  EXPECT_TRUE(At(TutorialPhase::MissionStart, 8));
}

// A player who leaves after buying the weapon finds the workshop lesson again at the next start, with the
// purchase undone and its price back, and finishes it by touch.
TEST(TutorialPlaythrough, ARestartInTheWorkshopLessonReplaysIt) {
  std::filesystem::path data = FreshDataFolder();
  {
    auto game = StartGame({.dataDir = data});
    AnswerAge(*game);
    ASSERT_TRUE(game->RunUntil([&] { return game->Find("Windows/TutorialOverlay/Full") != nullptr; }, 3));
    Settle(*game);
    game->Tap({200, 200});
    Settle(*game);
    TapCutOut(*game);
    ASSERT_TRUE(game->RunUntil([] { return At(TutorialPhase::BuyFirstWeapon, 1); }, 2));
    Settle(*game);
    TapCutOut(*game);
    ASSERT_TRUE(At(TutorialPhase::BuyFirstWeapon, 2));
  }
  auto game = StartGame({.dataDir = data});
  ASSERT_TRUE(game->RunUntil([&] { return game->Find("Windows/TutorialOverlay/Focus") != nullptr; }, 3));
  Settle(*game);
  ASSERT_TRUE(At(TutorialPhase::BuyFirstWeapon, 0));
  EXPECT_EQ(State::Currency::CurrencyManager::Instance()->Soft().Amount(), 250);
  EXPECT_EQ(State::Core::Save::SaveManager::Instance()->state->weaponState->equippedWeaponId, 0);
  TapCutOut(*game);
  ASSERT_TRUE(game->RunUntil([] { return At(TutorialPhase::BuyFirstWeapon, 1); }, 2));
  Settle(*game);
  for (int step = 1; step <= 3; ++step) TapCutOut(*game);
  EXPECT_TRUE(At(TutorialPhase::MissionStart, 0));
  EXPECT_EQ(State::Core::Save::SaveManager::Instance()->state->weaponState->equippedWeaponId, 1);
}

// On a 4:3 screen the advisor's speech panel lies over the weapon row that the cut-out shows; the row's
// button must still take the tap, or the tutorial cannot go on.
TEST(TutorialPlaythrough, TheWorkshopLessonGoesOnOnAFourByThreeScreen) {
  auto game = StartGame({.dataDir = FreshDataFolder(), .window = true, .size = {800, 600}});
  AnswerAge(*game);
  ASSERT_TRUE(game->RunUntil([&] { return game->Find("Windows/TutorialOverlay/Full") != nullptr; }, 3));
  Settle(*game);
  game->Tap({200, 200});
  Settle(*game);
  ASSERT_TRUE(At(TutorialPhase::BuyFirstWeapon, 0));
  TapCutOut(*game);
  ASSERT_TRUE(game->RunUntil([] { return At(TutorialPhase::BuyFirstWeapon, 1); }, 2));
  Settle(*game);
  Screenshot(*game, "tutorial_weapon_row_4_3");
  TapCutOut(*game);
  EXPECT_TRUE(At(TutorialPhase::BuyFirstWeapon, 2));
}

// The workshop builds its weapon rows anew when a tier is chosen; the cut-out then follows the new row's buy
// button instead of pointing on at the destroyed one, which would leave the tutorial stuck.
TEST(TutorialPlaythrough, TheWorkshopLessonFollowsItsRowWhenTheRowsAreBuiltAgain) {
  auto game = StartGame({.dataDir = FreshDataFolder(), .window = true});
  AnswerAge(*game);
  ASSERT_TRUE(game->RunUntil([&] { return game->Find("Windows/TutorialOverlay/Full") != nullptr; }, 3));
  Settle(*game);
  game->Tap({200, 200});
  Settle(*game);
  TapCutOut(*game);
  ASSERT_TRUE(game->RunUntil([] { return At(TutorialPhase::BuyFirstWeapon, 1); }, 2));
  Settle(*game);
  auto weapons = State::Weapons::WeaponManager::Instance();
  const auto& current = weapons->CurrentWeapon();
  State::Weapons::WeaponManager::SelectTier->Invoke(current->content->parsedTiers->tierId);
  Settle(*game);
  TapCutOut(*game);
  EXPECT_TRUE(At(TutorialPhase::BuyFirstWeapon, 2));
}
