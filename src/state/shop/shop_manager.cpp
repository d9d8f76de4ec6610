/*
 * Joins the shop's content rows with their saved records and runs purchases, offers, resource
 * slots and trades on the pairs. The models share their records with the save document, so
 * changing a model's state changes what the next save writes. A real-money purchase leaves through
 * `TryPurchase` and comes back through the store's success event to `AwardPurchase`, which grants
 * the contents and closes a matching offer. Game events reach `TriggerOffers`, which opens dated
 * windows. Changes are announced through a buffered event, so `Prepare` has to come before `Init`,
 * and `Init` before use.
 */
#include "state/shop/shop_manager.h"

#include <chrono>

#include "foundation/events/buffered_event.h"
#include "foundation/time/time_manager.h"
#include "presentation/widgets/object_receive_animation.h"
#include "presentation/windows/generic_popup_window.h"
#include "presentation/windows/window_manager.h"
#include "state/currencies/currency_manager.h"
#include "state/purchases/iap_manager.h"
#include "state/remote/remote_config.h"
#include "state/save/save_dates.h"
#include "state/save/save_manager.h"
#include "state/weapons/weapon_manager.h"

namespace State::Shop {

using Content::Shop::ContentPurchase;
using Content::Shop::ContentShopResources;
using Core::Save::SaveManager;
using Core::Save::ShopState;
using Core::Time::TimeManager;
using Currency::CurrencyManager;
using Currency::CurrencyType;
using External::Analytics::RemoteConfig;
using External::Purchases::IAPManager;

namespace {

// Packs of these categories get an `Offer` beside their `Purchase`; the others are plain packs
// with no time window.
bool IsOfferCategory(const std::string& category) {
  return category == "weapon" || category == "resource" || category == "weapon_up";
}

/// The offer categories whose pack carries a weapon.
bool IsWeaponCategory(const std::string& category) {
  return category == "weapon" || category == "weapon_up";
}

void RequestSave() {
  SaveManager::Instance()->EnqueueSave();
}

}  // namespace

void ShopManager::Prepare() {
  MonoManager<ShopManager>::Prepare();
  IAPManager::Instance()->Prepare();
  bufferedEvent = Engine::Ref<Utility::General::BufferedEvent>(&Utility::General::BufferedEvent::Create(
      GetNode(), "EventShopChanged", [] { EventShopChanged->Invoke(); }));
}

// Before `Prepare` has made the buffered event there is nothing to schedule on, and the request is
// dropped.
void ShopManager::ScheduleShopChanged() {
  if (bufferedEvent) bufferedEvent->ScheduleCall();
}

void ShopManager::SlotChanged() {
  ScheduleShopChanged();
  RequestSave();
}

// The order matters: `InitOffers` walks the `purchases` list that `InitPurchases` fills. The
// closing save keeps the records created for content rows that had none.
void ShopManager::Init() {
  auto& document = *SaveManager::Instance()->state;
  if (!document.shopState) document.shopState = std::make_shared<ShopState>();
  state = document.shopState;
  InitPurchases();
  InitOffers();
  InitResources();
  InitFreeHard();
  RequestSave();
}

// The store answers later through an event, so the award hangs on this subscription and not on a
// return value of `TryPurchase`.
void ShopManager::Link() {
  IAPManager::PurchaseSuccessEvent->Subscribe(
      *this, [this](const Services::StoreProduct& product) { OnPurchaseSuccess(product); });
  OffersTrigger->Subscribe(
      *this, [this](const std::string& category, int value) { TriggerOffers(category, value); });
}

// Pairs each content row with the first saved record of the same id, or with a new one. Saved
// records without a row stay in the document, so their counts are still there if the pack returns.
void ShopManager::InitPurchases() {
  purchases.clear();
  for (const auto& row : ContentPurchase::Instance().dataPurchase) {
    if (!row) continue;
    std::shared_ptr<ShopState::Purchase> record;
    for (const auto& saved : state->purchases) {
      if (saved && saved->id == row->id) {
        record = saved;
        break;
      }
    }
    if (!record) {
      record = std::make_shared<ShopState::Purchase>();
      record->id = row->id;
      // The same pointer goes into the document and into the model below, so a later `bought += 1`
      // needs no copying back.
      state->purchases.push_back(record);
    }
    purchases.push_back(std::make_shared<Purchase>(row, record));
  }
}

void ShopManager::InitOffers() {
  offers.clear();
  for (const auto& purchase : purchases) {
    if (!IsOfferCategory(purchase->content->category)) continue;
    std::shared_ptr<ShopState::Offer> record;
    for (const auto& saved : state->offers) {
      if (saved && saved->id == purchase->Id()) {
        record = saved;
        break;
      }
    }
    if (!record) {
      record = std::make_shared<ShopState::Offer>();
      record->id = purchase->Id();
      state->offers.push_back(record);
    }
    auto offer = std::make_shared<Offer>(purchase, record);
    // A window still open from an earlier run gets its timer back here; a closed offer gets one
    // when `TriggerOffer` opens it.
    if (offer->IsActive()) offer->CreateTimer();
    offers.push_back(offer);
  }
}

void ShopManager::InitResources() {
  resources.clear();
  // The callbacks capture this reference and test it before use, where a bare `this` could not be
  // tested.
  Engine::Ref<ShopManager> self(this);
  for (const auto& row : ContentShopResources::Instance().dataResources) {
    if (!row) continue;
    // Rows carry numeric ids and saved records carry text: row 7 looks for "7".
    std::string id = std::to_string(row->id);
    std::shared_ptr<ShopState::Resource> record;
    for (const auto& saved : state->resources) {
      if (saved && saved->id == id) {
        record = saved;
        break;
      }
    }
    if (!record) {
      record = std::make_shared<ShopState::Resource>();
      record->id = id;
      state->resources.push_back(record);
    }
    auto slot = std::make_shared<ShopResource>();
    auto cycle = std::make_shared<Presentation::Shop::ResourceTimer>();
    slot->content = row;
    slot->state = record;
    slot->resourceTimer = cycle;
    slot->onChanged = [self] {
      if (self) self->SlotChanged();
    };
    cycle->shopResource = slot;
    cycle->onCycleEnd = slot->onChanged;
    // The slot's current reward is chosen per player and kept in the save, so it is put back into
    // the content row's trade at each start.
    if (row->parsedTrade) row->parsedTrade->rewardCurrency = record->currentResource;
    // Comes after the links and the callback are set, so the cycle starts with its slot and its
    // listener in place.
    cycle->Init(false, slot->IsFree());
    resources.push_back(slot);
  }
}

// With rewarded ads off, `shopFreeHard` stays the blank model made with the manager:
// `GetShopFreeHard` still returns an object, but no saved state or timer is attached here.
void ShopManager::InitFreeHard() {
  if (!RemoteConfig::AdsRewardedEnabled()) return;
  if (!state->freeHard) state->freeHard = std::make_shared<ShopState::FreeHard>();
  auto model = std::make_shared<ShopFreeHard>();
  auto cycle = std::make_shared<Presentation::Shop::FreeHardTimer>();
  model->state = state->freeHard;
  model->freeHardTimer = cycle;
  cycle->shopFreeHard = model;
  Engine::Ref<ShopManager> self(this);
  cycle->onCycleEnd = [self] {
    if (self) self->SlotChanged();
  };
  shopFreeHard = model;
  cycle->Init(false, true);
}

std::vector<std::shared_ptr<ShopManager::Purchase>> ShopManager::GetPurchasesByCategory(
    const std::string& category) const {
  std::vector<std::shared_ptr<Purchase>> found;
  for (const auto& purchase : purchases)
    if (purchase->content->category == category) found.push_back(purchase);
  return found;
}

// Tests each offer at the moment of the call, so an expired one drops out of the result while
// staying in `offers`, ready to be triggered again.
std::vector<std::shared_ptr<Offer>> ShopManager::GetActiveOffers() const {
  std::vector<std::shared_ptr<Offer>> active;
  for (const auto& offer : offers)
    if (offer->IsActive()) active.push_back(offer);
  return active;
}

// A refused trade changes no amounts. With a cost of 50 hard for 200 wood, an accepted one changes
// hard by -50 and wood by +200.
bool ShopManager::Trade(const Content::Shop::ContentShop::ParsedTrade& trade, glm::vec3 /*position*/) {
  auto currencies = CurrencyManager::Instance();
  Currency::CurrencyHandler& cost = currencies->Handle(trade.costCurrency);
  if (!cost.CanAfford(trade.costAmount)) {
    auto popup = std::make_shared<Presentation::Windows::GenericPopupWindow::Data>();
    popup->titleId = "shop_packs_popup";
    popup->descriptionId = "shop_hard_alert";
    popup->actionList.push_back({nullptr, "button_okay", Presentation::Windows::ButtonStyleType::SingleRed});
    Presentation::Windows::WindowManager::Instance()->Open(Presentation::Windows::WindowType::GenericPopup,
                                                           popup);
    return false;
  }
  cost.ChangeAmount(-trade.costAmount);
  currencies->Handle(trade.rewardCurrency).ChangeAmount(trade.rewardAmount);
  // What was paid and gained is kept even when nothing else asks for a save.
  RequestSave();
  return true;
}

// Only credits the amount: no cost check, popup or save request happens here.
void ShopManager::TradeFree(CurrencyType currency, int amount) {
  CurrencyManager::Instance()->Handle(currency).ChangeAmount(amount);
}

// The limit is tested before the store is asked, so the player is not charged for a pack that has
// run out.
void ShopManager::TryPurchase(const std::shared_ptr<Purchase>& purchase) {
  if (!purchase) return;
  if (!purchase->CanBeBought()) {
    Debug().LogError("Purchase limit reached");
    return;
  }
  IAPManager::Instance()->Purchase(purchase->Id());
}

// The store's listing id must equal the pack's id. A product without a pack is logged and grants
// nothing.
void ShopManager::OnPurchaseSuccess(const Services::StoreProduct& product) {
  for (const auto& purchase : purchases) {
    if (purchase->Id() == product.listing.id) {
      AwardPurchase(purchase);
      return;
    }
  }
  Debug().LogError("No pack for the purchased product " + product.listing.id);
}

// Grants straight from the content row without testing the purchase limit, which `TryPurchase` has
// done earlier. Currencies with an amount of zero are skipped, so neither a change nor an
// animation is started for them.
void ShopManager::AwardPurchase(const std::shared_ptr<Purchase>& purchase) {
  if (!purchase) return;
  const auto& row = *purchase->content;
  auto currencies = CurrencyManager::Instance();
  purchase->state->bought += 1;
  // Soft and hard coins fly from the bought entry (`RewardPosition`) to their counters.
  auto fly = Presentation::Widgets::ObjectReceiveAnimation::Instance.Get();
  if (row.soft > 0) {
    currencies->Soft().ChangeAmount(row.soft);
    if (fly) fly->PlayOverlayCamera(RewardPosition, Presentation::Widgets::AnimTarget::SOFT);
  }
  if (row.hard > 0) {
    currencies->Hard().ChangeAmount(row.hard);
    if (fly) fly->PlayOverlayCamera(RewardPosition, Presentation::Widgets::AnimTarget::HARD);
  }
  if (row.wood > 0) currencies->Wood().ChangeAmount(row.wood);
  if (row.metal > 0) currencies->Metal().ChangeAmount(row.metal);
  if (row.glass > 0) currencies->Glass().ChangeAmount(row.glass);
  if (row.plastic > 0) currencies->Plastic().ChangeAmount(row.plastic);
  if (auto offer = FindOffer(purchase->Id())) {
    if (IsWeaponCategory(row.category)) {
      auto weapons = Weapons::WeaponManager::Instance();
      // Stays false when the weapon is not found, not bought or below the pack's level. For a pack
      // of level 3, a weapon owned at level 5 is left alone, while one at level 2 is unlocked at
      // 3.
      bool ownedAtLeast = false;
      for (const auto& weapon : weapons->Weapons()) {
        if (weapon->content->weaponId == row.weaponId) {
          ownedAtLeast = weapon->weaponState->bought && weapon->weaponState->level >= row.weaponLevel;
          break;
        }
      }
      // A pack never takes a level or the bought upgrades away from a weapon owned at that level or above.
      if (!ownedAtLeast) weapons->UnlockWeapon(row.weaponId, row.weaponLevel);
    }
    // A bought offer closes at once instead of running to the end of its window.
    ResetSingleOffer(offer);
  }
  ScheduleShopChanged();
  RequestSave();
}

// "resource" stops at the first offer with a matching trigger, while "weapon" goes on, so one
// stage level can open several offers. A category outside the three does nothing.
void ShopManager::TriggerOffers(const std::string& category, int value) {
  if (category == "resource") {
    for (const auto& offer : offers) {
      if (offer->purchase->content->trigger == value) {
        TriggerOffer(offer);
        return;
      }
    }
  } else if (category == "weapon") {
    for (const auto& offer : offers)
      if (offer->purchase->content->trigger == value) TriggerOffer(offer);
  } else if (category == "weapon_up") {
    for (const auto& offer : offers)
      if (offer->purchase->content->category == "weapon_up" && offer->purchase->content->trigger == value)
        TriggerOffer(offer);
  }
}

// Triggering an open offer restarts its window. With a duration of 4, a trigger at 10:00 lasts
// until 14:00, and another at 12:00 moves the end to 16:00. The dates are written before the timer
// is created, so it finds the new window.
void ShopManager::TriggerOffer(const std::shared_ptr<Offer>& offer) {
  if (!offer) return;
  offer->state->From = TimeManager::Now();
  offer->state->Until = offer->state->From + std::chrono::hours(offer->purchase->content->duration);
  offer->CreateTimer();
  ScheduleShopChanged();
  RequestSave();
}

// Null is an ordinary answer: `AwardPurchase` uses it to tell plain packs from offers.
std::shared_ptr<Offer> ShopManager::FindOffer(const std::string& id) const {
  for (const auto& offer : offers)
    if (offer->Id() == id) return offer;
  return nullptr;
}

// Both dates go to the epoch, which leaves a window of no length, and this happens before the end
// event so that its listeners see the offer closed. The save request is left to the callers.
void ShopManager::ResetSingleOffer(const std::shared_ptr<Offer>& offer) {
  if (!offer) return;
  offer->state->From = Core::Save::SaveDates::Epoch();
  offer->state->Until = Core::Save::SaveDates::Epoch();
  if (offer->timer) offer->timer->InvokeEndEvent();
}

void ShopManager::DebugUnlockAllSpecialOffers() {
  for (const auto& offer : offers) TriggerOffer(offer);
  // Raised directly, in addition to the buffered call from `TriggerOffer`, so screens refresh
  // without waiting for the next frame.
  EventShopChanged->Invoke();
  RequestSave();
}

void ShopManager::DebugResetAllSpecialOffers() {
  for (const auto& offer : offers) ResetSingleOffer(offer);
  EventShopChanged->Invoke();
  RequestSave();
}

// The counts live in the shared saved records, so the next save writes the zeros.
void ShopManager::DebugResetAllPurchases() {
  for (const auto& purchase : purchases) purchase->state->bought = 0;
  EventShopChanged->Invoke();
}

Presentation::Widgets::AnimTarget ShopManager::GetAnimTarget(State::Currency::CurrencyType currency) {
  using Presentation::Widgets::AnimTarget;
  using State::Currency::CurrencyType;
  switch (currency) {
    case CurrencyType::Soft:
      return AnimTarget::SOFT;
    case CurrencyType::Hard:
      return AnimTarget::HARD;
    case CurrencyType::Fuel:
      return AnimTarget::FUEL;
    case CurrencyType::Wood:
      return AnimTarget::WOOD;
    case CurrencyType::Plastic:
      return AnimTarget::PLASTIC;
    case CurrencyType::Glass:
      return AnimTarget::GLASS;
    case CurrencyType::Metal:
      return AnimTarget::METAL;
  }
  // Reached by a value outside the seven currencies, which has no counter to fly to.
  return AnimTarget::NONE;
}

}  // namespace State::Shop
