/*
 * Decides what a bullet does when it strikes something. `OnCollision` first settles the
 * projectile's own end, at once or after a random delay, then damages an enemy or leaves an impact
 * effect according to the struck node's tag. The effect is a random pick from the list for that
 * surface.
 */
#include "gameplay/player/projectile.h"

#include <glm/geometric.hpp>

#include "engine/core/node.h"
#include "gameplay/enemies/hittable_element.h"
#include "gameplay/player/character.h"
#include "gameplay/player/weapon.h"
#include "presentation/assets/asset_manager.h"

namespace Cordon {

using Presentation::Core::Enemies::HittableElement;
using Presentation::Core::Enemies::HittableType;

void Projectile::OnCollision(const Engine::RaycastHit& hit) {
  Engine::Node* node = hit.GetNode();
  // Bullets ignore one another, so shots fired close together do not end in mid-air.
  if (!node || node->GetComponent<Shooter::Projectile>()) return;
  if (destroyOnImpact) {
    DestroySelf();
  } else {
    float after = Engine::Application::Current().GetRandom().Range(minDestroyTime, maxDestroyTime);
    // The delayed call holds a reference to the node, since the projectile may be gone by then,
    // for instance through a tagged surface below.
    Engine::Ref<Engine::Node> self(GetNode());
    CallLater(after, [self] {
      if (self) Engine::Application::Current().GetWorld().Destroy(*self);
    });
  }
  if (node->CompareTag("Enemy")) {
    if (auto* hittable = node->GetComponent<HittableElement>()) {
      Character* player = Character::Instance->Get();
      Weapon* weapon = player ? player->GetEquippedWeapon() : nullptr;
      // Damage is read from the weapon in hand at the moment of impact, not when the shot was
      // fired. Without a player or weapon the hit still registers, with 0 damage.
      float damage = weapon ? static_cast<float>(weapon->GetWeaponDamage()) : 0.0f;
      hittable->TakeDamage(damage, hittable->hittableType == HittableType::Head);
    }
  }
  if (node->CompareTag("Metal")) SpawnImpact(metalImpactPrefabs, hit);
  if (node->CompareTag("Dirt")) SpawnImpact(dirtImpactPrefabs, hit);
  if (node->CompareTag("Concrete")) SpawnImpact(concreteImpactPrefabs, hit);
  if (node->CompareTag("Target") || node->CompareTag("ExplosiveBarrel") || node->CompareTag("GasTank")) {
    // The level has no shooting targets, barrels or gas tanks of the kit; the bullet just stops.
    DestroySelf();
  }
}

void Projectile::SpawnImpact(const std::vector<std::string>& prefabs, const Engine::RaycastHit& hit) {
  // A tagged surface ends the projectile even when `destroyOnImpact` is off, and even if the list
  // is empty. The node must stay usable after this call, as its parent receives the effect below.
  DestroySelf();
  if (prefabs.empty()) return;
  Engine::Random& random = Engine::Application::Current().GetRandom();
  const std::string& id = prefabs[static_cast<size_t>(random.Range(0, static_cast<int>(prefabs.size())))];
  // Templates known to the world take precedence; the asset manager is asked only when the id is
  // not found there.
  Engine::Template source = Engine::World::FindTemplate(id);
  if (!source) source = Presentation::Assets::AssetManager::Instance()->GetPrefab(id);
  if (!source) return;
  Engine::Node& impact = Engine::Application::Current().GetWorld().Instantiate(source, GetNode().GetParent());
  // The small offset along the normal lifts the effect off the surface so the two do not overlap,
  // and the next line turns it to face away from the surface.
  impact.SetPosition(hit.point + hit.normal * 0.01f);
  impact.LookAt(hit.point + hit.normal);
}

}  // namespace Cordon
