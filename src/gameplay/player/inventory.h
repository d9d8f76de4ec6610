#pragma once
/// The weapons the character carries: in this game exactly one, the weapon equipped in the workshop,
/// spawned from its model template at the character's creation.

#include <vector>

#include "engine/core/object.h"
#include "shooter/core/weapon_behaviour.h"

namespace Cordon {

class Weapon;

class Inventory : public Shooter::InventoryBehaviour {
 public:
  int GetLastIndex() const override;
  int GetNextIndex() const override;
  Shooter::WeaponBehaviour* GetEquipped() const override;
  int GetEquippedIndex() const override { return equippedIndex; }
  /// Spawns the saved weapon under this node and equips `equippedAtStart`.
  void Init(int equippedAtStart) override;
  Shooter::WeaponBehaviour* Equip(int index) override;

  const std::vector<Engine::Ref<Weapon>>& Weapons() const { return weapons; }
  std::string TypeName() const override { return "Inventory"; }

 private:
  std::vector<Engine::Ref<Weapon>> weapons;
  Engine::Ref<Weapon> equipped;
  int equippedIndex = -1;
};

}  // namespace Cordon
