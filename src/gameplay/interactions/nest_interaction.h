#pragma once
/// The zombie nest of a Destroy mission. The player shoots it down through its hit boxes; at zero health it
/// reports its task and dissolves in 1.5 s, then it is gone.

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/object.h"
#include "gameplay/enemies/hittable_element.h"
#include "gameplay/interactions/interaction_element.h"

namespace Engine {
class MeshRenderer;
}
namespace Presentation::Core::Enemies {
class EnemyBarDisplay;
}

namespace Presentation::Gameplay::InteractionElements {

class NestInteraction : public Base::InteractionElement, public Presentation::Core::Enemies::IBaseEnemy {
 public:
  static constexpr float kDissolveSeconds = 1.5f;

  NestInteraction() { interactionType = InteractionTypes::Nest; }

  /// The nest's row in the enemies content.
  std::string id;
  float health = 100;
  /// The health bar over the nest.
  Engine::Ref<Presentation::Core::Enemies::EnemyBarDisplay> enemyBarDisplay;
  /// Every mesh renderer below the node, taken at creation; the dissolve shades them.
  std::vector<Engine::Ref<Engine::MeshRenderer>> meshRenderers;
  bool dieEffectStarted = false;
  bool canHit = false;

  bool IsDead() const { return health <= 0; }

  // A nest does not move or attack.
  void PatrollingState() override {}
  void SearchWalkPoint() override {}
  void ChasePlayerState() override {}
  void AttackPlayerState() override {}
  void Attack() override {}
  void ResetAttack() override {}
  /// The headshot flag is ignored: only the hit box's multiplier counts.
  void TakeDamage(int damage, bool isHeadShot) override;
  bool CanAim() override { return canHit; }
  void DestroyEnemy() override;

  /// Also brings a damaged nest back to full health.
  void ResetStatus() override;

  void OnFrame() override;
  std::string TypeName() const override { return "NestInteraction"; }

 protected:
  void CreationStep() override;

 private:
  float FullHealth() const;
  void ApplyDissolve(float t);

  float dissolve = -1;
  glm::vec3 aliveScale{1};
};

}  // namespace Presentation::Gameplay::InteractionElements
