/*
 * Runs the common life of a spawner: read the level and mission, prepare pools, then place zombies
 * one at a time. SpawnLoop picks a kind with ZombieToSpawn and hands it to DoSpawnEnemy, whose
 * overrides choose a position and call CreateEnemy. CreateEnemy takes the zombie from its pool and
 * registers it with the level's controller, which also answers whether the map has room.
 * RandomPointSpawn supplies random positions on the navigation mesh. OnCreate must run first,
 * since the spawn row and mission type decide the kinds.
 */
#include "gameplay/spawners/enemy_spawner_base.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/node.h"
#include "engine/core/time.h"
#include "engine/navigation/navigation_world.h"
#include "engine/physics/physics_world.h"
#include "foundation/helpers/list_extensions.h"
#include "gameplay/core/game_controller.h"
#include "gameplay/core/gameplay_manager.h"
#include "gameplay/enemies/base_enemy.h"
#include "gameplay/player/character.h"
#include "gameplay/spawners/enemy_spawners_controller.h"
#include "presentation/assets/asset_manager.h"
#include "presentation/pools/pool_manager.h"
#include "state/content/content_constants.h"
#include "state/missions/mission.h"
#include "state/missions/missions_manager.h"
#include "state/save/save_manager.h"

namespace Presentation::Core::Enemies {

namespace {

using Missions::MissionGoal;
using Missions::MissionType;
using State::Game::GameplayManager;

// Falls back to level 0 when any link of the save chain is absent.
int SavedStageLevel() {
  auto save = State::Core::Save::SaveManager::Instance();
  if (!save || !save->state || !save->state->missionsState) return 0;
  return save->state->missionsState->currentStageLevel;
}

std::shared_ptr<Presentation::Missions::Mission> CurrentMission() {
  auto missions = State::Stages::MissionsManager::Instance();
  return missions ? missions->CurrentMission() : nullptr;
}

std::optional<glm::vec3> PlayerPosition() {
  Engine::Ref<Cordon::Character> character = Cordon::Character::Instance.Get();
  if (!character) return std::nullopt;
  return character->GetNode().GetPosition();
}

/// The pool of `enemyId`'s template, or null (an unknown id is logged by the asset registry).
std::shared_ptr<Presentation::Pools::PoolManager::Pool<BaseEnemy>> PoolOf(const std::string& enemyId) {
  if (enemyId.empty()) return nullptr;
  auto assets = Presentation::Assets::AssetManager::Instance();
  auto pools = Presentation::Pools::PoolManager::Instance();
  if (!assets || !pools) return nullptr;
  Engine::Template prefab = assets->GetPrefab(enemyId);
  if (!prefab) return nullptr;
  return pools->GetPool<BaseEnemy>(prefab);
}

}  // namespace

// --- base

void EnemySpawnerBase::OnCreate() {
  auto missions = State::Stages::MissionsManager::Instance();
  int maxLevel = missions ? missions->MaxStageLvl() : 0;
  // The inner max keeps the upper bound from going below 0, which std::clamp requires. A saved
  // level of 7 with a maximum of 5 becomes 5; without a missions manager the level is 0.
  mainMissionLvl = std::clamp(SavedStageLevel(), 0, std::max(0, maxLevel));
  if (auto mission = CurrentMission()) {
    missionGoal = mission->GetMissionGoals().missionGoal;
    missionType = mission->missionType;
  }
  currentEnemySpawn = SpawnRowOf(mainMissionLvl);
  // Comes last because an override that calls PrepareChancePools needs both the mission type and
  // the spawn row.
  PrepareEnemies();
}

std::shared_ptr<EnemySpawnerBase::SpawnRow> EnemySpawnerBase::SpawnRowOf(int level) {
  for (const auto& row : Content::Enemies::ContentEnemiesSpawn::Instance().enemySpawns)
    if (row && row->lvl == level) return row;
  return nullptr;
}

EnemySpawnersController* EnemySpawnerBase::Controller() const {
  Engine::Ref<GameController> root = GameController::Instance.Get();
  if (root && root->enemySpawnersController) return root->enemySpawnersController.Get();
  // A spawner set up without a level root still belongs to the controller above it.
  return GetNode().GetComponentInParent<EnemySpawnersController>();
}

// No controller counts as no room, so spawning stops while the level is being torn down.
bool EnemySpawnerBase::CanSpawnMax() const {
  EnemySpawnersController* controller = Controller();
  return controller && controller->CanSpawnMax();
}

void EnemySpawnerBase::PreparePool(const std::string& enemyId) {
  if (auto pool = PoolOf(enemyId)) pool->PrepareLazy(ContentConstants::Instance().maxEnemiesOnMap);
}

void EnemySpawnerBase::PrepareEnemies() {
  PreparePool(DefaultEnemyId);
}

void EnemySpawnerBase::PrepareChancePools() {
  // Cleared first so that a level without a spawn row keeps no old chances; ZombieToSpawn then
  // falls back to the default kind.
  parsedEnemyChances.reset();
  if (currentEnemySpawn) {
    const auto& types = currentEnemySpawn->enemyTypes;
    parsedEnemyChances = missionType == MissionType::Side ? types.sideSpawnChances : types.mainSpawnChances;
  }
  if (!parsedEnemyChances) return;
  // Null entries are skipped but stay in the list, which is drawn from together with the separate
  // list of chances.
  for (const auto& enemy : parsedEnemyChances->enemies)
    if (enemy) PreparePool(enemy->id);
}

std::string EnemySpawnerBase::ZombieToSpawn() {
  if (!parsedEnemyChances || parsedEnemyChances->enemies.empty()) return DefaultEnemyId;
  auto enemy = Utility::Extensions::ListExtensions::GetRandomWeighted(parsedEnemyChances->enemies,
                                                                      parsedEnemyChances->chances);
  // A kind the enemies table lacks cannot be spawned; the attempt places nobody.
  return enemy ? enemy->id : std::string();
}

void EnemySpawnerBase::CreateEnemy(const std::string& enemyId, glm::vec3 position) {
  auto pool = PoolOf(enemyId);
  if (!pool) return;
  BaseEnemy* enemy = pool->Get(&GetNode());
  if (!enemy) return;
  enemy->SpawnEnemy(position, pool, enemyId);
  // Counts zombies taken from the pool, including one that returns to it at once, so it is not the
  // number alive.
  ++spawnedEnemies;
  // A zombie whose kind has no content went straight back to its pool.
  if (!enemy->GetNode().IsActiveInHierarchy()) return;
  if (EnemySpawnersController* controller = Controller()) controller->AddEnemy(*enemy);
}

void EnemySpawnerBase::SpawnSingleEnemy() {
  if (CanSpawnMax() && CheckSpawnLimit()) DoSpawnEnemy(DefaultEnemyId);
}

void EnemySpawnerBase::SpawnEnemies() {
  StartRoutine(&EnemySpawnerBase::SpawnLoop, this).Forget();
}

Engine::Task<> EnemySpawnerBase::SpawnLoop(EnemySpawnerBase* self) {
  // A delay of zero or less turns the spawner off, and OnFinishSpawn is not called in that case.
  if (self->SpawnDelay() <= 0) co_return;
  self->spawnedEnemies = 0;
  // A mission starts (and restarts) paused until the player is back in control; the spawn waits for that.
  while (GameplayManager::IsPaused.Get()) {
    auto wait = Engine::NextFrame();
    co_await wait;
  }
  while (true) {
    // Once the loop has begun, a full map, a reached limit or a pause ends the run instead of
    // suspending it. The base CheckSpawnLimit returns false, so a kind must override it to spawn
    // through this loop.
    if (!self->CanSpawnMax() || !self->CheckSpawnLimit() || GameplayManager::IsPaused.Get()) {
      self->OnFinishSpawn();
      co_return;
    }
    self->DoSpawnEnemy(self->ZombieToSpawn());
    auto wait = Engine::Delay(self->SpawnDelay());
    co_await wait;
  }
}

// --- random points

std::optional<glm::vec3> RandomPointSpawn::TryPoint(float minDistanceFromPlayer) {
  if (!planeToRaycastFrom) return std::nullopt;
  // Resolved on first use unless the owner has already set it.
  if (groundLayer < 0) groundLayer = Engine::Layers::NameToLayer("Ground");
  auto& random = Engine::Application::Current().GetRandom();
  glm::vec3 centre = planeToRaycastFrom->GetPosition();
  glm::vec3 low = centre - planeHalfExtents;
  glm::vec3 high = centre + planeHalfExtents;
  glm::vec3 point{random.Range(low.x, high.x), random.Range(low.y, high.y), random.Range(low.z, high.z)};

  Engine::RaycastHit hit;
  // The ray stops at the first hit within 150 units below the point. A hit on another layer
  // rejects the attempt.
  if (!Engine::PhysicsWorld::Current().Raycast(point, {0, -1, 0}, 150, hit, layerMask)) return std::nullopt;
  Engine::Node* ground = hit.GetNode();
  if (!ground || ground->GetLayer() != groundLayer) return std::nullopt;
  ++counter;

  Engine::NavMesh* mesh = Engine::NavigationWorld::CurrentMesh();
  if (!mesh) return std::nullopt;
  // The mesh is searched around the random point itself; the ray only proves that there is ground
  // below it.
  auto sample = mesh->SamplePosition(point, 150, area);
  if (!sample) return std::nullopt;
  // The distance is measured from the mesh position, since sampling may have moved the point. A
  // limit of 100 rejects exactly 100 and accepts 100.5. With no player in the level the test is
  // skipped.
  if (auto player = PlayerPosition();
      player && glm::distance(sample->position, *player) <= minDistanceFromPlayer)
    return std::nullopt;
  return sample->position;
}

}  // namespace Presentation::Core::Enemies
