/*
 * Fills the shop's cards and turns their taps into trades, purchases and claims. Init stores the
 * shared state object, and Init itself or Refresh draws from it; after a successful claim or slot
 * trade the card runs Init again on the same object to redraw. Trades and purchases go through
 * ShopManager, while the ad reward is credited to the hard currency directly. Cards with a
 * countdown listen to the one-second event only while enabled.
 */
#include "screens/shop/shop_entries.h"

#include <fmt/core.h>

#include "engine/core/enum_names.h"
#include "engine/ui/rect_transform.h"
#include "foundation/helpers/format_helper.h"
#include "foundation/helpers/transform_extensions.h"
#include "foundation/singletons/creation_helper.h"
#include "foundation/time/time_manager.h"
#include "libs/localization/localization_manager.h"
#include "screens/results/reward_display.h"
#include "state/ads/ad_manager.h"
#include "state/currencies/currency_manager.h"
#include "state/currencies/currency_text.h"
#include "state/purchases/iap_manager.h"
#include "state/remote/remote_config.h"
#include "state/save/save_manager.h"

namespace Screens::Shop {

using State::Core::Time::TimeManager;
using State::Shop::ShopManager;
using Ulvex::Localization::LocalizationManager;

namespace {

std::string PriceText(State::Currency::CurrencyType currency, int amount) {
  return Utility::General::FormatHelper::GetCurrencyText(currency) + " " + std::to_string(amount);
}

/// Days, hours, minutes and seconds to the timer's end; empty once it has ended or without a timer.
std::string TimeLeft(const std::shared_ptr<State::Core::Time::Timer>& timer) {
  if (!timer) return {};
  return Utility::General::FormatHelper::TimerToString(timer->GetTimeToEnd(), true, true, true);
}

// A UI node gives the middle of its world rectangle with z set to 0; a node without a
// RectTransform gives its own position, z included.
glm::vec3 WorldCentre(const Engine::Node& node) {
  auto* rect = node.GetComponent<Engine::RectTransform>();
  if (!rect) return node.GetPosition();
  glm::vec2 centre = rect->WorldRect().Centre();
  return {centre.x, centre.y, 0.0f};
}

void RequestSave() {
  if (auto save = State::Core::Save::SaveManager::Instance()) save->EnqueueSave();
}

}  // namespace

// --- trades

void TradeEntry::Init(std::shared_ptr<Content::Shop::ContentShop::ParsedTrade> trade) {
  // The labels below read the trade unchecked, so it must not be null. ActionTrade, by contrast,
  // accepts a card that was never filled.
  content = std::move(trade);
  if (costLabel) costLabel->text = PriceText(content->costCurrency, content->costAmount);
  if (rewardLabel) rewardLabel->text = std::to_string(content->rewardAmount);
  if (rewardImage)
    Presentation::Gameplay::ShowRegisteredSprite(
        *rewardImage, "Currency" + Engine::EnumName(content->rewardCurrency) + "Big");
}

void TradeEntry::ActionTrade() {
  if (content) ShopManager::Instance()->Trade(*content, WorldCentre(GetNode()));
}

// --- real-money packs

void PurchaseEntry::Init(std::shared_ptr<Purchase> value) {
  purchase = std::move(value);
}

void PurchaseEntry::Refresh() {
  if (!purchase) return;
  // A pack that cannot be bought hides its whole node; a later Refresh brings it back once it can
  // be bought.
  GetNode().SetActive(purchase->CanBeBought());
  if (costLabel)
    costLabel->text = External::Purchases::IAPManager::Instance()->GetPriceStringFor(purchase->Id());
}

void PurchaseEntry::ActionBuy() {
  if (!purchase) return;
  // TryPurchase receives only the purchase, so the card's place travels through ShopManager's
  // shared `RewardPosition` and has to be written before the purchase starts. A tap on another
  // card overwrites it.
  SetRewardPosition();
  ShopManager::Instance()->TryPurchase(purchase);
}

void PurchaseEntry::SetRewardPosition() {
  ShopManager::Instance()->RewardPosition = WorldCentre(GetNode());
}

void PurchaseEntryHard::Refresh() {
  PurchaseEntry::Refresh();
  if (!purchase) return;
  if (bestOfferPanel) bestOfferPanel->SetActive(false);
  if (rewardAmountText) rewardAmountText->text = std::to_string(purchase->content->hard);
  if (descriptionText) descriptionText->text = LocalizationManager::GetText(purchase->content->bundleTitle);
}

// --- special offers

void OfferEntry::Init(std::shared_ptr<Offer> value) {
  offer = std::move(value);
  // The base class needs the offer's purchase for price, visibility and buying. A null offer
  // passes a null purchase, and Refresh then stops early.
  PurchaseEntry::Init(offer ? offer->purchase : nullptr);
  Refresh();
}

void OfferEntry::Refresh() {
  PurchaseEntry::Refresh();
  if (!purchase) return;
  // Reward rows are spawned anew at each refresh, so the old ones go first; otherwise they would
  // pile up.
  if (rewardDisplayContent)
    Utility::Extensions::TransformExtensions::DestroyAllChildren(*rewardDisplayContent);
  const auto& product = *purchase->content;
  // A case-sensitive substring test: "weapon_pack" would count as a weapon offer, "Weapon" would
  // not.
  bool weaponOffer = product.category.find("weapon") != std::string::npos;
  if (weaponsPanel) weaponsPanel->SetActive(weaponOffer);
  if (weaponOffer) {
    std::shared_ptr<ContentWeapons::ParsedWeapons> weapon;
    for (const auto& candidate : ContentWeapons::Instance().weapons)
      if (candidate->weaponId == product.weaponId) weapon = candidate;
    if (!weapon) {
      Engine::Log::Error(
          fmt::format("[OfferEntry] Offer {} names no weapon {}", product.id, product.weaponId));
      // The panel was switched on before the lookup, so it is hidden again here; the name, timer
      // and rewards below are still filled in.
      if (weaponsPanel) weaponsPanel->SetActive(false);
    } else {
      // A negative level counts as 0, and an index past the list gives no level: with 5 levels, -1
      // reads entry 0 and 5 reads none. Without a level the stat rows are left as they are.
      size_t levelIndex = static_cast<size_t>(std::max(weapon->weaponLevel, 0));
      const ContentWeapons::ParsedWeaponLevel* level =
          levelIndex < weapon->weaponLevels.size() ? weapon->weaponLevels[levelIndex].get() : nullptr;
      int tierId = weapon->parsedTiers ? weapon->parsedTiers->tierId : 0;
      if (offerTierImage)
        Presentation::Gameplay::ShowRegisteredSprite(*offerTierImage,
                                                     fmt::format("TierBackgroundOffer{}", tierId));
      if (weaponLevelTierImage)
        Presentation::Gameplay::ShowRegisteredSprite(*weaponLevelTierImage,
                                                     fmt::format("TierBackgroundTab{}", tierId));
      if (weaponImage)
        Presentation::Gameplay::ShowRegisteredSprite(*weaponImage,
                                                     fmt::format("WeaponRender{}", weapon->weaponModelId));
      if (weaponNameText) weaponNameText->text = LocalizationManager::GetText(weapon->weaponTranslation);
      if (weaponLevelText) weaponLevelText->text = std::to_string(product.weaponLevel);
      for (auto& stat : weaponStats) {
        if (!stat || !level) continue;
        const ContentWeapons::ParsedSingleStats* value = level->GetSingleStat(stat->weaponStatType);
        // A stat that this level lacks is blanked, so that a value from an earlier refresh does
        // not stay.
        stat->SetDescription(value ? fmt::format("{}", value->statValue) : std::string());
      }
    }
  }
  if (offerNameText) offerNameText->text = LocalizationManager::GetText(product.bundleTitle);
  UpdateTimer();
  const auto& rewards = product.currencyRewards;
  for (size_t i = 0; i < rewards.prizeItems.size() && i < rewards.prizeAmounts.size(); ++i) {
    auto* display = Utility::General::CreationHelper::Spawn<Presentation::Gameplay::RewardDisplay>(
        rewardDisplayPrefab, rewardDisplayContent.Get(), Engine::EnumName(rewards.prizeItems[i]));
    if (display) display->Init(rewards.prizeItems[i], rewards.prizeAmounts[i]);
  }
  if (bestOfferPanel) bestOfferPanel->SetActive(false);
  if (salePanel) salePanel->SetActive(false);
}

void OfferEntry::SetRewardPosition() {
  ShopManager::Instance()->RewardPosition =
      offerTransform ? WorldCentre(*offerTransform) : WorldCentre(GetNode());
}

void OfferEntry::UpdateTimer() {
  if (timerText) timerText->text = offer ? TimeLeft(offer->timer) : std::string();
}

void OfferEntry::OnEnable() {
  // Paired with OnDisable, which removes it by owner; without that, a disabled card would go on
  // updating its text.
  TimeManager::EverySecondEvent->Subscribe(*this, [this] { UpdateTimer(); });
}

void OfferEntry::OnDisable() {
  TimeManager::EverySecondEvent->UnsubscribeOwner(*this);
}

// --- free hard currency for a rewarded ad

std::shared_ptr<Presentation::Shop::FreeHardTimer> PurchaseEntryAd::FreeHardTimer() const {
  return shopFreeHard ? shopFreeHard->freeHardTimer : nullptr;
}

void PurchaseEntryAd::Init(std::shared_ptr<ShopFreeHard> state) {
  shopFreeHard = std::move(state);
  if (rewardAmountText)
    rewardAmountText->text = std::to_string(External::Analytics::RemoteConfig::FreeHardAmount());
  // ClaimAction tests the same three conditions, so the button and the payout agree.
  bool claimable = shopFreeHard && shopFreeHard->state && shopFreeHard->CanClaim();
  if (buyButton) buyButton->SetInteractable(claimable);
  UpdateTimer();
}

void PurchaseEntryAd::UpdateTimer() {
  if (timerText) timerText->text = shopFreeHard ? TimeLeft(shopFreeHard->timer) : std::string();
}

void PurchaseEntryAd::TryWatchAd() {
  auto ads = External::AdManager::Instance();
  if (!ads || !ads->CanShowFreeHardRewardAd()) return;
  // The callback runs after this method has returned, so it holds a Ref and tests it. ClaimAction
  // then checks again that the reward can be claimed, as that may have changed while the ad
  // played.
  Engine::Ref<PurchaseEntryAd> self(*this);
  ads->TryToShowFreeHardRewardAd([self] {
    if (self) self->ClaimAction();
  });
}

void PurchaseEntryAd::ClaimAction() {
  if (!shopFreeHard || !shopFreeHard->state || !shopFreeHard->CanClaim()) return;
  // The claim is counted before RewardAmount and CanShowNextAd are asked, so both are called with
  // the new count in place; keep this order.
  shopFreeHard->state->counter += 1;
  State::Currency::CurrencyManager::Instance()->Hard().ChangeAmount(shopFreeHard->RewardAmount());
  // While another ad may follow, no wait is started. Otherwise the countdown is queued on the
  // slot's timer object, or the slot restarts itself when it has none.
  if (!shopFreeHard->CanShowNextAd()) {
    if (auto timer = FreeHardTimer()) {
      timer->isFree = true;
      timer->QueueTimer(true);
    } else {
      shopFreeHard->ForceRestart();
    }
  }
  // Init takes its argument by value, so passing the member hands over a copy, and the move inside
  // puts the same object back.
  Init(shopFreeHard);
  RequestSave();
}

void PurchaseEntryAd::OnEnable() {
  TimeManager::EverySecondEvent->Subscribe(*this, [this] { UpdateTimer(); });
}

void PurchaseEntryAd::OnDisable() {
  TimeManager::EverySecondEvent->UnsubscribeOwner(*this);
}

// --- resource slots

std::shared_ptr<Presentation::Shop::ResourceTimer> ShopResourcesDisplay::ResourceTimer() const {
  return shopResource ? shopResource->resourceTimer : nullptr;
}

void ShopResourcesDisplay::Init(std::shared_ptr<ShopResource> slot) {
  shopResource = std::move(slot);
  if (!shopResource) return;
  auto currency = shopResource->CurrentResource();
  if (resourceNameText) resourceNameText->text = Engine::EnumName(currency);
  if (resourceAmountText) resourceAmountText->text = std::to_string(shopResource->content->resourceAmount);
  if (buyAmountText)
    buyAmountText->text = shopResource->IsFree()
                              ? LocalizationManager::GetText("shop_free")
                              : PriceText(shopResource->content->currencyType, shopResource->content->cost);
  if (resourceImage)
    Presentation::Gameplay::ShowRegisteredSprite(*resourceImage,
                                                 "Currency" + Engine::EnumName(currency) + "Big");
  // A paid slot stays clickable, a free one only while it can be claimed. Whether the player can
  // pay is not tested here; a refused trade is handled in Trade.
  if (buyButton) buyButton->SetInteractable(!shopResource->IsFree() || shopResource->CanClaim());
  UpdateTimer();
}

void ShopResourcesDisplay::UpdateTimer() {
  if (timerText) timerText->text = shopResource ? TimeLeft(shopResource->timer) : std::string();
}

void ShopResourcesDisplay::ActionButton() {
  if (!shopResource) return;
  if (shopResource->IsFree())
    ClaimFree();
  else
    Trade();
  RequestSave();
}

void ShopResourcesDisplay::ClaimFree() {
  if (!shopResource->CanClaim()) return;
  ShopManager::Instance()->TradeFree(shopResource->CurrentResource(), shopResource->content->resourceAmount);
  if (auto timer = ResourceTimer()) {
    // The flag is set before queuing on both paths: true after a free claim, false after a trade.
    timer->isFree = true;
    timer->QueueTimer(true);
  }
  Init(shopResource);
}

void ShopResourcesDisplay::Trade() {
  const auto& trade = shopResource->content->parsedTrade;
  // A missing or refused trade ends here, so no timer is queued and the card is not redrawn.
  if (!trade || !ShopManager::Instance()->Trade(*trade, WorldCentre(GetNode()))) return;
  if (auto timer = ResourceTimer()) {
    timer->isFree = false;
    timer->QueueTimer(true);
  }
  Init(shopResource);
}

void ShopResourcesDisplay::OnEnable() {
  TimeManager::EverySecondEvent->Subscribe(*this, [this] { UpdateTimer(); });
}

void ShopResourcesDisplay::OnDisable() {
  TimeManager::EverySecondEvent->UnsubscribeOwner(*this);
}

}  // namespace Screens::Shop
