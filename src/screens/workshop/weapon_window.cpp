/*
 * Runs the workshop window largely through the weapon manager's notifications. OnOpen subscribes,
 * builds the tier tabs and raises SelectTier, which returns through the window's own subscription
 * and fills the weapon list. Selecting, buying and equipping a weapon come back the same way and
 * end in RefreshWeapon, which redraws the details. The single level-up button is bound anew to
 * whichever row is selected, and OnClose takes the subscriptions away again.
 */
#include "screens/workshop/weapon_window.h"

#include "engine/animation/tween.h"
#include "engine/core/enum_names.h"
#include "foundation/helpers/transform_extensions.h"
#include "foundation/singletons/creation_helper.h"
#include "libs/localization/localization_manager.h"
#include "presentation/sound/sound_manager.h"
#include "screens/results/reward_display.h"
#include "screens/workshop/weapon_rows.h"
#include "screens/workshop/weapon_stats.h"
#include "state/currencies/currency_manager.h"
#include "state/currencies/currency_text.h"
#include "state/currencies/currency_types.h"
#include "state/save/save_manager.h"

namespace Screens::Workshop {

using State::Core::Save::SaveManager;
using State::Currency::CurrencyManager;
using State::Weapons::WeaponManager;
using Utility::General::CreationHelper;

namespace {

int CurrentStageLevel() {
  const auto& missions = SaveManager::Instance()->state->missionsState;
  // Without a missions state the player counts as being at stage level 1.
  return missions ? missions->currentStageLevel : 1;
}

std::string PriceText(State::Currency::CurrencyType currency, int amount) {
  return Utility::General::FormatHelper::GetCurrencyText(currency) + " " + std::to_string(amount);
}

}  // namespace

// --- tier tabs

void WeaponTierRow::Init(std::shared_ptr<ContentWeapons::ParsedTiers> value, WeaponWindow& window) {
  tier = std::move(value);
  weaponWindow = Engine::Ref<WeaponWindow>(window);
  if (tierNameText) tierNameText->text = tier->weaponTier;
  if (tierImage)
    Presentation::Gameplay::ShowRegisteredSprite(*tierImage,
                                                 "TierBackgroundTab" + std::to_string(tier->tierId));
  bool owned = false;
  for (const auto& saved : WeaponManager::Instance()->state->weapons)
    if (saved && saved->tier == tier->tierId && saved->bought) owned = true;
  // With unlockLvl 5 the tab is locked at stage level 4 and open at 5; one bought weapon of the
  // tier opens it at 4 as well.
  bool isLocked = !owned && CurrentStageLevel() < tier->unlockLvl;
  if (lockedPanel) lockedPanel->SetActive(isLocked);
  if (backgroundGrayable) backgroundGrayable->SetGrayedOut(isLocked);
  if (tierButton) tierButton->SetInteractable(!isLocked);
}

void WeaponTierRow::ActiveStatus(bool active) {
  if (!tierRect) return;
  // The target is a fixed place and not a step from the present one, so repeated calls do not push
  // the tab further: x goes to -34 or back to 0, and y stays.
  glm::vec2 to{active ? kActiveShift : 0.0f, tierRect->anchoredPosition.y};
  Engine::MoveAnchored(*tierRect, to, 0.2f);
}

void WeaponTierRow::SelectTier() {
  // All tabs are sent back first, this one included; in the other order the chosen tab would end
  // up back in line.
  if (weaponWindow) weaponWindow->DeselectTiers();
  ActiveStatus(true);
  WeaponManager::SelectTier->Invoke(tier->tierId);
}

// --- the window

void WeaponWindow::OnOpen() {
  // The subscriptions must stand before SelectTier is raised below, or the opening tier would
  // never reach InitWeapons.
  WeaponManager::SelectWeaponAction->Subscribe(*this,
                                               [this](const WeaponRef& weapon) { RefreshWeapon(weapon); });
  WeaponManager::BuyWeaponEventAction->Subscribe(*this,
                                                 [this](const WeaponRef& weapon) { OnBuyWeapon(weapon); });
  WeaponManager::RefreshStatsAction->Subscribe(
      *this, [this](const WeaponRef& weapon, bool previewOff) { SetStats(weapon, previewOff); });
  WeaponManager::SelectTier->Subscribe(*this, [this](int tierId) { InitWeapons(tierId); });
  WeaponManager::EquipWeaponAction->Subscribe(*this,
                                              [this](const WeaponRef& weapon) { OnEquipWeapon(weapon); });
  CreateTiers();
  const WeaponRef& current = WeaponManager::Instance()->CurrentWeapon();
  // Tier 0 is used when there is no current weapon or it has no tier. CreateTiers works out its
  // tier in the same way, so the tab that stands out matches the listed weapons.
  int tierId = current && current->content->parsedTiers ? current->content->parsedTiers->tierId : 0;
  WeaponManager::SelectTier->Invoke(tierId);
}

// Each action subscribed in OnOpen needs its counterpart here: the handlers capture this window
// and would otherwise still be called after it closes.
void WeaponWindow::OnClose() {
  WeaponManager::SelectWeaponAction->UnsubscribeOwner(*this);
  WeaponManager::BuyWeaponEventAction->UnsubscribeOwner(*this);
  WeaponManager::RefreshStatsAction->UnsubscribeOwner(*this);
  WeaponManager::SelectTier->UnsubscribeOwner(*this);
  WeaponManager::EquipWeaponAction->UnsubscribeOwner(*this);
}

void WeaponWindow::InitWeapons(int tierId) {
  if (weaponDisplay) weaponDisplay->Init(*this, tierId);
}

void WeaponWindow::SetStats(const WeaponRef& weapon, bool previewOff) {
  if (weaponStatsDisplay) weaponStatsDisplay->RefreshStats(weapon, previewOff);
}

void WeaponWindow::RefreshWeapon(const WeaponRef& weapon) {
  // Without a weapon the window keeps showing what it had.
  if (!weapon) return;
  SetStats(weapon, true);
  SetTexts(weapon);
  SetLevelBackground(weapon->weaponState->level);
  SetResources();
  // The sprite is found by a name built from the model id: id 7 gives "WeaponRender7".
  if (weaponRenderImage)
    Presentation::Gameplay::ShowRegisteredSprite(
        *weaponRenderImage, "WeaponRender" + std::to_string(weapon->content->weaponModelId));
  if (equippedPanel)
    equippedPanel->SetActive(weapon->weaponState->id == WeaponManager::Instance()->EquippedWeaponId());
}

void WeaponWindow::SetTexts(const WeaponRef& weapon) {
  if (weaponNameText)
    weaponNameText->text =
        Ulvex::Localization::LocalizationManager::GetText(weapon->content->weaponTranslation);
  if (currentLevelText) currentLevelText->text = std::to_string(weapon->weaponState->level);
}

// The number in the sprite's name is the weapon's level and not its tier: level 3 gives
// "TierBackgroundBig3".
void WeaponWindow::SetLevelBackground(int level) {
  if (levelBackgroundImage)
    Presentation::Gameplay::ShowRegisteredSprite(*levelBackgroundImage,
                                                 "TierBackgroundBig" + std::to_string(level));
}

void WeaponWindow::SetResources() {
  if (!resourceContent) return;
  // The displays are made anew on each call, so they show the amounts held at that moment and do
  // not pile up.
  Utility::Extensions::TransformExtensions::DestroyAllChildren(*resourceContent);
  for (auto resource : {State::Currency::ResourceType::Wood, State::Currency::ResourceType::Metal,
                        State::Currency::ResourceType::Glass, State::Currency::ResourceType::Plastic}) {
    auto currency = State::Currency::EnumHelper::ConvertToCurrencyType(resource);
    auto* display = CreationHelper::Spawn<Presentation::Gameplay::RewardDisplay>(
        resourcePrefab, resourceContent.Get(), Engine::EnumName(resource));
    if (display) display->Init(currency, CurrencyManager::Instance()->Handle(currency).Amount());
  }
}

void WeaponWindow::RefreshSelected(WeaponRow& row, const ContentWeapons::ParsedWeaponLevel& nextLevel,
                                   bool active) {
  if (!upgradeButton) return;
  upgradeButton->SetInteractable(
      CurrencyManager::Instance()->Handle(nextLevel.costCurrency).CanAfford(nextLevel.costAmount));
  upgradeButton->GetNode().SetActive(active);
  // The former action goes before a new one is added; otherwise one press would also level up rows
  // selected earlier. An inactive button is left without an action.
  upgradeButton->onClick.Clear();
  if (!active) return;
  // The action holds a Ref and tests it at the press, because the row may be gone by then.
  Engine::Ref<WeaponRow> target(row);
  upgradeButton->onClick.Subscribe(*this, [this, target] {
    if (target) UpgradeWeapon(*target);
  });
  if (upgradeCostText) upgradeCostText->text = PriceText(nextLevel.costCurrency, nextLevel.costAmount);
}

void WeaponWindow::HideUpgradeButton() {
  if (!upgradeButton) return;
  upgradeButton->onClick.Clear();
  upgradeButton->GetNode().SetActive(false);
}

void WeaponWindow::UpgradeWeapon(WeaponRow& row) {
  // The row goes first, so that the button's state is judged by the level the weapon has after the
  // purchase.
  row.UpgradeWeapon();
  UpgradeButtonStatus(row);
  // The level's price came out of the purse: every row's buy button follows.
  WeaponManager::RefreshWeapon->Invoke();
  if (auto sound = Presentation::Sound::SoundManager::Instance()) sound->PlayOneShot("Click");
}

void WeaponWindow::UpgradeButtonStatus(WeaponRow& row) {
  if (!upgradeButton) return;
  // With maxLevel 5 the button may show at level 4 and is hidden at level 5. Showing it here binds
  // no action; that is done by RefreshSelected, while hiding drops the action.
  bool show = row.upgradeActive && row.weapon->weaponState->level < row.weapon->content->maxLevel;
  if (!show)
    HideUpgradeButton();
  else
    upgradeButton->GetNode().SetActive(true);
}

void WeaponWindow::EquipButtonStatus(bool interactable) {
  if (equipButton) equipButton->SetInteractable(interactable);
}

void WeaponWindow::Equip() {
  // The weapon comes from the selection shared by the weapon list, so the button needs no row of
  // its own; with nothing selected a press does nothing.
  Engine::Ref<WeaponRow> row = WeaponDisplay::currentlySelected;
  if (!row || !row->weapon) return;
  WeaponRef weapon = row->weapon;
  // Equipping comes before the notification, since RefreshWeapon then compares the shown weapon
  // with the equipped id and would otherwise set the mark by the former one.
  WeaponManager::Instance()->EquipWeapon(weapon);
  SaveManager::Instance()->EnqueueSave();
  WeaponManager::EquipWeaponAction->Invoke(weapon);
}

void WeaponWindow::CreateTiers() {
  if (!tierContent) return;
  Utility::Extensions::TransformExtensions::DestroyAllChildren(*tierContent);
  // The references go together with the nodes, so DeselectTiers works only on the tabs built
  // below.
  tierRows.clear();
  const WeaponRef& current = WeaponManager::Instance()->CurrentWeapon();
  int currentTier = current && current->content->parsedTiers ? current->content->parsedTiers->tierId : 0;
  for (const auto& tier : ContentWeapons::Instance().parsedTiers) {
    auto* row =
        CreationHelper::Spawn<WeaponTierRow>(tierPrefab, tierContent.Get(), "Tier" + tier->weaponTier);
    if (!row) continue;
    row->Init(tier, *this);
    // This only moves the tab. The weapons are listed when OnOpen raises SelectTier afterwards.
    row->ActiveStatus(tier->tierId == currentTier);
    tierRows.emplace_back(*row);
  }
}

void WeaponWindow::DeselectTiers() {
  for (auto& row : tierRows)
    if (row) row->ActiveStatus(false);
}

}  // namespace Screens::Workshop
