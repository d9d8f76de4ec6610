/*
 * Plays the shop by touch and compares the balances, weapons and cooldowns held by the state
 * managers with what the cards promised. A test launches the game, opens the shop, picks a tab
 * where needed and taps controls by node path; balances are set to a known amount or read just
 * before a purchase. Packs and offers go through a confirmation popup, the rewarded ad through a
 * screen of its own, while trades and resource slots settle on the tap. Where a result must last,
 * the test restarts the game and asks the managers again.
 */
#include <gtest/gtest.h>

#include "presentation/widgets/animation_fly_object.h"
#include "presentation/widgets/object_receive_animation.h"
#include "shop_screens_fixture.h"
#include "state/shop/shop_manager.h"
#include "state/weapons/weapon_manager.h"

using Fly = Presentation::Widgets::ObjectReceiveAnimation;
using State::Shop::ShopManager;

namespace {

// The two paths below are built from this one during static initialisation, which follows the
// order of definition, so it must stay first. They end in a slash and take a tab or page name
// directly.
const std::string kFrame = "Windows/Shop/Sheet/Safe/Frame";
const std::string kTabs = kFrame + "/Tabs/";
const std::string kPages = kFrame + "/Pages/";

class Shop : public ShopScreens {
 protected:
  // Card("Hard", "Pack0") gives "Windows/Shop/Sheet/Safe/Frame/Pages/Hard/Cards/Content/Pack0".
  // The notice "Offers/Empty" lies beside Cards, so its path is built from kPages instead.
  std::string Card(const std::string& page, const std::string& card) {
    return kPages + page + "/Cards/Content/" + card;
  }
  /// Answers the store's test sheet: Buy (1) or Cancel (0).
  void AnswerSheet(int button) {
    ASSERT_TRUE(
        game->RunUntil([] { return WindowManager::Instance()->IsOpen(WindowType::GenericPopup); }, 3));
    game->Wait(0.5);
    Engine::Node* choice = game->Get("Windows/GenericPopup/Panel/Buttons").GetChildren().at(button);
    game->Tap(game->ScreenCentre(*choice));
    game->Wait(1.0);
  }
  /// A node of the tester's ad screen, which stays over every scene while it shows.
  Engine::Node* AdNode(const std::string& path) {
    // Searches the persistent scene's roots and skips a view that is inactive or already marked
    // for destruction. Null means either that no ad is showing or that the showing one lacks the
    // path, so callers can poll with it.
    for (Engine::Node* root : game->App().GetWorld().PersistentScene().GetRoots())
      if (root->GetName() == "MockAdView" && root->IsActiveInHierarchy() && !root->IsPendingDestroy())
        return root->Find(path);
    return nullptr;
  }
};

}  // namespace

TEST_F(Shop, APackIsBoughtThroughTheStoresTestSheetAndKeptAfterARestart) {
  Launch();
  Open(WindowType::Shop);
  Tap(kTabs + "TabHard");
  ASSERT_TRUE(Shown(Card("Hard", "Pack0")));
  EXPECT_FALSE(Shown(Card("Hard", "FreeHard"))) << "rewarded ads are off by default";
  EXPECT_FALSE(Shown(Card("Hard", "Pack4"))) << "more entries than packs";
  EXPECT_EQ(TextAt(Card("Hard", "Pack0") + "/Buy/Label"), "0.99 USD");
  Shot("shop-packs");
  int before = Currencies().Hard().Amount();
  auto fly = Presentation::Widgets::ObjectReceiveAnimation::Instance.Get();
  ASSERT_TRUE(fly);
  // Icons in flight are missing from the queue, so a queue shorter than a full set means that
  // coins are on their way. The check before the purchase proves that the set starts out full.
  auto hardCoinsFly = [&fly] {
    return fly->hardObjects && fly->hardObjects->animQueue.size() < static_cast<size_t>(Fly::kIconsPerSet);
  };
  EXPECT_FALSE(hardCoinsFly());
  Tap(Card("Hard", "Pack0") + "/Buy");
  ASSERT_TRUE(game->RunUntil([] { return WindowManager::Instance()->IsOpen(WindowType::GenericPopup); }, 3));
  game->Wait(0.5);
  // Answers the sheet by hand because AnswerSheet waits a full second after its tap, and the
  // flight has to be watched from the moment of the tap.
  game->Tap(game->ScreenCentre(*game->Get("Windows/GenericPopup/Panel/Buttons").GetChildren().at(1)));
  EXPECT_TRUE(game->RunUntil(hardCoinsFly, 1)) << "hard coins fly from the pack to their counter";
  game->Wait(0.4);
  Shot("shop-pack-coins");
  game->Wait(0.6);
  EXPECT_EQ(Currencies().Hard().Amount(), before + 80);
  Restart();
  EXPECT_EQ(Currencies().Hard().Amount(), before + 80);
}

TEST_F(Shop, ATradePaysItsCostForItsGainOrChangesNothing) {
  Launch();
  // Enough for the first trade but not for the second after it: 15 - 10 leaves 5 hard for 900
  // soft, and Trade1 costs more than 5.
  Currencies().Hard().SetAmount(15);
  Currencies().Soft().SetAmount(0);
  Open(WindowType::Shop);
  Tap(kTabs + "TabTrades");
  EXPECT_EQ(TextAt(Card("Trades", "Trade0") + "/Amount"), "900");
  EXPECT_FALSE(Shown(Card("Trades", "Trade3")));
  Shot("shop-trades");
  Tap(Card("Trades", "Trade0") + "/Buy");
  EXPECT_EQ(Currencies().Hard().Amount(), 5);
  EXPECT_EQ(Currencies().Soft().Amount(), 900);
  // Too dear: the shop says so and nothing is paid.
  Tap(Card("Trades", "Trade1") + "/Buy");
  EXPECT_TRUE(game->RunUntil([] { return WindowManager::Instance()->IsOpen(WindowType::GenericPopup); }, 2));
  EXPECT_EQ(Currencies().Hard().Amount(), 5);
  EXPECT_EQ(Currencies().Soft().Amount(), 900);
}

TEST_F(Shop, AFreeSlotIsClaimedOnceAndAPaidSlotIsBoughtAndBothAreKept) {
  Launch();
  // Exactly the paid slot's price, so the balance must end at 0 after that purchase.
  Currencies().Soft().SetAmount(250);
  Open(WindowType::Shop);
  const auto& slots = ShopManager::Instance()->GetShopResources();
  ASSERT_GE(slots.size(), 2u);
  auto free = slots[0];
  auto paid = slots[1];
  ASSERT_TRUE(free->IsFree());
  ASSERT_FALSE(paid->IsFree());
  // Cards are named by the slot's id, which need not equal its position in the list.
  const std::string freeCard = Card("Resources", "Resource" + std::to_string(free->Id()));
  const std::string paidCard = Card("Resources", "Resource" + std::to_string(paid->Id()));
  EXPECT_EQ(TextAt(freeCard + "/Buy/Label"), "Free");
  Shot("shop-resources");

  auto freeCurrency = free->CurrentResource();
  int freeBefore = Currencies().Handle(freeCurrency).Amount();
  Tap(freeCard + "/Buy");
  EXPECT_EQ(Currencies().Handle(freeCurrency).Amount(), freeBefore + free->content->resourceAmount);
  game->Step(2);
  EXPECT_FALSE(ButtonAt(freeCard + "/Buy").IsInteractable()) << "claimed: waits for its cooldown";
  EXPECT_FALSE(TextAt(freeCard + "/Timer").empty());

  auto paidCurrency = paid->CurrentResource();
  int paidBefore = Currencies().Handle(paidCurrency).Amount();
  EXPECT_TRUE(ButtonAt(paidCard + "/Buy").IsInteractable());
  Tap(paidCard + "/Buy");
  EXPECT_EQ(Currencies().Handle(paidCurrency).Amount(), paidBefore + paid->content->resourceAmount);
  EXPECT_EQ(Currencies().Soft().Amount(), 0);
  // Read after both purchases, so the totals hold even if the two slots give the same currency.
  int gainedFree = Currencies().Handle(freeCurrency).Amount();
  int gainedPaid = Currencies().Handle(paidCurrency).Amount();

  Restart();
  EXPECT_EQ(Currencies().Handle(freeCurrency).Amount(), gainedFree);
  EXPECT_EQ(Currencies().Handle(paidCurrency).Amount(), gainedPaid);
  EXPECT_FALSE(ShopManager::Instance()->GetShopResources()[0]->CanClaim())
      << "the cooldown survives a restart";
}

TEST_F(Shop, OffersShowNewestFirstAndAWeaponOfferIsBought) {
  Launch();
  Open(WindowType::Shop);
  Tap(kTabs + "TabOffers");
  EXPECT_TRUE(Shown(kPages + "Offers/Empty"));
  Shot("shop-offers-empty");
  ShopManager::Instance()->TriggerOffers("resource", 2);
  // Puts two seconds between the offers, so that the weapon offer is clearly the newer and must
  // come first in the list.
  game->Wait(2.0);
  ShopManager::Instance()->TriggerOffers("weapon", 6);
  game->Wait(0.5);
  EXPECT_FALSE(Shown(kPages + "Offers/Empty"));
  Engine::Node& content = game->Get(kPages + "Offers/Cards/Content");
  std::vector<std::string> names;
  // A card marked for destruction can still be among the children and would spoil the exact
  // comparison of names.
  for (Engine::Node* child : content.GetChildren())
    if (!child->IsPendingDestroy()) names.push_back(child->GetName());
  EXPECT_EQ(names, (std::vector<std::string>{"special_offer_shotgun", "special_offer_supplies_s"}));
  const std::string offer = Card("Offers", "special_offer_shotgun");
  EXPECT_TRUE(Shown(offer + "/Contents/Weapon"));
  EXPECT_EQ(TextAt(offer + "/Contents/Weapon/WeaponName"), "Shotgun");
  EXPECT_FALSE(TextAt(offer + "/Timer").empty());
  EXPECT_FALSE(Shown(Card("Offers", "special_offer_supplies_s") + "/Contents/Weapon"));
  Shot("shop-offers");

  int softBefore = Currencies().Soft().Amount();
  Tap(offer + "/Buy");
  AnswerSheet(1);
  EXPECT_EQ(Currencies().Soft().Amount(), softBefore + 1000);
  // Stays false when no weapon has id 2, so a missing shotgun fails the test just as an unbought
  // one does.
  bool shotgun = false;
  for (const auto& weapon : State::Weapons::WeaponManager::Instance()->Weapons())
    if (weapon->Id() == 2) shotgun = weapon->weaponState->bought;
  EXPECT_TRUE(shotgun);
}

TEST_F(Shop, WithRewardedAdsOnTheTestersAdEarnsFreeHardCurrency) {
  // The fixture remembers these options and Restart passes them on, so the ads are still on when
  // the cooldown is checked at the end.
  Launch({.adsOn = true});
  Open(WindowType::Shop);
  Tap(kTabs + "TabHard");
  const std::string card = Card("Hard", "FreeHard");
  ASSERT_TRUE(Shown(card));
  EXPECT_TRUE(ButtonAt(card + "/Buy").IsInteractable());
  EXPECT_EQ(TextAt(card + "/Amount"), "5");
  int before = Currencies().Hard().Amount();
  Tap(card + "/Buy");
  ASSERT_TRUE(game->RunUntil([this] { return AdNode("Panel/CloseButton") != nullptr; }, 3));
  game->Wait(0.3);
  Shot("shop-tester-ad");
  ASSERT_NE(AdNode("Panel/Options/Option"), nullptr);
  // The option is chosen before the ad is closed, and the 5 hard are expected once it has closed.
  // The node is looked up anew for each tap rather than kept while the ad screen may change.
  game->Tap(game->ScreenCentre(*AdNode("Panel/Options/Option")));
  game->Wait(0.3);
  game->Tap(game->ScreenCentre(*AdNode("Panel/CloseButton")));
  game->Wait(0.5);
  EXPECT_EQ(Currencies().Hard().Amount(), before + 5);
  // One ad in a row: the cooldown starts and the button waits for it.
  EXPECT_FALSE(ButtonAt(card + "/Buy").IsInteractable());
  EXPECT_FALSE(TextAt(card + "/Timer").empty());
  Restart();
  EXPECT_EQ(Currencies().Hard().Amount(), before + 5);
  EXPECT_FALSE(ShopManager::Instance()->GetShopFreeHard()->CanClaim());
}

TEST_F(Shop, SwitchingTabsShowsExactlyOnePage) {
  Launch();
  Open(WindowType::Shop);
  // Both arrays share one order, since a single index pairs a tab with its page.
  const char* tabs[] = {"TabResources", "TabTrades", "TabHard", "TabOffers"};
  const char* pages[] = {"Resources", "Trades", "Hard", "Offers"};
  // The shop opens on Resources, so starting with 1 and coming to 0 later makes each tap a real
  // change of page.
  for (int chosen : {1, 3, 0, 2}) {
    Tap(kTabs + tabs[chosen]);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(Shown(kPages + pages[i]), i == chosen) << tabs[chosen] << " shows " << pages[i];
      // The chosen tab cannot be pressed again: with chosen = 1 the Trades page shows and
      // TabTrades is disabled, while the other three pages are hidden and their tabs enabled.
      EXPECT_EQ(ButtonAt(kTabs + tabs[i]).IsInteractable(), i != chosen);
    }
  }
}
