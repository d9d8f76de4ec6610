/*
 * Rebuilds the carried weapons from the weapon manager's equipped id and tracks which one is in
 * hand. `Init` clears the old set, spawns the matching weapon, hides it and hands over to `Equip`,
 * which shows one weapon at a time. `equipped` and `equippedIndex` change together, and -1 means
 * that nothing is equipped.
 */
#include "gameplay/player/inventory.h"

#include <string>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "foundation/singletons/creation_helper.h"
#include "gameplay/player/weapon.h"
#include "presentation/assets/asset_manager.h"
#include "state/weapons/weapon_manager.h"

namespace Cordon {

// Wraps from the first weapon to the end: with three weapons, index 0 gives 2. An empty inventory
// yields -1, which `Equip` rejects.
int Inventory::GetLastIndex() const {
  int index = equippedIndex - 1;
  return index < 0 ? static_cast<int>(weapons.size()) - 1 : index;
}

int Inventory::GetNextIndex() const {
  int index = equippedIndex + 1;
  return index > static_cast<int>(weapons.size()) - 1 ? 0 : index;
}

Shooter::WeaponBehaviour* Inventory::GetEquipped() const {
  return equipped.Get();
}

void Inventory::Init(int equippedAtStart) {
  Engine::World& world = Engine::Application::Current().GetWorld();
  for (Engine::Node* child : GetNode().GetChildren()) world.DestroyImmediate(*child);
  weapons.clear();
  equipped.Reset();
  // The old index means nothing for the new set, so it goes back to -1 along with the reference.
  equippedIndex = -1;

  auto manager = State::Weapons::WeaponManager::Instance();
  std::shared_ptr<State::Weapons::WeaponBase> owned;
  for (const auto& candidate : manager->Weapons()) {
    if (candidate->content && candidate->content->weaponId == manager->EquippedWeaponId()) {
      owned = candidate;
      break;
    }
  }
  if (owned) {
    std::string modelId = std::to_string(owned->content->weaponModelId);
    Engine::Template source = Presentation::Assets::AssetManager::Instance()->GetPrefab(modelId);
    std::string name = "Weapon" + std::to_string(owned->weaponState ? owned->weaponState->id : owned->Id());
    if (Weapon* spawned = Utility::General::CreationHelper::Spawn<Weapon>(source, &GetNode(), name)) {
      spawned->InitWeapon(owned);
      weapons.emplace_back(spawned);
    }
  } else {
    Engine::Log::Error("[Inventory] No owned weapon with the equipped id " +
                       std::to_string(manager->EquippedWeaponId()));
  }
  // Every weapon starts hidden because `Equip` only hides the one it replaces. If
  // `equippedAtStart` is out of range, nothing is shown and nothing is equipped.
  for (const Engine::Ref<Weapon>& weapon : weapons) weapon->GetNode().SetActive(false);
  Equip(equippedAtStart);
}

Shooter::WeaponBehaviour* Inventory::Equip(int index) {
  // An index outside the list leaves the current weapon in hand and returns it, which is null if
  // there is none.
  if (weapons.empty() || index < 0 || index > static_cast<int>(weapons.size()) - 1) return equipped.Get();
  if (index == equippedIndex && equipped) return equipped.Get();
  if (equipped) equipped->GetNode().SetActive(false);
  equippedIndex = index;
  equipped = weapons[static_cast<size_t>(index)];
  equipped->GetNode().SetActive(true);
  return equipped.Get();
}

}  // namespace Cordon
