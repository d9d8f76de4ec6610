/*
 * Builds the workshop's weapon list for one tier and keeps its rows, the window's buttons and the
 * stats and upgrades panels in line with the weapons' state. WeaponDisplay spawns the rows and
 * selects one; the selected row stores itself in the shared currentlySelected. Rows share the
 * window's panels and upgrade button, so the row that refreshed last decides what those show.
 * While enabled, the list answers RefreshWeapon with a full refresh of the selected row, and each
 * row with a redraw of its own texts, pictures and price. A row needs its Init before any refresh,
 * since the refreshes read its weapon.
 */
#include "screens/workshop/weapon_rows.h"

#include <fmt/core.h>

#include "foundation/helpers/transform_extensions.h"
#include "foundation/singletons/creation_helper.h"
#include "libs/localization/localization_manager.h"
#include "screens/results/reward_display.h"
#include "screens/workshop/weapon_stats.h"
#include "screens/workshop/weapon_upgrades.h"
#include "state/currencies/currency_manager.h"
#include "state/currencies/currency_text.h"
#include "state/save/save_manager.h"
#include "state/weapons/offers_trigger.h"

namespace Screens::Workshop {

using State::Currency::CurrencyManager;
using State::Weapons::WeaponManager;
using State::Weapons::WeaponStatus;
using Utility::General::CreationHelper;

namespace {

// Without saved mission state the stage counts as 1, so a weapon with minimum stage 1 can be
// selected and one with minimum stage 2 cannot unless it is bought.
int CurrentStageLevel() {
  const auto& missions = State::Core::Save::SaveManager::Instance()->state->missionsState;
  return missions ? missions->currentStageLevel : 1;
}

void Show(const Engine::Ref<Engine::Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

void Gray(const Engine::Ref<Utility::General::GrayableGraphic>& graphic, bool grayed) {
  if (graphic) graphic->SetGrayedOut(grayed);
}

}  // namespace

// --- the list

void WeaponDisplay::Init(WeaponWindow& window, int tierId) {
  if (!contentTab) return;
  Utility::Extensions::TransformExtensions::DestroyAllChildren(*contentTab);
  weaponRows.clear();
  // Gathered before spawning so the loop knows which weapon is last: three weapons get two
  // separators. Weapons without parsed tiers are left out.
  std::vector<WeaponRef> ofTier;
  for (const auto& weapon : WeaponManager::Instance()->Weapons())
    if (weapon->content->parsedTiers && weapon->content->parsedTiers->tierId == tierId)
      ofTier.push_back(weapon);
  for (size_t i = 0; i < ofTier.size(); ++i) {
    auto* row = CreationHelper::Spawn<WeaponRow>(tabPrefab, contentTab.Get(),
                                                 fmt::format("Weapon{}", ofTier[i]->weaponState->id));
    if (i + 1 < ofTier.size())
      CreationHelper::Spawn<Engine::Node>(separatorPrefab, contentTab.Get(), "Separator");
    if (!row) continue;
    row->Init(ofTier[i], window, static_cast<int>(i));
    weaponRows.emplace_back(*row);
  }
  // The return also guards front() below, which must not be called on an empty vector. The earlier
  // selection stays as it was.
  if (weaponRows.empty()) {
    Engine::Log::Error(fmt::format("[WeaponDisplay] Tier {} has no weapons", tierId));
    return;
  }
  Engine::Ref<WeaponRow> chosen = weaponRows.front();
  int equipped = WeaponManager::Instance()->EquippedWeaponId();
  for (auto& row : weaponRows)
    if (row && row->weapon->weaponState->id == equipped) chosen = row;
  // Each row's Init has already filled the shared panels with its own weapon, so the chosen row
  // must fill them again after the loop.
  chosen->SelectWeapon();
  chosen->Refresh();
}

// The selection is shared and can outlast the row it names, hence the test before use.
void WeaponDisplay::RefreshCurrent() {
  Engine::Ref<WeaponRow> row = currentlySelected;
  if (row) row->RefreshCurrent();
}

void WeaponDisplay::Deselect() {
  for (auto& row : weaponRows)
    if (row) row->DeselectButton();
}

void WeaponDisplay::OnEnable() {
  WeaponManager::RefreshWeapon->Subscribe(*this, [this] { RefreshCurrent(); });
}

void WeaponDisplay::OnDisable() {
  WeaponManager::RefreshWeapon->UnsubscribeOwner(*this);
}

// --- one row

WeaponStatsDisplay* WeaponRow::GetWeaponStatsDisplay() const {
  return weaponWindow ? weaponWindow->weaponStatsDisplay.Get() : nullptr;
}

WeaponUpgradesDisplay* WeaponRow::GetWeaponUpgradesDisplay() const {
  return weaponWindow ? weaponWindow->weaponUpgradesDisplay.Get() : nullptr;
}

// The weapon's level is used directly as an index: with four entries, level 3 gives the last one
// and level 4 gives null. The entry still belongs to the weapon's content.
const ContentWeapons::ParsedWeaponLevel* WeaponRow::ParsedLevel() const {
  const auto& levels = weapon->content->weaponLevels;
  size_t level = static_cast<size_t>(weapon->weaponState->level);
  return level < levels.size() ? levels[level].get() : nullptr;
}

const ContentWeapons::ParsedWeaponLevel* WeaponRow::UpgradeParsedLevel() const {
  const auto& levels = weapon->content->weaponLevels;
  size_t next = static_cast<size_t>(weapon->weaponState->level) + 1;
  return next < levels.size() ? levels[next].get() : nullptr;
}

void WeaponRow::Init(const WeaponRef& value, WeaponWindow& window, int index) {
  weapon = value;
  weaponWindow = Engine::Ref<WeaponWindow>(window);
  // The tutorial's id counts positions in the list, so the first row is Weapon0 whichever weapon
  // it shows. The node's name uses the weapon's own id instead.
  if (tutorialTarget) tutorialTarget->SetId(fmt::format("Weapon{}", index));
  Refresh();
}

void WeaponRow::Refresh() {
  // Read first, because RefreshButtonState works from this stored status and does not ask the
  // weapon again.
  weaponStatus = weapon->GetWeaponStatus();
  // A bought weapon stays selectable below its minimum stage: with minimum 5 at stage 3, the
  // button works only if the weapon is bought.
  if (selectButton)
    selectButton->SetInteractable(CurrentStageLevel() >= weapon->content->MinimumStageLvl() ||
                                  weapon->weaponState->bought);
  RefreshButtonState();
  RefreshDisplays();
  if (auto* upgrades = GetWeaponUpgradesDisplay(); upgrades && ParsedLevel())
    upgrades->InitUpgrades(weapon, *ParsedLevel());
  if (auto* stats = GetWeaponStatsDisplay()) stats->RefreshStats(weapon, true);
  EquippedRefresh(weapon);
}

// Refresh drops the highlight through RefreshButtonState, so it is set again afterwards.
void WeaponRow::RefreshCurrent() {
  Refresh();
  SetButtonSelected();
  if (weaponWindow) weaponWindow->EquipButtonStatus(weapon->weaponState->bought);
}

// Works from the status stored by the last Refresh and leaves the stats and upgrades panels alone.
void WeaponRow::RefreshState() {
  RefreshButtonState();
  RefreshDisplays();
}

void WeaponRow::RefreshButtonState() {
  Show(background, false);
  bool isLocked = weaponStatus == WeaponStatus::Locked;
  Show(backgroundBlend, isLocked);
  Show(locked, isLocked);
  if (buyButton) buyButton->GetNode().SetActive(weaponStatus == WeaponStatus::CanBuy);
  Show(upgradePanel, weaponStatus == WeaponStatus::CanUpgradeLevel);
  Gray(grayableBackground, isLocked);
  // The picture is gray in both states before ownership, while the row's background and level are
  // gray only when locked.
  Gray(grayableWeapon, isLocked || weaponStatus == WeaponStatus::CanBuy);
  Gray(grayableLevel, isLocked);
  upgradeActive = weaponStatus == WeaponStatus::CanUpgradeLevel;
  RefreshSelected(upgradeActive);
}

void WeaponRow::RefreshDisplays() {
  const ContentWeapons::ParsedWeaponLevel* level = ParsedLevel();
  if (levelText) levelText->text = std::to_string(weapon->weaponState->level);
  if (unlockLvlText)
    unlockLvlText->text = Ulvex::Localization::LocalizationManager::GetText(
        "guns_locked", {std::to_string(weapon->content->MinimumStageLvl())});
  if (levelImage)
    Presentation::Gameplay::ShowRegisteredSprite(
        *levelImage, fmt::format("TierBackgroundSmall{}", weapon->weaponState->level));
  if (weaponImage)
    Presentation::Gameplay::ShowRegisteredSprite(
        *weaponImage, fmt::format("WeaponRender{}", weapon->content->weaponModelId));
  // What follows needs a price. The level number, unlock text and pictures above are filled even
  // when the level has no entry.
  if (!level) return;
  // BuyWeapon hands this same level entry to the manager, so the price shown and the price used
  // come from one place.
  if (costText)
    costText->text = Utility::General::FormatHelper::GetCurrencyText(level->costCurrency) + " " +
                     std::to_string(level->costAmount);
  if (buyButton)
    buyButton->SetInteractable(
        CurrencyManager::Instance()->Handle(level->costCurrency).CanAfford(level->costAmount));
}

void WeaponRow::RefreshSelected(bool active) {
  if (!weaponWindow) return;
  const ContentWeapons::ParsedWeaponLevel* next = UpgradeParsedLevel();
  // Two limits apply: the next level needs an entry, and maxLevel must allow it. At level 3 with
  // maxLevel 3 the test is 3 >= 4, so the button is hidden even if a fourth level is listed.
  if (next && weapon->content->maxLevel >= weapon->weaponState->level + 1) {
    weaponWindow->RefreshSelected(*this, *next, active);
    return;
  }
  // At the top level there is nothing to level up: no button, and no earlier weapon's action left on it.
  weaponWindow->HideUpgradeButton();
}

void WeaponRow::SelectWeapon() {
  RefreshButtonState();
  RefreshDisplays();
  SetButtonSelected();
  if (auto* upgrades = GetWeaponUpgradesDisplay(); upgrades && ParsedLevel())
    upgrades->InitUpgrades(weapon, *ParsedLevel());
  if (auto* stats = GetWeaponStatsDisplay()) stats->RefreshStats(weapon, true);
  WeaponDisplay::currentlySelected = Engine::Ref<WeaponRow>(*this);
  // Cleared before the actions below are raised, so their listeners do not find an upgrade that
  // was picked for the weapon shown before.
  WeaponUpgradesDisplay::currentSelectedUpgrade = nullptr;
  if (weaponWindow) weaponWindow->EquipButtonStatus(weapon->weaponState->bought);
  WeaponRef shown = weapon;
  WeaponManager::SelectWeaponAction->Invoke(shown);
  WeaponManager::RefreshStatsAction->Invoke(shown, false);
}

void WeaponRow::BuyWeapon() {
  const ContentWeapons::ParsedWeaponLevel* level = ParsedLevel();
  if (!level) return;
  WeaponRef bought = weapon;
  WeaponManager::Instance()->BuyWeapon(bought, *level);
  Refresh();
  SetButtonSelected();
  if (weaponWindow) weaponWindow->EquipButtonStatus(weapon->weaponState->bought);
  // Lets the other rows check again whether their price can be paid, now that the purchase has
  // been made.
  WeaponManager::RefreshWeapon->Invoke();
  State::Shop::OffersTrigger->Invoke("weapon_up", bought->content->weaponId);
  // The list answers RefreshWeapon by refreshing the row in currentlySelected, which may still be
  // an earlier one and would take back the highlight and panels. Selecting last makes this row the
  // current one.
  SelectWeapon();
}

void WeaponRow::UpgradeWeapon() {
  // Levelling up uses the same manager call as a first purchase, but with the next level's entry.
  // Without such an entry nothing happens.
  const ContentWeapons::ParsedWeaponLevel* next = UpgradeParsedLevel();
  if (!next) return;
  WeaponManager::Instance()->BuyWeapon(weapon, *next);
  Refresh();
  SetButtonSelected();
  if (weaponWindow) weaponWindow->EquipButtonStatus(weapon->weaponState->bought);
}

void WeaponRow::EquipWeapon() {
  WeaponManager::Instance()->EquipWeapon(weapon);
}

void WeaponRow::EquippedRefresh(const WeaponRef& /*shown*/) {
  // Compares with the manager's equipped id and not with the weapon passed in. Every row hears the
  // same event, so the row that lost the weapon hides its mark and the new one shows it.
  Show(equippedPanel, weapon->weaponState->id == WeaponManager::Instance()->EquippedWeaponId());
}

void WeaponRow::SetButtonSelected() {
  // All rows are cleared first, so at most one in the list stays highlighted.
  if (weaponWindow && weaponWindow->weaponDisplay) weaponWindow->weaponDisplay->Deselect();
  Show(background, true);
}

void WeaponRow::DeselectButton() {
  Show(background, false);
}

void WeaponRow::OnEnable() {
  WeaponManager::SelectWeaponAction->Subscribe(*this,
                                               [this](const WeaponRef& shown) { EquippedRefresh(shown); });
  WeaponManager::EquipWeaponAction->Subscribe(*this,
                                              [this](const WeaponRef& shown) { EquippedRefresh(shown); });
  WeaponManager::RefreshWeapon->Subscribe(*this, [this] {
    // The subscription starts when the row is enabled, which can be before Init has given it a
    // weapon.
    if (weapon) RefreshDisplays();
  });
}

void WeaponRow::OnDisable() {
  WeaponManager::SelectWeaponAction->UnsubscribeOwner(*this);
  WeaponManager::EquipWeaponAction->UnsubscribeOwner(*this);
  WeaponManager::RefreshWeapon->UnsubscribeOwner(*this);
}

}  // namespace Screens::Workshop
