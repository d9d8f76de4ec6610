#pragma once
/// Fills the map with the mission's initial zombies at random navigation points far from the player.

#include "gameplay/spawners/enemy_spawner_base.h"

namespace Presentation::Core::Enemies {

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

}  // namespace Presentation::Core::Enemies
