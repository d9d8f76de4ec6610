#pragma once
// A level of zombies without the town: the meta game started and a Kill mission of stage 1 begun, then a
// flat 80 m yard with its navigation mesh and ground, the player standing on it, and the level's enemy
// side built over a stand-in town that carries only the spawners' markers. The content is the shipped one,
// with the live cap and the headshot factor set by the test.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/navigation_world.h"
#include "engine/physics/collider.h"
#include "engine/render/model.h"
#include "gameplay/core/game_controller.h"
#include "gameplay/core/gameplay_manager.h"
#include "gameplay/enemies/base_enemy.h"
#include "gameplay/missions/mission_gameplay_controller.h"
#include "gameplay/player/character.h"
#include "gameplay/spawners/debug_enemy_spawner.h"
#include "gameplay/spawners/enemy_spawners_controller.h"
#include "gameplay/spawners/runtime_enemy_spawner.h"
#include "gameplay/spawners/single_enemy_spawner.h"
#include "gameplay/spawners/start_enemy_spawner.h"
#include "gameplay/spawners/target_enemy_spawner.h"
#include "presentation/assets/asset_manager.h"
#include "scenes/enemies/enemy_templates.h"
#include "scenes/level/level_scene.h"
#include "state/content/content_constants.h"
#include "state/shop/meta_game_fixture.h"

namespace EnemyTesting {

using namespace Presentation::Core::Enemies;
using State::Game::GameplayManager;

inline constexpr const char* kZombieIds[] = {"zombie_1", "zombie_2", "zombie_3",
                                             "zombie_4", "zombie_5", "zombie_7"};

class EnemiesFixture : public MetaGameTesting::MetaGameFixture {
 protected:
  static constexpr double kStep = 0.02;

  /// Starts the game, begins the main (Kill) mission and builds the yard with the enemy side.
  void Begin(int maxOnMap = 10, float headshot = 2.5f) {
    Start();
    FinishTutorial();
    ContentConstants::Instance().maxEnemiesOnMap = maxOnMap;
    ContentConstants::Instance().headshotMultiplier = headshot;
    static bool registered = [] {
      Scenes::Enemies::RegisterEnemyTemplates();
      return true;
    }();
    (void)registered;
    auto assets = Presentation::Assets::AssetManager::Instance();
    for (const char* id : kZombieIds)
      if (!assets->GetPrefab(id, false)) assets->AddPrefab(id, id);
    StartMission(Stages().MainMissionModel());
    BuildYard();
  }

  void BuildYard() {
    Engine::Scene& scene = app->GetWorld().CreateScene("Yard");
    app->GetWorld().SetActiveScene(scene);
    Engine::NavBakeInput input;
    input.Add({{-40, 0, -40}, {-40, 0, 40}, {40, 0, 40}, {40, 0, -40}}, {0, 1, 2, 0, 2, 3});
    Engine::NavigationWorld::Current().SetMesh(Engine::NavMesh::Bake(input));

    Engine::Node& ground = scene.CreateRoot("Ground");
    ground.SetLayer(Engine::Layers::Ground);
    auto& box = ground.AddComponent<Engine::BoxCollider>();
    box.size = {80, 1, 80};
    box.center = {0, -0.5f, 0};

    Engine::Node& playerNode = scene.CreateRoot("Player");
    playerNode.SetLayer(Engine::Layers::Player);
    playerNode.SetPosition({0, 0, 30});
    character = &playerNode.AddComponent<Cordon::Character>();
    Cordon::Character::Instance = Engine::Ref<Cordon::Character>(character);
    character->PlayerHealth = character->MaxHealth();
    Cordon::Character::TakeDamageAction->Subscribe([this](float) { ++playerHits; });

    Engine::Node& root = scene.CreateRoot("Level");
    Engine::Node& town = root.CreateChild("Town");
    Engine::Node& plane = town.CreateChild("SpawnPlane");
    plane.SetPosition({0, 20, 0});
    plane.AddComponent<Engine::ModelExtras>().data =
        std::make_shared<nlohmann::json>(nlohmann::json{{"halfExtents", {38.0, 0.0, 38.0}}});
    const glm::vec3 corners[] = {{-30, 0, -30}, {30, 0, -30}, {-30, 0, 30}, {30, 0, 30}};
    for (int id = 1; id <= 4; ++id)
      town.CreateChild("SpawnerRuntime_" + std::to_string(id)).SetPosition(corners[id - 1]);
    town.CreateChild("SpawnerStart_2").SetPosition({0, 0, -30});
    Engine::Node& canvas = root.CreateChild("Canvas");
    Scenes::Level::LevelParts parts{root, town, canvas};
    Scenes::Level::BuildEnemySide(parts);
    levelRoot = root.GetComponent<Presentation::Core::GameController>();
    Presentation::Core::GameController::Instance = Engine::Ref<Presentation::Core::GameController>(levelRoot);
    missions = &root.AddComponent<Presentation::Gameplay::MissionGameplayController>();
    levelRoot->missionGameplayController =
        Engine::Ref<Presentation::Gameplay::MissionGameplayController>(missions);
    // A chain of tasks that each end with one report: every kill reported moves it on by one.
    for (int id = 1; id <= 3; ++id) {
      ContentMissionsTasks::ParsedMissionTasks row;
      row.id = id;
      row.missionGoal = Presentation::Core::Missions::MissionGoal::Kill;
      missions->missionTasks.push_back(std::make_shared<Presentation::Gameplay::MissionTask>(row));
    }
    missions->currentTask = missions->missionTasks.front();
    Presentation::Gameplay::MissionGameplayController::ChangeTaskAction->Subscribe(
        [this](int, int, Presentation::Gameplay::InteractionTypes) { ++killsReported; });
    controller = root.GetComponentInChildren<EnemySpawnersController>(true);
    controller->maxEnemiesOnMap = ContentConstants::Instance().maxEnemiesOnMap;
    app->RunFrames(1, kStep);
  }

  /// A zombie of `id` taken from its pool at `position`, as a spawner makes one.
  BaseEnemy& Spawn(const std::string& id, glm::vec3 position) {
    RuntimeEnemySpawner& spawner = *controller->runtimeSpawners.front();
    spawner.GetNode().SetActive(true);
    spawner.StopAllRoutines();
    size_t before = controller->AllEnemiesOnMap().size();
    spawner.CreateEnemy(id, position);
    EXPECT_EQ(controller->AllEnemiesOnMap().size(), before + 1) << id;
    return *controller->AllEnemiesOnMap().back();
  }
  /// Runs until the zombie has risen from the ground.
  bool Rise(BaseEnemy& enemy) {
    return RunUntil([&] { return enemy.CanAim(); }, 10);
  }
  bool RunUntil(const std::function<bool()>& condition, double seconds) {
    return app->RunUntil(condition, static_cast<int>(seconds / kStep), kStep);
  }
  void Run(double seconds) { app->RunFrames(static_cast<int>(seconds / kStep + 0.5), kStep); }
  void PlacePlayer(glm::vec3 position) { character->GetNode().SetPosition(position); }
  static void Pause(bool paused) {
    GameplayManager::IsPaused = paused;
    GameplayManager::PauseAction->Invoke(paused);
  }

  Cordon::Character* character = nullptr;
  Presentation::Core::GameController* levelRoot = nullptr;
  Presentation::Gameplay::MissionGameplayController* missions = nullptr;
  EnemySpawnersController* controller = nullptr;
  int playerHits = 0;
  int killsReported = 0;
};

}  // namespace EnemyTesting
