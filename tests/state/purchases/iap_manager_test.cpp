/*
 * Buys packs through the store manager and checks prices, events, awards and what reaches the
 * save. The callback given to Start installs a store or prepares preferences for the launch. From
 * then on a purchase opens a sheet, the queued answer settles it, and the manager raises success
 * or failure followed by finished. The hard currency balance is the common measure: a new game has
 * 25 and the hard_small pack adds 100.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "state/shop/meta_game_fixture.h"

using namespace MetaGameTesting;
using External::Purchases::IAPManager;

namespace {

/// A store that cannot be reached.
class UnreachableStore : public Services::StoreService {
 public:
  // Reports the failure through a posted call rather than from within Start, so the caller is not
  // re-entered while still starting the store. The weak pointer lets the call do nothing if the
  // listener is gone by then.
  void Start(std::weak_ptr<Services::IStoreListener> listener, std::vector<Services::StoreListing>) override {
    Engine::Application::Current().Post([listener] {
      if (auto target = listener.lock())
        target->OnStoreFailed(Services::StoreStartFailure::StoreUnavailable, "offline");
    });
  }
};

}  // namespace

class Purchases : public MetaGameFixture {
 protected:
  /// The purchase events from now on, in order.
  std::shared_ptr<std::vector<std::string>> RecordEvents() {
    // Three subscribers write to one list, so the order between different events can be checked
    // too. A cancelled hard_small leaves "failure hard_small Cancelled" and then "finished".
    auto events = std::make_shared<std::vector<std::string>>();
    IAPManager::PurchaseSuccessEvent->Subscribe([events](const Services::StoreProduct& product) {
      events->push_back("success " + product.listing.id);
    });
    IAPManager::PurchaseFailureEvent->Subscribe(
        [events](const Services::StoreProduct& product, Services::PaymentFailure reason) {
          events->push_back("failure " + product.listing.id + " " + Engine::EnumName(reason));
        });
    IAPManager::PurchaseFinishedEvent->Subscribe([events] { events->push_back("finished"); });
    return events;
  }
};

TEST_F(Purchases, PriceTextsFollowTheStoresCurrency) {
  struct Case {
    const char* code;
    double price;
    const char* text;
  };
  for (const Case c :
       {Case{"JPY", 120, "\u00a5 120"}, Case{"EUR", 1.99, "1.99 EUR"}, Case{"USD", 4.5, "4.5 USD"}}) {
    // The price function ignores the id and gives every product the price of the case. It refers
    // to c, so it may only be called within this pass.
    Start([&c] {
      Services::StoreService::Install(std::make_shared<Services::LocalStore>(
          [&c](const std::string&) -> std::optional<double> { return c.price; }, c.code));
    });
    EXPECT_TRUE(TheStore().IsReady());
    // Yen puts its sign before the amount, the other two put their code after it, and 4.5 is not
    // padded to two decimals.
    EXPECT_EQ(TheStore().GetPriceStringFor("hard_small"), c.text);
    app.reset();
  }
}

TEST_F(Purchases, WithoutAStoreThePricesComeFromThePacksInDollarsAndNothingCanBeBought) {
  Start([] { Services::StoreService::Install(std::make_shared<UnreachableStore>()); });
  EXPECT_FALSE(TheStore().IsReady());
  EXPECT_TRUE(log.Contains("Initialization failed: StoreUnavailable"));
  EXPECT_EQ(TheStore().GetPriceStringFor("hard_small"), "0.99 USD");
  EXPECT_EQ(TheStore().GetPriceStringFor("offer_rifle"), "4.99 USD");
  // An unknown id still yields a price text, and the log names the id.
  EXPECT_EQ(TheStore().GetPriceStringFor("no_such_pack"), "3.5 USD");
  EXPECT_TRUE(log.Contains("IAP data by id: no_such_pack doesnt exist"));
  auto events = RecordEvents();
  Buy("hard_small", Sheet::Confirm);
  EXPECT_TRUE(log.Contains("Trying to buy item: hard_small but store is not ready"));
  // The purchase is turned down before a sheet opens, so not even the finished event is raised.
  EXPECT_TRUE(events->empty());
  EXPECT_TRUE(sheets->empty());
  EXPECT_EQ(Currencies().Hard().Amount(), 25);
}

TEST_F(Purchases, TheStandInSellsAtThePacksPricesAndSaysNothingIsCharged) {
  Start();
  auto events = RecordEvents();
  Buy("hard_small", Sheet::Confirm);
  ASSERT_EQ(sheets->size(), 1u);
  EXPECT_EQ(sheets->at(0).price, "0.99 USD");
  EXPECT_NE(sheets->at(0).notice.find("nothing is charged"), std::string::npos);
  EXPECT_EQ(*events, (std::vector<std::string>{"success hard_small", "finished"}));
  EXPECT_EQ(Currencies().Hard().Amount(), 125);
  EXPECT_TRUE(log.Contains("Purchase succeeded: hard_small/com.cordon.hard_small"));
}

TEST_F(Purchases, ACancelledOrDeclinedPurchaseAwardsNothing) {
  Start();
  auto events = RecordEvents();
  Buy("hard_small", Sheet::Cancel);
  Buy("offer_rifle", Sheet::Decline);
  // Each failed purchase ends with its own finished event, so a listener that waits for the end
  // needs no separate case for failures.
  EXPECT_EQ(*events, (std::vector<std::string>{"failure hard_small Cancelled", "finished",
                                               "failure offer_rifle Declined", "finished"}));
  EXPECT_TRUE(log.Contains("Purchase failed: hard_small/com.cordon.hard_small\nReason: Cancelled"));
  EXPECT_EQ(Currencies().Hard().Amount(), 25);
  EXPECT_EQ(TheShop().Purchases()[0]->state->bought, 0);
  EXPECT_FALSE(TheStore().IsWorking());
  // The store is free again afterwards.
  Buy("hard_small", Sheet::Confirm);
  EXPECT_EQ(Currencies().Hard().Amount(), 125);
}

TEST_F(Purchases, ASecondPurchaseWhileOneIsOpenOnlyWarns) {
  Start();
  // One answer is enough, because the second call opens no sheet. No frame runs between the two
  // calls, so the first purchase is still open when the second arrives.
  answers->push_back(Sheet::Confirm);
  TheStore().Purchase("hard_small");
  TheStore().Purchase("hard_small");
  EXPECT_TRUE(log.Contains("Trying to buy item: hard_small but store is working"));
  app->RunFrames(3);
  EXPECT_EQ(sheets->size(), 1u);
  // One award of 100 on top of 25; a second award would give 225.
  EXPECT_EQ(Currencies().Hard().Amount(), 125);
  TheStore().Purchase("no_such_pack");
  EXPECT_TRUE(log.Contains("Trying to purchase nonexistent product: no_such_pack"));
}

TEST_F(Purchases, AConfirmedPurchaseIsStoredBeforeTheStoreClosesIt) {
  Start();
  // Lets the saves of the start-up finish, so that the stored document read below owes its new
  // values to the purchase.
  Play(2.5);
  answers->push_back(Sheet::Confirm);
  TheStore().Purchase("hard_small");
  app->RunFrames(1);  // the sheet is answered
  app->RunFrames(1);  // and the answer delivered
  // No save wait has passed: a game stopped now has the pack.
  EXPECT_TRUE(Services::LocalStore::Unfinished().empty());
  // Reads the stored document because the live state would show 125 even if nothing had been
  // saved.
  auto stored = nlohmann::json::parse(StoredDocument());
  EXPECT_EQ(stored["shopState"]["purchases"][0]["bought"], 1);
  EXPECT_EQ(stored["currencyState"]["hard"]["amount"], 125);
}

TEST_F(Purchases, APaymentLeftFromAnEarlierRunIsAwardedOnceTheShopCanAwardIt) {
  // The last run stopped after the store had taken the payment and before the game heard of it.
  Start([] {
    // Leaves the pack's id under the store's key for unfinished payments, as a payment taken but
    // not yet awarded. The launch must find it, award it and clear the key.
    Engine::PreferenceStore::Current().SetString(Services::LocalStore::kUnfinishedKey, "hard_small");
  });
  EXPECT_EQ(Currencies().Hard().Amount(), 125);
  EXPECT_EQ(TheShop().Purchases()[0]->state->bought, 1);
  EXPECT_TRUE(Services::LocalStore::Unfinished().empty());
  EXPECT_EQ(nlohmann::json::parse(StoredDocument())["currencyState"]["hard"]["amount"], 125);
  Restart();
  // The emptied key and the saved balance work together here: a key left behind would award the
  // pack again and give 225.
  EXPECT_EQ(Currencies().Hard().Amount(), 125) << "awarded once";
}
