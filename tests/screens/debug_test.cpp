/*
 * Drives the debug window by taps on its real layout and checks what they do to currencies,
 * missions, the tutorial, the spawners and the god modes. A test that needs the game builds a
 * DebugGame, asserts that it started, opens the window, chooses a tab and presses controls by node
 * path. The results are read from managers and static values, not only from the window's own
 * labels. Number parsing and the command line are tested without starting a game.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/game.h"
#include "app/launch_options.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "foundation/init/init_manager.h"
#include "gameplay/core/game_controller.h"
#include "gameplay/core/gameplay_manager.h"
#include "gameplay/missions/mission_gameplay_controller.h"
#include "gameplay/spawners/enemy_spawners_controller.h"
#include "presentation/windows/window_manager.h"
#include "screens/debug/debug_tabs.h"
#include "screens/debug/debug_window.h"
#include "state/content/content_constants.h"
#include "state/currencies/currency_manager.h"
#include "state/missions/missions_manager.h"
#include "state/save/save_manager.h"
#include "state/tutorial/tutorial_manager.h"
#include "support/game_driver.h"

using Presentation::Windows::WindowManager;
using Presentation::Windows::WindowType;
using State::Core::Init::InitManager;
using State::Core::Init::InitPhase;
using State::Currency::CurrencyManager;
using State::Game::GameplayManager;
using State::Tutorial::TutorialManager;
using State::Tutorial::TutorialPhase;

namespace {

// The helpers of DebugGame append "/Tabs/..." or "/Content/..." to this prefix, so a renamed panel
// node is changed here. The open button lies outside the panel, since it has to be found while the
// window is closed.
constexpr const char* kPanel = "Windows/Debug/Panel";
constexpr const char* kOpen = "Windows/DebugButton/Safe/Open";

class DebugGame {
 public:
  // A notch cuts the safe area from the left edge only: size 2340x1080 with notch 110 gives an
  // area that starts at x = 110 and is 2230 wide at full height. With notch 0 the safe area is
  // left as the engine set it.
  explicit DebugGame(bool debugRun, glm::ivec2 size = {1280, 720}, int notch = 0)
      : game({.window = true, .size = size, .setup = [debugRun, size, notch](Engine::Application& app) {
                // Set before StartGame, and in both directions: the flag is static, so a value
                // from an earlier test in the same process would otherwise carry over into this
                // one.
                Screens::DebugWindow::Enabled = debugRun;
                if (notch > 0)
                  Engine::UiSystem::Current().SetSafeArea({static_cast<float>(notch), 0,
                                                           static_cast<float>(size.x - notch),
                                                           static_cast<float>(size.y)});
                App::StartGame(app);
              }}) {
    // The result is kept rather than asserted, because a fatal gtest assertion cannot be used in a
    // constructor. Each test that builds a DebugGame therefore begins with ASSERT_TRUE on it;
    // without that, a start that timed out would show up as confusing lookup failures.
    started = game.RunUntil([] { return InitManager::Last() == InitPhase::Completed; }, 20);
    game.Wait(0.2);
  }

  // Needs the open button on screen, so the window must be closed when this is called. The wait
  // gives the window time to open before the caller taps inside it.
  void Open() {
    game.Tap(kOpen);
    game.Wait(0.6);
  }
  // Only the chosen tab's page can be found under Content, so this has to come before Press or
  // Enter on another page. The two steps let the page change take effect first.
  void ShowTab(const std::string& name) {
    game.Tap(std::string(kPanel) + "/Tabs/" + name);
    game.Step(2);
  }
  void Press(const std::string& path) { game.Tap(std::string(kPanel) + "/Content/" + path); }
  // Puts the text into the field directly, without taps or key presses. The tests then press the
  // button beside the field to have the value applied.
  void Enter(const std::string& field, const std::string& text) {
    game.Component<Engine::InputField>(std::string(kPanel) + "/Content/" + field).SetText(text);
  }
  // Does nothing unless CORDON_SCREENSHOTS is set; its value is the folder that receives the
  // frame.
  void Shot(const std::string& name) {
    if (const char* shots = std::getenv("CORDON_SCREENSHOTS"))
      game.SaveFrame(std::filesystem::path(shots) / name);
  }

  GameDriver game;
  bool started = false;
};

}  // namespace

// Asserting the start first gives the null result its meaning: the button is missing from a game
// that runs, not from one that never came up.
TEST(DebugWindow, ItsButtonShowsOnlyInADebugRun) {
  DebugGame plain(false);
  ASSERT_TRUE(plain.started);
  EXPECT_EQ(plain.game.Find(kOpen), nullptr);
}

TEST(DebugWindow, OpensFromItsButtonSwitchesTabsAndPausesTheLevelWhenClosed) {
  DebugGame debug(true);
  ASSERT_TRUE(debug.started);
  ASSERT_TRUE(debug.game.IsTappable(debug.game.Get(kOpen)));
  debug.Open();
  ASSERT_TRUE(WindowManager::Instance()->IsOpen(WindowType::Debug));
  EXPECT_EQ(debug.game.Find(kOpen), nullptr) << "the open button hides while the window is open";
  EXPECT_TRUE(Screens::DebugWindow::Instance.Get());

  // Every tab is chosen in turn and compared with all seven, so each pass proves that one page
  // exists and the other six do not, and that only the chosen tab's button is disabled. Currency
  // is the page shown at opening, so the first tap lands on a button that is already disabled and
  // must change nothing.
  const char* tabs[] = {"Currency", "Missions", "Weapons", "Shop", "Tutorial", "Enemies", "Player"};
  for (const char* shown : tabs) {
    debug.ShowTab(shown);
    for (const char* tab : tabs) {
      EXPECT_EQ(debug.game.Find(std::string(kPanel) + "/Content/" + tab) != nullptr,
                std::string(tab) == shown)
          << tab << " while " << shown << " is chosen";
      EXPECT_EQ(debug.game.Component<Engine::Button>(std::string(kPanel) + "/Tabs/" + tab).IsInteractable(),
                std::string(tab) != shown);
    }
  }

  std::vector<bool> pauses;
  // Subscribed after the window has opened, so the list holds only what closing raises. Comparing
  // the whole list with {true} checks the number of notifications too: a second pause would make
  // it {true, true} and fail.
  GameplayManager::PauseAction->Subscribe([&pauses](bool paused) { pauses.push_back(paused); });
  debug.game.Tap(std::string(kPanel) + "/Close");
  debug.game.Wait(0.6);
  EXPECT_FALSE(WindowManager::Instance()->IsOpen(WindowType::Debug));
  EXPECT_EQ(pauses, std::vector<bool>{true});
  EXPECT_NE(debug.game.Find(kOpen), nullptr);
}

// Soft currency just adds up here, 50 + 1000 = 1050, while fuel is held between 0 and the tank's
// capacity: 1 + 1000 stops at the capacity, and 0 - 1 stays at 0. No tab is chosen first because
// the window opens on Currency.
TEST(DebugWindow, CurrencyButtonsAddEmptyAndKeepFuelInTheTank) {
  DebugGame debug(true);
  ASSERT_TRUE(debug.started);
  debug.Open();
  auto currencies = CurrencyManager::Instance();
  int capacity = ContentConstants::Instance().fuelTankCapacity;
  // Known starting amounts make the exact sums below independent of what a new game grants.
  currencies->Soft().SetAmount(50);
  currencies->Fuel().SetAmount(1);

  debug.Press("Currency/Soft/Add+1000");
  EXPECT_EQ(currencies->Soft().Amount(), 1050);
  debug.Press("Currency/Soft/Add-100");
  EXPECT_EQ(currencies->Soft().Amount(), 950);
  debug.Press("Currency/Soft/Zero");
  EXPECT_EQ(currencies->Soft().Amount(), 0);

  debug.Press("Currency/Fuel/Add+1000");
  EXPECT_EQ(currencies->Fuel().Amount(), capacity);
  debug.Press("Currency/Fuel/Add-1");
  EXPECT_EQ(currencies->Fuel().Amount(), capacity - 1);
  debug.Press("Currency/Fuel/Zero");
  EXPECT_EQ(currencies->Fuel().Amount(), 0);
  debug.Press("Currency/Fuel/Add-1");
  EXPECT_EQ(currencies->Fuel().Amount(), 0);
}

// The stage is set only from a whole number within the main missions' levels.
TEST(DebugWindow, SetMissionTakesOnlyAKnownStageLevel) {
  DebugGame debug(true);
  ASSERT_TRUE(debug.started);
  debug.Open();
  debug.ShowTab("Missions");
  // Bound once and read again after each press, so the window has to change this state object in
  // place.
  auto& state = *State::Core::Save::SaveManager::Instance()->state->missionsState;
  int highest = 0;
  // The upper limit is taken from the content, so the case just above it stays out of range when
  // missions are added.
  for (auto& row : ContentMissionsMain::Instance().parsedMainMissions) highest = std::max(highest, row->lvl);
  struct Case {
    std::string input;
    int stage;
  };
  // The cases share one game and their order matters: a refused input must leave the stage of the
  // case before it. "3" sets 3, the next six are refused and keep 3, then " 2 " is accepted with
  // its spaces and sets 2. If the highest level were 10, "11" would be refused and "10" taken.
  for (const Case& c :
       {Case{"3", 3}, Case{"three", 3}, Case{"", 3}, Case{"2.5", 3}, Case{"0", 3}, Case{"-1", 3},
        Case{std::to_string(highest + 1), 3}, Case{" 2 ", 2}, Case{std::to_string(highest), highest}}) {
    debug.Enter("Missions/Stage/Level", c.input);
    debug.Press("Missions/Stage/Set");
    EXPECT_EQ(state.currentStageLevel, c.stage) << "input \"" << c.input << "\"";
  }
  // Setting the stage must also replace the main mission, not just the number. This compares a
  // mission id with a level, so it relies on the content giving the top mission an id equal to its
  // level.
  EXPECT_EQ(State::Stages::MissionsManager::Instance()->MainMissionModel()->missionState->missionId, highest);
}

TEST(DebugWindow, RerollDrawsNewSideMissionsOnFreePins) {
  DebugGame debug(true);
  ASSERT_TRUE(debug.started);
  auto missions = State::Stages::MissionsManager::Instance();
  missions->InitMissions(3);
  // A copy of the list, so the reroll cannot change what is compared later. The size check below
  // keeps front() from being called on an empty list.
  auto before = missions->SideMissions();
  ASSERT_EQ(before.size(), 2u);
  debug.Open();
  debug.ShowTab("Missions");
  debug.Press("Missions/SideMissions/Reroll");
  auto after = missions->SideMissions();
  ASSERT_EQ(after.size(), 2u);
  EXPECT_NE(after.front(), before.front());
  auto& state = *missions->state;
  // The main mission's pin goes in with the side missions' pins, so a side mission may not take
  // that one either. Sorting puts equal pins next to each other for adjacent_find: 4, 1, 4 becomes
  // 1, 4, 4 and the pair is found.
  std::vector<int> pins{state.mainMission->pinId};
  for (auto& side : state.sideMissions) pins.push_back(side->pinId);
  std::sort(pins.begin(), pins.end());
  EXPECT_EQ(std::adjacent_find(pins.begin(), pins.end()), pins.end()) << "two missions share a pin";
}

TEST(DebugWindow, LevelOperationsDoNothingInTheMenu) {
  DebugGame debug(true);
  ASSERT_TRUE(debug.started);
  debug.Open();
  debug.ShowTab("Enemies");
  auto& label = debug.game.Component<Engine::Text>(std::string(kPanel) + "/Content/Enemies/Cap/Caption");
  // Copied, because label refers to the live component and would otherwise be compared with
  // itself.
  std::string before = label.text;
  auto& slider = debug.game.Component<Engine::Slider>(std::string(kPanel) + "/Content/Enemies/Cap/Slider");
  EXPECT_FLOAT_EQ(slider.minValue, static_cast<float>(ContentConstants::Instance().maxEnemiesOnMap));
  EXPECT_FLOAT_EQ(slider.maxValue, 150.0f);
  // A tap on the centre has to move the slider off its minimum. That proves the tap arrived, so
  // the unchanged caption means that there was no level to apply the cap to, not that the tap
  // missed.
  debug.game.Tap(debug.game.ScreenRect(slider.GetNode()).Centre());
  EXPECT_GT(slider.Value(), slider.minValue);
  EXPECT_EQ(label.text, before);
  debug.Enter("Enemies/Spawn/Amount", "4");
  debug.Press("Enemies/Spawn/Spawn");
  debug.Press("Enemies/Spawn/Runtime");
  debug.ShowTab("Missions");
  debug.Press("Missions/Level/Win");
  debug.Press("Missions/Level/Lose");
  // The spawn, win and lose presses are judged by what did not happen: no level was loaded and the
  // window is still open.
  EXPECT_EQ(debug.game.App().GetWorld().GetScene("Level1"), nullptr);
  EXPECT_TRUE(WindowManager::Instance()->IsOpen(WindowType::Debug));
}

TEST(DebugWindow, SwitchesSetTheGodModesAndTheZombiesAttack) {
  DebugGame debug(true);
  ASSERT_TRUE(debug.started);
  debug.Open();
  debug.ShowTab("Enemies");
  std::string switches = std::string(kPanel) + "/Content/Enemies/Switches/";
  EXPECT_FALSE(debug.game.Component<Engine::Toggle>(switches + "EnemyGodMode").isOn);
  EXPECT_TRUE(debug.game.Component<Engine::Toggle>(switches + "EnemyAttack").isOn);
  debug.game.Tap(switches + "EnemyGodMode");
  debug.game.Tap(switches + "PlayerGodMode");
  debug.game.Tap(switches + "EnemyAttack");
  EXPECT_TRUE(GameplayManager::EnemyGodMode.Get());
  EXPECT_TRUE(GameplayManager::PlayerGodMode.Get());
  EXPECT_FALSE(GameplayManager::EnemyAttack.Get());
  // A second tap on the same switch turns the mode off again, so the switch works both ways and
  // the player's god mode needs no reset at the end.
  debug.game.Tap(switches + "PlayerGodMode");
  EXPECT_FALSE(GameplayManager::PlayerGodMode.Get());
  // These values are static and outlive this DebugGame, so they are put back for later tests in
  // the same process; the checks at the top of this test expect exactly these settings.
  GameplayManager::EnemyAttack = true;
  GameplayManager::EnemyGodMode = false;
}

TEST(DebugWindow, TheRunSpeedFactorTakesAPositiveWholeNumber) {
  DebugGame debug(true);
  ASSERT_TRUE(debug.started);
  debug.Open();
  debug.ShowTab("Player");
  struct Case {
    const char* input;
    int factor;
  };
  // There are two kinds of refusal. A whole number that is not positive leaves the factor alone,
  // so "0" and "-2" keep the 3, while text that is no number, or none at all, puts it back to 1.
  // "5" stands before the empty input so that the return to 1 can be seen.
  for (Case c : {Case{"3", 3}, Case{"0", 3}, Case{"-2", 3}, Case{"fast", 1}, Case{"5", 5}, Case{"", 1}}) {
    debug.Enter("Player/Speed/Factor", c.input);
    debug.Press("Player/Speed/Set");
    EXPECT_EQ(Screens::DebugTabPlayer::RunSpeedModifier.Get(), c.factor) << "input \"" << c.input << "\"";
  }
}

TEST(DebugWindow, SkippingTheTutorialWithoutItsDirectorFinishesItAndLiftsGodMode) {
  DebugGame debug(true);
  ASSERT_TRUE(debug.started);
  auto tutorial = TutorialManager::Instance();
  tutorial->SkipToPhase(TutorialPhase::MissionStart);
  // God mode is switched on by hand so that the last check of the finish has something to lift.
  GameplayManager::GodModeStatus(true);
  debug.Open();
  debug.ShowTab("Tutorial");
  debug.Press("Tutorial/Finish/Finish");
  EXPECT_EQ(tutorial->Phase(), TutorialPhase::End);
  EXPECT_TRUE(tutorial->IsFinished());
  EXPECT_FALSE(GameplayManager::PlayerGodMode.Get());

  auto& dropdown =
      debug.game.Component<Engine::Dropdown>(std::string(kPanel) + "/Content/Tutorial/Phase/Dropdown");
  ASSERT_EQ(dropdown.options.size(), 6u);
  EXPECT_EQ(dropdown.options[2], "MissionStart");
  // Chosen by index, and the options follow the order of the phases: index 2 is MissionStart and 3
  // is WeaponUpgrade. The skip starts from a finished tutorial, so it must also clear the finished
  // state.
  dropdown.SetValue(3);
  debug.Press("Tutorial/Phase/Skip");
  EXPECT_EQ(tutorial->Phase(), TutorialPhase::WeaponUpgrade);
  EXPECT_FALSE(tutorial->IsFinished());
}

TEST(DebugWindow, ParsesOnlyWholeNumbers) {
  struct Case {
    const char* text;
    std::optional<int> value;
  };
  // Spaces around the number and a leading plus are accepted, but the whole text has to be a
  // number, so "4x" and "1.5" give nothing. 99999999999 is beyond the range of int and gives
  // nothing rather than a wrapped value. The optional keeps "no number" apart from a real 0.
  for (Case c : {Case{"12", 12}, Case{" 7 ", 7}, Case{"+4", 4}, Case{"-3", -3}, Case{"", std::nullopt},
                 Case{"4x", std::nullopt}, Case{"1.5", std::nullopt}, Case{"99999999999", std::nullopt}})
    EXPECT_EQ(Screens::ParseDebugInt(c.text), c.value) << c.text;
}

namespace {

// One screen shape in pixels; notch is the width lost at the left edge, 0 for none.
struct Screen {
  int width, height, notch;
};
class DebugLook : public ::testing::TestWithParam<Screen> {};

}  // namespace

// Every page of the window at the screen shapes the game supports: inside the screen and readable.
TEST_P(DebugLook, EveryPageFitsTheScreen) {
  Screen screen = GetParam();
  glm::ivec2 size{screen.width, screen.height};
  DebugGame debug(true, size, screen.notch);
  ASSERT_TRUE(debug.started);
  Engine::Rect open = debug.game.ScreenRect(debug.game.Get(kOpen));
  EXPECT_GE(open.x, static_cast<float>(screen.notch)) << "the open button is under the notch";
  std::string suffix = std::to_string(size.x) + "x" + std::to_string(size.y) + ".png";
  debug.Shot("debug_button_" + suffix);
  debug.Open();
  for (const char* tab : {"Currency", "Missions", "Weapons", "Shop", "Tutorial", "Enemies", "Player"}) {
    debug.ShowTab(tab);
    // Collects the texts of the whole panel, the tab captions as well as the page, after each tab
    // change. An empty text is skipped because it draws nothing that could be unreadable.
    for (auto* text : debug.game.Get(kPanel).GetComponentsInChildren<Engine::Text>()) {
      if (text->text.empty()) continue;
      EXPECT_GE(text->ShownSize(), 26.0f) << tab << ": \"" << text->text << "\"";
      // The bounds here are those of the whole screen; the notch is checked above for the open
      // button alone.
      Engine::Rect rect = debug.game.ScreenRect(text->GetNode());
      EXPECT_GE(rect.x, 0.0f) << text->text;
      EXPECT_GE(rect.y, 0.0f) << text->text;
      EXPECT_LE(rect.x + rect.width, static_cast<float>(size.x)) << text->text;
      EXPECT_LE(rect.y + rect.height, static_cast<float>(size.y)) << text->text;
    }
    if (std::string(tab) == "Currency" || std::string(tab) == "Enemies")
      debug.Shot(std::string("debug_") + tab + "_" + suffix);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, DebugLook,
                         ::testing::Values(Screen{1280, 720, 0}, Screen{1024, 768, 0},
                                           Screen{2340, 1080, 110}),
                         [](const auto& info) {
                           // Yields names such as "2340x1080". The notch is not part of the name,
                           // and gtest requires unique names, so two entries of the same size
                           // would collide.
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// In a running level the window reaches into it: the zombie cap, spawns, the forced win, and its close
// pauses.
TEST(DebugWindow, ReachesIntoARunningLevel) {
  DebugGame debug(true);
  ASSERT_TRUE(debug.started);
  auto missions = State::Stages::MissionsManager::Instance();
  auto windows = WindowManager::Instance();
  // Closed if the start brought it up, so that it does not stand in front of the level and the
  // debug button.
  if (windows->IsOpen(WindowType::AgeTagPopup)) windows->CloseTop(WindowType::AgeTagPopup);
  CurrencyManager::Instance()->Fuel().SetAmount(10);
  // The second argument is the fuel cost; 0 starts the mission without depending on its real
  // price.
  missions->StartMission(missions->MainMissionModel(), 0);
  ASSERT_TRUE(
      debug.game.RunUntil([&] { return debug.game.App().GetWorld().GetScene("Level1") != nullptr; }, 20));
  // A loaded scene is not enough: the controller and its two references may be set some frames
  // later, and the spawner checks below need them.
  bool wired = debug.game.RunUntil(
      [] {
        auto& controller = Presentation::Core::GameController::Instance.Get();
        return controller && controller->enemySpawnersController && controller->missionGameplayController;
      },
      10);
  ASSERT_TRUE(wired) << "the level's root has its spawner and mission controllers";
  debug.game.Wait(1.0);
  ASSERT_NE(debug.game.Find(kOpen), nullptr) << "the open button shows in a level too";
  debug.Shot("debug_button_in_level.png");
  debug.Open();
  debug.ShowTab("Enemies");
  auto& slider = debug.game.Component<Engine::Slider>(std::string(kPanel) + "/Content/Enemies/Cap/Slider");
  slider.SetValue(120);
  auto* spawners = Screens::RunningSpawners();
  ASSERT_NE(spawners, nullptr);
  EXPECT_EQ(spawners->maxEnemiesOnMap, 120);
  EXPECT_EQ(debug.game.Component<Engine::Text>(std::string(kPanel) + "/Content/Enemies/Cap/Caption").text,
            "Max enemies on scene: 120");
  // The check afterwards asks for more enemies, not for exactly 3 more, so a zombie that the level
  // spawns by itself in these frames does not break it.
  int before = spawners->SpawnedEnemies();
  debug.Enter("Enemies/Spawn/Amount", "3");
  debug.Press("Enemies/Spawn/Spawn");
  debug.game.Step(2);
  EXPECT_GT(Screens::RunningSpawners()->SpawnedEnemies(), before);

  debug.game.Tap(std::string(kPanel) + "/Close");
  debug.game.Wait(0.6);
  EXPECT_TRUE(GameplayManager::IsPaused.Get());

  // Reopened while the game is paused, so the button has to answer during a pause as well, and the
  // forced win must still bring up its popup.
  debug.Open();
  debug.ShowTab("Missions");
  debug.Press("Missions/Level/Win");
  EXPECT_TRUE(debug.game.RunUntil([&] { return windows->IsOpen(WindowType::MissionWinPopup); }, 5));
}

TEST(DebugWindow, ItsButtonIsAskedForOnTheCommandLine) {
  char program[] = "cordon";
  char debugFlag[] = "--debug";
  // ParseCommandLine gets argv-style arrays of char*, which string literals do not convert to;
  // hence the local char arrays.
  char* plain[] = {program};
  char* debug[] = {program, debugFlag};
  EXPECT_FALSE(App::ParseCommandLine(1, plain).options.debug);
  auto parsed = App::ParseCommandLine(2, debug);
  EXPECT_FALSE(parsed.exitCode);
  EXPECT_TRUE(parsed.options.debug);
}
