/*
 * Resets the level's spawners, starts the ones the current mission needs and keeps the list of
 * live zombies that the map cap is counted from. Init hides the spawners, starts the initial
 * filling, then reads the mission to place a boss group and start the listed runtime spawners. The
 * runtime loops hold back until the start spawner sets SpawnedStartEnemies, so they can be started
 * right after it. The list changes through AddEnemy and RemoveEnemy, which raise RefreshEnemyState
 * when an entry was really added or removed.
 */
#include "gameplay/spawners/enemy_spawners_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "gameplay/enemies/base_enemy.h"
#include "gameplay/missions/mission_elements_controller.h"
#include "gameplay/spawners/debug_enemy_spawner.h"
#include "gameplay/spawners/runtime_enemy_spawner.h"
#include "gameplay/spawners/single_enemy_spawner.h"
#include "gameplay/spawners/start_enemy_spawner.h"
#include "gameplay/spawners/target_enemy_spawner.h"
#include "state/content/content_constants.h"
#include "state/missions/mission.h"
#include "state/missions/missions_manager.h"

namespace Presentation::Core::Enemies {

namespace {

/// Hides a spawner, which ends its routine. Its zombies go back to their pools rather than wait, hidden
/// and uncounted, to come back when the spawner is shown again.
template <class T>
void Hide(const Engine::Ref<T>& spawner) {
  if (!spawner) return;
  Engine::Node& node = spawner->GetNode();
  // Zombies without a poolObject are skipped, as they have no pool to go back to.
  for (BaseEnemy* enemy : node.GetComponentsInChildren<BaseEnemy>(true))
    if (enemy->poolObject) enemy->DestroyEnemy();
  node.SetActive(false);
}

}  // namespace

void EnemySpawnersController::Init() {
  // Set before any spawner starts: CanSpawnMax compares the live count with this cap, and at its
  // initial 0 it would refuse every zombie.
  maxEnemiesOnMap = ContentConstants::Instance().maxEnemiesOnMap;

  // Hiding comes first so that no routine of an earlier run goes on beside the new one. It also
  // leaves the runtime spawners inactive, which the start lambda below reads as "not started yet".
  for (auto& spawner : runtimeSpawners) Hide(spawner);
  Hide(startEnemySpawner);
  Hide(singleEnemySpawner);
  Hide(debugEnemySpawner);
  Hide(targetEnemySpawner);

  if (startEnemySpawner) {
    startEnemySpawner->GetNode().SetActive(true);
    startEnemySpawner->SpawnStart();
  }

  auto missions = State::Stages::MissionsManager::Instance();
  std::shared_ptr<Presentation::Missions::Mission> mission = missions ? missions->CurrentMission() : nullptr;
  // Without a mission only the initial filling runs; the boss and runtime spawners stay hidden.
  if (!mission) return;

  // The boss group of a main mission stands at its first mission element.
  if (mission->missionType == Missions::MissionType::Main && targetEnemySpawner) {
    auto main = missions->MainMissionModel();
    // An empty bossId means that the mission has no boss group.
    if (main && main->content && !main->content->bossId.empty()) {
      targetEnemySpawner->enemyId = main->content->bossId;
      targetEnemySpawner->amountToSpawn = main->content->bossAmount;
      Engine::Ref<GameController> root = GameController::Instance.Get();
      Engine::Ref<Presentation::Gameplay::MissionElementsController> elements =
          root ? root->missionElementsController : nullptr;
      // The first used element supplies the position. When there is none, the id and amount are
      // stored but the spawner stays hidden, since StartSpawn is what shows it.
      if (elements && !elements->usedInteractionElements.empty() && elements->usedInteractionElements.front())
        targetEnemySpawner->StartSpawn(elements->usedInteractionElements.front()->GetNode().GetPosition());
    }
  }

  auto content = mission->GetContent();
  if (!content) return;
  const std::vector<int>& listed = content->zombieRuntimeSpawners;
  auto isListed = [&listed](int id) { return std::find(listed.begin(), listed.end(), id) != listed.end(); };
  auto start = [](RuntimeEnemySpawner& spawner) {
    // An active node means its loop already runs. Without this check an id listed twice, or
    // several missing ids falling back on the same spawner, would run several loops at one spot
    // and multiply its rate.
    if (spawner.GetNode().IsActiveSelf()) return;
    spawner.GetNode().SetActive(true);
    spawner.StartSpawn();
  };
  // Goes through the spawners rather than the list, so spawners that share a listed id all start.
  for (auto& spawner : runtimeSpawners)
    if (spawner && isListed(spawner->spawnerId)) start(*spawner);
  // A listed id that the level lacks is an authoring error; the first spawner serves in its place.
  for (int id : listed) {
    // With spawners 1 and 2 and the list {2, 7, 9}, the loop above starts 2. Id 7 is missing, so
    // spawner 1 starts in its place; id 9 is logged too, but spawner 1 is already active and is
    // left alone.
    bool found = std::any_of(runtimeSpawners.begin(), runtimeSpawners.end(),
                             [id](const auto& spawner) { return spawner && spawner->spawnerId == id; });
    if (found) continue;
    Engine::Log::Errorf("No runtime enemy spawner with id: {}", id);
    if (!runtimeSpawners.empty() && runtimeSpawners.front()) start(*runtimeSpawners.front());
  }
}

// Init begins by hiding the spawners and returning their zombies, so the same pass serves a first
// start and a restart.
void EnemySpawnersController::Restart() {
  Init();
}

void EnemySpawnersController::AddEnemy(BaseEnemy& enemy) {
  Engine::Handle handle = enemy.GetHandle();
  // Compared by handle, so a zombie reported twice is counted once and takes up one place under
  // the cap.
  bool present =
      std::any_of(allEnemiesOnMap.begin(), allEnemiesOnMap.end(),
                  [handle](const Engine::Ref<BaseEnemy>& live) { return live.GetHandle() == handle; });
  if (present) return;
  allEnemiesOnMap.emplace_back(enemy);
  RefreshEnemyState->Invoke();
}

void EnemySpawnersController::RemoveEnemy(BaseEnemy& enemy) {
  Engine::Handle handle = enemy.GetHandle();
  auto found =
      std::find_if(allEnemiesOnMap.begin(), allEnemiesOnMap.end(),
                   [handle](const Engine::Ref<BaseEnemy>& live) { return live.GetHandle() == handle; });
  // A zombie that is not listed is ignored without an event, so a repeated removal does no harm to
  // the count.
  if (found == allEnemiesOnMap.end()) return;
  allEnemiesOnMap.erase(found);
  RefreshEnemyState->Invoke();
}

void EnemySpawnersController::ReturnAllEnemiesToPool() {
  // Each return takes the zombie out of the list (its disable removes it).
  std::vector<Engine::Ref<BaseEnemy>> live = allEnemiesOnMap;
  // The loop walks the copy because removals edit allEnemiesOnMap meanwhile, which would
  // invalidate iterators into it.
  for (auto it = live.rbegin(); it != live.rend(); ++it) {
    // Checked at its turn, since a reference may have gone empty by then.
    if (*it) {
      (*it)->DestroyEnemy();
    }
  }
  // Zombies that went with their node without a disable leave no stale entry behind.
  std::erase_if(allEnemiesOnMap, [](const Engine::Ref<BaseEnemy>& enemy) { return !enemy; });
}

void EnemySpawnersController::DebugSpawn() {
  if (!debugEnemySpawner) return;
  debugEnemySpawner->GetNode().SetActive(true);
  debugEnemySpawner->StartSpawn();
}

// `amount` is an upper bound: each call checks the room on the map for itself, and a zombie that
// finds no valid point is dropped.
void EnemySpawnersController::SpawnSingleEnemyOnRandomPos(int amount) {
  if (!singleEnemySpawner) return;
  singleEnemySpawner->GetNode().SetActive(true);
  for (int i = 0; i < amount; ++i) singleEnemySpawner->SpawnSingleEnemy();
}

}  // namespace Presentation::Core::Enemies
