/*
 * Builds a row for each upgrade of a weapon level and carries a press through choice, preview and
 * purchase. A row keeps a reference back to its list, so that opening one row first closes the
 * others. The choice is shared through the static currentSelectedUpgrade, which is written before
 * the stats notification goes out, so that a subscriber reads the new value.
 */
#include "screens/workshop/weapon_upgrades.h"

#include "engine/core/enum_names.h"
#include "foundation/helpers/transform_extensions.h"
#include "foundation/singletons/creation_helper.h"
#include "screens/results/reward_display.h"
#include "state/currencies/currency_manager.h"

namespace Screens::Workshop {

using State::Weapons::WeaponManager;
using Utility::General::CreationHelper;

// --- the list

void WeaponUpgradesDisplay::InitUpgrades(const WeaponRef& weapon,
                                         const ContentWeapons::ParsedWeaponLevel& level) {
  ClearUpgrades();
  for (const auto& upgrade : level.upgrades) {
    auto* row = CreationHelper::Spawn<WeaponUpgradeRow>(
        weaponUpgradePrefab, content.Get(),
        "Upgrade" + Engine::EnumName(upgrade->parsedSingleStat->weaponStatType));
    if (!row) continue;
    // Init makes the list close its rows while this one is not yet in it; the row closes itself
    // there, so nothing is missed.
    row->Init(weapon, upgrade, *this);
    upgradeRows.emplace_back(*row);
  }
}

void WeaponUpgradesDisplay::ClearUpgrades() {
  if (content) Utility::Extensions::TransformExtensions::DestroyAllChildren(*content);
  upgradeRows.clear();
}

void WeaponUpgradesDisplay::DeselectRows() {
  // The loop runs over a copy, so a change to upgradeRows during a call cannot invalidate it.
  std::vector<Engine::Ref<WeaponUpgradeRow>> rows = upgradeRows;
  for (auto& row : rows)
    if (row) row->DisableBuyPanel();
}

// --- the buy panel

void WeaponUpgradeSelection::Init(const WeaponRef& value,
                                  std::shared_ptr<ContentWeapons::ParsedUpgrade> upgrade) {
  weapon = value;
  upgradeContent = std::move(upgrade);
}

// `active` decides only whether this node shows. Open(false) still rebuilds the price and reads
// again whether it can be paid.
void WeaponUpgradeSelection::Open(bool active) {
  GetNode().SetActive(active);
  if (buyPanel) buyPanel->SetActive(true);
  if (!upgradeContent) return;
  if (upgradeCostContent) {
    Utility::Extensions::TransformExtensions::DestroyAllChildren(*upgradeCostContent);
    if (auto* cost = CreationHelper::Spawn<Presentation::Gameplay::RewardDisplay>(
            upgradeCostPrefab, upgradeCostContent.Get(), "CostElement"))
      cost->Init(upgradeContent->costCurrency, upgradeContent->costAmount);
  }
  if (buyButton)
    buyButton->SetInteractable(State::Currency::CurrencyManager::Instance()
                                   ->Handle(upgradeContent->costCurrency)
                                   .CanAfford(upgradeContent->costAmount));
}

void WeaponUpgradeSelection::Close() {
  GetNode().SetActive(false);
  if (buyPanel) buyPanel->SetActive(false);
}

// --- one upgrade

void WeaponUpgradeRow::Init(const WeaponRef& value, std::shared_ptr<ContentWeapons::ParsedUpgrade> upgrade,
                            WeaponUpgradesDisplay& display) {
  weapon = value;
  parsedUpgrade = std::move(upgrade);
  // Everything up to the panel's Init must precede Refresh, which reads the weapon and the upgrade
  // and has the panel build its price.
  weaponUpgradesDisplay = Engine::Ref<WeaponUpgradesDisplay>(display);
  std::string statName = Engine::EnumName(parsedUpgrade->parsedSingleStat->weaponStatType);
  if (upgradeImage) Presentation::Gameplay::ShowRegisteredSprite(*upgradeImage, statName);
  if (selectionPanel) selectionPanel->Init(weapon, parsedUpgrade);
  Refresh();
  if (tutorialTarget) tutorialTarget->SetId(statName + "Target");
}

void WeaponUpgradeRow::Refresh() {
  DisableBuyPanel();
  RefreshUpgradeState();
  if (weaponUpgradesDisplay) weaponUpgradesDisplay->DeselectRows();
}

void WeaponUpgradeRow::RefreshUpgradeState() {
  bool has = weapon->weaponState->HasUpgrade(*parsedUpgrade->parsedSingleStat);
  if (selectedPanel) selectedPanel->SetActive(has || isClicked);
  if (notBoughtImage) notBoughtImage->SetActive(!has);
  if (boughtImage) boughtImage->SetActive(has);
  // Only an upgrade not yet owned, on a weapon already bought, can be chosen.
  if (selectButton) selectButton->SetInteractable(!has && weapon->weaponState->bought);
}

void WeaponUpgradeRow::SelectStatToBuy() {
  WeaponRef shown = weapon;
  if (isClicked) {
    DisableBuyPanel();
    WeaponManager::RefreshStatsAction->Invoke(shown, true);
    return;
  }
  // This clears isClicked in every listed row, this one included, so the flag can only be set
  // afterwards.
  if (weaponUpgradesDisplay) weaponUpgradesDisplay->DeselectRows();
  isClicked = true;
  if (selectionPanel) selectionPanel->Open(true);
  RefreshUpgradeState();
  bool open = selectionPanel && selectionPanel->GetNode().IsActiveSelf();
  // The upgrade counts as chosen only if its panel really opened; a row without a panel leaves no
  // choice.
  WeaponUpgradesDisplay::currentSelectedUpgrade = open ? parsedUpgrade : nullptr;
  WeaponManager::RefreshStatsAction->Invoke(shown, false);
  WeaponManager::OpenUpgradePanel->Invoke();
}

void WeaponUpgradeRow::TryBuyUpgrade() {
  WeaponRef shown = weapon;
  WeaponManager::Instance()->BuyUpgrade(shown, *parsedUpgrade);
  // Cleared before the notifications, so that the stats refresh finds no upgrade left to preview.
  WeaponUpgradesDisplay::currentSelectedUpgrade = nullptr;
  WeaponManager::RefreshStatsAction->Invoke(shown, false);
  WeaponManager::RefreshWeapon->Invoke();
  WeaponManager::BuyUpgradeAction->Invoke();
  Refresh();
}

void WeaponUpgradeRow::DisableBuyPanel() {
  // The flag goes first, as RefreshUpgradeState would otherwise keep the selected mark of an
  // unowned upgrade lit.
  isClicked = false;
  if (selectionPanel) selectionPanel->Open(false);
  RefreshUpgradeState();
}

}  // namespace Screens::Workshop
