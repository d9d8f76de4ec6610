/*
 * Holds the shared spawning steps and the kinds built on them: start, single, runtime, target and
 * debug. Most routes end in CreateEnemy, which takes a zombie from its pool, places it and
 * registers it with the level's controller; the kinds differ in when they attempt a spawn and
 * where. The start spawner lowers the controller's SpawnedStartEnemies flag and raises it when its
 * run finishes, and runtime spawners hold back until then. OnCreate has to come before any spawn,
 * because it loads the mission type and the spawn row.
 */
#include "gameplay/spawners/enemy_spawners.h"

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
#include "gameplay/player/player_manager.h"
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

// A missing save, state or missions state reads as level 0, so spawners still get a valid level.
int SavedStageLevel() {
  auto save = State::Core::Save::SaveManager::Instance();
  if (!save || !save->state || !save->state->missionsState) return 0;
  return save->state->missionsState->currentStageLevel;
}

std::shared_ptr<Presentation::Missions::Mission> CurrentMission() {
  auto missions = State::Stages::MissionsManager::Instance();
  return missions ? missions->CurrentMission() : nullptr;
}

// Gives nothing when no character exists, which lets callers skip distance tests.
std::optional<glm::vec3> PlayerPosition() {
  Engine::Ref<Cordon::Character> character = Cordon::Character::Instance.Get();
  if (!character) return std::nullopt;
  return character->GetNode().GetPosition();
}

}  // namespace

// --- base

void EnemySpawnerBase::OnCreate() {
  auto missions = State::Stages::MissionsManager::Instance();
  int maxLevel = missions ? missions->MaxStageLvl() : 0;
  // Limits the saved level to what the missions offer: 9 with a maximum of 6 becomes 6. The inner
  // max guards std::clamp against an upper bound below its lower one.
  mainMissionLvl = std::clamp(SavedStageLevel(), 0, std::max(0, maxLevel));
  if (auto mission = CurrentMission()) {
    missionGoal = mission->GetMissionGoals().missionGoal;
    missionType = mission->missionType;
  }
  // The row must be in place before PrepareEnemies, whose overrides may read their kinds from it.
  currentEnemySpawn = SpawnRowOf(mainMissionLvl);
  PrepareEnemies();
}

// A linear scan that skips null rows; if two rows share a level, the earlier one is used.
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

// Answers false without a controller, so callers need no null check of their own.
bool EnemySpawnerBase::CanSpawnMax() const {
  EnemySpawnersController* controller = Controller();
  return controller && controller->CanSpawnMax();
}

void EnemySpawnerBase::PreparePool(const std::string& enemyId) {
  if (enemyId.empty()) return;
  auto assets = Presentation::Assets::AssetManager::Instance();
  auto pools = Presentation::Pools::PoolManager::Instance();
  if (!assets || !pools) return;
  Engine::Template prefab = assets->GetPrefab(enemyId);
  if (!prefab) return;
  // Sized to the cap on live zombies, because a single kind might fill the whole map.
  pools->GetPool<BaseEnemy>(prefab)->PrepareLazy(ContentConstants::Instance().maxEnemiesOnMap);
}

void EnemySpawnerBase::PrepareEnemies() {
  PreparePool(DefaultEnemyId);
}

void EnemySpawnerBase::PrepareChancePools() {
  parsedEnemyChances.reset();
  if (currentEnemySpawn) {
    const auto& types = currentEnemySpawn->enemyTypes;
    // Side missions have their own chances; other mission types use the main ones.
    parsedEnemyChances = missionType == MissionType::Side ? types.sideSpawnChances : types.mainSpawnChances;
  }
  if (!parsedEnemyChances) return;
  for (const auto& enemy : parsedEnemyChances->enemies)
    if (enemy) PreparePool(enemy->id);
}

std::string EnemySpawnerBase::ZombieToSpawn() {
  // With no chances to draw from, the default kind is spawned. This differs from a draw that lands
  // on a null entry, which gives an empty id that CreateEnemy ignores.
  if (!parsedEnemyChances || parsedEnemyChances->enemies.empty()) return DefaultEnemyId;
  auto enemy = Utility::Extensions::ListExtensions::GetRandomWeighted(parsedEnemyChances->enemies,
                                                                      parsedEnemyChances->chances);
  // A kind the enemies table lacks cannot be spawned; the attempt places nobody.
  return enemy ? enemy->id : std::string();
}

void EnemySpawnerBase::CreateEnemy(const std::string& enemyId, glm::vec3 position) {
  if (enemyId.empty()) return;
  auto assets = Presentation::Assets::AssetManager::Instance();
  auto pools = Presentation::Pools::PoolManager::Instance();
  if (!assets || !pools) return;
  Engine::Template prefab = assets->GetPrefab(enemyId);
  if (!prefab) return;
  auto pool = pools->GetPool<BaseEnemy>(prefab);
  // The zombie is parented to this spawner, so the spawner's node must be active for the activity
  // check below to pass.
  BaseEnemy* enemy = pool->Get(&GetNode());
  if (!enemy) return;
  enemy->SpawnEnemy(position, pool, enemyId);
  // Raised before the activity check, so a zombie that went straight back still counts towards
  // this run.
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
  // A kind needs a positive delay for its run to start at all; leaving here skips OnFinishSpawn.
  if (self->SpawnDelay() <= 0) co_return;
  self->spawnedEnemies = 0;
  // A mission starts (and restarts) paused until the player is back in control; the spawn waits for that.
  while (GameplayManager::IsPaused.Get()) {
    auto wait = Engine::NextFrame();
    co_await wait;
  }
  while (true) {
    // Checked before each attempt, so the run ends without placing one more zombie when the map
    // fills or the game pauses.
    if (!self->CanSpawnMax() || !self->CheckSpawnLimit() || GameplayManager::IsPaused.Get()) {
      self->OnFinishSpawn();
      co_return;
    }
    self->DoSpawnEnemy(self->ZombieToSpawn());
    // The delay is asked for again on each pass and follows an attempt even if nobody was placed.
    auto wait = Engine::Delay(self->SpawnDelay());
    co_await wait;
  }
}

// --- random points

std::optional<glm::vec3> RandomPointSpawn::TryPoint(float minDistanceFromPlayer) {
  if (!planeToRaycastFrom) return std::nullopt;
  if (groundLayer < 0) groundLayer = Engine::Layers::NameToLayer("Ground");
  auto& random = Engine::Application::Current().GetRandom();
  glm::vec3 centre = planeToRaycastFrom->GetPosition();
  glm::vec3 low = centre - planeHalfExtents;
  glm::vec3 high = centre + planeHalfExtents;
  glm::vec3 point{random.Range(low.x, high.x), random.Range(low.y, high.y), random.Range(low.z, high.z)};

  Engine::RaycastHit hit;
  // The point may lie anywhere in the box, so up to 150 units below it are searched; something
  // other than ground in the way fails the attempt.
  if (!Engine::PhysicsWorld::Current().Raycast(point, {0, -1, 0}, 150, hit, layerMask)) return std::nullopt;
  Engine::Node* ground = hit.GetNode();
  if (!ground || ground->GetLayer() != groundLayer) return std::nullopt;
  // Counts ground hits before the mesh and distance tests, so it can exceed the number of points
  // returned.
  ++counter;

  Engine::NavMesh* mesh = Engine::NavigationWorld::CurrentMesh();
  if (!mesh) return std::nullopt;
  auto sample = mesh->SamplePosition(point, 150, area);
  if (!sample) return std::nullopt;
  // Tests the final position, not the random one. Being exactly at the minimum distance counts as
  // too close.
  if (auto player = PlayerPosition();
      player && glm::distance(sample->position, *player) <= minDistanceFromPlayer)
    return std::nullopt;
  return sample->position;
}

// --- start

void StartEnemySpawner::SpawnStart() {
  // Lowered before the routine starts, so runtime spawners wait during a restart as well.
  EnemySpawnersController::SpawnedStartEnemies = false;
  spawn.groundLayer = Engine::Layers::NameToLayer("Ground");
  SpawnEnemies();
}

// Gives 0 without start settings, even for a side mission, whose amount comes from the enemy types
// instead.
int StartEnemySpawner::InitialAmount() const {
  if (!currentEnemySpawn || !currentEnemySpawn->enemyStartSpawnSettings) return 0;
  if (missionType == MissionType::Side) return currentEnemySpawn->enemyTypes.enemiesSideStartAmount;
  return currentEnemySpawn->enemyStartSpawnSettings->AmountFor(missionGoal);
}

// Called by SpawnLoop when its run ends for any reason, including a pause; this releases the
// runtime spawners.
void StartEnemySpawner::OnFinishSpawn() {
  EnemySpawnersController::SpawnedStartEnemies = true;
}

// Makes one attempt per pass. A rejected point places nobody and leaves spawnedEnemies alone, so
// the loop simply tries again after the delay.
void StartEnemySpawner::DoSpawnEnemy(const std::string& enemyId) {
  if (auto point = spawn.TryPoint(static_cast<float>(DistanceToSpawnLimit))) CreateEnemy(enemyId, *point);
}

// --- single

void SingleEnemySpawner::OnFirstFrame() {
  spawn.groundLayer = Engine::Layers::NameToLayer("Ground");
}

void SingleEnemySpawner::DoSpawnEnemy(const std::string& enemyId) {
  // SpawnSingleEnemy calls this once with no loop behind it, so rejected points are retried here.
  // After MaxTries failures nobody is placed.
  for (int i = 0; i < MaxTries; ++i) {
    if (auto point = spawn.TryPoint(static_cast<float>(DistanceToSpawnLimit))) {
      CreateEnemy(enemyId, *point);
      return;
    }
  }
}

// --- runtime

void RuntimeEnemySpawner::StartSpawn() {
  SpawnLimit = 1;
  SpawnEnemies();
}

// Replaces the shared loop, which would end for good at the first pause or full map.
void RuntimeEnemySpawner::SpawnEnemies() {
  StartRoutine(&RuntimeEnemySpawner::RuntimeLoop, this).Forget();
}

float RuntimeEnemySpawner::SpawnDelay() const {
  auto missions = State::Stages::MissionsManager::Instance();
  auto main = missions ? missions->MainMissionModel() : nullptr;
  // Looks up the row for the main mission's present level on each call, while currentEnemySpawn
  // keeps the level read in OnCreate.
  auto row = main ? SpawnRowOf(main->currentLevel) : nullptr;
  if (!row || !row->enemyStartSpawnSettings) return 0;
  if (missionType == MissionType::Side) {
    if (!currentEnemySpawn) return 0;
    // Drawn at random, so two calls can give different delays.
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
    // The period is read once per cycle, so the value tested here is the same one waited for.
    // Zero, which SpawnDelay returns when settings are absent, ends the routine.
    if (period <= 0) co_return;
    auto wait = Engine::Delay(period);
    co_await wait;
    // A failed condition skips only this attempt and the next period starts as usual. Waiting
    // comes first, so no zombie appears at the moment the routine starts.
    if (self->CanSpawnMax() && !GameplayManager::IsPaused.Get() &&
        EnemySpawnersController::SpawnedStartEnemies.Get())
      self->DoSpawnEnemy(self->ZombieToSpawn());
  }
}

void RuntimeEnemySpawner::DoSpawnEnemy(const std::string& enemyId) {
  if (!CanSpawnMax()) return;
  Engine::Node* at = spawnTransform ? spawnTransform.Get() : &GetNode();
  CreateEnemy(enemyId, at->GetPosition());
}

// --- target

void TargetEnemySpawner::StartSpawn(glm::vec3 spawnPosition) {
  // Must come before CreateEnemy: zombies under an inactive node would not be active in the
  // hierarchy and would never reach the controller.
  GetNode().SetActive(true);
  // The group may be new to this level: its pool fills from here.
  PrepareEnemies();
  spawnedEnemies = 0;
  // Calls CreateEnemy directly, so the live cap does not hold the group back. An amount of 3 asks
  // for three zombies at the same position.
  for (int i = 0; i < amountToSpawn; ++i) CreateEnemy(enemyId, spawnPosition);
}

// --- debug

void DebugEnemySpawner::OnFirstFrame() {
  // Shown first by the debug window itself: its spawn goes on.
  if (!spawnRequested) GetNode().SetActive(false);
}

void DebugEnemySpawner::StartSpawn() {
  // Set before anything else so that a first frame arriving later does not hide the spawner in the
  // middle of its run.
  spawnRequested = true;
  if (auto players = State::Player::PlayerManager::Instance()) players->TeleportPlayer(playerSpawnPos);
  SpawnEnemies();
}

void DebugEnemySpawner::DoSpawnEnemy(const std::string& enemyId) {
  // SpawnLoop has tested the cap already, but a direct SpawnEnemy call has not.
  if (!CanSpawnMax()) return;
  Engine::Node* at = spawnTransform ? spawnTransform.Get() : &GetNode();
  CreateEnemy(enemyId, at->GetPosition());
}

}  // namespace Presentation::Core::Enemies
