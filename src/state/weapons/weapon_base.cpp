/*
 * Combines the saved record with the content, letting the record win: a bought upgrade hides the
 * level row's stat, and ownership rules out the locked status.
 */
#include "state/weapons/weapon_base.h"

#include "state/save/save_manager.h"

namespace State::Weapons {

float WeaponBase::GetStatValue(ContentWeapons::WeaponStatType type) const {
  for (const auto& upgrade : weaponState->boughtUpgrades)
    if (upgrade && upgrade->weaponStatType == type) return upgrade->statValue;
  // `at` throws when the saved level has no row in the content.
  return content->weaponLevels.at(static_cast<size_t>(weaponState->level))->GetStatValueFloat(type);
}

WeaponStatus WeaponBase::GetWeaponStatus() const {
  const auto& missions = Core::Save::SaveManager::Instance()->state->missionsState;
  // Without a missions record the player counts as being at stage 1.
  int stage = missions ? missions->currentStageLevel : 1;
  if (stage < content->MinimumStageLvl() && !weaponState->bought) return WeaponStatus::Locked;
  // Checked before ownership: four upgrades open the next level.
  if (weaponState->BoughtAllUpgrades() && weaponState->level < content->maxLevel)
    return WeaponStatus::CanUpgradeLevel;
  return weaponState->bought ? WeaponStatus::Bought : WeaponStatus::CanBuy;
}

}  // namespace State::Weapons
