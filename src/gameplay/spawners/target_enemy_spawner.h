#pragma once
/// The boss group of a main mission.

#include <string>

#include <glm/glm.hpp>

#include "gameplay/spawners/enemy_spawner_base.h"

namespace Presentation::Core::Enemies {

/// All of the group at once, at one place.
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

}  // namespace Presentation::Core::Enemies
