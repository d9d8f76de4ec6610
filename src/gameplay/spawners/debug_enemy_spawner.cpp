/*
 * Moves the player to a fixed spot and then runs the inherited spawn loop, which places zombies at
 * a marker or at the spawner itself.
 */
#include "gameplay/spawners/debug_enemy_spawner.h"

#include "engine/core/node.h"
#include "gameplay/player/player_manager.h"

namespace Presentation::Core::Enemies {

void DebugEnemySpawner::OnFirstFrame() {
  // Shown first by the debug window itself: its spawn goes on.
  if (!spawnRequested) GetNode().SetActive(false);
}

void DebugEnemySpawner::StartSpawn() {
  spawnRequested = true;
  if (auto players = State::Player::PlayerManager::Instance()) players->TeleportPlayer(playerSpawnPos);
  SpawnEnemies();
}

void DebugEnemySpawner::DoSpawnEnemy(const std::string& enemyId) {
  // SpawnEnemy reaches this method without the loop's checks, so the cap is tested here too.
  if (!CanSpawnMax()) return;
  Engine::Node* at = spawnTransform ? spawnTransform.Get() : &GetNode();
  CreateEnemy(enemyId, at->GetPosition());
}

}  // namespace Presentation::Core::Enemies
