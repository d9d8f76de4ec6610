/*
 * Builds the weapon list from the content and the saved records, and applies purchases and unlocks
 * to it. The records are shared between the `WeaponBase` objects and the save document, so a
 * change through `weaponState` is what gets saved. Purchases go through `TryBuy` and touch the
 * record only after payment; the record is changed before the events are raised, and a save is
 * queued last. `Init` has to run before the other methods, since it sets `state` and fills
 * `weapons`.
 */
#include "state/weapons/weapon_manager.h"

#include "state/currencies/currency_manager.h"
#include "state/save/save_manager.h"
#include "state/weapons/offers_trigger.h"

namespace State::Weapons {

using Core::Save::SaveManager;
using Core::Save::WeaponState;

void WeaponManager::Init() {
  Core::Save::SaveState& document = *SaveManager::Instance()->state;
  if (!document.weaponState) document.weaponState = std::make_shared<WeaponState>();
  state = document.weaponState;
  weapons.clear();
  for (const auto& content : ContentWeapons::Instance().weapons) {
    if (!content) continue;
    std::shared_ptr<WeaponState::Weapon> record;
    // A content weapon keeps its saved record; one the save does not know gets a new record below.
    // Saved records without content stay in the save but get no `WeaponBase`.
    for (const auto& saved : state->weapons) {
      if (saved && saved->id == content->weaponId) {
        record = saved;
        break;
      }
    }
    if (!record) {
      record = std::make_shared<WeaponState::Weapon>();
      record->level = 0;
      record->id = content->weaponId;
      record->bought = content->availableOnStart;
      record->tier = content->parsedTiers ? content->parsedTiers->tierId : 0;
      // The free upgrades of the first level come with the weapon.
      if (!content->weaponLevels.empty() && content->weaponLevels.front()) {
        for (const auto& upgrade : content->weaponLevels.front()->upgrades)
          if (upgrade && upgrade->costAmount == 0)
            record->boughtUpgrades.push_back(upgrade->parsedSingleStat);
      }
      state->weapons.push_back(record);
    }
    weapons.push_back(std::make_shared<WeaponBase>(record, content));
  }
  // An equipped id that matches no weapon leaves `currentWeapon` null.
  currentWeapon.reset();
  for (const auto& weapon : weapons) {
    if (weapon->weaponState->id == state->equippedWeaponId) {
      currentWeapon = weapon;
      break;
    }
  }
  SaveManager::Instance()->EnqueueSave();
}

void WeaponManager::EquipWeapon(const WeaponRef& weapon) {
  currentWeapon = weapon;
  // A null weapon clears `currentWeapon` but keeps the saved id, so a later `Init` selects that
  // weapon again.
  if (weapon) state->equippedWeaponId = weapon->weaponState->id;
  SaveManager::Instance()->EnqueueSave();
  SelectWeaponAction->Invoke(weapon);
}

bool WeaponManager::TryBuy(State::Currency::CurrencyType currency, int cost) {
  State::Currency::CurrencyHandler& handler = State::Currency::CurrencyManager::Instance()->Handle(currency);
  if (!handler.CanAfford(cost)) return false;
  // The handler takes a signed change: a cost of 50 is passed as -50.
  handler.ChangeAmount(-cost, -1);
  return true;
}

bool WeaponManager::BuyWeapon(const WeaponRef& weapon, const ContentWeapons::ParsedWeaponLevel& level) {
  if (!TryBuy(level.costCurrency, level.costAmount)) return false;
  UnlockWeapon(weapon, level.weaponLevel);
  return true;
}

void WeaponManager::UnlockWeapon(const WeaponRef& weapon, int level) {
  WeaponState::Weapon& record = *weapon->weaponState;
  record.bought = true;
  record.level = level;
  record.tier = weapon->content->parsedTiers ? weapon->content->parsedTiers->tierId : 0;
  record.RemoveUpgrades();
  BuyWeaponEventAction->Invoke(weapon);
  State::Shop::OffersTrigger->Invoke("weapon_up", weapon->content->weaponId);
  SaveManager::Instance()->EnqueueSave();
}

void WeaponManager::UnlockWeapon(int weaponId, int level) {
  for (const auto& weapon : weapons) {
    if (weapon->content->weaponId == weaponId) {
      UnlockWeapon(weapon, level);
      return;
    }
  }
}

bool WeaponManager::BuyUpgrade(const WeaponRef& weapon, const ContentWeapons::ParsedUpgrade& upgrade) {
  if (!TryBuy(upgrade.costCurrency, upgrade.costAmount)) return false;
  weapon->weaponState->AddUpgrade(upgrade.parsedSingleStat);
  BuyWeaponEventAction->Invoke(weapon);
  SaveManager::Instance()->EnqueueSave();
  return true;
}

void WeaponManager::UnlockAllWeapons() {
  // A copy, because each unlock runs event handlers, and one that changed `weapons` would
  // invalidate the iteration.
  std::vector<WeaponRef> all = weapons;
  // Level 0 also applies to weapons that were already at a higher level.
  for (const auto& weapon : all) UnlockWeapon(weapon, 0);
}

void WeaponManager::UnlockAllLevels() {
  std::vector<WeaponRef> all = weapons;
  for (const auto& weapon : all) UnlockWeapon(weapon, weapon->content->maxLevel);
}

}  // namespace State::Weapons
