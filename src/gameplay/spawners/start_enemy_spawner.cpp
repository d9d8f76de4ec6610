/*
 * Runs the initial filling of the map and brackets it with SpawnedStartEnemies, which the runtime
 * spawners wait on.
 */
#include "gameplay/spawners/start_enemy_spawner.h"

#include "engine/physics/layers.h"
#include "gameplay/spawners/enemy_spawners_controller.h"

namespace Presentation::Core::Enemies {

using Missions::MissionType;

void StartEnemySpawner::SpawnStart() {
  // Lowered before the routine starts, so a value left from an earlier run cannot let the runtime
  // spawners in early.
  EnemySpawnersController::SpawnedStartEnemies = false;
  spawn.groundLayer = Engine::Layers::NameToLayer("Ground");
  SpawnEnemies();
}

int StartEnemySpawner::InitialAmount() const {
  // With no data the amount is 0, so CheckSpawnLimit refuses from the first zombie.
  if (!currentEnemySpawn || !currentEnemySpawn->enemyStartSpawnSettings) return 0;
  if (missionType == MissionType::Side) return currentEnemySpawn->enemyTypes.enemiesSideStartAmount;
  return currentEnemySpawn->enemyStartSpawnSettings->AmountFor(missionGoal);
}

void StartEnemySpawner::OnFinishSpawn() {
  EnemySpawnersController::SpawnedStartEnemies = true;
}

// One draw a call; a failed draw places nothing.
void StartEnemySpawner::DoSpawnEnemy(const std::string& enemyId) {
  if (auto point = spawn.TryPoint(static_cast<float>(DistanceToSpawnLimit))) CreateEnemy(enemyId, *point);
}

}  // namespace Presentation::Core::Enemies
