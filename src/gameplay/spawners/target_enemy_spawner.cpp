#include "gameplay/spawners/target_enemy_spawner.h"

#include "engine/core/node.h"

namespace Presentation::Core::Enemies {

void TargetEnemySpawner::StartSpawn(glm::vec3 spawnPosition) {
  GetNode().SetActive(true);
  // The group may be new to this level: its pool fills from here.
  PrepareEnemies();
  spawnedEnemies = 0;
  for (int i = 0; i < amountToSpawn; ++i) CreateEnemy(enemyId, spawnPosition);
}

}  // namespace Presentation::Core::Enemies
