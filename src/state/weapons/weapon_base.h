#pragma once
/// One owned-or-not weapon: its saved record with its content, its effective stats and its workshop status.

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/core/enum_names.h"
#include "state/content/content_weapons.h"
#include "state/save/save_state.h"

namespace State::Weapons {

enum class WeaponStatus : int32_t { Bought = 0, CanBuy = 1, CanUpgradeLevel = 2, Locked = 3 };

class WeaponBase {
 public:
  WeaponBase(std::shared_ptr<Core::Save::WeaponState::Weapon> record,
             std::shared_ptr<ContentWeapons::ParsedWeapons> weaponContent)
      : weaponState(std::move(record)), content(std::move(weaponContent)) {}

  /// A bought upgrade of the stat gives its value; otherwise the current level row's.
  float GetStatValue(ContentWeapons::WeaponStatType type) const;
  /// Locked (needs a higher stage and not bought), CanUpgradeLevel (four upgrades and below the top
  /// level), Bought, or CanBuy, tested in that order.
  WeaponStatus GetWeaponStatus() const;
  /// The content's weapon id.
  int Id() const { return content->weaponId; }

  std::shared_ptr<Core::Save::WeaponState::Weapon> weaponState;
  std::shared_ptr<ContentWeapons::ParsedWeapons> content;
};

}  // namespace State::Weapons

template <>
struct Engine::EnumNames<State::Weapons::WeaponStatus> {
  using E = State::Weapons::WeaponStatus;
  static constexpr std::pair<E, const char*> entries[] = {{E::Bought, "Bought"},
                                                          {E::CanBuy, "CanBuy"},
                                                          {E::CanUpgradeLevel, "CanUpgradeLevel"},
                                                          {E::Locked, "Locked"}};
};
