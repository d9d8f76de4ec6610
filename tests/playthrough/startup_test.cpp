/*
 * Runs the game's start-up from the loading screen to the menu, checking which scenes are loaded
 * on the way, and then starts the game twice in one process.
 */
#include <gtest/gtest.h>

#include "app/game.h"
#include "engine/core/application.h"
#include "foundation/init/init_manager.h"
#include "support/game_driver.h"
#include "support/log_capture.h"

using State::Core::Init::InitManager;
using State::Core::Init::InitPhase;

namespace {

bool Loaded(Engine::Application& app, const char* name) {
  return app.GetWorld().GetScene(name) != nullptr;
}

}  // namespace

TEST(StartUp, ShowsTheLoadingScreenAndEndsInTheMenuScene) {
  LogCapture log;
  GameDriver game({.window = true, .setup = [](Engine::Application& app) { App::StartGame(app); }});
  Engine::Application& app = game.App();
  // Polled from the first frames on, because this scene is gone again by the end of the start-up.
  ASSERT_TRUE(game.RunUntil([&] { return Loaded(app, "InitialLoader"); }, 2));
  EXPECT_NE(game.Find("Loader/LoaderCanvas/Title"), nullptr);
  ASSERT_TRUE(game.RunUntil([&] { return InitManager::Last() == InitPhase::Completed; }, 20));
  // Gives the scene changes a few more frames before the list of scenes is checked.
  game.Step(3);
  EXPECT_TRUE(Loaded(app, "Menu"));
  EXPECT_TRUE(Loaded(app, "WindowsScene"));
  EXPECT_FALSE(Loaded(app, "InitialLoader"));
  EXPECT_FALSE(Loaded(app, "SceneLoader"));
  EXPECT_EQ(app.GetWorld().GetActiveScene()->GetName(), "Menu");
  for (const auto& line : log.lines) EXPECT_LT(line.level, Engine::LogLevel::Error) << line.text;
}

TEST(StartUp, RunsAgainInAFreshApplicationOfTheSameProcess) {
  for (int run = 0; run < 2; ++run) {
    // Local to the loop, so the first game is destroyed before the second one is built.
    GameDriver game({.setup = [](Engine::Application& app) { App::StartGame(app); }});
    EXPECT_TRUE(game.RunUntil([&] { return InitManager::Last() == InitPhase::Completed; }, 20))
        << "run " << run;
  }
}
