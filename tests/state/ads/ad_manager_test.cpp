/*
 * Plays the game's ad rules against a mock ad client: remote settings go in first, Start brings
 * the managers up with them, and closing an ad by hand decides whether its reward was earned.
 * Level starts feed one interstitial counter, which an opened ad sets back to zero. Tests that
 * count level starts outside the tutorial must finish it first, since starts inside it are
 * dropped.
 */
#include <gtest/gtest.h>

#include "state/ads/project_ads.h"
#include "state/shop/meta_game_fixture.h"

using namespace MetaGameTesting;

class Ads : public MetaGameFixture {
 protected:
  // The cast yields null when the system holds no client or one of another type, so callers check
  // the result before they use it.
  static std::shared_ptr<Ulvex::Ads::MockAdClient> Client() {
    return std::dynamic_pointer_cast<Ulvex::Ads::MockAdClient>(Ulvex::Ads::AdSystem::Client());
  }
  /// Level starts, as the player's spawn counts them.
  static void LevelStarts(int count) {
    for (int i = 0; i < count; ++i) TheAds().IncreaseInterstitialCounter();
  }
};

TEST_F(Ads, TheGamesPlacementsComeFromTheAdSettings) {
  Start();
  ASSERT_NE(Ulvex::Ads::ProjectAds::Interstitial(), nullptr);
  EXPECT_EQ(Ulvex::Ads::ProjectAds::Interstitial()->Type(), Ulvex::Ads::AdType::Interstitial);
  EXPECT_EQ(Ulvex::Ads::ProjectAds::Fuel()->Id(), "Fuel");
  EXPECT_EQ(Ulvex::Ads::ProjectAds::FreeHard()->Type(), Ulvex::Ads::AdType::Rewarded);
  ASSERT_NE(Client(), nullptr) << "the ad library was started with the managers";
}

TEST_F(Ads, AnInterstitialShowsAfterTheRemoteNumberOfLevelStartsAndTheCountStartsAgain) {
  Remote(R"({"ads_on": "2", "interstitial": "10"})");
  Start();
  FinishTutorial();
  LevelStarts(9);
  EXPECT_FALSE(TheAds().CanShowInterstitialAd());
  LevelStarts(1);
  EXPECT_TRUE(log.Contains("Interstitial counter 10/10"));
  ASSERT_TRUE(TheAds().CanShowInterstitialAd());
  // One count serves both attempts below: it stays 0 while the first ad is open, reaches 1 on
  // closing and 2 after the failed show.
  int closed = 0;
  ASSERT_TRUE(TheAds().TryToShowInterstitialAd([&closed] { ++closed; }));
  EXPECT_EQ(TheAds().InterstitialCounter(), 0) << "reset when the ad opened";
  EXPECT_EQ(closed, 0);
  CloseAd(false);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(TheAds().CanShowInterstitialAd());

  // Not available: nothing shows.
  LevelStarts(10);
  // The shared pointer is kept in a local so that the mock outlives the reference taken from it.
  std::shared_ptr<Ulvex::Ads::MockAdClient> client = Client();
  ASSERT_TRUE(client);
  Ulvex::Ads::MockAdClient& mock = *client;
  mock.IsAdAvailable = false;
  EXPECT_FALSE(TheAds().CanShowInterstitialAd());
  EXPECT_FALSE(TheAds().TryToShowInterstitialAd({}));
  EXPECT_EQ(AdView(), nullptr);
  // Failing to show: false, and the closing action runs all the same.
  mock.IsAdAvailable = true;
  mock.ShouldFailToShow = true;
  EXPECT_FALSE(TheAds().TryToShowInterstitialAd([&closed] { ++closed; }));
  EXPECT_EQ(closed, 2);
  // No ad opened in the failed attempt, so the ten level starts are still there for the next one.
  EXPECT_EQ(TheAds().InterstitialCounter(), 10);
}

TEST_F(Ads, DuringTheTutorialLevelStartsDoNotCountAndNoInterstitialShows) {
  Remote(R"({"ads_on": "3", "interstitial": "1"})");
  Start();
  // With a limit of 1, a single counted start would be enough; five that leave the counter at 0
  // show that they are dropped and not merely held below the limit.
  LevelStarts(5);
  EXPECT_EQ(TheAds().InterstitialCounter(), 0);
  EXPECT_FALSE(TheAds().CanShowInterstitialAd());
  EXPECT_TRUE(log.Contains("Interstitials disabled during Tutorial!"));
  FinishTutorial();
  LevelStarts(1);
  EXPECT_TRUE(TheAds().CanShowInterstitialAd());
}

TEST_F(Ads, WithOnlyRewardedAdsOnInterstitialsNeverCountButFuelAndFreeHardAreOffered) {
  Remote(R"({"ads_on": "1", "interstitial": "1"})");
  Start();
  FinishTutorial();
  LevelStarts(3);
  EXPECT_EQ(TheAds().InterstitialCounter(), 0);
  EXPECT_FALSE(TheAds().CanShowInterstitialAd());
  EXPECT_TRUE(log.Contains("Interstitial disabled"));
  EXPECT_FALSE(TheAds().TryToShowInterstitialAd({}));
  EXPECT_TRUE(TheAds().CanShowFuelRewardAd());
  EXPECT_TRUE(TheAds().CanShowFreeHardRewardAd());

  Remote(R"({"ads_on": "0"})");
  Restart();
  EXPECT_FALSE(TheAds().CanShowFuelRewardAd());
  EXPECT_FALSE(TheAds().TryShowFuelRewardAd([] {}));
  EXPECT_FALSE(TheAds().TryToShowFreeHardRewardAd([] {}));
  EXPECT_TRUE(log.Contains("Rewarded Fuel disabled"));
  EXPECT_TRUE(log.Contains("Rewarded Free hard disabled"));
}

TEST_F(Ads, ARewardedAdPaysOnlyWhenEarnedAndResetsTheInterstitialCount) {
  Remote(R"({"ads_on": "3", "interstitial": "5"})");
  Start();
  FinishTutorial();
  LevelStarts(4);
  int rewards = 0;
  ASSERT_TRUE(TheAds().TryShowFuelRewardAd([&rewards] { ++rewards; }));
  EXPECT_EQ(TheAds().InterstitialCounter(), 0) << "any ad that opens starts the count again";
  CloseAd(false);
  EXPECT_EQ(rewards, 0) << "closed without the reward";
  // The next ad of the same placement pays once, not also for the one before.
  ASSERT_TRUE(TheAds().TryShowFuelRewardAd([&rewards] { ++rewards; }));
  // Had the first action stayed attached after its unrewarded close, this close would run both and
  // leave rewards at 2.
  CloseAd(true);
  EXPECT_EQ(rewards, 1);
  // The reward of one placement does not reach another's action.
  int hard = 0;
  ASSERT_TRUE(TheAds().TryToShowFreeHardRewardAd([&hard] { ++hard; }));
  CloseAd(true);
  EXPECT_EQ(hard, 1);
  EXPECT_EQ(rewards, 1);
}
