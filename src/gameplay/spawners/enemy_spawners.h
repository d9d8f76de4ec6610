#pragma once
/// The spawners under the level's spawner controller. Each places zombies from the pools of their kinds:
/// the start spawner fills the map at random navigation points far from the player when a mission starts,
/// runtime spawners add one zombie at their spot each period, the target spawner places the boss group,
/// and the single and debug spawners serve the debug window.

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

class StartEnemySpawner : public EnemySpawnerBase {
 public:
  RandomPointSpawn spawn;

  /// Starts filling the map with the mission's initial zombies.
  void SpawnStart();
  /// How many zombies the mission starts with.
  int InitialAmount() const;

  float SpawnDelay() const override { return 0.005f; }
  void PrepareEnemies() override { PrepareChancePools(); }
  bool CheckSpawnLimit() override { return spawnedEnemies < InitialAmount(); }
  void OnFinishSpawn() override;
  void DoSpawnEnemy(const std::string& enemyId) override;
  std::string TypeName() const override { return "StartEnemySpawner"; }
};

class SingleEnemySpawner : public EnemySpawnerBase {
 public:
  /// Random points tried for one zombie before giving up on it.
  static constexpr int MaxTries = 50;
  RandomPointSpawn spawn;

  void Spawn() { SpawnSingleEnemy(); }

  bool CheckSpawnLimit() override { return true; }
  void DoSpawnEnemy(const std::string& enemyId) override;
  void OnFirstFrame() override;
  std::string TypeName() const override { return "SingleEnemySpawner"; }
};

class RuntimeEnemySpawner : public EnemySpawnerBase {
 public:
  Engine::Ref<Engine::Node> spawnTransform;
  /// Matched against the mission's list of runtime spawners.
  int spawnerId = 0;

  void StartSpawn();

  /// The running mission's period; 0 or less means no runtime spawning.
  float SpawnDelay() const override;
  void PrepareEnemies() override { PrepareChancePools(); }
  bool CheckSpawnLimit() override { return true; }
  void SpawnEnemies() override;
  void DoSpawnEnemy(const std::string& enemyId) override;
  std::string TypeName() const override { return "RuntimeEnemySpawner"; }

 private:
  static Engine::Task<> RuntimeLoop(RuntimeEnemySpawner* self);
};

/// The boss group of a main mission: all of it at once, at one place.
class TargetEnemySpawner : public EnemySpawnerBase {
 public:
  int amountToSpawn = 0;
  std::string enemyId;

  void FillData(const std::string& id, int amount) {
    enemyId = id;
    amountToSpawn = amount;
  }
  void StartSpawn(glm::vec3 spawnPosition);

  float SpawnDelay() const override { return 0.02f; }
  void PrepareEnemies() override { PreparePool(enemyId); }
  bool CheckSpawnLimit() override { return spawnedEnemies < amountToSpawn; }
  void SpawnEnemies() override {}
  std::string ZombieToSpawn() override { return enemyId; }
  std::string TypeName() const override { return "TargetEnemySpawner"; }
};

/// The debug window's spawner: it moves the player to a fixed spot and sends zombies at it.
class DebugEnemySpawner : public EnemySpawnerBase {
 public:
  Engine::Ref<Engine::Node> spawnTransform;
  glm::vec3 playerSpawnPos{0};

  void StartSpawn();

  bool CheckSpawnLimit() override { return true; }
  void DoSpawnEnemy(const std::string& enemyId) override;
  /// Hidden until the debug window shows it.
  void OnFirstFrame() override;
  std::string TypeName() const override { return "DebugEnemySpawner"; }

 private:
  bool spawnRequested = false;
};

}  // namespace Presentation::Core::Enemies
