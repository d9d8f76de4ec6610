/*
 * Links the game's purchase rows to a store service and turns the store's reports into events.
 * Init registers the products and starts the store, whose answers come back through the Listener.
 * Purchase sets isWorking, and the approval or failure report clears it, so one purchase runs at a
 * time. An approved payment goes through Deliver, either at once or, if it came before Link, from
 * the waiting list.
 */
#include "state/purchases/iap_manager.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/core/enum_names.h"
#include "services/store/local_store.h"
#include "state/content/content_shop.h"
#include "state/save/save_manager.h"

namespace External::Purchases {

using Content::Shop::ContentPurchase;
using Services::Delivery;
using Services::PaymentFailure;
using Services::StoreProduct;
using Services::StoreStartFailure;

/// The store keeps its listener weakly; this one forwards to the manager while it lives.
class IAPManager::Listener : public Services::IStoreListener {
 public:
  explicit Listener(Engine::Ref<IAPManager> owner) : owner(owner) {}
  void OnStoreReady(std::shared_ptr<Services::IStoreCheckout> checkout) override {
    if (owner) owner->OnInitialized(std::move(checkout));
  }
  void OnStoreFailed(StoreStartFailure reason, const std::string& message) override {
    if (owner) owner->OnInitializeFailed(reason, message);
  }
  Delivery OnPaymentApproved(const StoreProduct& product) override {
    // A manager that is gone cannot award: the store keeps the payment for the next start.
    return owner ? owner->ProcessPurchase(product) : Delivery::Deferred;
  }
  void OnPaymentFailed(const StoreProduct& product, PaymentFailure reason) override {
    if (owner) owner->OnPurchaseFailed(product, reason);
  }

 private:
  // Does not own the manager; it tests false once the manager is gone, which the checks above rely
  // on.
  Engine::Ref<IAPManager> owner;
};

// Formats with six decimals and then cuts the zeros: 1.99 becomes "1.990000" and then "1.99".
std::string IAPManager::DecimalText(double value) {
  // Prices carry at most a few decimals; six keep a float's reference price (4.99f) readable as 4.99.
  std::string text = fmt::format("{:.6f}", value);
  size_t dot = text.find('.');
  if (dot != std::string::npos) {
    // The search from the end stops at the dot at the latest, so zeros of the whole part survive.
    // For "120.000000" the last character that is not a zero is the dot itself, which is erased
    // too and leaves "120".
    size_t last = text.find_last_not_of('0');
    text.erase(last == dot ? dot : last + 1);
  }
  // A tiny negative value such as -0.0000001 rounds to "-0.000000" and would otherwise be shown
  // with its sign.
  if (text == "-0") text = "0";
  return text;
}

void IAPManager::Init() {
  std::vector<Services::StoreListing> listings;
  for (const auto& row : ContentPurchase::Instance().dataPurchase) {
    if (!row) continue;
    // Two ids go along: the row's id, by which the game asks for a product, and bundleId, by which
    // the store knows it.
    listings.push_back({row->id, row->bundleId, Services::StoreProductKind::Consumable});
  }
  // A store installed earlier is kept; the local one only fills the gap.
  if (!Services::StoreService::Current()) {
    // The desktop stand-in sells at the rows' reference prices.
    auto prices = [](const std::string& storeId) -> std::optional<double> {
      for (const auto& row : ContentPurchase::Instance().dataPurchase)
        if (row && row->bundleId == storeId) return static_cast<double>(row->cost);
      return std::nullopt;
    };
    Services::StoreService::Install(std::make_shared<Services::LocalStore>(prices, RefCurrencyCode));
  }
  // The member holds the strong reference. With a local variable the listener would die at the end
  // of Init and the store's reports would reach nobody.
  listener = std::make_shared<Listener>(Engine::Ref<IAPManager>(this));
  Services::StoreService::Current()->Start(listener, std::move(listings));
}

void IAPManager::Link() {
  // Set before the loop, so a payment approved from now on is delivered directly instead of
  // joining the list.
  canDeliver = true;
  std::vector<StoreProduct> waiting;
  // Emptying the member first means that no waiting payment is handed out twice and that the loop
  // runs over a list nobody else changes.
  waiting.swap(waitingDeliveries);
  for (const auto& product : waiting) {
    Deliver(product);
    // Finish comes after Deliver, which has saved the award by then. These payments were answered
    // with Deferred, so the store still has to be told that they are done.
    if (controller) controller->Finish(product.listing.id);
  }
}

// The controller and the flag are set before the event, so its handlers can already ask for prices
// or start a purchase.
void IAPManager::OnInitialized(std::shared_ptr<Services::IStoreCheckout> storeController) {
  Debug().Log("Initialization succeeded");
  controller = std::move(storeController);
  isReady = true;
  InitSuccessEvent->Invoke();
}

// isReady is left as it is. While it is false, Purchase refuses and price texts use the reference
// prices.
void IAPManager::OnInitializeFailed(StoreStartFailure reason) {
  Debug().Log(std::string("Initialization failed: ") + Engine::EnumName(reason));
  InitFailureEvent->Invoke(reason);
}

void IAPManager::OnInitializeFailed(StoreStartFailure reason, const std::string& /*message*/) {
  OnInitializeFailed(reason);
}

Delivery IAPManager::ProcessPurchase(const StoreProduct& product) {
  Debug().Log("Purchase succeeded: " + product.listing.id + "/" + product.listing.storeId);
  // Cleared before any event, so a handler may start the next purchase; also cleared for a
  // deferred payment, which would otherwise block buying.
  isWorking = false;
  if (!canDeliver) {
    // Reported during the start-up (a payment of an earlier run): the shop cannot award it yet.
    waitingDeliveries.push_back(product);
    return Delivery::Deferred;
  }
  Deliver(product);
  return Delivery::Delivered;
}

// The save follows the events so that what the handlers award while being called is part of it.
void IAPManager::Deliver(const StoreProduct& product) {
  PurchaseSuccessEvent->Invoke(product);
  PurchaseFinishedEvent->Invoke();
  // Stored before the store may close the payment, so a stop now cannot lose what was paid for.
  auto save = State::Core::Save::SaveManager::Instance();
  if (save) {
    save->EnqueueSave();
    save->DequeueSave();
  }
}

void IAPManager::OnPurchaseFailed(const StoreProduct& product, PaymentFailure reason) {
  Debug().Log("Purchase failed: " + product.listing.id + "/" + product.listing.storeId +
              "\nReason: " + Engine::EnumName(reason));
  // Released before the events, so a handler can let the player try again at once.
  isWorking = false;
  PurchaseFailureEvent->Invoke(product, reason);
  PurchaseFinishedEvent->Invoke();
}

// Each refusal logs and returns without raising an event, so a caller waiting for
// PurchaseFinishedEvent gets none in these cases.
void IAPManager::Purchase(const std::string& itemId) {
  if (!isReady) {
    Debug().LogWarning("Trying to buy item: " + itemId + " but store is not ready");
    return;
  }
  if (isWorking) {
    Debug().LogWarning("Trying to buy item: " + itemId + " but store is working");
    return;
  }
  std::optional<StoreProduct> product = GetProduct(itemId);
  if (!product) {
    Debug().LogError("Trying to purchase nonexistent product: " + itemId);
    return;
  }
  if (!product->purchasable) {
    Debug().LogError("Trying to purchase unavailable product: " + itemId);
    return;
  }
  Debug().Log("Purchasing product: " + product->listing.id);
  // Set before Buy: if the store reports while that call is still running, the report clears the
  // flag. Setting it afterwards would leave it on and refuse later purchases.
  isWorking = true;
  controller->Buy(product->listing.id);
}

std::optional<StoreProduct> IAPManager::GetProduct(const std::string& itemId) {
  if (!isReady) {
    Debug().LogWarning("Trying to get item: " + itemId + " but store is not ready");
    return std::nullopt;
  }
  if (!controller) {
    Debug().LogError("Missing controller after initialize");
    return std::nullopt;
  }
  const StoreProduct* product = controller->Find(itemId);
  if (!product) {
    Debug().LogWarning("Product not found: " + itemId);
    return std::nullopt;
  }
  // Returns a copy, so the caller does not depend on how long the store keeps its product.
  return *product;
}

// Price and currency code come from the same source, so a reference price is never shown with the
// store's currency. Without a store product, a row costing 4.99 gives "4.99 USD"; an id without a
// row gives "3.5 USD".
std::string IAPManager::GetPriceStringFor(const std::string& itemId) {
  std::optional<StoreProduct> product = GetProduct(itemId);
  double price = 0;
  std::string code;
  if (product) {
    price = product->price;
    code = product->currencyCode;
  } else {
    price = GetReferencePriceFor(itemId);
    code = RefCurrencyCode;
  }
  // Yen puts the sign in front, as in "¥ 120"; other currencies put their code behind the number.
  if (code == "JPY") return "\u00a5 " + DecimalText(price);
  return DecimalText(price) + " " + code;
}

double IAPManager::GetReferencePriceFor(const std::string& itemId) {
  for (const auto& row : ContentPurchase::Instance().dataPurchase)
    if (row && row->id == itemId) return static_cast<double>(row->cost);
  Debug().LogError("IAP data by id: " + itemId + " doesnt exist");
  return FallbackRefPrice;
}

}  // namespace External::Purchases
