#pragma once
/// The store's local stand-in, which the desktop game really uses: it lists every product it is asked to
/// sell at the price its price list gives, and each payment opens a confirm-or-cancel sheet that says that
/// nothing is charged. The sheet is a screen: the stand-in only asks through a hook that a screen answers;
/// without one, a payment is cancelled. A confirmed payment is kept unfinished in the preference store
/// until the game has taken it in, and is reported again at the next start when the game stopped first.

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "engine/core/application.h"

#include "services/store/store_service.h"

namespace Services {

class LocalStore : public StoreService,
                   public IStoreCheckout,
                   public std::enable_shared_from_this<LocalStore> {
 public:
  static constexpr const char* kNotice = "Test store: nothing is charged. Confirm to receive the pack.";
  /// The preference key of the payments confirmed and not yet taken in: product ids, ";"-separated.
  static constexpr const char* kUnfinishedKey = "localstore_unfinished";

  struct SheetRequest {
    StoreProduct product;
    /// The price as the sheet shows it, for example "1.99 USD".
    std::string price;
    std::string notice = kNotice;
  };
  enum class SheetAnswer : int32_t { Confirm = 0, Cancel = 1, Decline = 2 };
  using AnswerFn = std::function<void(SheetAnswer)>;
  /// Shows the sheet and calls the answer once, now or later. A second call of the answer is ignored.
  using Sheet = std::function<void(const SheetRequest& request, AnswerFn answer)>;
  using PriceList = std::function<std::optional<double>(const std::string& storeId)>;

  /// `prices` gives each store id's price; a product without a price is listed as not purchasable.
  explicit LocalStore(PriceList prices, std::string currencyCode = "USD");

  /// The screen that asks the player; replaces the one before.
  void SetSheet(Sheet value) { sheet = std::move(value); }
  /// The game's own sheet, used by every store that was given none (the screens set it at start-up).
  inline static Engine::AppStatic<Sheet> defaultSheet;
  /// For tests and scripted runs: answers each sheet on the next frame with the next answer of the list
  /// (Cancel once the list is empty), and notes each request.
  static Sheet ScriptedSheet(std::shared_ptr<std::deque<SheetAnswer>> answers,
                             std::shared_ptr<std::vector<SheetRequest>> requests = nullptr);

  void Start(std::weak_ptr<IStoreListener> listener, std::vector<StoreListing> products) override;

  const std::vector<StoreProduct>& Products() const override { return products; }
  const StoreProduct* Find(const std::string& id) const override;
  void Buy(const std::string& id) override;
  void Finish(const std::string& id) override;

  /// Whether a sheet is waiting for its answer.
  bool IsPaying() const { return paying; }
  /// The product ids of the payments not yet taken in, oldest first.
  static std::vector<std::string> Unfinished();

 private:
  void Report(std::function<void(IStoreListener&)> call);
  void Answer(const std::string& id, SheetAnswer answer);
  void Deliver(const StoreProduct& product);
  static void StoreUnfinished(const std::vector<std::string>& ids);

  PriceList prices;
  std::string currencyCode;
  Sheet sheet;
  std::weak_ptr<IStoreListener> listener;
  std::vector<StoreProduct> products;
  bool started = false;
  bool paying = false;
};

}  // namespace Services
