/*
 * Tests the local store from the side of the game: a recorder stands in as the listener and writes
 * each report down as a line of text. Tests start a store, buy by product id, run frames so that
 * the reports arrive, and compare the lines. A sheet decides the outcome of each payment, either
 * from a queue of prepared answers or through a callback the test keeps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/storage/preference_store.h"
#include "services/store/local_store.h"
#include "support/log_capture.h"

using Services::Delivery;
using Services::LocalStore;

namespace {

/// Notes what the store reports, and defers or delivers as told.
class Recorder : public Services::IStoreListener {
 public:
  void OnStoreReady(std::shared_ptr<Services::IStoreCheckout> value) override {
    checkout = std::move(value);
    events.push_back("ready");
  }
  void OnStoreFailed(Services::StoreStartFailure reason, const std::string&) override {
    events.push_back(std::string("failed ") + Engine::EnumName(reason));
  }
  Delivery OnPaymentApproved(const Services::StoreProduct& product) override {
    events.push_back("approved " + product.listing.id);
    // The answer tells the store whether the goods were handed over or the payment stays
    // unfinished.
    return answer;
  }
  void OnPaymentFailed(const Services::StoreProduct& product, Services::PaymentFailure reason) override {
    events.push_back("payment failed " + product.listing.id + " " + Engine::EnumName(reason));
  }
  std::shared_ptr<Services::IStoreCheckout> checkout;
  std::vector<std::string> events;
  // Payments are delivered unless a test sets Deferred before the purchase.
  Delivery answer = Delivery::Delivered;
};

class LocalStoreTest : public ::testing::Test {
 protected:
  /// A store that prices "gems" at 1.99 and has no price for "ghost".
  std::shared_ptr<LocalStore> MakeStore() {
    // Looked up by store id, not by the game's product id; an empty optional means there is no
    // price.
    auto store = std::make_shared<LocalStore>([](const std::string& storeId) -> std::optional<double> {
      if (storeId == "store.gems") return 1.99;
      return std::nullopt;
    });
    return store;
  }
  void StartStore(const std::shared_ptr<LocalStore>& store) {
    // Each pair is the product id the game uses, then its id in the store.
    store->Start(recorder, {{"gems", "store.gems"}, {"ghost", "store.ghost"}});
    app->RunFrames(1);
  }

  LogCapture log;
  std::unique_ptr<Engine::Application> app =
      std::make_unique<Engine::Application>(Engine::ApplicationOptions{.logToFile = false});
  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
  // Shared with the scripted sheet, so a test can still add answers after the sheet is installed.
  std::shared_ptr<std::deque<LocalStore::SheetAnswer>> answers =
      std::make_shared<std::deque<LocalStore::SheetAnswer>>();
};

}  // namespace

TEST_F(LocalStoreTest, TheStandInListsEveryProductAndSellsOnlyThePricedOnes) {
  auto store = MakeStore();
  store->SetSheet(LocalStore::ScriptedSheet(answers));
  StartStore(store);
  ASSERT_EQ(recorder->events, (std::vector<std::string>{"ready"}));
  ASSERT_EQ(store->Products().size(), 2u);
  EXPECT_DOUBLE_EQ(store->Find("gems")->price, 1.99);
  EXPECT_EQ(store->Find("gems")->currencyCode, "USD");
  EXPECT_FALSE(store->Find("ghost")->purchasable);
  // One product is listed without a price and the other is not listed at all; both end in the same
  // failure.
  store->Buy("ghost");
  store->Buy("nothing");
  app->RunFrames(1);
  // Index 0 holds "ready", so the two failures follow at 1 and 2 in the order of the calls.
  EXPECT_EQ(recorder->events[1], "payment failed ghost ProductUnavailable");
  EXPECT_EQ(recorder->events[2], "payment failed nothing ProductUnavailable");
}

TEST_F(LocalStoreTest, WithoutASheetToAskThePlayerAPaymentIsCancelled) {
  auto store = MakeStore();
  StartStore(store);
  store->Buy("gems");
  app->RunFrames(1);
  EXPECT_EQ(recorder->events.back(), "payment failed gems Cancelled");
  EXPECT_TRUE(log.Contains("No sheet to confirm the payment of gems"));
}

TEST_F(LocalStoreTest, OnlyOnePaymentIsOpenAtATime) {
  auto store = MakeStore();
  LocalStore::AnswerFn pending;
  // Keeps the answer function without calling it, which holds the first payment open while the
  // second is tried.
  store->SetSheet(
      [&pending](const LocalStore::SheetRequest&, LocalStore::AnswerFn answer) { pending = answer; });
  StartStore(store);
  store->Buy("gems");
  store->Buy("gems");
  app->RunFrames(1);
  EXPECT_EQ(recorder->events.back(), "payment failed gems PaymentInProgress");
  // No frame is run between this answer and the check, so the approval has to be reported within
  // the call.
  pending(LocalStore::SheetAnswer::Confirm);
  pending(LocalStore::SheetAnswer::Confirm);  // a second answer is ignored
  EXPECT_EQ(recorder->events.back(), "approved gems");
  // Counts the approvals, since looking at the last event alone would not reveal a repeated one.
  EXPECT_EQ(std::count(recorder->events.begin(), recorder->events.end(), "approved gems"), 1);
  EXPECT_FALSE(store->IsPaying());
}

TEST_F(LocalStoreTest, ADeferredPaymentStaysUnfinishedUntilTheGameFinishesIt) {
  auto store = MakeStore();
  store->SetSheet(LocalStore::ScriptedSheet(answers));
  // Set before the purchase, because the store asks for the answer when the payment is approved.
  recorder->answer = Delivery::Deferred;
  StartStore(store);
  answers->push_back(LocalStore::SheetAnswer::Confirm);
  store->Buy("gems");
  app->RunFrames(2);
  // The unfinished list belongs to the class and not to one store object, which is how another
  // store can find the payment.
  EXPECT_EQ(LocalStore::Unfinished(), (std::vector<std::string>{"gems"}));
  // A new start reports it again.
  auto again = MakeStore();
  auto second = std::make_shared<Recorder>();
  again->Start(second, {{"gems", "store.gems"}});
  app->RunFrames(1);
  // The open payment is reported after "ready" and without a new Buy.
  EXPECT_EQ(second->events, (std::vector<std::string>{"ready", "approved gems"}));
  again->Finish("gems");
  EXPECT_TRUE(LocalStore::Unfinished().empty());
}

TEST_F(LocalStoreTest, AStoreGivenNothingToSellFailsToStart) {
  auto store = MakeStore();
  // With an empty product list the start fails and "ready" is never reported.
  store->Start(recorder, {});
  app->RunFrames(1);
  EXPECT_EQ(recorder->events, (std::vector<std::string>{"failed NoProducts"}));
}
