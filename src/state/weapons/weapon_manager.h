#pragma once
/// The player's weapons: one `WeaponBase` per content weapon, built from the saved records, the equipped
/// weapon, buying, level unlocking, upgrades and equipping, and the notifications that the workshop, the
/// tutorial and the player's weapon exchange.

#include <memory>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/event.h"
#include "foundation/singletons/mono_manager.h"
#include "state/content/content_enums.h"
#include "state/weapons/weapon_base.h"

namespace State::Weapons {

class WeaponManager : public State::Core::MonoManager<WeaponManager> {
 public:
  using WeaponRef = std::shared_ptr<WeaponBase>;

  /// A weapon was bought or unlocked at a level, or an upgrade was bought.
  inline static Engine::AppStatic<Engine::Event<const WeaponRef&>> BuyWeaponEventAction;
  /// A weapon was equipped.
  inline static Engine::AppStatic<Engine::Event<const WeaponRef&>> SelectWeaponAction;
  /// Raised by the workshop: the player pressed equip.
  inline static Engine::AppStatic<Engine::Event<const WeaponRef&>> EquipWeaponAction;
  /// Raised by the workshop: redraw the stat rows (with a preview of the next values or not).
  inline static Engine::AppStatic<Engine::Event<const WeaponRef&, bool>> RefreshStatsAction;
  /// Raised by the workshop: redraw the weapon panel.
  inline static Engine::AppStatic<Engine::Event<>> RefreshWeapon;
  /// Raised by the workshop when an upgrade row was selected.
  inline static Engine::AppStatic<Engine::Event<>> OpenUpgradePanel;
  /// Raised by the workshop when an upgrade was bought.
  inline static Engine::AppStatic<Engine::Event<>> BuyUpgradeAction;
  /// Raised by the workshop when a tier tab was chosen.
  inline static Engine::AppStatic<Engine::Event<int>> SelectTier;

  int EquippedWeaponId() const { return state->equippedWeaponId; }
  const WeaponRef& CurrentWeapon() const { return currentWeapon; }
  const std::vector<WeaponRef>& Weapons() const { return weapons; }

  void EquipWeapon(const WeaponRef& weapon);
  void EquipCurrentWeapon() { EquipWeapon(currentWeapon); }
  /// Pays the level row's price, then unlocks the weapon at that level. Nothing changes when the price
  /// cannot be paid; false then.
  bool BuyWeapon(const WeaponRef& weapon, const ContentWeapons::ParsedWeaponLevel& level);
  /// Owns the weapon at `level`, clearing its upgrades (the free ones too).
  void UnlockWeapon(const WeaponRef& weapon, int level);
  /// The first weapon with that content id; an unknown id does nothing.
  void UnlockWeapon(int weaponId, int level);
  /// Pays the upgrade and records it. Nothing changes when it cannot be paid; false then.
  bool BuyUpgrade(const WeaponRef& weapon, const ContentWeapons::ParsedUpgrade& upgrade);

  /// Debug: every weapon at level 0, or at its own top level.
  void UnlockAllWeapons();
  void UnlockAllLevels();

  std::shared_ptr<Core::Save::WeaponState> state;

  void Init() override;
  void Link() override {}

 private:
  static bool TryBuy(State::Currency::CurrencyType currency, int cost);

  std::vector<WeaponRef> weapons;
  WeaponRef currentWeapon;
};

}  // namespace State::Weapons
