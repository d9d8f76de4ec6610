/*
 * Boots the game in a window and checks the mission map and the mission briefing by reading their
 * scene nodes, opening windows directly and tapping the screen. Each test builds its own MapGame
 * and asserts `started` before touching any manager. Most tests then follow one order: change the
 * live mission, save or fuel state, open the window that shows it, wait for it to settle, and
 * compare nodes with the models. Between two openings the window is closed and given time to go,
 * so that one case does not run into the next. The parameterized test at the end repeats the
 * layout checks over several screen shapes.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/game.h"
#include "engine/core/scene.h"
#include "engine/ui/polyline.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "foundation/init/init_manager.h"
#include "presentation/sound/sound_manager.h"
#include "presentation/windows/window_manager.h"
#include "screens/map/mission_select_window.h"
#include "screens/map/mission_start_popup.h"
#include "screens/tutorial/tutorial_target.h"
#include "services/remote_config/local_remote_config.h"
#include "state/currencies/currency_manager.h"
#include "state/missions/missions_manager.h"
#include "state/remote/analytics_manager.h"
#include "state/save/save_manager.h"
#include "support/game_driver.h"
#include "support/log_capture.h"

using Presentation::Core::Missions::MissionGoal;
using Presentation::Windows::Window;
using Presentation::Windows::WindowManager;
using Presentation::Windows::WindowType;
using Screens::MissionPin;
using Screens::MissionStartPopup;
using State::Core::Init::InitManager;
using State::Core::Init::InitPhase;
using State::Currency::CurrencyManager;
using State::Stages::MissionsManager;

namespace {

// Scene paths of the two windows' content. Helpers and tests append child names such as "/Pins",
// "/Places" or "/Main", so renaming one of those nodes breaks the lookups rather than the
// compilation.
constexpr const char* kMap = "Windows/MissionSelect/Map";
constexpr const char* kBriefing = "Windows/MissionStartPopup/Panel";

/// The running game with the stage's missions, ready to open the map.
class MapGame {
 public:
  // Start conditions a test may override by name; `MapGame({})` gives 1280x720, rewarded ads off
  // and no notch.
  struct Setup {
    glm::ivec2 size{1280, 720};
    /// The remote "ads_on" switch: "1" turns rewarded ads on.
    std::string adsOn = "0";
    /// A notch: this many pixels of the left edge are outside the safe area.
    int notch = 0;
  };

  // Runs the start-up and then puts the player at stage 3. A constructor cannot use gtest's ASSERT
  // macros, so a start-up that fails to complete is only kept in `started`, and the caller has to
  // assert it.
  explicit MapGame(Setup setup)
      : folder(std::filesystem::temp_directory_path() / ("cordon_map_" + std::to_string(::getpid()))),
        game({.window = true, .size = setup.size, .setup = [this, setup](Engine::Application& app) {
                // The folder has to exist first, since an ofstream creates files but not
                // directories.
                std::filesystem::create_directories(folder);
                // The stream is a temporary, so the file is flushed and closed at the end of this
                // statement, before the remote config is given its path. With `adsOn` "1" the
                // content is {"ads_on": "1"}.
                std::ofstream(folder / "remote.json") << R"({"ads_on": ")" << setup.adsOn << R"("})";
                auto remote = std::make_shared<Services::LocalRemoteConfig>(folder / "remote.json");
                // One object serves as both arguments. It is registered before StartGame so that
                // the start-up already finds the test's switches.
                External::Analytics::AnalyticsManager::RegisterServices(remote, remote);
                // Only the left edge is cut: at 2340x1080 with a notch of 110 the safe area starts
                // at x = 110, is 2230 wide and keeps the full height.
                if (setup.notch > 0)
                  Engine::UiSystem::Current().SetSafeArea({static_cast<float>(setup.notch), 0,
                                                           static_cast<float>(setup.size.x - setup.notch),
                                                           static_cast<float>(setup.size.y)});
                App::StartGame(app);
              }}) {
    // Waits for the last init phase, with a limit of 20, so a stuck start-up ends as a failed
    // assertion instead of a hang.
    started = game.RunUntil([] { return InitManager::Last() == InitPhase::Completed; }, 20);
    // The third stage: a kill mission with two side missions.
    if (started) MissionsManager::Instance()->InitMissions(3);
  }
  ~MapGame() {
    std::error_code ec;
    // The error_code overload reports a failure instead of throwing, and an exception leaving a
    // destructor would end the whole test run. This body runs before the members are destroyed, so
    // `game` still exists here.
    std::filesystem::remove_all(folder, ec);
  }

  // Opens the map directly, without the main menu, and waits so that callers measure and tap a
  // window that has finished opening.
  void OpenMap() {
    WindowManager::Instance()->Open(WindowType::MissionSelect);
    game.Wait(0.8);
  }
  // The node's name ends in the mission's id, so id 12 would be looked up as "MainMission12".
  // Fetch the pin again after reopening the map, because the pins are built anew.
  MissionPin& MainPin() {
    auto missions = MissionsManager::Instance();
    return game.Component<MissionPin>(std::string(kMap) + "/Pins/MainMission" +
                                      std::to_string(missions->MainMissionModel()->missionState->missionId));
  }
  // Side pins share one name, so a path cannot tell them apart and they are collected from the
  // children instead. The child order is kept, as tests match pin i with side mission i.
  std::vector<Engine::Node*> SidePins() {
    std::vector<Engine::Node*> pins;
    for (Engine::Node* child : game.Get(std::string(kMap) + "/Pins").GetChildren())
      if (child->GetName() == "SideMission") pins.push_back(child);
    return pins;
  }
  // The `true` lets the search return inactive nodes too, which is needed because a position's
  // node is active only while it marks the last played mission. The result is dereferenced
  // directly, so `pinId` must name an existing position; the tests use 1 to 7.
  Engine::Node& Place(int pinId) {
    return *game.Find(std::string(kMap) + "/Places/Pin_" + std::to_string(pinId), true);
  }
  // A reference into the live save state, not a copy: what a test writes here is what the game
  // reads next.
  State::Core::Save::MissionsState& Missions() {
    return *State::Core::Save::SaveManager::Instance()->state->missionsState;
  }
  // Does nothing unless CORDON_SCREENSHOTS names a folder, so ordinary runs write no images.
  void Shot(const std::string& name) {
    if (const char* shots = std::getenv("CORDON_SCREENSHOTS"))
      game.SaveFrame(std::filesystem::path(shots) / name);
  }

  // Must stay declared before `game`: members are initialised in declaration order, and the setup
  // callback handed to `game` uses this path.
  std::filesystem::path folder;
  GameDriver game;
  bool started = false;
};

}  // namespace

// Compares screen positions rather than local coordinates, since pins and places hang under
// different parents. A pin's `pinTargetPos` is its tip, and that point, not the pin's centre, has
// to meet the place within 2 pixels.
TEST(MissionMap, ShowsTheStagesMissionsOnTheirPositionsJoinedByPaths) {
  MapGame map({});
  ASSERT_TRUE(map.started);
  map.OpenMap();
  auto missions = MissionsManager::Instance();
  ASSERT_TRUE(missions->MainMissionModel());
  ASSERT_FALSE(missions->SideMissions().empty()) << "the first stage has side missions";

  MissionPin& main = map.MainPin();
  int mainPin = missions->MainMissionModel()->missionState->pinId;
  glm::vec2 tip = map.game.ScreenCentre(main.pinTargetPos->GetNode());
  glm::vec2 place = map.game.ScreenCentre(map.Place(mainPin));
  EXPECT_NEAR(tip.x, place.x, 2.0f);
  EXPECT_NEAR(tip.y, place.y, 2.0f);
  EXPECT_EQ(main.stageText->text, MissionPin::GetMissionGoalLocalization(
                                      missions->MainMissionModel()->GetMissionGoals().missionGoal));

  // Index i must mean the same mission in both lists, so the sizes are asserted before the loop
  // indexes into SideMissions().
  auto sides = map.SidePins();
  ASSERT_EQ(sides.size(), missions->SideMissions().size());
  for (size_t i = 0; i < sides.size(); ++i) {
    auto& pin = *sides[i]->GetComponent<MissionPin>();
    EXPECT_EQ(pin.mission, missions->SideMissions()[i]);
    glm::vec2 at = map.game.ScreenCentre(map.Place(pin.mission->missionState->pinId));
    glm::vec2 pinTip = map.game.ScreenCentre(pin.pinTargetPos->GetNode());
    EXPECT_NEAR(pinTip.x, at.x, 2.0f);
    EXPECT_NEAR(pinTip.y, at.y, 2.0f);
    EXPECT_TRUE(map.game.IsTappable(pin.buttonRect->GetNode()));
  }
  auto paths = map.game.Get(std::string(kMap) + "/Lines").GetChildren();
  // One path for each side mission; the main mission adds none of its own.
  ASSERT_EQ(paths.size(), sides.size());
  for (Engine::Node* path : paths) {
    auto& line = *path->GetComponent<Engine::Polyline>();
    ASSERT_EQ(line.points.size(), 2u);
    // Points run from left to right whichever mission lies further left; equal x is allowed for a
    // vertical path.
    EXPECT_LE(line.points[0].x, line.points[1].x);
  }
  map.Shot("map_1280x720.png");

  // Reopened, the map is built anew, not added to.
  WindowManager::Instance()->CloseTop(WindowType::MissionSelect);
  // Lets the closing finish, so that the next opening is a real reopening.
  map.game.Wait(0.6);
  map.OpenMap();
  EXPECT_EQ(map.SidePins().size(), sides.size());
  EXPECT_EQ(map.game.Get(std::string(kMap) + "/Lines").GetChildren().size(), sides.size());
}

TEST(MissionMap, MarksTheLastPlayedPositionOnlyWhileAMissionStandsThere) {
  MapGame map({});
  ASSERT_TRUE(map.started);
  auto& state = map.Missions();
  std::vector<int> occupied{state.mainMission->pinId};
  for (auto& side : state.sideMissions) occupied.push_back(side->pinId);
  // Finds the lowest position no mission uses: with missions at 1, 2 and 4 it is 3. Ids start at 1
  // here, so 0 can stand for "none found" and also ends the loop once an id is set.
  int freePin = 0;
  for (int id = 1; id <= 7 && !freePin; ++id)
    if (std::find(occupied.begin(), occupied.end(), id) == occupied.end()) freePin = id;
  ASSERT_NE(freePin, 0);

  struct Case {
    int lastPin;
    int shown;  // 0: no marker
  };
  // Covers no last position, the main mission's, a side mission's, and one where no mission stands
  // any more. Only the two occupied ones may be marked.
  for (Case c :
       {Case{-1, 0}, Case{state.mainMission->pinId, state.mainMission->pinId},
        Case{state.sideMissions.front()->pinId, state.sideMissions.front()->pinId}, Case{freePin, 0}}) {
    // Set before opening, because the marker is chosen when the map opens.
    state.lastPlayerPin = c.lastPin;
    map.OpenMap();
    // Checks all seven positions, so a marker left from the previous case fails as well. With
    // `shown` 0 no id matches and every position must be inactive.
    for (int id = 1; id <= 7; ++id)
      EXPECT_EQ(map.Place(id).IsActiveSelf(), id == c.shown)
          << "last pin " << c.lastPin << ", position " << id;
    WindowManager::Instance()->CloseTop(WindowType::MissionSelect);
    map.game.Wait(0.6);
  }
}

TEST(MissionMap, APinWithoutAPositionIsLoggedAndTakesAFreeOne) {
  MapGame map({});
  ASSERT_TRUE(map.started);
  auto& state = map.Missions();
  state.mainMission->pinId = 0;  // what the pool hands out when no pin is free
  // Has to exist before the map opens, since the message is written while the pins are being
  // placed.
  LogCapture log;
  map.OpenMap();
  EXPECT_TRUE(log.Contains("no position for pin 0"));
  glm::vec2 tip = map.game.ScreenCentre(map.MainPin().pinTargetPos->GetNode());
  // Together with the check below this proves the fallback: the tip is more than 10 pixels from
  // each side mission's place, yet within 2 pixels of one of the seven, so it stands on a free
  // one.
  for (auto& side : state.sideMissions) {
    glm::vec2 taken = map.game.ScreenCentre(map.Place(side->pinId));
    EXPECT_GT(glm::distance(tip, taken), 10.0f) << "the main pin stands on side pin " << side->pinId;
  }
  bool onAPosition = false;
  for (int id = 1; id <= 7; ++id)
    onAPosition = onAPosition || glm::distance(tip, map.game.ScreenCentre(map.Place(id))) < 2;
  EXPECT_TRUE(onAPosition);
}

TEST(MissionMap, AComingSoonMissionsPinCannotBePressed) {
  MapGame map({});
  ASSERT_TRUE(map.started);
  auto side = MissionsManager::Instance()->SideMissions().front();
  // Changed on the live model before the map opens, so the pin is built for a mission that is not
  // playable yet.
  side->missionState->missionGoals.missionGoal = MissionGoal::ComingSoon;
  map.OpenMap();
  auto& pin = *map.SidePins().front()->GetComponent<MissionPin>();
  EXPECT_EQ(pin.stageText->text, "Coming soon");
  EXPECT_FALSE(pin.clickButton->IsInteractable());
  EXPECT_FALSE(pin.hardPanel->IsActiveSelf());
  map.game.Tap(map.game.ScreenCentre(pin.buttonRect->GetNode()));
  // Gives a popup time to appear; without the wait the check below could pass merely because it
  // ran too early.
  map.game.Wait(0.6);
  EXPECT_FALSE(WindowManager::Instance()->IsOpen(WindowType::MissionStartPopup));
}

TEST(MissionMap, OnlyAHardMainMissionWearsTheHardLabel) {
  MapGame map({});
  ASSERT_TRUE(map.started);
  auto content = MissionsManager::Instance()->MainMissionModel()->content;
  ASSERT_TRUE(content);
  bool hard = content->hardLabel;
  for (bool flag : {false, true}) {
    // Writes through the pointer into the content the mission itself uses. Side pins are checked
    // under both values, so the main mission's flag must not reach them.
    content->hardLabel = flag;
    map.OpenMap();
    EXPECT_EQ(map.MainPin().hardPanel->IsActiveSelf(), flag);
    for (Engine::Node* side : map.SidePins())
      EXPECT_FALSE(side->GetComponent<MissionPin>()->hardPanel->IsActiveSelf());
    if (flag) map.Shot("map_hard.png");
    WindowManager::Instance()->CloseTop(WindowType::MissionSelect);
    map.game.Wait(0.6);
  }
  // Puts the original value back so the change does not outlast the test. The checks in the loop
  // are EXPECTs, which do not return early, so this line is reached even after one of them fails.
  content->hardLabel = hard;
}

TEST(Briefing, StartsTheMainMissionFromTheMapOnceHoweverOftenPlayIsTapped) {
  MapGame map({});
  ASSERT_TRUE(map.started);
  auto missions = MissionsManager::Instance();
  auto main = missions->MainMissionModel();
  auto& fuel = CurrencyManager::Instance()->Fuel();
  // A main mission after a side mission costs its fuel.
  map.Missions().lastPlayerMissionType = Presentation::Core::Missions::MissionType::Side;
  // Read after the last played type is set, because the cost depends on it. It must be above zero,
  // or the single charge checked below would prove nothing.
  int cost = missions->GetFuelCost(*main);
  ASSERT_GT(cost, 0);
  // Leaves 3 after exactly one charge: with a cost of 5, 8 becomes 3.
  fuel.SetAmount(cost + 3);

  map.OpenMap();
  map.game.Tap(map.game.ScreenCentre(map.MainPin().buttonRect->GetNode()));
  map.game.Wait(0.8);
  ASSERT_TRUE(WindowManager::Instance()->IsOpen(WindowType::MissionStartPopup));
  EXPECT_TRUE(map.game.Find(std::string(kBriefing) + "/Main"));
  EXPECT_FALSE(map.game.Find(std::string(kBriefing) + "/Side"));
  MissionGoal goal = main->GetMissionGoals().missionGoal;
  EXPECT_EQ(map.game.Component<Engine::Text>(std::string(kBriefing) + "/Main/Title").text,
            Screens::MissionStartDisplay::GetMissionTitle(goal));
  EXPECT_EQ(map.game.Component<Engine::Text>(std::string(kBriefing) + "/Main/FuelCost/Amount").text,
            std::to_string(cost));
  EXPECT_EQ(map.game.Get(std::string(kBriefing) + "/Main/Rewards").ChildCount(),
            main->GetMissionRewards().prizeAmounts.size());
  map.Shot("briefing_main_1280x720.png");

  std::string play = std::string(kBriefing) + "/Main/MissionMainPlay";
  // Measured once before the first tap, so that the later taps land on the same spot even if the
  // popup is already closing.
  glm::vec2 at = map.game.ScreenCentre(map.game.Get(play));
  map.game.Tap(at);
  map.game.Tap(at);
  map.game.Tap(at);
  EXPECT_EQ(fuel.Amount(), 3);
  EXPECT_EQ(map.Missions().lastPlayerPin, main->missionState->pinId);
  EXPECT_EQ(missions->CurrentMission(), main);
  // The track's name is "Music" followed by the goal's name, and it is there only once a mission
  // has started.
  EXPECT_TRUE(
      Presentation::Sound::SoundManager::Instance()->MusicTracks().count("Music" + Engine::EnumName(goal)));
  // The level's scene takes a while to load, so frames are run until it exists, up to a limit of
  // 15.
  EXPECT_TRUE(map.game.RunUntil([&] { return map.game.App().GetWorld().GetScene("Level1") != nullptr; }, 15));
  EXPECT_FALSE(WindowManager::Instance()->IsOpen(WindowType::MissionStartPopup));
  EXPECT_FALSE(WindowManager::Instance()->IsOpen(WindowType::MissionSelect));
}

TEST(Briefing, StartsASideMissionFromTheMap) {
  MapGame map({});
  ASSERT_TRUE(map.started);
  auto missions = MissionsManager::Instance();
  auto side = missions->SideMissions().front();
  int cost = missions->GetFuelCost(*side);
  auto& fuel = CurrencyManager::Instance()->Fuel();
  // Exactly the price, the smallest amount that must still be accepted; the tank is then empty.
  fuel.SetAmount(cost);

  map.OpenMap();
  map.game.Tap(
      map.game.ScreenCentre(map.SidePins().front()->GetComponent<MissionPin>()->buttonRect->GetNode()));
  map.game.Wait(0.8);
  ASSERT_TRUE(map.game.Find(std::string(kBriefing) + "/Side"));
  EXPECT_FALSE(map.game.Find(std::string(kBriefing) + "/Main"));
  // The cost row is present only when there is something to pay.
  EXPECT_EQ(map.game.Find(std::string(kBriefing) + "/Side/FuelCost") != nullptr, cost > 0);
  map.Shot("briefing_side_1280x720.png");
  map.game.Tap(std::string(kBriefing) + "/Side/Play");
  EXPECT_EQ(fuel.Amount(), 0);
  EXPECT_EQ(missions->CurrentMission(), side);
  EXPECT_EQ(map.Missions().lastPlayerPin, side->missionState->pinId);
  EXPECT_TRUE(map.game.RunUntil([&] { return map.game.App().GetWorld().GetScene("Level1") != nullptr; }, 15));
}

// The goal rows: each goal's description and the amount shown; a nest is always one.
TEST(Briefing, ShowsTheGoalAndItsAmount) {
  MapGame map({});
  ASSERT_TRUE(map.started);
  auto side = MissionsManager::Instance()->SideMissions().front();
  struct Case {
    MissionGoal goal;
    const char* amount;
  };
  for (Case c : {Case{MissionGoal::Find, "3"}, Case{MissionGoal::Destroy, "1"}, Case{MissionGoal::Kill, "3"},
                 Case{MissionGoal::Hack, "3"}, Case{MissionGoal::Bomb, "3"}}) {
    side->missionState->missionGoals.missionGoal = c.goal;
    // The same amount is given to all goals, so the "1" shown for Destroy can only come from the
    // goal itself.
    side->missionState->goalAmount = 3;
    auto data = std::make_shared<MissionStartPopup::Data>();
    data->mission = side;
    WindowManager::Instance()->Open(WindowType::MissionStartPopup, data);
    map.game.Wait(0.6);
    std::string row = std::string(kBriefing) + "/Side/Objectives/Goal" + Engine::EnumName(c.goal);
    EXPECT_EQ(map.game.Component<Engine::Text>(row + "/Title").text,
              Screens::MissionStartDisplay::GetGoalDescription(c.goal));
    EXPECT_EQ(map.game.Component<Engine::Text>(row + "/Amount").text, c.amount);
    // The popup is reused for each goal, so a single child also shows that the previous goal's row
    // is gone.
    EXPECT_EQ(map.game.Get(std::string(kBriefing) + "/Side/Objectives").ChildCount(), 1u);
    WindowManager::Instance()->CloseTop(WindowType::MissionStartPopup);
    map.game.Wait(0.6);
  }
  // A value without a text throws instead of showing an empty label. ComingSoon does have a text
  // on the pin but no briefing title, as such a mission cannot be opened from the map.
  EXPECT_THROW(MissionPin::GetMissionGoalLocalization(static_cast<MissionGoal>(7)), std::out_of_range);
  EXPECT_THROW(Screens::MissionStartDisplay::GetMissionTitle(MissionGoal::ComingSoon), std::out_of_range);
}

TEST(Briefing, WithRewardedAdsOffTooLittleFuelDisablesPlayUnlessTheMissionIsFree) {
  MapGame map({});
  ASSERT_TRUE(map.started);
  auto missions = MissionsManager::Instance();
  auto side = missions->SideMissions().front();
  // Guards the case: were the mission free, play would rightly stay enabled with no fuel.
  ASSERT_GT(missions->GetFuelCost(*side), 0);
  CurrencyManager::Instance()->Fuel().SetAmount(0);
  auto data = std::make_shared<MissionStartPopup::Data>();
  data->mission = side;
  WindowManager::Instance()->Open(WindowType::MissionStartPopup, data);
  map.game.Wait(0.6);
  EXPECT_FALSE(map.game.Component<Engine::Button>(std::string(kBriefing) + "/Side/Play").IsInteractable());
  WindowManager::Instance()->CloseTop(WindowType::MissionStartPopup);
  map.game.Wait(0.6);

  // The main mission right after a main mission is free: no cost shown, play enabled.
  auto main = missions->MainMissionModel();
  ASSERT_EQ(missions->GetFuelCost(*main), 0);
  // The same data object is reused, and changed only after the popup that was showing it has
  // closed. Fuel is still 0, so an enabled play button now follows from the cost of 0 alone.
  data->mission = main;
  WindowManager::Instance()->Open(WindowType::MissionStartPopup, data);
  map.game.Wait(0.6);
  EXPECT_FALSE(map.game.Find(std::string(kBriefing) + "/Main/FuelCost"));
  EXPECT_TRUE(
      map.game.Component<Engine::Button>(std::string(kBriefing) + "/Main/MissionMainPlay").IsInteractable());
}

// With rewarded ads on, play stays enabled without fuel and the tap leads to the fuel offer. The
// checks after it cover the traces a real start leaves: last position, current mission, music
// track and level scene.
TEST(Briefing, AStartRefusedForFuelOffersFuelAndRecordsNothing) {
  MapGame map({.adsOn = "1"});
  ASSERT_TRUE(map.started);
  auto missions = MissionsManager::Instance();
  auto side = missions->SideMissions().front();
  CurrencyManager::Instance()->Fuel().SetAmount(0);
  // A value no position has, so any position recorded by the refused start would show.
  map.Missions().lastPlayerPin = -1;
  auto data = std::make_shared<MissionStartPopup::Data>();
  data->mission = side;
  WindowManager::Instance()->Open(WindowType::MissionStartPopup, data);
  map.game.Wait(0.6);
  auto& play = map.game.Component<Engine::Button>(std::string(kBriefing) + "/Side/Play");
  EXPECT_TRUE(play.IsInteractable());
  map.game.Tap(std::string(kBriefing) + "/Side/Play");
  map.game.Wait(0.6);
  EXPECT_TRUE(WindowManager::Instance()->IsOpen(WindowType::OutOfFuelPopup));
  EXPECT_EQ(map.Missions().lastPlayerPin, -1);
  EXPECT_FALSE(missions->CurrentMission());
  auto& tracks = Presentation::Sound::SoundManager::Instance()->MusicTracks();
  EXPECT_FALSE(tracks.count("Music" + Engine::EnumName(side->GetMissionGoals().missionGoal)));
  EXPECT_EQ(map.game.App().GetWorld().GetScene("Level1"), nullptr);
}

// The whole road by touch: the main menu's play button, the map's main pin, the briefing's play button.
TEST(Briefing, AMissionStartsFromTheMainMenuByTouch) {
  MapGame map({});
  ASSERT_TRUE(map.started);
  auto windows = WindowManager::Instance();
  // A first start asks the player's age first; that popup is another screen's business.
  if (windows->IsOpen(WindowType::AgeTagPopup)) windows->CloseTop(WindowType::AgeTagPopup);
  // Opened only when the start-up has not already done so.
  if (!windows->IsOpen(WindowType::MainMenu)) windows->Open(WindowType::MainMenu);
  map.game.Wait(0.8);
  // The button is found by its tutorial id, not by its path, so the test holds when the menu's
  // layout changes.
  auto targets = map.game.Get("Windows/MainMenu").GetComponentsInChildren<Screens::TutorialTarget>();
  auto menuPlay =
      std::find_if(targets.begin(), targets.end(), [](auto* target) { return target->id == "Play"; });
  ASSERT_NE(menuPlay, targets.end());
  map.game.Tap(map.game.ScreenCentre((*menuPlay)->GetNode()));
  map.game.Wait(0.8);
  ASSERT_TRUE(windows->IsOpen(WindowType::MissionSelect));
  map.Shot("map_from_menu.png");
  map.game.Tap(map.game.ScreenCentre(map.MainPin().buttonRect->GetNode()));
  map.game.Wait(0.8);
  ASSERT_TRUE(windows->IsOpen(WindowType::MissionStartPopup));
  // Fuel is set here so that the start does not hinge on what a new save happens to hold.
  CurrencyManager::Instance()->Fuel().SetAmount(10);
  // Reassigning `targets` invalidates `menuPlay`, which must not be used from here on.
  targets = map.game.Get("Windows/MissionStartPopup").GetComponentsInChildren<Screens::TutorialTarget>();
  auto briefingPlay = std::find_if(targets.begin(), targets.end(),
                                   [](auto* target) { return target->id == "MissionMainPlay"; });
  ASSERT_NE(briefingPlay, targets.end());
  map.game.Tap(map.game.ScreenCentre((*briefingPlay)->GetNode()));
  EXPECT_TRUE(map.game.RunUntil([&] { return map.game.App().GetWorld().GetScene("Level1") != nullptr; }, 15));
  // Extra time for the windows to finish closing after the level's scene has appeared.
  map.game.Wait(1.0);
  EXPECT_FALSE(windows->IsOpen(WindowType::MainMenu));
  EXPECT_FALSE(windows->IsOpen(WindowType::MissionSelect));
  EXPECT_EQ(MissionsManager::Instance()->CurrentMission(), MissionsManager::Instance()->MainMissionModel());
  map.Shot("level_started.png");
}

// SetData is called directly on the popup's component, without opening the window. Data of another
// type must throw std::bad_cast, while null is accepted and leaves the popup without data.
TEST(Briefing, DataOfAnotherKindIsRefused) {
  MapGame map({});
  ASSERT_TRUE(map.started);
  auto& popup = *map.game.Find("Windows/MissionStartPopup", true)->GetComponent<MissionStartPopup>();
  struct Other : Window::IData {};
  EXPECT_THROW(popup.SetData(std::make_shared<Other>()), std::bad_cast);
  popup.SetData(nullptr);
  EXPECT_FALSE(popup.currentData);
}

namespace {

// One screen shape in pixels; `notch` is the width cut from the left edge, 0 for none.
struct Screen {
  int width, height, notch;
};

class MapLook : public ::testing::TestWithParam<Screen> {
 protected:
  /// Every shown text under `root` is readable and inside the screen.
  static void ExpectReadableInside(MapGame& map, const std::string& root, glm::ivec2 size) {
    for (auto* text : map.game.Get(root).GetComponentsInChildren<Engine::Text>()) {
      // An empty text shows nothing, so its size and place do not matter.
      if (text->text.empty()) continue;
      EXPECT_GE(text->ShownSize(), 26.0f) << root << ": \"" << text->text << "\"";
      Engine::Rect rect = map.game.ScreenRect(text->GetNode());
      // One pixel of slack on each side absorbs rounding: at 1280 wide a text may end at 1281. The
      // limit is the whole screen, not the safe area.
      EXPECT_GE(rect.x, -1.0f) << text->text;
      EXPECT_GE(rect.y, -1.0f) << text->text;
      EXPECT_LE(rect.x + rect.width, size.x + 1.0f) << text->text;
      EXPECT_LE(rect.y + rect.height, size.y + 1.0f) << text->text;
    }
  }
};

}  // namespace

// The map at the screen shapes the game supports (with a notch on the wide one): with side missions, at the
// closed end of the road and without side missions; then the briefing over it.
TEST_P(MapLook, FitsTheScreen) {
  Screen screen = GetParam();
  glm::ivec2 size{screen.width, screen.height};
  MapGame map({.size = size, .notch = screen.notch});
  ASSERT_TRUE(map.started);
  std::string suffix = std::to_string(size.x) + "x" + std::to_string(size.y) + ".png";
  auto missions = MissionsManager::Instance();
  // The highest level in the main mission table, taken from the content so that added missions
  // move the closed end along with it.
  int last = 0;
  for (auto& row : ContentMissionsMain::Instance().parsedMainMissions) last = std::max(last, row->lvl);

  struct Stage {
    int level;
    const char* name;
  };
  // Level 1 comes last on purpose: by then side missions of a later stage exist, and the map must
  // still come out without any.
  for (Stage stage : {Stage{3, "map_full_"}, Stage{last, "map_locked_"}, Stage{1, "map_empty_"}}) {
    missions->InitMissions(stage.level);
    // A new game's first stage: side missions kept from a later stage are drawn away.
    if (stage.level == 1) missions->GenerateSideMissions();
    map.OpenMap();
    ExpectReadableInside(map, "Windows/MissionSelect", size);
    Engine::Rect back = map.game.ScreenRect(map.game.Get("Windows/MissionSelect/Safe/Back"));
    EXPECT_GE(back.x, static_cast<float>(screen.notch)) << "the back button is under the notch";
    map.Shot(stage.name + suffix);
    if (stage.level == last) {
      // At the end of the road the main pin is shown but cannot be pressed.
      EXPECT_FALSE(map.MainPin().clickButton->IsInteractable());
    }
    if (stage.level == 1) {
      EXPECT_TRUE(map.SidePins().empty());
    }
    WindowManager::Instance()->CloseTop(WindowType::MissionSelect);
    map.game.Wait(0.6);
  }

  // The loop ends at level 1, so stage 3 is set again to have a main mission whose pin opens the
  // briefing.
  missions->InitMissions(3);
  map.OpenMap();
  map.game.Tap(map.game.ScreenCentre(map.MainPin().buttonRect->GetNode()));
  map.game.Wait(0.8);
  ExpectReadableInside(map, kBriefing, size);
  map.Shot("briefing_" + suffix);
}

// A 16:9, a 4:3 and a 19.5:9 screen, the last with a 110 pixel notch.
INSTANTIATE_TEST_SUITE_P(Screens, MapLook,
                         ::testing::Values(Screen{1280, 720, 0}, Screen{1024, 768, 0},
                                           Screen{2340, 1080, 110}),
                         [](const auto& info) {
                           // Gives names such as "1280x720"; gtest accepts only letters, digits
                           // and underscores here. Names must also be unique, so two shapes that
                           // differ only in `notch` would need it added to the name.
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });
