#pragma once
/// The player's bullet: the only way the player hurts zombies and nests. A hit on a body part forwards
/// the weapon's damage; hits on metal, dirt and concrete leave an impact.

#include <string>
#include <vector>

#include "shooter/physics/projectile.h"

namespace Cordon {

class Projectile : public Shooter::Projectile {
 public:
  bool destroyOnImpact = true;
  /// Seconds, when it stays a while after the hit.
  float minDestroyTime = 1;
  float maxDestroyTime = 2;
  /// Impact templates by surface tag; `bloodImpactPrefabs` is not used (zombies bleed by themselves).
  std::vector<std::string> bloodImpactPrefabs, metalImpactPrefabs, dirtImpactPrefabs, concreteImpactPrefabs;

  std::string TypeName() const override { return "Projectile"; }

 protected:
  void OnCollision(const Engine::RaycastHit& hit) override;

 private:
  void SpawnImpact(const std::vector<std::string>& prefabs, const Engine::RaycastHit& hit);
};

}  // namespace Cordon
