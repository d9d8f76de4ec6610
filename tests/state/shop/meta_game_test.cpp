#include <gtest/gtest.h>

#include "state/shop/meta_game_fixture.h"

using namespace MetaGameTesting;
using namespace std::chrono_literals;

class MetaGame : public MetaGameFixture {
 protected:
  static std::vector<std::string> ActiveOffers() {
    std::vector<std::string> ids;
    for (const auto& offer : TheShop().GetActiveOffers()) ids.push_back(offer->Id());
    return ids;
  }
  /// The briefing's start with the player's spawn in the level, which counts for the interstitials.
  int Play(const std::shared_ptr<Presentation::Missions::Mission>& mission) {
    int cost = Stages().GetFuelCost(*mission);
    StartMission(mission);
    TheAds().IncreaseInterstitialCounter();
    return cost;
  }
  /// The win popup's collect: an interstitial when the rules allow one, then the menu.
  bool CollectAndMaybeSeeAnAd() {
    WinMission();
    if (!TheAds().CanShowInterstitialAd()) return false;
    bool menu = false;
    EXPECT_TRUE(TheAds().TryToShowInterstitialAd([&menu] { menu = true; }));
    CloseAd(false);
    EXPECT_TRUE(menu);
    return true;
  }
  using MetaGameFixture::Play;
};

TEST_F(MetaGame, TheEconomyPlaysAcrossRestartsAndJumpsOfTheClock) {
  Remote(R"({"ads_on": "3", "interstitial": "2", "free_hard": "5;12;2"})");
  Start();
  FinishTutorial();

  // Day one. Stage 1: the first main mission is free and opens the weapon_up offer of trigger 1.
  int fuel = 10;
  fuel -= Play(Stages().MainMissionModel());
  EXPECT_FALSE(CollectAndMaybeSeeAnAd()) << "one level start of two";
  EXPECT_EQ(ActiveOffers(), (std::vector<std::string>{"offer_rifle_up"}));
  // A side mission: the first since the start re-opens the first offer of trigger 1; the second level
  // start brings the interstitial.
  fuel -= Play(Stages().SideMissions()[0]);
  EXPECT_TRUE(CollectAndMaybeSeeAnAd());
  EXPECT_EQ(TheAds().InterstitialCounter(), 0);
  fuel -= Play(Stages().MainMissionModel());
  EXPECT_FALSE(CollectAndMaybeSeeAnAd());
  EXPECT_EQ(Currencies().Fuel().Amount(), fuel);
  ASSERT_EQ(MissionsRecord().currentStageLevel, 3);
  EXPECT_EQ(ActiveOffers(), (std::vector<std::string>{"offer_rifle", "offer_wood", "offer_rifle_up"}));

  // The rifle pack: cancelled, declined, then bought.
  Buy("offer_rifle", Sheet::Cancel);
  Buy("offer_rifle", Sheet::Decline);
  EXPECT_FALSE(Weapons().Weapons()[1]->weaponState->bought);
  Buy("offer_rifle", Sheet::Confirm);
  EXPECT_EQ(Weapons().Weapons()[1]->weaponState->level, 1);
  EXPECT_EQ(ActiveOffers(), (std::vector<std::string>{"offer_wood", "offer_rifle_up"}));
  int soft = 300 + 200;
  EXPECT_EQ(Currencies().Soft().Amount(), soft);

  // Free hard currency: two ads in a row, then the cooldown.
  ASSERT_TRUE(WatchFreeHardAd());
  ASSERT_TRUE(WatchFreeHardAd());
  EXPECT_FALSE(WatchFreeHardAd());
  EXPECT_EQ(Currencies().Hard().Amount(), 25 + 10);

  // The slots: a paid trade and a free claim.
  auto paid = TheShop().GetShopResources()[0];
  auto free = TheShop().GetShopResources()[1];
  CurrencyType bought = paid->CurrentResource();
  int boughtBefore = Currencies().Handle(bought).Amount();
  ASSERT_TRUE(UseSlot(paid));
  soft -= 30;
  CurrencyType claimed = free->CurrentResource();
  int claimedBefore = Currencies().Handle(claimed).Amount() + (claimed == bought ? 5 : 0);
  ASSERT_TRUE(UseSlot(free));
  Play(2.5);
  std::vector<int> pins = MissionsRecord().occupiedPinsPos;

  // Thirteen hours later: the resource and weapon_up offers are over, free hard currency is back, the free
  // slot still cools down, the paid slot has a new window, and the tank is full again.
  now += 13h;
  Restart();
  EXPECT_TRUE(ActiveOffers().empty());
  EXPECT_TRUE(TheShop().GetShopFreeHard()->CanClaim());
  EXPECT_FALSE(TheShop().GetShopResources()[1]->CanClaim());
  EXPECT_EQ(TheShop().GetShopResources()[0]->state->From, now);
  EXPECT_EQ(Currencies().Fuel().Amount(), 30);
  EXPECT_EQ(Currencies().Soft().Amount(), soft);
  EXPECT_EQ(Currencies().Hard().Amount(), 35);
  EXPECT_EQ(Currencies().Handle(bought).Amount(), boughtBefore + 5 + (claimed == bought ? 2 : 0));
  EXPECT_EQ(Currencies().Handle(claimed).Amount(), claimedBefore + 2);
  EXPECT_EQ(MissionsRecord().currentStageLevel, 3);
  EXPECT_EQ(MissionsRecord().occupiedPinsPos, pins);
  EXPECT_EQ(TheAds().InterstitialCounter(), 0) << "the count starts again with each run";
  EXPECT_EQ(TheShop().Purchases()[1]->state->bought, 1);

  // A hard pack, and stage 3 won.
  Buy("hard_small", Sheet::Confirm);
  EXPECT_EQ(Currencies().Hard().Amount(), 135);
  Play(Stages().MainMissionModel());
  Play(Stages().MainMissionModel());  // the lost first try was replayed for free
  EXPECT_TRUE(CollectAndMaybeSeeAnAd());
  ASSERT_EQ(MissionsRecord().currentStageLevel, 4);
  EXPECT_EQ(Stages().SideMissions().size(), 1u);
  Play(2.5);

  // The clock is set back two hours: the free slot still cools down, nothing was bought twice.
  now -= 2h;
  Restart();
  EXPECT_FALSE(TheShop().GetShopResources()[1]->CanClaim());
  EXPECT_EQ(Currencies().Hard().Amount(), 135);
  EXPECT_EQ(TheShop().Purchases()[0]->state->bought, 1);
  // And a day later it can be claimed again.
  Wait(25h);
  EXPECT_TRUE(TheShop().GetShopResources()[1]->CanClaim());
  EXPECT_TRUE(UseSlot(TheShop().GetShopResources()[1]));
}
