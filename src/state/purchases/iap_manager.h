#pragma once
/// The game's side of the store: one consumable product per purchase row, purchases started and ended,
/// and the price texts of the shop, which fall back to the rows' reference prices in dollars when the store
/// is not available. Store callbacks arrive on the main thread.
///
/// A completed payment is awarded (by the shop, through `PurchaseSuccessEvent`) and written to storage
/// before the store is told that it is delivered. A payment that the store reports during the start-up,
/// before the shop has subscribed, waits until the link step and is delivered then.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/event.h"
#include "foundation/singletons/mono_manager.h"
#include "services/store/store_service.h"

namespace External::Purchases {

class IAPManager : public State::Core::MonoManager<IAPManager> {
 public:
  inline static Engine::AppStatic<Engine::Event<Services::StoreStartFailure>> InitFailureEvent;
  inline static Engine::AppStatic<Engine::Event<>> InitSuccessEvent;
  inline static Engine::AppStatic<Engine::Event<const Services::StoreProduct&, Services::PaymentFailure>>
      PurchaseFailureEvent;
  /// A purchase ended, either way.
  inline static Engine::AppStatic<Engine::Event<>> PurchaseFinishedEvent;
  /// A purchase completed; the shop awards it.
  inline static Engine::AppStatic<Engine::Event<const Services::StoreProduct&>> PurchaseSuccessEvent;

  /// The reference price of a product id that has no purchase row.
  static constexpr double FallbackRefPrice = 3.5;
  static constexpr const char* RefCurrencyCode = "USD";

  /// Starts buying a product (logs and does nothing when the store cannot sell it now).
  void Purchase(const std::string& itemId);
  /// The price as the shop shows it: "1.99 EUR", "¥ 120".
  std::string GetPriceStringFor(const std::string& itemId);

  bool IsReady() const { return isReady; }
  bool IsWorking() const { return isWorking; }

  // The store's reports.
  void OnInitializeFailed(Services::StoreStartFailure reason);
  void OnInitializeFailed(Services::StoreStartFailure reason, const std::string& message);
  Services::Delivery ProcessPurchase(const Services::StoreProduct& product);
  void OnPurchaseFailed(const Services::StoreProduct& product, Services::PaymentFailure reason);
  void OnInitialized(std::shared_ptr<Services::IStoreCheckout> storeController);

  /// Registers the products and starts the store (the local stand-in when no store was installed).
  void Init() override;
  /// Delivers the payments that came during the start-up.
  void Link() override;

  /// The decimal's plain text: no trailing zeros, no exponent ("1.99", "120", "3.5").
  static std::string DecimalText(double value);

 private:
  class Listener;

  std::optional<Services::StoreProduct> GetProduct(const std::string& itemId);
  double GetReferencePriceFor(const std::string& itemId);
  void Deliver(const Services::StoreProduct& product);

  std::shared_ptr<Listener> listener;
  std::shared_ptr<Services::IStoreCheckout> controller;
  bool isReady = false;
  bool isWorking = false;
  /// Set by the link step: from then on the shop can award a payment.
  bool canDeliver = false;
  std::vector<Services::StoreProduct> waitingDeliveries;
};

}  // namespace External::Purchases
