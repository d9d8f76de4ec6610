#pragma once
/// The weapon in the player's hands: one per level, the one equipped in the workshop. Its stats come from
/// the owned weapon's level and upgrades; it fires physical projectiles.

#include <memory>

#include "engine/core/component.h"

namespace State::Weapons {
class WeaponBase;
}

namespace Cordon {

class Weapon : public Engine::Component {
 public:
  /// Rounds in the magazine and the magazine's size; the HUD reads both every frame.
  int GetAmmunitionCurrent() const;
  int GetAmmunitionTotal() const;
  int GetWeaponDamage() const;
  /// Metres.
  int GetWeaponRange() const;
  void LoadContentParameters();

  /// The owned weapon this model stands for.
  std::shared_ptr<State::Weapons::WeaponBase> weapon;

  std::string TypeName() const override { return "Weapon"; }
};

}  // namespace Cordon
