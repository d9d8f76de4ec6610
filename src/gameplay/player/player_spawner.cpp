/*
 * Picks the player's starting place and hands it to the player manager. The current mission's row
 * supplies the candidate ids, one of them is chosen, and the spawn point with that `elementId`
 * gives the position. Each missing piece has a fallback, so a spawn is still requested.
 */
#include "gameplay/player/player_spawner.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "foundation/helpers/list_extensions.h"
#include "gameplay/player/player_manager.h"
#include "state/missions/missions_manager.h"

namespace Presentation::Core::Player {

void PlayerSpawner::FillSpawnPoints() {
  // Clearing first keeps a second call from listing the same points twice.
  spawnPoints.clear();
  for (SpawnPoint* point : GetNode().GetComponentsInChildren<SpawnPoint>(true))
    if (point->interactionType == Presentation::Gameplay::InteractionTypes::PlayerSpawnPoint)
      spawnPoints.emplace_back(point);
}

int PlayerSpawner::GetSpawnId(const std::vector<int>& ids) {
  if (ids.empty()) return 0;
  if (ids.size() == 1) return ids.front();
  return Utility::Extensions::ListExtensions::GetRandom(ids);
}

void PlayerSpawner::DisableAllSpawnPoints() {
  for (const Engine::Ref<SpawnPoint>& point : spawnPoints)
    if (point) point->GetNode().SetActive(false);
}

void PlayerSpawner::OnFirstFrame() {
  // A list that was already filled is used as it is; the children are searched only when it is
  // empty.
  if (spawnPoints.empty()) FillSpawnPoints();
  auto missions = State::Stages::MissionsManager::Instance();
  const auto& mission = missions ? missions->CurrentMission() : nullptr;
  auto row = mission ? mission->GetContent() : nullptr;
  // Without a mission or its content row the list is empty and the id becomes 0, which is then
  // looked up like any other.
  int spawnId = GetSpawnId(row ? row->playerSpawnPoints : std::vector<int>{});
  SpawnPoint* point = nullptr;
  for (const Engine::Ref<SpawnPoint>& candidate : spawnPoints) {
    if (candidate && candidate->elementId == spawnId) {
      point = candidate.Get();
      // If several points share the id, the first in the list wins.
      break;
    }
  }
  if (!point) {
    // Content that names a place the level lacks still gets a level: the first place serves.
    Engine::Log::Error("[PlayerSpawner] The level has no player spawn point " + std::to_string(spawnId));
    for (const Engine::Ref<SpawnPoint>& candidate : spawnPoints)
      if (candidate) {
        point = candidate.Get();
        break;
      }
  }
  // With no spawn point at all, the player starts at the spawner's own position. The spawner's
  // node also becomes the player's parent.
  glm::vec3 position = point ? point->GetNode().GetPosition() : GetNode().GetPosition();
  State::Player::PlayerManager::Instance()->SpawnPlayer(position, GetNode());
}

}  // namespace Presentation::Core::Player
