/*
 * Sells a fixed product list through a sheet that confirms, cancels or declines each payment.
 * Start lists the products once and tells the listener on a posted call; Buy checks the request,
 * opens the sheet and routes its answer to Answer. A confirmed id is written to the preference
 * store before delivery and removed by Finish, so it outlives a stopped run. The listener is held
 * weakly, and one payment can be open at a time.
 */
#include "services/store/local_store.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/storage/preference_store.h"

namespace Services {

namespace {

std::string PriceText(double price, const std::string& code) {
  std::string text = fmt::format("{:.2f}", price);
  // 1.5 with "USD" gives "1.50 USD"; without a code it gives "1.50".
  return code.empty() ? text : text + " " + code;
}

std::vector<std::string> SplitIds(const std::string& text) {
  std::vector<std::string> ids;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(';', start);
    if (end == std::string::npos) end = text.size();
    // Empty pieces are skipped: "a;;b" gives a and b.
    if (end > start) ids.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return ids;
}

}  // namespace

LocalStore::LocalStore(PriceList prices, std::string currencyCode)
    : prices(std::move(prices)), currencyCode(std::move(currencyCode)) {}

LocalStore::Sheet LocalStore::ScriptedSheet(std::shared_ptr<std::deque<SheetAnswer>> answers,
                                            std::shared_ptr<std::vector<SheetRequest>> requests) {
  return [answers, requests](const SheetRequest& request, AnswerFn answer) {
    if (requests) requests->push_back(request);
    SheetAnswer next = SheetAnswer::Cancel;
    if (answers && !answers->empty()) {
      next = answers->front();
      answers->pop_front();
    }
    // The answer is chosen now but given on a posted call, so it arrives after the sheet call has
    // returned.
    Engine::Application::Current().Post([answer, next] { answer(next); });
  };
}

void LocalStore::Start(std::weak_ptr<IStoreListener> storeListener, std::vector<StoreListing> listings) {
  // A repeated call changes nothing, not even the listener.
  if (started) return;
  started = true;
  listener = std::move(storeListener);
  products.clear();
  for (auto& listing : listings) {
    StoreProduct product;
    // The price is looked up before the listing, with its store id, is moved away.
    std::optional<double> price = prices ? prices(listing.storeId) : std::nullopt;
    product.listing = std::move(listing);
    product.price = price.value_or(0);
    product.currencyCode = currencyCode;
    product.purchasable = price.has_value();
    products.push_back(std::move(product));
  }
  std::weak_ptr<LocalStore> weak = weak_from_this();
  Engine::Application::Current().Post([weak] {
    auto self = weak.lock();
    if (!self) return;
    auto target = self->listener.lock();
    if (!target) return;
    if (self->products.empty()) {
      target->OnStoreFailed(StoreStartFailure::NoProducts, "The store was given no products to sell");
      return;
    }
    // Ready comes first, so the listener has the checkout, and with it Finish, before old payments
    // are reported.
    target->OnStoreReady(self);
    // Payments confirmed in an earlier run that the game never took in.
    for (const std::string& id : Unfinished()) {
      const StoreProduct* product = self->Find(id);
      // Ids no longer on sale are skipped but stay stored. Finish may rewrite the stored list
      // meanwhile, since the loop walks its own copy.
      if (product) self->Deliver(*product);
    }
  });
}

const StoreProduct* LocalStore::Find(const std::string& id) const {
  for (const auto& product : products)
    if (product.listing.id == id) return &product;
  return nullptr;
}

void LocalStore::Report(std::function<void(IStoreListener&)> call) {
  std::weak_ptr<IStoreListener> target = listener;
  Engine::Application::Current().Post([target, call] {
    if (auto alive = target.lock()) call(*alive);
  });
}

void LocalStore::Buy(const std::string& id) {
  const StoreProduct* found = Find(id);
  // An unknown id still needs a product to report, so a placeholder carries it as both ids.
  StoreProduct product = found ? *found : StoreProduct{StoreListing{id, id}, 0, currencyCode, false};
  if (!started) {
    Report([product](IStoreListener& l) { l.OnPaymentFailed(product, PaymentFailure::StoreUnavailable); });
    return;
  }
  if (paying) {
    Report([product](IStoreListener& l) { l.OnPaymentFailed(product, PaymentFailure::PaymentInProgress); });
    return;
  }
  if (!found || !found->purchasable) {
    Report([product](IStoreListener& l) { l.OnPaymentFailed(product, PaymentFailure::ProductUnavailable); });
    return;
  }
  // The sheet may replace itself while it runs: call a copy.
  Sheet show = sheet ? sheet : defaultSheet.Get();
  if (!show) {
    Engine::Log::Warning("[LocalStore] No sheet to confirm the payment of " + id + ": cancelled");
    Report([product](IStoreListener& l) { l.OnPaymentFailed(product, PaymentFailure::Cancelled); });
    return;
  }
  // Set before the sheet opens: it may answer at once, and Answer clears the flag; set afterwards,
  // it would stay true and block later payments.
  paying = true;
  // Shared by all copies of the callback, so a second answer through any of them is ignored.
  auto answered = std::make_shared<bool>(false);
  std::weak_ptr<LocalStore> weak = weak_from_this();
  SheetRequest request{product, PriceText(product.price, product.currencyCode)};
  show(request, [weak, answered, id](SheetAnswer answer) {
    if (*answered) return;
    *answered = true;
    if (auto self = weak.lock()) self->Answer(id, answer);
  });
}

void LocalStore::Answer(const std::string& id, SheetAnswer answer) {
  // Cleared before the listener is called, so it can start another payment from its callback.
  paying = false;
  const StoreProduct* found = Find(id);
  if (!found) return;
  StoreProduct product = *found;
  if (answer == SheetAnswer::Confirm) {
    // Kept before the game hears of it: a game that stops now gets it again at the next start.
    std::vector<std::string> ids = Unfinished();
    ids.push_back(id);
    StoreUnfinished(ids);
    Deliver(product);
    return;
  }
  PaymentFailure reason =
      answer == SheetAnswer::Decline ? PaymentFailure::Declined : PaymentFailure::Cancelled;
  if (auto target = listener.lock()) target->OnPaymentFailed(product, reason);
}

void LocalStore::Deliver(const StoreProduct& product) {
  auto target = listener.lock();
  if (!target) return;
  // A deferred payment, or one with no listener left, stays stored, to be closed by a later Finish
  // or reported at the next start.
  if (target->OnPaymentApproved(product) == Delivery::Delivered) Finish(product.listing.id);
}

void LocalStore::Finish(const std::string& id) {
  std::vector<std::string> ids = Unfinished();
  for (auto it = ids.begin(); it != ids.end(); ++it) {
    if (*it == id) {
      // One entry goes per call: with "a;a" stored, two payments of a, the first Finish leaves
      // "a".
      ids.erase(it);
      StoreUnfinished(ids);
      return;
    }
  }
}

std::vector<std::string> LocalStore::Unfinished() {
  return SplitIds(Engine::PreferenceStore::Current().GetString(kUnfinishedKey));
}

void LocalStore::StoreUnfinished(const std::vector<std::string>& ids) {
  std::string text;
  for (const auto& id : ids) text += (text.empty() ? "" : ";") + id;
  auto& store = Engine::PreferenceStore::Current();
  if (text.empty())
    store.DeleteKey(kUnfinishedKey);
  else
    store.SetString(kUnfinishedKey, text);
  store.Flush();
}

}  // namespace Services
