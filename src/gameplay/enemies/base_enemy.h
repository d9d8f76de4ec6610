#pragma once
/// The zombies. One pooled node per zombie: a navigation agent carries it over the mesh, an animator plays
/// its clips, hit boxes on the body parts take the player's shots. Each physics step it senses the player
/// (sight and attack ranges) and patrols, chases or attacks; a hit stuns it, a death dissolves it and sends
/// it back to its pool.
///
/// While the level is paused a zombie neither senses, moves nor animates; its timed steps (attack
/// cool-down, hit stun, stuck check, dissolve) run on the engine's clock and go on.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/physics/layers.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/enemies/hittable_element.h"
#include "presentation/pools/pool_manager.h"
#include "state/content/content_enemies.h"
#include "state/content/content_enums.h"

namespace Engine {
class Animator;
class NavAgent;
}  // namespace Engine

namespace Presentation::Core::Enemies {

class EnemyBarDisplay;
class GroundFitterAdjust;

/// Only Patrol, Chasing and Attack are entered; the other two exist for the values' sake.
enum class EnemyState : std::int32_t { Patrol = 0, Chasing = 1, WaitForAttack = 2, Attack = 3, Hit = 4 };

class BaseEnemy : public Engine::Component, public IBaseEnemy {
 public:
  using Pool = Presentation::Pools::PoolManager::Pool<BaseEnemy>;

  /// The animator's parameters and the body material's dissolve amount (0 intact, 1 gone).
  static constexpr const char* IsChasingParameter = "IsChasing";
  static constexpr const char* IsAttackParameter = "IsAttack";
  static constexpr const char* IsHitParameter = "IsHit";
  static constexpr const char* IsDiedParameter = "IsDied";
  static constexpr const char* DissolveProperty = "_DIssolve";
  /// Seconds between two checks whether a patrolling zombie got stuck.
  static constexpr double StuckCheckPeriod = 2.0;
  /// Seconds a dead body lies before it dissolves, and how long the dissolve takes.
  static constexpr double DissolveDelay = 2.5;
  static constexpr float DissolveDuration = 1.5f;

  // --- set by the template
  Engine::Ref<Engine::Node> aimTransform;
  Engine::Ref<EnemyBarDisplay> enemyBarDisplay;
  float rotationSpeed = 3;
  /// > 0 smooths the position the damage numbers rise from.
  float directMovement = 0.8f;
  Engine::LayerMask whatIsGround = Engine::Layers::Bit(Engine::Layers::Ground);
  Engine::LayerMask whatIsPlayer = Engine::Layers::Bit(Engine::Layers::Player);
  EnemyAttackType enemyAttackType = EnemyAttackType::Melee;
  std::vector<Engine::Ref<Engine::SkinnedMeshRenderer>> meshRenderers;
  /// Seconds a hit stuns.
  float waitTime = 1;

  // --- run-time state
  Engine::Ref<Engine::NavAgent> agent;
  Engine::Ref<Engine::Node> player;
  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<GroundFitterAdjust> targetGroundFitter;
  glm::vec3 lastAgentPosition{0};
  float dirMov = 0;
  float sd_dirMov = 0;
  glm::vec3 walkPoint{0};
  bool walkPointSet = false;
  bool refreshSetDestination = false;
  bool alreadyAttacked = false;
  float health = 100;
  bool playerInSightRange = false;
  bool playerInAttackRange = false;
  bool IsEnemySpawned = false;
  glm::vec3 distanceToWalkPoint{0};
  std::shared_ptr<Pool> poolObject;
  std::shared_ptr<ContentEnemies::ParsedEnemy> contentEnemies;
  EnemyState enemyState = EnemyState::Patrol;
  EnemyState stateBefore = EnemyState::Patrol;
  EnemyState stateAfter = EnemyState::Patrol;
  glm::vec3 cachedVelocity{0};
  bool isKilled = false;
  bool canHit = false;
  bool dieEffectStarted = false;
  bool isSpawnFinish = false;
  /// Carries the dissolve amount to the body meshes.
  Engine::MaterialPropertyBlock propertyBlock;
  /// The dissolve amount last written to the body meshes.
  float dissolveAmount = 0;

  bool IsDead() const { return health <= 0; }
  bool IsOnAttackOrSightRange() const { return playerInSightRange || playerInAttackRange; }

  /// Called by a spawner right after it took this zombie from `pool`.
  virtual void SpawnEnemy(glm::vec3 spawnPosition, std::shared_ptr<Pool> pool, const std::string& enemyId);

  void PatrollingState() override;
  void SearchWalkPoint() override;
  void ChasePlayerState() override;
  void AttackPlayerState() override;
  void Attack() override;
  void ResetAttack() override;
  void TakeDamage(int damage, bool isHeadShot) override;
  bool CanAim() override { return canHit; }
  void DestroyEnemy() override;

  virtual void Dead();
  /// Room for missions that count other deaths; nothing uses it yet.
  virtual void UpdateExterminationMission() {}
  virtual void MeleeAttack() {}
  virtual void ShootAttack();
  virtual void ThrowAttack();

  /// Writes the dissolve amount to every body mesh.
  void SetDissolve(float amount);
  /// Turns the body to the player at once.
  void FacePlayer();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPhysicsStep() override;
  void OnLateFrame() override;
  std::string TypeName() const override { return "BaseEnemy"; }

 protected:
  glm::vec3 PlayerPosition() const;

 private:
  void OnPlayerSpawn();
  void OnPauseAction(bool isPaused);
  void SetSpeedByState();
  void CheckStuck();
  void DisableHit();
  void PositionAdjustment(float step);
  bool SensePlayer(float radius) const;
  static Engine::Task<> WaitForSpawnEnd(BaseEnemy* self);
  static Engine::Task<> HitStun(BaseEnemy* self, double seconds);
  static Engine::Task<> Dissolve(BaseEnemy* self);

  uint64_t stuckCall = 0;
  uint64_t resetAttackCall = 0;
  uint64_t disableHitCall = 0;
  /// Raised while a hit stun holds the agent; a newer hit restarts the stun.
  int stunGeneration = 0;
  bool stunned = false;
};

/// Walks up and hits; its death counts toward a Kill mission.
class MeleeEnemyAI : public BaseEnemy {
 public:
  void Dead() override;
  std::string TypeName() const override { return "MeleeEnemyAI"; }
};

/// Fires a projectile at the player with each attack (the attack's damage is dealt at once).
class ShootEnemyAI : public BaseEnemy {
 public:
  Engine::Template bullet;
  void ShootAttack() override;
  std::string TypeName() const override { return "ShootEnemyAI"; }
};

/// Lobs an object at the player with each attack (the attack's damage is dealt at once).
class ThrowEnemyAI : public BaseEnemy {
 public:
  Engine::Template rbProjectilePrefab;
  void ThrowAttack() override;
  std::string TypeName() const override { return "ThrowEnemyAI"; }
};

}  // namespace Presentation::Core::Enemies
