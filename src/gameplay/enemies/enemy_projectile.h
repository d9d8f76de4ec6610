#pragma once
/// What a shooting or throwing zombie sends at the player. The attack's damage is dealt when the zombie
/// attacks; the projectile is only seen, and goes after its lifetime.

#include "engine/core/component.h"

namespace Presentation::Core::Enemies {

class EnemyProjectile : public Engine::Component {
 public:
  /// Seconds before the projectile is removed.
  float lifetime = 2;

  void OnEnable() override;
  std::string TypeName() const override { return "EnemyProjectile"; }
};

}  // namespace Presentation::Core::Enemies
