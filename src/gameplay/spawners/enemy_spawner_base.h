#pragma once
/// The base of the spawners under the level's spawner controller, and the random-point placement that the
/// start and single spawners share. Each spawner places zombies from the pools of their kinds; the kinds:
/// start_enemy_spawner.h (fills the map when a mission starts), runtime_enemy_spawner.h (one zombie at a spot
/// each period), target_enemy_spawner.h (the boss group), single_ and debug_enemy_spawner.h (the debug
/// window's).

#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/layers.h"
#include "state/content/content_enemies.h"
#include "state/content/content_enums.h"

namespace Presentation::Core::Enemies {

class EnemySpawnersController;

class EnemySpawnerBase : public Engine::Component {
 public:
  using SpawnRow = Content::Enemies::ContentEnemiesSpawn::ParsedEnemySpawn;
  using SpawnChances = Content::Enemies::ContentEnemiesSpawn::SpawnChances;
  /// The kind spawned when a spawner has no chances to draw from.
  static constexpr const char* DefaultEnemyId = "zombie_7";

  /// Random spawn points lie farther than this from the player (metres, straight line).
  int DistanceToSpawnLimit = 100;
  std::shared_ptr<SpawnRow> currentEnemySpawn;
  /// Zombies this spawner made in its current run.
  int spawnedEnemies = 0;
  int mainMissionLvl = 0;
  Missions::MissionGoal missionGoal = Missions::MissionGoal::Find;
  Missions::MissionType missionType = Missions::MissionType::Main;
  int SpawnLimit = -1;
  std::optional<SpawnChances> parsedEnemyChances;

  /// Seconds between two spawn attempts.
  virtual float SpawnDelay() const { return 1; }
  /// Fills the pools of the kinds this spawner places, one instance a frame.
  virtual void PrepareEnemies();
  virtual bool CheckSpawnLimit() { return false; }
  /// Starts this spawner's spawn routine (the spawn loop unless a kind says otherwise).
  virtual void SpawnEnemies();
  virtual void OnFinishSpawn() {}
  virtual void DoSpawnEnemy(const std::string& /*enemyId*/) {}
  /// One zombie of `enemyId` from its pool at `position`, under this spawner.
  virtual void CreateEnemy(const std::string& enemyId, glm::vec3 position);
  virtual std::string ZombieToSpawn();

  /// One "zombie_7" when the map has room and the spawner's limit allows.
  void SpawnSingleEnemy();
  void SpawnEnemy(const std::string& enemyId) { DoSpawnEnemy(enemyId); }

  void OnCreate() override;
  std::string TypeName() const override { return "EnemySpawnerBase"; }

 protected:
  /// The level's spawner controller, or null when the level is going.
  EnemySpawnersController* Controller() const;
  bool CanSpawnMax() const;
  /// The first spawn row of `level`, or null.
  static std::shared_ptr<SpawnRow> SpawnRowOf(int level);
  /// Pools of the kinds in `parsedEnemyChances`, prepared to the live cap.
  void PrepareChancePools();
  void PreparePool(const std::string& enemyId);
  static Engine::Task<> SpawnLoop(EnemySpawnerBase* self);
};

/// What the start and single spawners share: a random point in the spawn area, dropped onto the ground
/// and the navigation mesh, far enough from the player.
struct RandomPointSpawn {
  int area = Engine::NavAreas::AllAreas;
  Engine::LayerMask layerMask = Engine::Layers::Bit(Engine::Layers::Ground);
  /// The spawn area: the box around this node's position with `planeHalfExtents`.
  Engine::Ref<Engine::Node> planeToRaycastFrom;
  glm::vec3 planeHalfExtents{0};
  /// Ground hits so far (for diagnostics).
  int counter = 0;
  int groundLayer = -1;

  /// One attempt; the navigation point, or nothing.
  std::optional<glm::vec3> TryPoint(float minDistanceFromPlayer);
};

}  // namespace Presentation::Core::Enemies
