#pragma once
// The game as it starts, with its windows scene, and a small stand-in level for the HUD and the result
// popups: a level root with its mission and spawner controllers and a character. Tests drive the screens
// through the notifications the level raises and through taps on the real layouts.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/game.h"
#include "engine/core/application.h"
#include "engine/core/node.h"
#include "foundation/init/init_manager.h"
#include "gameplay/core/game_controller.h"
#include "gameplay/missions/mission_gameplay_controller.h"
#include "gameplay/player/character.h"
#include "gameplay/spawners/enemy_spawners_controller.h"
#include "presentation/scenes/scene_manager.h"
#include "presentation/windows/window_manager.h"
#include "services/remote_config/local_remote_config.h"
#include "state/currencies/currency_manager.h"
#include "state/missions/missions_manager.h"
#include "state/remote/analytics_manager.h"
#include "state/tutorial/tutorial_manager.h"
#include "support/game_driver.h"

namespace ScreenTesting {

using Presentation::Gameplay::InteractionTypes;
using Presentation::Gameplay::MissionGameplayController;
using Presentation::Gameplay::MissionTask;
using Presentation::Windows::WindowManager;
using Presentation::Windows::WindowType;

struct GameSetup {
  glm::ivec2 size{1280, 720};
  bool window = false;
  /// The remote switches, as the remote configuration's JSON document; empty keeps the defaults.
  std::string remote;
  /// False starts on the data folder a run before left (a restart of the game).
  bool freshFolder = true;
};

/// A task of the content's kind, as the mission controller builds its chain.
inline std::shared_ptr<MissionTask> Task(int id, Presentation::Core::Missions::MissionGoal goal,
                                         InteractionTypes kind, const std::string& text,
                                         bool finished = false) {
  ContentMissionsTasks::ParsedMissionTasks row;
  row.id = id;
  row.missionGoal = goal;
  row.interactionType = kind;
  row.translationId = text;
  auto task = std::make_shared<MissionTask>(row);
  task->finished = finished;
  return task;
}

class RunningGame {
 public:
  explicit RunningGame(GameSetup setup = {})
      : folder(std::filesystem::temp_directory_path() /
               ("cordon-screens-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name())),
        game(Options(setup, folder)) {
    EXPECT_TRUE(game.RunUntil(
        [] { return State::Core::Init::InitManager::Last() == State::Core::Init::InitPhase::Completed; },
        30));
    game.Step(3);
  }

  WindowManager& Windows() { return *WindowManager::Instance(); }
  bool IsOpen(WindowType type) { return Windows().IsOpen(type); }
  /// Opens a window and lets its animation end.
  void Open(WindowType type, std::shared_ptr<Presentation::Windows::Window::IData> data = nullptr) {
    Windows().Open(type, std::move(data));
    Settle();
  }
  /// Runs until the window manager has nothing left to do.
  void Settle() {
    game.RunUntil([this] { return !Windows().IsBusy(); }, 5);
    game.Step(2);
  }
  static void FinishTutorial() { State::Tutorial::TutorialManager::Instance()->state->finished = true; }

  bool IsLoaded(const char* scene) { return game.App().GetWorld().GetScene(scene) != nullptr; }
  /// The briefing's start: "Level1" loads as the active scene and "Menu" goes.
  void EnterLevel() {
    auto scenes = Presentation::Scenes::SceneManager::Instance();
    scenes->LoadSceneAsync(Presentation::Scenes::SceneManager::kLevel, Engine::LoadMode::Additive, true);
    scenes->UnloadSceneAsync(Presentation::Scenes::SceneManager::kMenu);
    EXPECT_TRUE(game.RunUntil([this] { return IsLoaded("Level1") && !IsLoaded("Menu"); }, 10));
    Settle();
  }
  /// The main mission from the briefing, on a full tank: the real level loads and its character opens the
  /// HUD.
  bool StartMainMission() {
    auto missions = State::Stages::MissionsManager::Instance();
    State::Currency::CurrencyManager::Instance()->Fuel().SetAmount(99);
    auto mission = missions->MainMissionModel();
    missions->StartMission(mission, missions->GetFuelCost(*mission));
    bool started = game.RunUntil([this] { return IsLoaded("Level1") && IsOpen(WindowType::GameHud); }, 20);
    Settle();
    return started;
  }
  bool BackInTheMenu() {
    return game.RunUntil([this] { return IsLoaded("Menu") && !IsLoaded("Level1"); }, 10);
  }

  /// The level root with its controllers, in a scene of the test's own; the character stands under it.
  struct Level {
    Engine::Node& root;
    Presentation::Core::GameController& controller;
    MissionGameplayController& missions;
    Presentation::Core::Enemies::EnemySpawnersController& spawners;
    Cordon::Character& character;
  };
  Level MakeLevel() {
    Engine::Node& root = game.Root("TestLevel", false);
    auto& controller = root.AddComponent<Presentation::Core::GameController>();
    auto& missions = root.CreateChild("Missions").AddComponent<MissionGameplayController>();
    auto& spawners =
        root.CreateChild("Spawners").AddComponent<Presentation::Core::Enemies::EnemySpawnersController>();
    auto& character = root.CreateChild("Player").AddComponent<Cordon::Character>();
    controller.missionGameplayController = Engine::Ref<MissionGameplayController>(missions);
    controller.enemySpawnersController =
        Engine::Ref<Presentation::Core::Enemies::EnemySpawnersController>(spawners);
    Presentation::Core::GameController::Instance =
        Engine::Ref<Presentation::Core::GameController>(controller);
    game.Step();
    return {root, controller, missions, spawners, character};
  }

  /// Saves the frame when the run asks for screenshots (CORDON_SCREENSHOTS names the folder).
  void Screenshot(const std::string& name) {
    const char* screenshots = std::getenv("CORDON_SCREENSHOTS");
    if (!screenshots) return;
    glm::vec2 size = game.ScreenSize();
    game.SaveFrame(std::filesystem::path(screenshots) /
                   (name + "_" + std::to_string(static_cast<int>(size.x)) + "x" +
                    std::to_string(static_cast<int>(size.y)) + ".png"));
  }

 private:
  static GameDriver::Options Options(const GameSetup& setup, const std::filesystem::path& folder) {
    if (setup.freshFolder) std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    GameDriver::Options options{.window = setup.window, .size = setup.size};
    options.app.dataDir = folder;
    std::string remote = setup.remote;
    options.setup = [remote, folder](Engine::Application& app) {
      if (!remote.empty()) {
        std::ofstream(folder / "remote.json") << remote;
        auto config = std::make_shared<Services::LocalRemoteConfig>(folder / "remote.json");
        External::Analytics::AnalyticsManager::RegisterServices(config, config);
      }
      App::StartGame(app);
    };
    return options;
  }

  std::filesystem::path folder;

 public:
  GameDriver game;
};

}  // namespace ScreenTesting
