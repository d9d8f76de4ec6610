/*
 * Runs the shop inside a started game on a clock the tests move through `now` and Wait. Game
 * events open timed offers, purchases and trades change currencies, weapons and records, and slots
 * reroll or cool down as their windows end. What has to survive is checked by letting the queued
 * save be written with Settle, then calling Restart and reading the shop again. Several tests also
 * Settle before acting, so that a pending save or notification seen afterwards belongs to the step
 * under test.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "presentation/windows/window_manager.h"
#include "state/shop/meta_game_fixture.h"

using namespace MetaGameTesting;
using namespace std::chrono_literals;

// The lookups are static and go through TheShop() on each call, so they read the current shop
// after a Restart. Pointers taken from them earlier have to be fetched again.
class Shop : public MetaGameFixture {
 protected:
  /// Counts the shop-change notifications from now on.
  std::shared_ptr<int> CountShopChanges() {
    // The handler shares ownership of the counter, because the subscription outlives this
    // function. Each call adds a separate counter starting at zero.
    auto count = std::make_shared<int>(0);
    State::Shop::ShopManager::EventShopChanged->Subscribe([count] { ++*count; });
    return count;
  }
  // Keeps the order in which the shop lists its offers, so the tests that compare whole vectors
  // check that order too.
  static std::vector<std::string> ActiveOfferIds() {
    std::vector<std::string> ids;
    for (const auto& offer : TheShop().GetActiveOffers()) ids.push_back(offer->Id());
    return ids;
  }
  static std::shared_ptr<State::Shop::ShopResource> Slot(int id) {
    // An id that matches no slot gives null, and callers use the result unchecked, so they may
    // only ask for ids the test content has, 1 and 2.
    for (const auto& slot : TheShop().GetShopResources())
      if (slot->Id() == id) return slot;
    return nullptr;
  }
  // Tells only that a save is waiting. What is already on disk has to be read from the stored
  // document.
  static bool SavePending() { return State::Core::Save::SaveManager::Instance()->IsSaveQueued(); }
  /// Lets a pending save be written.
  void Settle() { Play(2.5); }
};

TEST_F(Shop, ANewInstallHasOneRecordPerPackOfferAndSlot) {
  Start();
  const auto& record = *Document().shopState;
  ASSERT_EQ(record.purchases.size(), 4u);
  for (const auto& purchase : record.purchases) EXPECT_EQ(purchase->bought, 0);
  ASSERT_EQ(record.offers.size(), 3u);
  EXPECT_EQ(record.offers[0]->id, "offer_rifle");
  // A default time point marks an offer that has not been opened yet, which is why the active list
  // below is empty.
  for (const auto& offer : record.offers) EXPECT_EQ(offer->Until, Clock::time_point{});
  EXPECT_TRUE(ActiveOfferIds().empty());
  ASSERT_EQ(TheShop().GetPurchasesByCategory("hard").size(), 1u);

  ASSERT_EQ(record.resources.size(), 2u);
  auto paid = Slot(1);
  EXPECT_EQ(paid->state->id, "1");
  EXPECT_NE(paid->CurrentResource(), CurrencyType::Hard) << "given a resource at once";
  EXPECT_EQ(paid->content->parsedTrade->rewardCurrency, paid->CurrentResource());
  EXPECT_EQ(paid->state->From, now);
  EXPECT_EQ(paid->state->Until, now + 6h);
  auto free = Slot(2);
  EXPECT_TRUE(free->CanClaim());
  EXPECT_TRUE(free->CurrentResource() == CurrencyType::Plastic ||
              free->CurrentResource() == CurrencyType::Glass);
  // With no end time recorded, the free slot has no cooldown to wait for and can be claimed on the
  // first run.
  EXPECT_EQ(free->state->Until, Clock::time_point{});
  EXPECT_FALSE(TheShop().GetShopFreeHard()->state) << "rewarded ads are off by default: no free-hard model";
}

TEST_F(Shop, GameEventsOpenOffersByTheirTriggerWhateverTheirCategory) {
  Start();
  auto changes = CountShopChanges();
  // A "resource" event opens just the first offer whose trigger value matches, though the wood
  // pack has trigger 2 as well.
  State::Shop::ShopManager::OffersTrigger->Invoke("resource", 2);
  EXPECT_EQ(ActiveOfferIds(), (std::vector<std::string>{"offer_rifle"}))
      << "the first offer of trigger 2 only";
  // A "weapon" event with the same value also opens the wood pack, so it is not limited to the
  // first match.
  State::Shop::ShopManager::OffersTrigger->Invoke("weapon", 2);
  EXPECT_EQ(ActiveOfferIds(), (std::vector<std::string>{"offer_rifle", "offer_wood"}));
  State::Shop::ShopManager::OffersTrigger->Invoke("weapon_up", 2);
  State::Shop::ShopManager::OffersTrigger->Invoke("weapon", 1);
  EXPECT_EQ(ActiveOfferIds().size(), 3u) << "any category opens by its trigger on a stage win";
  State::Shop::ShopManager::OffersTrigger->Invoke("bonus", 1);
  app->RunFrames(1);
  // The five events above were raised without a frame between them, so their changes are merged
  // into a single notification.
  EXPECT_EQ(*changes, 1) << "announced once on the next frame";
  EXPECT_TRUE(SavePending());

  // Opened again, an offer's window starts from now.
  now += 20h;
  // Restarts the windows of both trigger 2 offers at hour 20. The offer of trigger 1 is not
  // touched and has run out by the restart below.
  State::Shop::ShopManager::OffersTrigger->Invoke("weapon", 2);
  auto rifle = TheShop().FindOffer("offer_rifle");
  EXPECT_EQ(rifle->state->From, now);
  EXPECT_EQ(rifle->state->Until, now + 24h);
  // Windows end with the clock, and survive a restart until then.
  Settle();
  Restart();
  EXPECT_EQ(ActiveOfferIds(), (std::vector<std::string>{"offer_rifle", "offer_wood"}));
  EXPECT_NE(TheShop().FindOffer("offer_rifle")->timer, nullptr);
  // Both windows began at the same moment. After 13 hours the wood pack's shorter one is over
  // while the rifle's 24 hours have 11 left; 12 more hours make 25 and end that one too.
  Wait(13h);
  EXPECT_EQ(ActiveOfferIds(), (std::vector<std::string>{"offer_rifle"}));
  Wait(12h);
  EXPECT_TRUE(ActiveOfferIds().empty());
}

TEST_F(Shop, BuyingAnOfferPackUnlocksItsWeaponClosesTheOfferAndIsSaved) {
  Start();
  auto triggers = std::make_shared<std::vector<std::pair<std::string, int>>>();
  // Subscribed before the first event, so the list also holds the test's own "weapon" entry. The
  // check further down therefore looks at the last entry only.
  State::Shop::ShopManager::OffersTrigger->Subscribe(
      [triggers](const std::string& category, int value) { triggers->emplace_back(category, value); });
  State::Shop::ShopManager::OffersTrigger->Invoke("weapon", 2);
  auto rifle = TheShop().FindOffer("offer_rifle");
  bool ended = false;
  rifle->timer->OnEndEvent.Subscribe([&ended] { ended = true; });
  // Writes the opened offers out first, so the document read after the purchase shows what the
  // purchase itself stored.
  Settle();

  Buy("offer_rifle", Sheet::Confirm);
  const auto& weapon = *Weapons().Weapons()[1]->weaponState;
  EXPECT_TRUE(weapon.bought);
  EXPECT_EQ(weapon.level, 1);
  EXPECT_EQ(Currencies().Soft().Amount(), 300 + 200);
  EXPECT_TRUE(ended) << "the offer's end is announced at once";
  EXPECT_FALSE(rifle->IsActive());
  EXPECT_EQ(rifle->purchase->state->bought, 1);
  EXPECT_EQ(triggers->back(), std::make_pair(std::string("weapon_up"), 1)) << "the unlock raises its trigger";
  // The single "weapon" event had opened the wood pack together with the rifle. The upgrade offer
  // is new: the unlock's "weapon_up" event with value 1 opened it.
  EXPECT_EQ(ActiveOfferIds(), (std::vector<std::string>{"offer_wood", "offer_rifle_up"}));
  auto stored = nlohmann::json::parse(StoredDocument());
  EXPECT_EQ(stored["shopState"]["purchases"][1]["bought"], 1)
      << "written before the store closed the payment";
  EXPECT_EQ(stored["weaponState"]["weapons"][1]["level"], 1);
}

TEST_F(Shop, APackNeverTakesAWeaponDownAndOnlyWeaponPacksCarryOne) {
  // One row per starting situation. The weapon ends at the higher of its owned level and the
  // pack's level: owned at 2 with a level 1 pack stays at 2, owned at 1 with a level 2 pack
  // becomes 2.
  struct Case {
    const char* pack;
    int ownedLevel;  // -1: not owned
    int expectedLevel;
    bool expectedBought;
  };
  const Case cases[] = {
      {"offer_rifle", -1, 1, true},    // unlocks at the pack's level
      {"offer_rifle", 2, 2, true},     // owned higher: kept as it is
      {"offer_rifle_up", 1, 2, true},  // owned lower: raised
      {"offer_wood", -1, 0, false},    // a resource pack unlocks nothing
  };
  for (const Case& c : cases) {
    Start();
    auto weapon = Weapons().Weapons()[1];
    if (c.ownedLevel >= 0) Weapons().UnlockWeapon(weapon, c.ownedLevel);
    // Opens every offer without a game event, so that the pack's offer is active before the
    // purchase and its closing can be seen.
    TheShop().DebugUnlockAllSpecialOffers();
    Buy(c.pack, Sheet::Confirm);
    EXPECT_EQ(weapon->weaponState->bought, c.expectedBought) << c.pack << " " << c.ownedLevel;
    EXPECT_EQ(weapon->weaponState->level, c.expectedLevel) << c.pack << " " << c.ownedLevel;
    EXPECT_FALSE(TheShop().FindOffer(c.pack)->IsActive()) << c.pack;
    // The app has to be gone before its folder is emptied. Otherwise it could still write there,
    // and the next case would not begin as a new install.
    app.reset();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
}

TEST_F(Shop, APaidSlotOffersANewResourceEachTimeItsWindowEnds) {
  Start();
  auto changes = CountShopChanges();
  auto slot = Slot(1);
  std::set<CurrencyType> offered;
  for (int cycle = 1; cycle <= 12; ++cycle) {
    // Empties the save queue, so that the pending save checked after the wait comes from the
    // reroll.
    Settle();
    *changes = 0;
    Wait(6h + 1s);
    EXPECT_GE(*changes, 1) << "the shop refreshes when the slot rerolls";
    EXPECT_TRUE(SavePending());
    // The new window is counted from the moment of the reroll, not from the end of the old one,
    // which was a second earlier.
    EXPECT_EQ(slot->state->From, now) << cycle;
    EXPECT_EQ(slot->state->Until, now + 6h);
    EXPECT_EQ(slot->content->parsedTrade->rewardCurrency, slot->CurrentResource()) << "shows what it sells";
    offered.insert(slot->CurrentResource());
  }
  // The set drops repeats over the twelve rerolls. Equality asks that all three resources came up
  // and that nothing else was ever offered.
  EXPECT_EQ(offered, (std::set<CurrencyType>{CurrencyType::Wood, CurrencyType::Metal, CurrencyType::Glass}));

  // Trading does not reroll it; a restart keeps its resource and its window.
  CurrencyType sold = slot->CurrentResource();
  int before = Currencies().Handle(sold).Amount();
  ASSERT_TRUE(UseSlot(slot));
  EXPECT_EQ(Currencies().Handle(sold).Amount(), before + 5);
  EXPECT_EQ(slot->CurrentResource(), sold);
  Settle();
  Restart();
  EXPECT_EQ(Slot(1)->CurrentResource(), sold);
  EXPECT_EQ(Slot(1)->content->parsedTrade->rewardCurrency, sold);
  EXPECT_EQ(Slot(1)->state->Until, now + 6h) << "the window kept through the restart";
  // The game was closed through the end of the window: the next start rerolls it.
  now += 7h;
  // The clock moved 7 hours, past the 6 hour window, with no frame run in between, so the start-up
  // itself has to notice the expired window.
  Restart();
  EXPECT_EQ(Slot(1)->state->From, now);
}

TEST_F(Shop, AFreeSlotCanBeClaimedOncePerCooldown) {
  Start();
  auto changes = CountShopChanges();
  auto slot = Slot(2);
  CurrencyType first = slot->CurrentResource();
  int before = Currencies().Handle(first).Amount();
  ASSERT_TRUE(UseSlot(slot));
  EXPECT_EQ(Currencies().Handle(first).Amount(), before + 2);
  EXPECT_FALSE(slot->CanClaim());
  EXPECT_EQ(slot->state->Until, now + 24h);
  EXPECT_FALSE(UseSlot(slot));
  Settle();
  Restart();
  // The restart built a new shop, so the slot and the change counter are both taken anew.
  slot = Slot(2);
  EXPECT_FALSE(slot->CanClaim()) << "the cooldown survives a restart";
  changes = CountShopChanges();
  Wait(24h + 1s);
  EXPECT_TRUE(slot->CanClaim());
  EXPECT_GE(*changes, 1) << "the end of the cooldown refreshes the shop";
  EXPECT_TRUE(SavePending());
  EXPECT_TRUE(UseSlot(slot));
}

TEST_F(Shop, FreeHardCurrencyGivesItsAdsInARowThenACooldown) {
  // The setting's three parts show in the checks: 5 hard currency per ad, 12 hours of cooldown,
  // and the number of ads in a row. With "5;12;3" three ads give 15 and a fourth is refused.
  struct Case {
    const char* freeHard;
    int adsInARow;
  };
  for (const Case c : {Case{"5;12;1", 1}, Case{"5;12;3", 3}}) {
    Remote(std::string(R"({"ads_on": "3", "free_hard": ")") + c.freeHard + "\"}");
    Start();
    auto model = TheShop().GetShopFreeHard();
    ASSERT_TRUE(model->state);
    EXPECT_TRUE(model->CanClaim());
    int hard = Currencies().Hard().Amount();
    for (int ad = 0; ad < c.adsInARow; ++ad) ASSERT_TRUE(WatchFreeHardAd()) << c.freeHard << " ad " << ad;
    EXPECT_EQ(Currencies().Hard().Amount(), hard + 5 * c.adsInARow);
    EXPECT_FALSE(model->CanClaim());
    EXPECT_FALSE(WatchFreeHardAd());
    EXPECT_EQ(model->state->Until, now + 12h);
    // The count of watched ads goes back to zero as the cooldown begins, so the next round has its
    // full number again.
    EXPECT_EQ(model->state->counter, 0);
    Settle();
    Restart();
    EXPECT_FALSE(TheShop().GetShopFreeHard()->CanClaim()) << c.freeHard;
    Wait(12h + 1s);
    EXPECT_TRUE(TheShop().GetShopFreeHard()->CanClaim()) << c.freeHard;
    EXPECT_TRUE(WatchFreeHardAd());
    app.reset();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
}

TEST_F(Shop, ATradeNeedsItsPriceAndIsKept) {
  Start();
  const auto& trade = *Content::Shop::ContentShop::Instance().dataTrades[0];
  // One short of the price of 10. A refused trade must leave both currencies as they were.
  Currencies().Hard().SetAmount(9);
  Settle();
  EXPECT_FALSE(TheShop().Trade(trade));
  EXPECT_EQ(Currencies().Hard().Amount(), 9);
  EXPECT_EQ(Currencies().Soft().Amount(), 300);
  EXPECT_TRUE(Presentation::Windows::WindowManager::Instance()->IsBusy()) << "the popup tells the player";

  // Exactly the price is enough: 10 hard become 0, and 300 soft become 800.
  Currencies().Hard().SetAmount(10);
  int hardChanged = 0, softChanged = 0;
  Currencies().Hard().AmountChanged.Subscribe([&hardChanged] { ++hardChanged; });
  Currencies().Soft().AmountChanged.Subscribe([&softChanged] { ++softChanged; });
  EXPECT_TRUE(TheShop().Trade(trade));
  EXPECT_EQ(Currencies().Hard().Amount(), 0);
  EXPECT_EQ(Currencies().Soft().Amount(), 800);
  EXPECT_TRUE(SavePending()) << "a trade asks for a save";
  // Amounts change at once, but the change events are counted after a frame has run.
  app->RunFrames(1);
  EXPECT_EQ(hardChanged, 1);
  EXPECT_EQ(softChanged, 1);
  Settle();
  Restart();
  EXPECT_EQ(Currencies().Soft().Amount(), 800);
}

TEST_F(Shop, DebugActionsOpenAndCloseEveryOfferAndForgetThePurchases) {
  Start();
  TheShop().DebugUnlockAllSpecialOffers();
  EXPECT_EQ(ActiveOfferIds().size(), 3u);
  TheShop().DebugResetAllSpecialOffers();
  EXPECT_TRUE(ActiveOfferIds().empty());
  Buy("hard_small", Sheet::Confirm);
  EXPECT_EQ(TheShop().Purchases()[0]->state->bought, 1);
  TheShop().DebugResetAllPurchases();
  EXPECT_EQ(TheShop().Purchases()[0]->state->bought, 0);
}
