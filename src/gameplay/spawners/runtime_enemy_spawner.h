#pragma once
/// Adds one zombie at its spot each period of the running mission, once the start spawn is done.

#include "engine/core/node.h"
#include "gameplay/spawners/enemy_spawner_base.h"

namespace Presentation::Core::Enemies {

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

}  // namespace Presentation::Core::Enemies
