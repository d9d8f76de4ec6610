/*
 * Plays the first mission once per look scheme and checks that three fingers work at the same
 * time: one walks, one holds the trigger and one turns the view. The fixture writes the scheme
 * into a JSON file that serves as the remote configuration, starts the game on it and waits until
 * a character exists. The test then puts the fingers down, drags the look finger for twenty frames
 * and reads the outcome from the character, the joystick and the fire button.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/render/render_system.h"
#include "engine/ui/joystick.h"
#include "gameplay/core/controls_manager.h"
#include "gameplay/player/character.h"
#include "presentation/widgets/button_events.h"
#include "screens/menu_game.h"
#include "services/remote_config/local_remote_config.h"
#include "shooter/core/camera_look.h"
#include "state/missions/missions_manager.h"
#include "state/remote/analytics_manager.h"

using namespace MenuTesting;
using Cordon::Character;

namespace {

// `name` does three jobs: it ends the test's name, keeps the temporary files apart, and is
// compared with "Swipe" to choose where the thumb lands.
struct Scheme {
  const char* name;
  const char* steering;  // the remote switch: scheme; sensitivity min, max, default
  const char* lookArea;  // where the look thumb goes
};

/// The real game with the remote switches of one look scheme, in its first mission.
class LookSchemes : public ::testing::TestWithParam<Scheme> {
 protected:
  void SetUp() override {
    remote = std::filesystem::temp_directory_path() /
             ("cordon-steering-" + std::to_string(::getpid()) + "-" + GetParam().name + ".json");
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // game starts.
    std::ofstream(remote) << "{\"steering\": \"" << GetParam().steering << "\"}";
    // A local copy, so that the lambda holds the path itself and not a pointer to the fixture.
    std::filesystem::path file = remote;
    GameDriver::Options options;
    options.app.dataDir = FreshDataFolder();
    options.setup = [file](Engine::Application& app) {
      Engine::RenderSystem::Install(app);
      auto config = std::make_shared<Services::LocalRemoteConfig>(file);
      External::Analytics::AnalyticsManager::RegisterServices(config, config);
      App::StartGame(app);
    };
    game = std::make_unique<GameDriver>(options);
    using State::Core::Init::InitManager;
    ASSERT_TRUE(
        game->RunUntil([] { return InitManager::Last() == State::Core::Init::InitPhase::Completed; }, 30));
    auto missions = State::Stages::MissionsManager::Instance();
    missions->StartMission(missions->MainMissionModel(), 0);
    ASSERT_TRUE(game->RunUntil([] { return Character::Instance->Get() != nullptr; }, 30));
    game->Wait(1.5);  // the HUD has opened and its dimming has gone
  }
  void TearDown() override {
    // The game goes first, because its configuration was built on this file.
    game.reset();
    std::filesystem::remove(remote);
  }

  std::filesystem::path remote;
  std::unique_ptr<GameDriver> game;
};

}  // namespace

TEST_P(LookSchemes, TheViewTurnsWhileTheOtherThumbsWalkAndFire) {
  GameDriver& driver = *game;
  Character& player = *Character::Instance->Get();
  auto* controls = Presentation::ControlsManager::Instance->Get();
  ASSERT_NE(controls, nullptr);
  Engine::Node& fire = driver.Get("Level/Canvas/Controls/Buttons/Fire");
  const Engine::Rect lookRect = driver.ScreenRect(driver.Get(GetParam().lookArea));
  // The swipe area is large: the look thumb lands in its upper part, clear of the buttons.
  const glm::vec2 look = std::string(GetParam().name) == "Swipe"
                             ? glm::vec2(lookRect.Centre().x, lookRect.y + lookRect.height * 0.25f)
                             : lookRect.Centre();
  const glm::vec2 walk = driver.ScreenCentre(driver.Get("Level/Canvas/Controls/MoveStick"));

  // Screen y grows downwards, so -60 pushes the stick forward. The second argument is the finger:
  // 0 walks, 1 looks, 2 fires, and each keeps its number until its `Up`.
  driver.Down(walk, 0);
  driver.Move(walk + glm::vec2(0, -60), 0);
  driver.Down(driver.ScreenCentre(fire), 2);
  driver.Down(look, 1);
  // Both baselines are read after the fingers land, so only the drag below counts as a turn.
  const float yaw = player.cameraLook->Yaw();
  const glm::vec3 start = player.GetNode().GetPosition();
  for (int frame = 1; frame <= 20; ++frame) {
    // Offsets are measured from the landing point, not from the last frame: 6 pixels at frame 1,
    // 120 at frame 20, which is where the finger is lifted later.
    driver.Move(look + glm::vec2(6.0f * static_cast<float>(frame), 0), 1);
    driver.Step();
  }
  EXPECT_GT(player.cameraLook->Yaw(), yaw + 3) << "the look thumb turns the view to the right";
  EXPECT_GT(glm::length(player.GetNode().GetPosition() - start), 0.2f) << "the left thumb still walks";
  EXPECT_TRUE(fire.GetComponent<Presentation::Widgets::ButtonEvents>()->IsPressed())
      << "the fire button still holds its finger";
  EXPECT_GT(controls->movementDynamicJoystick->Vertical(), 0.3f);
  driver.Up(look + glm::vec2(120, 0), 1);
  driver.Up(driver.ScreenCentre(fire), 2);
  driver.Up(walk + glm::vec2(0, -60), 0);
  driver.Step(2);
  EXPECT_FALSE(fire.GetComponent<Presentation::Widgets::ButtonEvents>()->IsPressed());
}

INSTANTIATE_TEST_SUITE_P(Schemes, LookSchemes,
                         ::testing::Values(Scheme{"Swipe", "0;50;500;350", "Level/Canvas/Controls/SwipeArea"},
                                           Scheme{"Stick", "1;50;500;350",
                                                  "Level/Canvas/Controls/LookStick"}),
                         [](const auto& info) { return std::string(info.param.name); });
