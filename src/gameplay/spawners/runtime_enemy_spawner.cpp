/*
 * Adds zombies at a fixed spot from an endless routine that waits one period, checks the
 * conditions and spawns at most one. The period is worked out anew each cycle from the mission
 * content, and a value of 0 or less ends the routine until StartSpawn is called again.
 */
#include "gameplay/spawners/runtime_enemy_spawner.h"

#include "engine/core/time.h"
#include "foundation/helpers/list_extensions.h"
#include "gameplay/core/gameplay_manager.h"
#include "gameplay/spawners/enemy_spawners_controller.h"
#include "state/missions/mission.h"
#include "state/missions/missions_manager.h"

namespace Presentation::Core::Enemies {

using Missions::MissionType;
using State::Game::GameplayManager;

void RuntimeEnemySpawner::StartSpawn() {
  SpawnLimit = 1;
  SpawnEnemies();
}

void RuntimeEnemySpawner::SpawnEnemies() {
  StartRoutine(&RuntimeEnemySpawner::RuntimeLoop, this).Forget();
}

// Missing content yields 0, which stops the loop. The row is that of the main mission's current
// level even on a side mission, while the side rate itself is drawn from currentEnemySpawn.
float RuntimeEnemySpawner::SpawnDelay() const {
  auto missions = State::Stages::MissionsManager::Instance();
  auto main = missions ? missions->MainMissionModel() : nullptr;
  auto row = main ? SpawnRowOf(main->currentLevel) : nullptr;
  if (!row || !row->enemyStartSpawnSettings) return 0;
  if (missionType == MissionType::Side) {
    if (!currentEnemySpawn) return 0;
    return Utility::Extensions::ListExtensions::RandomValueFromRange(
        currentEnemySpawn->enemyTypes.enemiesSideSpawnRate);
  }
  if (!row->enemyRuntimeSpawnSettings) return 0;
  return row->enemyRuntimeSpawnSettings->FrequencyFor(missionGoal);
}

Engine::Task<> RuntimeEnemySpawner::RuntimeLoop(RuntimeEnemySpawner* self) {
  while (true) {
    // A new period each cycle: a side mission draws it from a range.
    float period = self->SpawnDelay();
    // Leaving before the wait keeps a zero period from turning into a loop that spawns without
    // pause.
    if (period <= 0) co_return;
    auto wait = Engine::Delay(period);
    co_await wait;
    // Tested once, when the wait ends. A blocked turn is skipped, not made up: with a period of 5,
    // a full map at second 5 means the next chance comes at about second 10.
    if (self->CanSpawnMax() && !GameplayManager::IsPaused.Get() &&
        EnemySpawnersController::SpawnedStartEnemies.Get())
      self->DoSpawnEnemy(self->ZombieToSpawn());
  }
}

void RuntimeEnemySpawner::DoSpawnEnemy(const std::string& enemyId) {
  // Checked here as well because SpawnEnemy reaches this method without passing through the loop.
  if (!CanSpawnMax()) return;
  Engine::Node* at = spawnTransform ? spawnTransform.Get() : &GetNode();
  CreateEnemy(enemyId, at->GetPosition());
}

}  // namespace Presentation::Core::Enemies
