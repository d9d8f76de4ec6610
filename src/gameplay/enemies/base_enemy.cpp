/*
 * Runs a zombie's life from its rise out of the pool to its dissolve. `OnEnable` clears the last
 * life, `WaitForSpawnEnd` hands control to the navigation agent, and from then on each physics
 * step senses the player and picks patrol, chase or attack. `OnLateFrame` carries a change of
 * state over to the animator and the speed. `TakeDamage` either stuns the zombie or starts its
 * death, which ends in `DestroyEnemy`. The derived kinds override only the attack or the death
 * step and call the base version first.
 */
#include "gameplay/enemies/base_enemy.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics_world.h"
#include "gameplay/core/game_controller.h"
#include "gameplay/core/gameplay_manager.h"
#include "gameplay/enemies/enemy_bar_display.h"
#include "gameplay/enemies/ground_fitter_adjust.h"
#include "gameplay/feedback/damage_blend.h"
#include "gameplay/feedback/damage_popup.h"
#include "gameplay/missions/mission_gameplay_controller.h"
#include "gameplay/player/character.h"
#include "gameplay/player/player_manager.h"
#include "gameplay/spawners/enemy_spawners_controller.h"
#include "presentation/sound/sound_manager.h"
#include "state/missions/mission.h"
#include "state/missions/missions_manager.h"

namespace Presentation::Core::Enemies {

namespace {

using State::Game::GameplayManager;

Engine::Time& Clock() {
  return Engine::Application::Current().GetTime();
}

/// A critically damped follow of `current` toward `target` (seconds to get most of the way there).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  // A polynomial close to exp(-x): x = 1 gives 1 / 2.715, about 0.368.
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float maxChange = maxSpeed * smoothTime;
  // Limits the gap that is closed, and with it the speed. The callers here pass 1000 and values
  // from 0 to 1, so with a smooth time of 0.25 the limit is 250 and has no effect.
  float change = std::clamp(current - target, -maxChange, maxChange);
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float result = (current - change) + (change + temp) * decay;
  // Never overshoot the target.
  if ((target - current > 0) == (result > target)) {
    result = target;
    velocity = (result - target) / dt;
  }
  return result;
}

// The yaw from one point to another, in degrees from 0 up to 360, measured from +z toward +x. A
// step along -x gives atan2(-1, 0) = -90 and so 270. Height is ignored, and points closer than
// about 0.0001 on the ground have no usable direction, so the fallback is returned.
float HeadingDegrees(glm::vec3 from, glm::vec3 to, float fallback) {
  glm::vec3 d = to - from;
  if (d.x * d.x + d.z * d.z < 1e-8f) return fallback;
  float yaw = glm::degrees(std::atan2(d.x, d.z));
  return yaw < 0 ? yaw + 360 : yaw;
}

/// The shortest signed turn from `from` to `to`, in -180..180 degrees.
float DeltaAngle(float from, float to) {
  // From 350 to 10 the difference is -340; adding 360 makes it a turn of +20 instead of almost a
  // full circle back.
  float delta = std::fmod(to - from, 360.0f);
  if (delta > 180) delta -= 360;
  if (delta < -180) delta += 360;
  return delta;
}

// Guards the calls that need an agent standing on the mesh. The order matters: a missing agent is
// never asked for its state.
bool OnMesh(const Engine::Ref<Engine::NavAgent>& agent) {
  return agent && agent->IsActiveAndEnabled() && agent->IsOnNavMesh();
}

}  // namespace

// --- life

void BaseEnemy::OnCreate() {
  // A list that is already filled is kept; otherwise the skinned renderers below the node are
  // collected, inactive ones included.
  if (meshRenderers.empty())
    for (auto* renderer : GetNode().GetComponentsInChildren<Engine::SkinnedMeshRenderer>(true))
      meshRenderers.emplace_back(renderer);
}

void BaseEnemy::OnEnable() {
  State::Player::PlayerManager::PlayerSpawned->Subscribe(*this, [this] { OnPlayerSpawn(); });
  GameplayManager::PauseAction->Subscribe(*this, [this](bool paused) { OnPauseAction(paused); });

  Engine::Node& node = GetNode();
  animator = node.GetComponentInChildren<Engine::Animator>(true);
  agent = node.GetComponent<Engine::NavAgent>();
  targetGroundFitter = node.GetComponentInChildren<GroundFitterAdjust>(true);
  // The animator starts each life over from the rise (it resets itself when disabled).
  if (animator) {
    // A zombie enabled during a pause has missed the pause event, so the current state is read
    // here.
    animator->speed = GameplayManager::IsPaused.Get() ? 0.0f : 1.0f;
  }
  dieEffectStarted = false;

  // A zombie from the pool carries nothing of its last life: no cool-down, stun, kill or aim.
  alreadyAttacked = false;
  stunned = false;
  // The counter is raised, not reset, so a stun wait begun in the last life could not match it and
  // change this one.
  ++stunGeneration;
  isKilled = false;
  canHit = false;
  walkPointSet = false;
  refreshSetDestination = false;
  playerInSightRange = playerInAttackRange = false;
  // All three are set alike, so the first late frame sees no change of state.
  enemyState = stateBefore = stateAfter = EnemyState::Patrol;
  dirMov = sd_dirMov = 0;

  // The player may have spawned before this zombie was enabled, in which case no event would
  // deliver the reference.
  OnPlayerSpawn();
  // A reused body still has the full dissolve of its last death.
  SetDissolve(0);
  StartRoutine(&BaseEnemy::WaitForSpawnEnd, this).Forget();
}

void BaseEnemy::OnDisable() {
  // The agent stays off until `WaitForSpawnEnd` turns it on again, which keeps a reused zombie
  // from sensing or walking while it rises.
  if (agent) agent->SetEnabled(false);
  State::Player::PlayerManager::PlayerSpawned->UnsubscribeOwner(*this);
  GameplayManager::PauseAction->UnsubscribeOwner(*this);
  // Delayed calls belong to this life.
  CancelAllCalls();
  // While the level goes away its root and controller may be gone or going.
  Engine::Ref<GameController> root = GameController::Instance.Get();
  if (!root || root->GetNode().IsPendingDestroy()) return;
  if (auto controller = root->enemySpawnersController;
      controller && !controller->GetNode().IsPendingDestroy())
    controller->RemoveEnemy(*this);
}

void BaseEnemy::SpawnEnemy(glm::vec3 spawnPosition, std::shared_ptr<Pool> pool, const std::string& enemyId) {
  contentEnemies = ContentEnemies::Instance().Find(enemyId);
  // Stored before the content is checked, because `DestroyEnemy` below needs the pool to give the
  // zombie back.
  poolObject = std::move(pool);
  if (!contentEnemies) {
    Engine::Log::Errorf("No enemy content for id: {}", enemyId);
    DestroyEnemy();
    return;
  }
  enemyState = EnemyState::Patrol;
  // Needs both the content and the state set above.
  SetSpeedByState();
  health = static_cast<float>(contentEnemies->hp);
  // The bar of a reused zombie would otherwise show its last life's end while it rises.
  if (enemyBarDisplay) enemyBarDisplay->Init(health);
  if (agent) agent->Warp(spawnPosition);
  GetNode().SetPosition(spawnPosition);
  // The damage popup and the movement prediction start from this position, which would otherwise
  // be that of the last life.
  lastAgentPosition = spawnPosition;
}

Engine::Task<> BaseEnemy::WaitForSpawnEnd(BaseEnemy* self) {
  // The body's animator starts its rise when it is enabled, after this component.
  auto first = Engine::NextFrame();
  co_await first;
  // Polls layer 0 once a frame until the state is no longer "Spawn"; without an animator the rise
  // ends after the first frame.
  while (self->animator && self->animator->GetCurrentStateInfo(0).name == "Spawn") {
    auto wait = Engine::NextFrame();
    co_await wait;
  }
  if (self->agent) {
    self->agent->SetEnabled(true);
    self->agent->updatePosition = true;
    // If the rise ends during a pause, the agent is enabled but held until the pause event
    // releases it.
    self->agent->isStopped = GameplayManager::IsPaused.Get();
  }
  self->IsEnemySpawned = true;
  self->isKilled = false;
  if (self->enemyBarDisplay) self->enemyBarDisplay->Init(self->health);
  // A zombie shot dead while it rose stays out of the aim.
  self->canHit = self->health > 0;
  self->isSpawnFinish = true;
  self->stuckCall = self->CallLater(StuckCheckPeriod, [self] { self->CheckStuck(); });
}

// A pooled zombie goes back to its pool; one without a pool is only made inactive, not destroyed.
void BaseEnemy::DestroyEnemy() {
  if (poolObject) {
    poolObject->Dispose(this);
  } else {
    GetNode().SetActive(false);
  }
}

void BaseEnemy::OnPlayerSpawn() {
  Engine::Ref<Cordon::Character> character = Cordon::Character::Instance.Get();
  // Without a character the reference is cleared, and `SensePlayer` then reports false.
  player = character ? Engine::Ref<Engine::Node>(character->GetNode()) : Engine::Ref<Engine::Node>();
}

void BaseEnemy::OnPauseAction(bool isPaused) {
  if (isPaused) {
    // Read before the velocity is set to zero below, so that resuming can give it back.
    if (agent && agent->IsActiveAndEnabled()) cachedVelocity = agent->GetVelocity();
    if (OnMesh(agent)) {
      agent->isStopped = true;
      agent->SetVelocity(glm::vec3(0));
    }
    if (animator) animator->speed = 0;
  } else {
    if (OnMesh(agent)) {
      // Worked out from the state instead of simply cleared, since an attacking zombie has to stay
      // where it is.
      agent->isStopped = enemyState == EnemyState::Attack;
      agent->SetVelocity(cachedVelocity);
    }
    if (animator) animator->speed = 1;
  }
}

// --- sensing and states

glm::vec3 BaseEnemy::PlayerPosition() const {
  // Without a player the zombie's own position is returned, so callers get a zero distance and not
  // a null access.
  return player ? player->GetPosition() : GetNode().GetPosition();
}

bool BaseEnemy::SensePlayer(float radius) const {
  // The sphere around the zombie against the player's upright body (a capsule 1.8 m high and 0.35 m
  // round, standing on the player's position). One player, so no broad-phase query is needed.
  if (!player || !(whatIsPlayer & Engine::Layers::Bit(player->GetLayer()))) return false;
  constexpr float bodyRadius = 0.35f;
  constexpr float bodyHeight = 1.8f;
  glm::vec3 centre = GetNode().GetPosition();
  glm::vec3 feet = player->GetPosition();
  // The nearest height on the capsule's inner segment, which runs from 0.35 to 1.45 above the
  // feet. A zombie on the same ground is below it, so the height becomes 0.35.
  float y = std::clamp(centre.y, feet.y + bodyRadius, feet.y + bodyHeight - bodyRadius);
  glm::vec3 nearest{feet.x, y, feet.z};
  float reach = radius + bodyRadius;
  glm::vec3 d = centre - nearest;
  // Squared lengths avoid a root. With a radius of 2 the reach is 2.35; on level ground the height
  // takes 0.35 of it, so the player is sensed up to about 2.32 away.
  return glm::dot(d, d) <= reach * reach;
}

void BaseEnemy::OnPhysicsStep() {
  // Nothing is sensed or decided during the rise, off the mesh, in a pause or after death.
  if (!isSpawnFinish || !OnMesh(agent) || !IsEnemySpawned || GameplayManager::IsPaused.Get() || health <= 0)
    return;
  if (!contentEnemies) return;
  playerInSightRange = SensePlayer(static_cast<float>(contentEnemies->sightRange));
  playerInAttackRange = SensePlayer(static_cast<float>(contentEnemies->attackRange));
  // Taken before the branches below change the state, because `OnLateFrame` compares the two.
  stateBefore = enemyState;
  bool attacksOn = GameplayManager::EnemyAttack.Get();
  if (!attacksOn) {
    PatrollingState();
  } else if (!playerInSightRange && !playerInAttackRange) {
    PatrollingState();
  } else if (playerInSightRange && !playerInAttackRange) {
    ChasePlayerState();
  } else if (playerInSightRange && playerInAttackRange) {
    AttackPlayerState();
  }
  if (attacksOn) PositionAdjustment(static_cast<float>(Clock().FixedDeltaTime()));
  // Runs after the branches, so the agent stops or goes by the state chosen in this very step.
  if (OnMesh(agent)) agent->isStopped = enemyState == EnemyState::Attack;
}

void BaseEnemy::OnLateFrame() {
  if (!isSpawnFinish || !OnMesh(agent)) return;
  stateAfter = enemyState;
  if (stateBefore == stateAfter) return;
  if (animator) {
    if (stateBefore == EnemyState::Patrol &&
        (stateAfter == EnemyState::Chasing || stateAfter == EnemyState::Attack))
      animator->SetBool(IsChasingParameter, true);
    else if ((stateBefore == EnemyState::Chasing || stateBefore == EnemyState::Attack) &&
             stateAfter == EnemyState::Patrol)
      animator->SetBool(IsChasingParameter, false);
    else if (stateBefore == EnemyState::Chasing && stateAfter == EnemyState::Attack)
      animator->SetBool(IsAttackParameter, true);
    // Kept apart from the chain above because going from attack to patrol must clear both
    // parameters: the chasing one there and the attack one here.
    if (stateBefore == EnemyState::Attack && stateAfter != EnemyState::Attack)
      animator->SetBool(IsAttackParameter, false);
  }
  SetSpeedByState();
}

void BaseEnemy::SetSpeedByState() {
  // During a stun the speed has to stay at the zero set by `HitStun`, which calls this again when
  // the stun ends.
  if (!agent || !contentEnemies || stunned) return;
  if (enemyState == EnemyState::Patrol)
    agent->speed = contentEnemies->patrolSpeed;
  else if (enemyState == EnemyState::Chasing || enemyState == EnemyState::Attack)
    agent->speed = contentEnemies->speed;
}

// Updates the predicted position and the body's yaw; it does not move the node itself. `dirMov`
// eases between 0, the agent's own next position, and 1, a straight step along the node's forward
// axis.
void BaseEnemy::PositionAdjustment(float step) {
  Engine::Node& node = GetNode();
  glm::vec3 next = agent->GetNextPosition();
  glm::vec3 velocity = agent->GetVelocity();
  float v = glm::length(velocity);
  glm::vec3 predicted = next;
  if (directMovement > 0 && v > 0) {
    // The margin counts the zombie as arrived a little early: a stopping distance of 1 gives 1.2.
    bool arrived = agent->RemainingDistance() <= agent->stoppingDistance * 1.1f + 0.1f;
    dirMov = SmoothDamp(dirMov, arrived ? 0.0f : 1.0f, sd_dirMov, arrived ? 0.1f : 0.25f, 1000, step);
    // At speed 2 and a step of 0.02 the straight step is 0.04 long, and a `dirMov` of 0.5 lands
    // halfway between it and `next`.
    predicted = next + (lastAgentPosition + node.Forward() * v * step - next) * dirMov;
  } else if (directMovement > 0) {
    dirMov = SmoothDamp(dirMov, 0, sd_dirMov, 0.1f, 1000, step);
  }
  if (targetGroundFitter) {
    float& yaw = targetGroundFitter->upAxisRotation;
    float target = HeadingDegrees(node.GetPosition(), next + velocity, yaw);
    // Turns by a share of the remaining angle, at most all of it. A step of 0.02 with a rotation
    // speed of 5 gives 0.1, so from 350 toward 10 the yaw moves by 2 to 352.
    yaw += DeltaAngle(yaw, target) * std::clamp(step * rotationSpeed, 0.0f, 1.0f);
    // Adding 360 first keeps a small negative yaw in range: -2 becomes 358.
    yaw = std::fmod(yaw + 360.0f, 360.0f);
  }
  lastAgentPosition = predicted;
}

void BaseEnemy::PatrollingState() {
  if (!walkPointSet) SearchWalkPoint();
  // The destination is handed over once for each walk point, not at every step;
  // `refreshSetDestination` remembers that it was done.
  if (walkPointSet && !refreshSetDestination && OnMesh(agent)) {
    agent->SetDestination(walkPoint);
    refreshSetDestination = true;
  }
  distanceToWalkPoint = GetNode().GetPosition() - walkPoint;
  // Within 3 units the point counts as reached, and clearing both flags makes the next patrol step
  // search for a new one.
  if (glm::length(distanceToWalkPoint) < 3) walkPointSet = refreshSetDestination = false;
  enemyState = EnemyState::Patrol;
}

void BaseEnemy::SearchWalkPoint() {
  int range = contentEnemies ? contentEnemies->patrolRange : 0;
  // Without a positive range no point is ever set, so patrolling gives the agent no destination.
  if (range <= 0) return;
  auto& random = Engine::Application::Current().GetRandom();
  int dx = random.Range(-range, range);
  int dz = random.Range(-range, range);
  glm::vec3 candidate = GetNode().GetPosition() + glm::vec3(dx, 0, dz);
  // The feet stand on the ground: the ray starts a little above them so that flat ground is found.
  glm::vec3 down = -GetNode().Up();
  constexpr float lift = 0.5f;
  Engine::RaycastHit hit;
  // The added lift makes up for the raised start, so the ray still reaches 5 below the candidate.
  // Without ground there the flag stays false and the next patrol step draws another candidate.
  if (Engine::PhysicsWorld::Current().Raycast(candidate - down * lift, down, 5 + lift, hit, whatIsGround)) {
    walkPoint = candidate;
    walkPointSet = true;
  }
}

void BaseEnemy::CheckStuck() {
  // An agent that hardly moves gives up its walk point, so patrolling picks another instead of
  // pushing on toward one it cannot reach.
  if (agent && glm::length(agent->GetVelocity()) < 0.05f) walkPointSet = refreshSetDestination = false;
  // The check books its own next run and so ends by itself once the zombie is dead or its agent is
  // off.
  if (health > 0 && agent && agent->IsActiveAndEnabled())
    stuckCall = CallLater(StuckCheckPeriod, [this] { CheckStuck(); });
}

void BaseEnemy::ChasePlayerState() {
  if (!OnMesh(agent)) return;
  // Set again at every step because the player moves.
  agent->SetDestination(PlayerPosition());
  enemyState = EnemyState::Chasing;
}

// Turns at once, without easing. The yaw goes to the node and to the ground fitter alike, so the
// two agree on the heading.
void BaseEnemy::FacePlayer() {
  if (!player) return;
  Engine::Node& node = GetNode();
  // Kept as the heading when the zombie and the player stand on the same spot.
  float current = targetGroundFitter ? targetGroundFitter->upAxisRotation : node.GetEuler().y;
  float yaw = HeadingDegrees(node.GetPosition(), player->GetPosition(), current);
  node.SetRotation(glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)));
  if (targetGroundFitter) targetGroundFitter->upAxisRotation = yaw;
}

void BaseEnemy::AttackPlayerState() {
  if (!OnMesh(agent)) return;
  enemyState = EnemyState::Attack;
  // Its own position as the destination ends the chase path.
  agent->SetDestination(GetNode().GetPosition());
  FacePlayer();
  // Only the blow waits for the cool-down; the zombie has already turned to the player and does so
  // at each step.
  if (alreadyAttacked) return;
  Attack();
  Engine::Ref<Cordon::Character> character = Cordon::Character::Instance.Get();
  // The damage is dealt here in the same step for every attack type and does not wait for a
  // projectile to arrive.
  if (character && contentEnemies) character->TakeDamage(contentEnemies->damage);
  Engine::Ref<Cordon::DamageBlendController> blend = Cordon::DamageBlendController::Instance.Get();
  if (blend) blend->SetBlend(GetNode().GetPosition());
  alreadyAttacked = true;
  double cooldown = contentEnemies ? contentEnemies->damageSpeed : 0;
  // The cool-down is a delayed call, so `OnDisable` cancels it with the others; `OnEnable` clears
  // the flag for the next life.
  resetAttackCall = CallLater(cooldown, [this] { ResetAttack(); });
}

void BaseEnemy::ResetAttack() {
  alreadyAttacked = false;
}

// --- attacks

void BaseEnemy::Attack() {
  switch (enemyAttackType) {
    case EnemyAttackType::Melee:
      MeleeAttack();
      break;
    case EnemyAttackType::Shoot:
      ShootAttack();
      break;
    case EnemyAttackType::Throw:
      ThrowAttack();
      break;
    // Has no move of its own, but the sound below and the damage in `AttackPlayerState` still
    // follow.
    case EnemyAttackType::Nest:
      break;
  }
  if (auto sound = Presentation::Sound::SoundManager::Instance()) sound->PlayOneShot("ZombieAttack");
}

void BaseEnemy::ShootAttack() {
  FacePlayer();
}

void BaseEnemy::ThrowAttack() {
  FacePlayer();
}

// --- damage and death

void BaseEnemy::TakeDamage(int damage, bool isHeadShot) {
  // Returns before anything changes, so there is no popup, stun or bar update either.
  if (GameplayManager::EnemyGodMode.Get()) return;
  health -= static_cast<float>(damage);
  if (enemyBarDisplay) enemyBarDisplay->RefreshHealthBar(health);
  Cordon::DamagePopup::Create(lastAgentPosition, static_cast<float>(damage), isHeadShot);
  if (health > 0) {
    if (animator) {
      animator->SetBool(IsHitParameter, true);
      animator->Play("Hit", 0, 0);
    }
    StartRoutine(&BaseEnemy::HitStun, this, static_cast<double>(waitTime)).Forget();
    // Otherwise the call from an earlier hit would clear the hit parameter in the middle of this
    // one.
    CancelCall(disableHitCall);
    // The parameter is cleared 0.2 s before the stun ends: a `waitTime` of 1 gives 0.8, and one of
    // 0.1 gives 0, not a negative delay.
    disableHitCall = CallLater(std::max(0.0, static_cast<double>(waitTime) - 0.2), [this] { DisableHit(); });
    return;
  }
  canHit = false;
  if (animator) animator->SetBool(IsDiedParameter, true);
  // Further hits on a dying body still lower the health and show a popup, but the death steps
  // below run once in a life.
  if (dieEffectStarted) return;
  Dead();
  bool boss = contentEnemies && contentEnemies->isBoss;
  if (auto sound = Presentation::Sound::SoundManager::Instance())
    sound->PlayOneShot(boss ? "ZombieBossDie" : "ZombieDie");
  StartRoutine(&BaseEnemy::Dissolve, this).Forget();
  dieEffectStarted = true;
}

void BaseEnemy::DisableHit() {
  if (animator) animator->SetBool(IsHitParameter, false);
}

Engine::Task<> BaseEnemy::HitStun(BaseEnemy* self, double seconds) {
  // Each hit takes a new number. If a second hit lands halfway through a stun, the first wait ends
  // with number 1 against a counter of 2 and leaves the speed alone; the second restores it.
  int generation = ++self->stunGeneration;
  self->stunned = true;
  if (self->agent) self->agent->speed = 0;
  auto wait = Engine::Delay(seconds);
  co_await wait;
  // A later hit restarted the stun; its own end restores the speed.
  if (generation != self->stunGeneration) co_return;
  self->stunned = false;
  self->SetSpeedByState();
}

void BaseEnemy::Dead() {
  // A body off the mesh has no movement to stop, and the agent calls below are skipped.
  if (!OnMesh(agent)) return;
  agent->isStopped = true;
  agent->SetVelocity(glm::vec3(0));
  agent->ResetPath();
}

Engine::Task<> BaseEnemy::Dissolve(BaseEnemy* self) {
  auto lie = Engine::Delay(DissolveDelay);
  co_await lie;
  float amount = 0;
  while (true) {
    auto frame = Engine::NextFrame();
    co_await frame;
    // Grows by the frame's share of the duration, so the frame rate does not change the length:
    // with a duration of 2, frames of 0.02 add 0.01 each.
    amount += static_cast<float>(Clock().DeltaTime()) / DissolveDuration;
    self->SetDissolve(amount);
    // Tested after the value is applied, so the body has reached the full dissolve before it is
    // given back.
    if (amount >= 1) break;
  }
  self->DestroyEnemy();
}

void BaseEnemy::SetDissolve(float amount) {
  // Only dying bodies dissolve, so the id is looked up when it is needed.
  const int dissolveId = Engine::MaterialPropertyBlock::PropertyToId(DissolveProperty);
  dissolveAmount = amount;
  if (meshRenderers.empty() || !meshRenderers.front()) return;
  // Starts from the first renderer's block so that its other values are kept; all the renderers
  // then receive this same block.
  meshRenderers.front()->GetPropertyBlock(propertyBlock);
  propertyBlock.SetFloat(dissolveId, amount);
  for (auto& renderer : meshRenderers)
    if (renderer) renderer->SetPropertyBlock(propertyBlock);
}

// --- kinds

void MeleeEnemyAI::Dead() {
  BaseEnemy::Dead();
  // The base step runs on each call, but a kill is counted once: the flag is set only after the
  // task was updated, and `OnEnable` clears it.
  if (isKilled) return;
  auto missions = State::Stages::MissionsManager::Instance();
  if (!missions || !missions->CurrentMission()) return;
  // Kills advance the task only in missions whose goal is killing.
  if (missions->CurrentMission()->GetMissionGoals().missionGoal != Missions::MissionGoal::Kill) return;
  Engine::Ref<GameController> root = GameController::Instance.Get();
  if (!root || !root->missionGameplayController) return;
  root->missionGameplayController->UpdateTask(1);
  isKilled = true;
}

void ShootEnemyAI::ShootAttack() {
  BaseEnemy::ShootAttack();
  if (!bullet || !aimTransform) return;
  glm::vec3 from = aimTransform->GetPosition();
  // Not normalised, because the speed below grows with the distance: a player 10 away gives 200
  // per second.
  glm::vec3 flight = PlayerPosition() - from;
  Engine::Node& shot = Engine::Application::Current().GetWorld().Instantiate(bullet, nullptr);
  shot.SetPosition(from);
  // A zero flight has no direction to look along, so the shot then keeps its rotation.
  if (glm::length(flight) > 1e-4f) shot.LookAt(from + flight);
  // Every shot reaches where the player stood in a twentieth of a second.
  if (auto* body = shot.GetComponent<Engine::Rigidbody>()) body->velocity = 20.0f * flight;
}

void ThrowEnemyAI::ThrowAttack() {
  BaseEnemy::ThrowAttack();
  if (!rbProjectilePrefab || !aimTransform) return;
  Engine::Node& node = GetNode();
  glm::vec3 from = aimTransform->GetPosition();
  glm::vec3 up = node.Up();
  glm::vec3 forward = node.Forward();
  glm::vec3 to = PlayerPosition() - from;
  // Falls back to straight ahead when the player is at the aim point, where normalising would
  // divide by zero.
  glm::vec3 direction = glm::length(to) > 1e-4f ? glm::normalize(to) : forward;
  // Up tilted 45 degrees toward forward, then turned about up toward the target.
  glm::vec3 launch = glm::angleAxis(glm::radians(45.0f), glm::normalize(glm::cross(up, forward))) * up;
  // The signed angle about up, from its sine and cosine parts. With forward +z and the player
  // toward +x it is atan2(1, 0) = 90 degrees, which turns a launch of (0, 0.71, 0.71) into (0.71,
  // 0.71, 0).
  float turn = std::atan2(glm::dot(up, glm::cross(forward, direction)), glm::dot(forward, direction));
  launch = glm::angleAxis(turn, up) * launch;
  Engine::Node& thrown = Engine::Application::Current().GetWorld().Instantiate(rbProjectilePrefab, nullptr);
  thrown.SetPosition(from);
  thrown.SetRotation(node.GetRotation());
  // The launch has length 1, so the throw adds a speed of 0.5 whatever the distance, on top of any
  // velocity the body already has.
  if (auto* body = thrown.GetComponent<Engine::Rigidbody>()) body->velocity += 0.5f * launch;
}

}  // namespace Presentation::Core::Enemies
