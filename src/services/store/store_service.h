#pragma once
/// The store that sells the game's real-money packs, as the game uses it: it is started once with the
/// products to sell, answers with a checkout (or a failure), and reports each payment to a listener on the
/// main thread. A payment the listener has not yet taken in stays unfinished in the store and is reported
/// again at the next start, so nothing paid is lost when the game stops half-way. The desktop game uses the
/// local stand-in (local_store.h), which charges nothing.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/enum_names.h"

namespace Services {

enum class StoreProductKind : int32_t { Consumable = 0 };

/// What the game asks the store to sell.
struct StoreListing {
  /// The game's own product id.
  std::string id;
  /// The store's id of the same product.
  std::string storeId;
  StoreProductKind kind = StoreProductKind::Consumable;
};

/// A product as the store lists it.
struct StoreProduct {
  StoreListing listing;
  /// The price in the player's currency, as the store shows it.
  double price = 0;
  /// ISO 4217, for example "USD" or "JPY".
  std::string currencyCode;
  bool purchasable = true;
};

enum class StoreStartFailure : int32_t { StoreUnavailable = 0, NoProducts = 1, AppUnknown = 2 };

enum class PaymentFailure : int32_t {
  StoreUnavailable = 0,
  /// Another payment is still open.
  PaymentInProgress = 1,
  ProductUnavailable = 2,
  Cancelled = 3,
  Declined = 4,
  Unknown = 5,
};

/// What the listener did with a reported payment.
enum class Delivery : int32_t {
  /// Awarded and stored: the store may close the payment.
  Delivered = 0,
  /// Kept for later: the listener calls `IStoreCheckout::Finish` once it has awarded it.
  Deferred = 1,
};

class IStoreCheckout {
 public:
  virtual ~IStoreCheckout() = default;
  virtual const std::vector<StoreProduct>& Products() const = 0;
  /// The product with the game's id, or null.
  virtual const StoreProduct* Find(const std::string& id) const = 0;
  /// Starts a payment; its end comes through the listener.
  virtual void Buy(const std::string& id) = 0;
  /// Closes a payment that the listener deferred and has now awarded.
  virtual void Finish(const std::string& id) = 0;
};

class IStoreListener {
 public:
  virtual ~IStoreListener() = default;
  virtual void OnStoreReady(std::shared_ptr<IStoreCheckout> checkout) = 0;
  virtual void OnStoreFailed(StoreStartFailure reason, const std::string& message) = 0;
  /// A payment went through (or an unfinished one from an earlier run is reported again).
  virtual Delivery OnPaymentApproved(const StoreProduct& product) = 0;
  virtual void OnPaymentFailed(const StoreProduct& product, PaymentFailure reason) = 0;
};

class StoreService {
 public:
  virtual ~StoreService() = default;
  /// Starts the store once; the listener hears the result on a later frame. The store keeps the listener
  /// only weakly.
  virtual void Start(std::weak_ptr<IStoreListener> listener, std::vector<StoreListing> products) = 0;

  /// The application's store, or null when none was installed.
  static const std::shared_ptr<StoreService>& Current() { return current.Get(); }
  static void Install(std::shared_ptr<StoreService> service) { current.Get() = std::move(service); }

 private:
  inline static Engine::AppStatic<std::shared_ptr<StoreService>> current;
};

}  // namespace Services

template <>
struct Engine::EnumNames<Services::StoreStartFailure> {
  using E = Services::StoreStartFailure;
  static constexpr std::pair<E, const char*> entries[] = {{E::StoreUnavailable, "StoreUnavailable"},
                                                          {E::NoProducts, "NoProducts"},
                                                          {E::AppUnknown, "AppUnknown"}};
};

template <>
struct Engine::EnumNames<Services::PaymentFailure> {
  using E = Services::PaymentFailure;
  static constexpr std::pair<E, const char*> entries[] = {{E::StoreUnavailable, "StoreUnavailable"},
                                                          {E::PaymentInProgress, "PaymentInProgress"},
                                                          {E::ProductUnavailable, "ProductUnavailable"},
                                                          {E::Cancelled, "Cancelled"},
                                                          {E::Declined, "Declined"},
                                                          {E::Unknown, "Unknown"}};
};
