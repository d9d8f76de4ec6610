// The tutorial played by a player who only touches the screen: the player reads the guide (a continue or OK
// button, a cut-out around a control) and presses what it shows, plays the tutorial's mission when the guide
// steps aside, and is told nothing of the tutorial's state. The tests only watch that state.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "playthrough/touch_player.h"
#include "screens/settings/settings_popup.h"
#include "screens/tutorial/tutorial_overlay.h"
#include "screens/tutorial/tutorial_windows.h"
#include "state/currencies/currency_manager.h"
#include "state/save/save_manager.h"
#include "state/tutorial/tutorial_manager.h"
#include "support/log_capture.h"

using namespace TouchPlaying;
using State::Tutorial::TutorialManager;
using State::Tutorial::TutorialPhase;

namespace {

/// A step at which the tutorial waits for the player.
struct Stop {
  TutorialPhase phase;
  int step;
  /// What the guide shows, and the screenshot's name.
  const char* what;
  /// Any tap on the dimmed screen goes on.
  bool anyTapGoesOn = false;
};

// The steps between them (the HUD's opening, the prizes' popup, the end) pass by themselves.
const Stop kStops[] = {
    {TutorialPhase::Start, 0, "welcome", true},
    {TutorialPhase::BuyFirstWeapon, 0, "workshop_button"},
    {TutorialPhase::BuyFirstWeapon, 1, "second_weapon_row"},
    {TutorialPhase::BuyFirstWeapon, 2, "equip_button"},
    {TutorialPhase::BuyFirstWeapon, 3, "workshop_close"},
    {TutorialPhase::MissionStart, 0, "map_button"},
    {TutorialPhase::MissionStart, 1, "map_advice"},
    {TutorialPhase::MissionStart, 2, "main_mission_pin"},
    {TutorialPhase::MissionStart, 3, "briefing_play"},
    {TutorialPhase::MissionStart, 5, "movement_hint"},
    {TutorialPhase::MissionStart, 6, "look_hint"},
    {TutorialPhase::MissionStart, 7, "task_list"},
    {TutorialPhase::MissionStart, 8, "first_mission"},
    {TutorialPhase::MissionStart, 9, "collect_rewards"},
    {TutorialPhase::WeaponUpgrade, 0, "workshop_again"},
    {TutorialPhase::WeaponUpgrade, 1, "fire_rate_row"},
    {TutorialPhase::WeaponUpgrade, 2, "buy_upgrade"},
    {TutorialPhase::WeaponUpgrade, 3, "upgrade_advice", true},
    {TutorialPhase::WeaponUpgrade, 5, "claim_prizes"},
    {TutorialPhase::NextMission, 0, "map_button_again"},
    {TutorialPhase::NextMission, 1, "second_mission_pin"},
    {TutorialPhase::NextMission, 2, "second_briefing_play"},
};

constexpr const char* kOverlay = "Windows/TutorialOverlay";
constexpr const char* kGuideButtons[] = {
    "Windows/TutorialOverlay/MiddleAdvisor/Group/Continue",
    "Windows/TutorialOverlay/RightAdvisor/Group/Continue",
    "Windows/TutorialOverlay/LeftAdvisor/Group/Continue",
    "Windows/TutorialOverlay/MovementHint/Panel/Ok",
    "Windows/TutorialOverlay/LookHint/Panel/Ok",
};

bool At(TutorialPhase phase, int step) {
  auto tutorial = TutorialManager::Instance();
  return tutorial && !tutorial->IsFinished() && tutorial->Phase() == phase && tutorial->Step() == step;
}
bool At(const Stop& stop) {
  return At(stop.phase, stop.step);
}
bool Finished() {
  auto tutorial = TutorialManager::Instance();
  return tutorial && tutorial->IsFinished();
}
bool IsStandIn(WindowType type) {
  return dynamic_cast<Screens::ITutorialWindow*>(&WindowManager::Instance()->GetReferencedWindow(type)) !=
         nullptr;
}

bool InLevel() {
  return Character::Instance->Get() != nullptr && IsOpen(WindowType::GameHud);
}

/// The log of a clean run: nothing worse than a warning, and no missing string, asset or template.
void ExpectCleanLog(const LogCapture& log) {
  for (const auto& line : log.lines) {
    EXPECT_LT(line.level, Engine::LogLevel::Error) << line.text;
    for (const char* sign : {"No string for", "Missing", "missing", "xception", "No target", "not in the"})
      EXPECT_EQ(line.text.find(sign), std::string::npos) << line.text;
  }
}

std::set<WindowType> OpenWindows() {
  std::set<WindowType> open;
  for (int type = 1; type <= 13; ++type)
    if (IsOpen(static_cast<WindowType>(type))) open.insert(static_cast<WindowType>(type));
  return open;
}

/// The player answers the age question by dragging its slider to the top and confirming.
void AnswerAge(TouchPlayer& player) {
  GameDriver& game = *player.game;
  ASSERT_TRUE(IsOpen(WindowType::AgeTagPopup));
  game.Drag("Windows/AgeTagPopup/Panel/AgeSlider/Slider", {2000, 0});
  player.Calm();
  game.Tap("Windows/AgeTagPopup/Panel/Actions/Confirm");
  player.Calm();
  EXPECT_FALSE(IsOpen(WindowType::AgeTagPopup));
}

/// The arrow points at the cut-out's control (its tip touches the control), and the advisor leaves the
/// control free.
void ExpectPointing(GameDriver& game) {
  auto& overlay = game.Component<Screens::TutorialOverlay>(kOverlay);
  ASSERT_EQ(overlay.arrows.size(), 1u);
  ASSERT_TRUE(overlay.overlayFocusTarget);
  Engine::Rect target = overlay.overlayFocusTarget->WorldRect();
  glm::vec2 tip = overlay.arrows[0]->TipPosition();
  EXPECT_GE(tip.x, target.x - 1);
  EXPECT_LE(tip.x, target.x + target.width + 1);
  EXPECT_GE(tip.y, target.y - 1);
  EXPECT_LE(tip.y, target.y + target.height + 1);
  const Engine::Rect control = game.ScreenRect(overlay.overlayFocusTarget->GetNode());
  for (const char* advisor : {"LeftAdvisor", "RightAdvisor", "MiddleAdvisor"}) {
    Engine::Node* group = game.Find(std::string(kOverlay) + "/" + advisor + "/Group");
    if (!group) continue;
    const Engine::Rect panel = game.ScreenRect(*group);
    const bool overlaps = panel.x < control.x + control.width && control.x < panel.x + panel.width &&
                          panel.y < control.y + control.height && control.y < panel.y + panel.height;
    EXPECT_FALSE(overlaps) << advisor << " covers " << overlay.overlayFocusTarget->GetNode().GetName();
  }
}

/// The mission of the tutorial, played by touch up to its win popup.
void PlayTheMission(TouchPlayer& player) {
  using Presentation::Core::Missions::MissionGoal;
  player.Calibrate();
  auto goal = MissionsManager::Instance()->MainMissionModel()->GetMissionGoals().missionGoal;
  const bool shoot = goal == MissionGoal::Destroy;
  if (shoot) player.HoldFire(true);
  auto won = [] { return IsOpen(WindowType::MissionWinPopup); };
  EXPECT_TRUE(player.Play(won, 1.5f, 0.3f, 240, goal == MissionGoal::Kill));
  if (shoot) player.HoldFire(false);
}

/// Does what the guide asks: presses its continue or OK button, else taps the middle of its cut-out; when
/// the guide shows nothing in the level, plays the mission.
void Act(TouchPlayer& player) {
  GameDriver& game = *player.game;
  for (const char* button : kGuideButtons) {
    if (game.Find(button)) {
      game.Tap(button);
      return;
    }
  }
  if (Engine::Node* focus = game.Find(std::string(kOverlay) + "/Focus")) {
    ExpectPointing(game);
    game.Tap(game.ScreenCentre(*focus));
    return;
  }
  if (InLevel()) {
    PlayTheMission(player);
    return;
  }
  ADD_FAILURE() << "the guide shows nothing to do";
}

/// Waits until the tutorial waits for the player again (or has ended), the screens standing still.
bool AwaitPlayer(TouchPlayer& player) {
  auto waiting = [] {
    if (Finished()) return true;
    for (const Stop& stop : kStops)
      if (At(stop)) return true;
    return false;
  };
  const bool settled = player.game->RunUntil(waiting, 40);
  player.Calm();
  return settled;
}

/// Plays on until the tutorial waits at `stop`, or has ended when `stop` is the End; false (with the reason)
/// when it does not get there.
bool PlayTo(TouchPlayer& player, const Stop& stop) {
  for (int action = 0; action < 40; ++action) {
    if (!AwaitPlayer(player)) {
      ADD_FAILURE() << "the tutorial does not wait for the player; phase "
                    << Engine::EnumName(TutorialManager::Instance()->Phase()) << " step "
                    << TutorialManager::Instance()->Step();
      return false;
    }
    if (At(stop)) return true;
    if (Finished()) {
      if (stop.phase == TutorialPhase::End) return true;
      break;
    }
    const auto phase = TutorialManager::Instance()->Phase();
    const int step = TutorialManager::Instance()->Step();
    Act(player);
    if (::testing::Test::HasFailure()) return false;
    if (!player.game->RunUntil([&] { return !At(phase, step); }, 20)) {
      ADD_FAILURE() << "the player's touch did not end step " << step << " of " << Engine::EnumName(phase);
      return false;
    }
  }
  ADD_FAILURE() << "the tutorial passed " << stop.what;
  return false;
}

/// From the press of the second mission's play to the real main menu: the tutorial has ended, so the
/// player leaves the mission through the real settings popup.
void LeaveTheSecondMission(TouchPlayer& player) {
  GameDriver& game = *player.game;
  ASSERT_TRUE(AwaitPlayer(player));
  ASSERT_TRUE(Finished());
  ASSERT_TRUE(game.RunUntil(InLevel, 30));
  player.Calm();
  game.Tap("Windows/GameHud/SafeArea/Settings");
  player.Calm();
  ASSERT_TRUE(IsOpen(WindowType::SettingsPopup));
  EXPECT_FALSE(IsStandIn(WindowType::SettingsPopup));
  game.Tap("Windows/SettingsPopup/Panel/Actions/MainMenu");
  ASSERT_TRUE(game.RunUntil([] { return IsOpen(WindowType::MainMenu); }, 30));
  player.Calm();
  for (int type = 1; type <= 13; ++type) {
    try {
      EXPECT_FALSE(IsStandIn(static_cast<WindowType>(type)))
          << Engine::EnumName(static_cast<WindowType>(type));
    } catch (const std::out_of_range&) {
    }
  }
  EXPECT_FALSE(game.Find(std::string(kOverlay) + "/Focus"));
  EXPECT_FALSE(game.Find(std::string(kOverlay) + "/Full"));
}

bool ShotsWanted() {
  return std::getenv("CORDON_SCREENSHOTS") != nullptr;
}

/// The points a careless thumb touches: the corners, the edges' middles, the centre and, in the level, the
/// HUD's settings button, less those on the cut-out or on the guide's own buttons.
std::vector<glm::vec2> StrayPoints(GameDriver& game) {
  const glm::vec2 size = game.ScreenSize();
  std::vector<glm::vec2> points = {
      {30, 30},         {size.x - 30, 30},         {30, size.y - 30}, {size.x - 30, size.y - 30},
      {size.x / 2, 30}, {size.x / 2, size.y - 30}, {30, size.y / 2},  {size.x - 30, size.y / 2},
      size / 2.0f};
  if (Engine::Node* settings = game.Find("Windows/GameHud/SafeArea/Settings"))
    points.push_back(game.ScreenCentre(*settings));
  std::vector<Engine::Rect> keepOff;
  if (Engine::Node* focus = game.Find(std::string(kOverlay) + "/Focus"))
    keepOff.push_back(game.ScreenRect(*focus));
  for (const char* button : kGuideButtons)
    if (Engine::Node* node = game.Find(button)) keepOff.push_back(game.ScreenRect(*node));
  std::vector<glm::vec2> stray;
  for (glm::vec2 point : points) {
    bool on = std::any_of(keepOff.begin(), keepOff.end(), [point](const Engine::Rect& rect) {
      return point.x > rect.x - 30 && point.x < rect.x + rect.width + 30 && point.y > rect.y - 30 &&
             point.y < rect.y + rect.height + 30;
    });
    if (!on) stray.push_back(point);
  }
  return stray;
}

}  // namespace

class TutorialOnScreen : public ::testing::TestWithParam<glm::ivec2> {};

// From an empty data folder: the age question, the workshop lesson, the first mission with its combat hints
// (won by touch), the prizes, the upgrade and the start of the second mission, after which every screen is
// the real one; on a wide, a large and a narrow screen, where the advisors stand elsewhere against the
// controls. With CORDON_SCREENSHOTS set, every step where the tutorial waits is saved as a picture.
TEST_P(TutorialOnScreen, LeadsANewPlayerFromTheAgeQuestionToTheEnd) {
  const glm::ivec2 size = GetParam();
  const std::string screen = std::to_string(size.x) + "x" + std::to_string(size.y);
  LogCapture log;
  TouchPlayer player(
      TouchPlayer::AsLeft{.dataDir = FreshDataFolder(), .window = ShotsWanted(), .size = size});
  ASSERT_TRUE(player.started);
  AnswerAge(player);
  for (const Stop& stop : kStops) {
    SCOPED_TRACE(stop.what);
    ASSERT_TRUE(PlayTo(player, stop));
    Screenshot(*player.game, "tutorial_" + screen + "_" + stop.what);
    if (stop.phase == TutorialPhase::MissionStart && stop.step == 0) {
      EXPECT_EQ(State::Core::Save::SaveManager::Instance()->state->weaponState->equippedWeaponId, 1);
    }
    if (stop.phase == TutorialPhase::MissionStart && stop.step >= 5 && stop.step <= 7) {
      EXPECT_TRUE(State::Game::GameplayManager::IsPaused.Get()) << "the combat hints pause the level";
    }
  }
  const int hard = State::Currency::CurrencyManager::Instance()->Hard().Amount();
  ASSERT_TRUE(PlayTo(player, {TutorialPhase::End, 1, "the end"}));
  EXPECT_GE(State::Currency::CurrencyManager::Instance()->Hard().Amount(), hard);
  EXPECT_FALSE(State::Game::GameplayManager::PlayerGodMode.Get());
  LeaveTheSecondMission(player);
  Screenshot(*player.game, "tutorial_" + screen + "_the_real_menu");
  ExpectCleanLog(log);
}

INSTANTIATE_TEST_SUITE_P(TutorialPlaythrough, TutorialOnScreen,
                         ::testing::Values(glm::ivec2(1280, 720), glm::ivec2(1920, 1080),
                                           glm::ivec2(960, 720)),
                         [](const auto& info) {
                           return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

// A player may close the game at any step: at the next start the tutorial picks the lesson up at its first
// step, and the player finishes it by touch. The game is restarted once at every step, in turn.
TEST(TutorialPlaythrough, FinishesWhenTheGameIsRestartedAtEachStepInTurn) {
  LogCapture log;
  TouchPlayer player(TouchPlayer::AsLeft{.dataDir = FreshDataFolder()});
  ASSERT_TRUE(player.started);
  AnswerAge(player);
  for (const Stop& stop : kStops) {
    SCOPED_TRACE(stop.what);
    ASSERT_TRUE(PlayTo(player, stop));
    player.Restart();
    ASSERT_TRUE(player.started);
    ASSERT_TRUE(AwaitPlayer(player));
    EXPECT_TRUE(At(stop.phase, 0)) << "the lesson starts again";
    EXPECT_TRUE(IsOpen(WindowType::MainMenu));
    if (stop.phase == TutorialPhase::BuyFirstWeapon) {
      // The purchase is undone and its price given back.
      EXPECT_EQ(State::Currency::CurrencyManager::Instance()->Soft().Amount(), 250);
      EXPECT_EQ(State::Core::Save::SaveManager::Instance()->state->weaponState->equippedWeaponId, 0);
    }
  }
  ASSERT_TRUE(PlayTo(player, {TutorialPhase::End, 1, "the end"}));
  LeaveTheSecondMission(player);
  ExpectCleanLog(log);
}

// The back key and taps beside the cut-out arrive at every step before the touch the step asks for: none
// of them closes the screen the step waits on or moves the tutorial on, and the tutorial still finishes.
TEST(TutorialPlaythrough, FinishesWhenTheBackKeyAndStrayTapsArriveAtEachStep) {
  LogCapture log;
  TouchPlayer player(TouchPlayer::AsLeft{.dataDir = FreshDataFolder()});
  ASSERT_TRUE(player.started);
  AnswerAge(player);
  GameDriver& game = *player.game;
  for (const Stop& stop : kStops) {
    SCOPED_TRACE(stop.what);
    ASSERT_TRUE(PlayTo(player, stop));
    const std::set<WindowType> open = OpenWindows();
    game.Back();
    player.Calm();
    if (IsOpen(WindowType::SettingsPopup) && !open.contains(WindowType::SettingsPopup)) {
      // In the mission, once the hints are read, the back key opens the settings as always; the way back to
      // the menu stays shut during the tutorial, and the back key closes the popup again.
      EXPECT_TRUE(stop.phase == TutorialPhase::MissionStart && stop.step == 8);
      auto& settings = game.Component<Presentation::Settings::SettingsPopup>("Windows/SettingsPopup");
      ASSERT_TRUE(settings.returnToMainMenuButton);
      EXPECT_FALSE(settings.returnToMainMenuButton->IsInteractable());
      game.Back();
      player.Calm();
    }
    EXPECT_EQ(OpenWindows(), open) << "after the back key";
    EXPECT_TRUE(At(stop)) << "after the back key";
    // Taps on the dimmed screen go on at the steps that say so; in the running mission taps are play.
    const bool playing = stop.phase == TutorialPhase::MissionStart && stop.step == 8;
    if (!stop.anyTapGoesOn && !playing) {
      for (glm::vec2 point : StrayPoints(game)) {
        game.Tap(point);
        player.Calm();
        EXPECT_TRUE(At(stop)) << "after a tap at " << point.x << ", " << point.y;
      }
      EXPECT_EQ(OpenWindows(), open) << "after the stray taps";
    }
    if (HasFailure()) return;
  }
  ASSERT_TRUE(PlayTo(player, {TutorialPhase::End, 1, "the end"}));
  LeaveTheSecondMission(player);
  ExpectCleanLog(log);
}

// A player who went through the tutorial and whose privacy answer was lost (the store's data cleared in
// part, say) is asked the age again; the answer opens the real main menu, and the tutorial stays over.
TEST(TutorialPlaythrough, AnAgeAnsweredAfterTheTutorialOpensTheRealMainMenu) {
  TouchPlayer player(TouchPlayer::AsLeft{.dataDir = FreshDataFolder()});
  ASSERT_TRUE(player.started);
  AnswerAge(player);
  ASSERT_TRUE(PlayTo(player, {TutorialPhase::End, 1, "the end"}));
  LeaveTheSecondMission(player);
  auto save = State::Core::Save::SaveManager::Instance();
  save->state->privacyPolicyAccepted = false;
  save->EnqueueSave();
  player.Calm();

  LogCapture log;
  player.Restart();
  ASSERT_TRUE(player.started);
  EXPECT_FALSE(IsOpen(WindowType::MainMenu)) << "nothing opens before the age is answered";
  AnswerAge(player);
  EXPECT_TRUE(Finished());
  ASSERT_TRUE(IsOpen(WindowType::MainMenu));
  EXPECT_FALSE(IsStandIn(WindowType::MainMenu));
  EXPECT_FALSE(player.game->Find(std::string(kOverlay) + "/Focus"));
  EXPECT_FALSE(player.game->Find(std::string(kOverlay) + "/Full"));
  // The real menu's buttons work as after the tutorial: the workshop opens.
  player.game->Tap(player.game->ScreenCentre(player.Target("Windows/MainMenu", "Workshop")));
  player.Calm();
  EXPECT_TRUE(IsOpen(WindowType::Weapon));
  EXPECT_FALSE(IsStandIn(WindowType::Weapon));
  ExpectCleanLog(log);
}

// On a 4:3 screen the advisor's speech panel lies over the weapon row that the cut-out shows; the row's
// button must still take the tap, or the tutorial cannot go on.
TEST(TutorialPlaythrough, TheWorkshopLessonGoesOnOnAFourByThreeScreen) {
  TouchPlayer player(TouchPlayer::AsLeft{.dataDir = FreshDataFolder(), .window = true, .size = {1024, 768}});
  ASSERT_TRUE(player.started);
  AnswerAge(player);
  ASSERT_TRUE(PlayTo(player, {TutorialPhase::BuyFirstWeapon, 1, "the weapon row"}));
  Screenshot(*player.game, "tutorial_weapon_row_4_3");
  Act(player);
  EXPECT_TRUE(AwaitPlayer(player));
  EXPECT_TRUE(At(TutorialPhase::BuyFirstWeapon, 2));
}
