/*
 * Places one zombie at a random valid point, drawing up to MaxTries points within a single call.
 */
#include "gameplay/spawners/single_enemy_spawner.h"

#include "engine/physics/layers.h"

namespace Presentation::Core::Enemies {

void SingleEnemySpawner::OnFirstFrame() {
  spawn.groundLayer = Engine::Layers::NameToLayer("Ground");
}

void SingleEnemySpawner::DoSpawnEnemy(const std::string& enemyId) {
  // A draw may miss the ground or land too near the player; if all 50 fail, no zombie appears.
  for (int i = 0; i < MaxTries; ++i) {
    if (auto point = spawn.TryPoint(static_cast<float>(DistanceToSpawnLimit))) {
      CreateEnemy(enemyId, *point);
      return;
    }
  }
}

}  // namespace Presentation::Core::Enemies
