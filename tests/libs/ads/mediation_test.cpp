/*
 * Runs MediationAdClient between the ad facade and an SDK under the test's control, checking both
 * directions. Downwards, settings and targeting data become SDK calls, which ScriptedSdk records
 * in order. Upwards, the test invokes the SDK's events, and the client passes them on as placement
 * events when the application is next stepped. The agent must be installed before
 * AdSystem::Initialize, and handlers can be added only after it, once the client exists. The last
 * test swaps the script for LocalMediationSdk, which raises its own events.
 */
#include "libs/ads/mediation/mediation_ad_client.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "libs/ads/ad_system.h"
#include "libs/core/main_thread_runner.h"
#include "libs/libs_fixture.h"
#include "services/ads/mediation_sdk.h"

using namespace Ulvex::Ads;
using Ulvex::Ads::Mediation::MediationAdClient;

namespace {

/// An SDK the test drives: it records what the adapter asks and raises events when told.
class ScriptedSdk : public Services::MediationSdk {
 public:
  explicit ScriptedSdk(Engine::Application& app) : app(app) {}
  void OnApplicationPause(bool paused) override {
    calls.push_back(std::string("pause ") + (paused ? "true" : "false"));
  }
  void SetConsent(bool consent) override {
    calls.push_back(std::string("consent ") + (consent ? "true" : "false"));
  }
  void SetMetaData(const std::string& key, const std::string& value) override {
    calls.push_back("meta " + key + " " + value);
  }
  void Init(const std::string& key) override { calls.push_back("init " + key); }
  // Loads are stored as times and kept out of calls, so the reload test can measure intervals and
  // the exact call lists in the other tests stay free of them.
  void LoadInterstitial() override { loads.push_back(app.GetTime().RealTime()); }
  bool IsInterstitialReady() override { return interstitialReady; }
  void ShowInterstitial(const std::string& name) override { calls.push_back("show interstitial " + name); }
  bool IsRewardedVideoAvailable() override { return rewardedAvailable; }
  void ShowRewardedVideo(const std::string& name) override { calls.push_back("show rewarded " + name); }

  Engine::Application& app;
  std::vector<std::string> calls;
  std::vector<double> loads;
  bool interstitialReady = false;
  bool rewardedAvailable = false;
};

class MediationAds : public ::testing::Test {
 protected:
  void SetUp() override {
    Services::MediationSdk::InstallAgent(sdk);
    settings->AdClientId = "Mediation";
    settings->Ads = {std::make_shared<AdMetadata>("Interstitial", AdType::Interstitial),
                     std::make_shared<AdMetadata>("Fuel", AdType::Rewarded),
                     std::make_shared<AdMetadata>("FreeHard", AdType::Rewarded)};
  }
  // Handlers are added after Initialize, so nothing raised during start-up is recorded. A failed
  // ASSERT leaves only this helper, not the test that called it.
  void Start(const TargetingData& targeting = {}) {
    AdSystem::Initialize(settings, targeting);
    client = AdSystem::Client();
    ASSERT_NE(dynamic_cast<MediationAdClient*>(client.get()), nullptr);
    auto record = [this](const char* name) {
      // The name is captured by value because record's parameter is gone by the time the handler
      // runs.
      return [this, name](const AdPlacement& placement) {
        events.push_back(std::string(name) + " " + placement->Id());
        // Compares pointers: handlers must receive the very object held by the settings, not an
        // equal copy.
        EXPECT_EQ(placement, (*settings)[placement->Id()]);
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
      };
    };
    client->AdOpened().Subscribe(record("opened"));
    client->AdClosed().Subscribe(record("closed"));
    client->AdFailedToShow().Subscribe(record("failed"));
    client->AdRewardEarned().Subscribe(record("rewarded"));
  }

  std::unique_ptr<Engine::Application> app = libs_test::MakeApp(libs_test::ShippedAssets());
  // Dereferences app, so it must stay declared after it; members are initialised in declaration
  // order.
  std::shared_ptr<ScriptedSdk> sdk = std::make_shared<ScriptedSdk>(*app);
  std::shared_ptr<AdsSettings> settings = std::make_shared<AdsSettings>();
  std::shared_ptr<IAdClient> client;
  std::vector<std::string> events;
  std::thread::id mainThread = std::this_thread::get_id();
};

// An SDK event goes to each placement of the matching type, in the order of settings->Ads: one
// rewarded close becomes "closed Fuel" and then "closed FreeHard". Nothing is delivered inside
// Invoke; the events wait for the next step and keep the order in which they were raised.
TEST_F(MediationAds, OneSdkEventReachesEveryPlacementOfItsKindAtTheNextDrain) {
  Start();
  sdk->rewardedVideoClosed.Invoke();
  EXPECT_TRUE(events.empty()) << "not inside the SDK's callback";
  app->Step(1.0 / 60);
  EXPECT_EQ(events, (std::vector<std::string>{"closed Fuel", "closed FreeHard"}));
  events.clear();
  sdk->interstitialOpened.Invoke();
  sdk->interstitialShowFailed.Invoke(Services::MediationError{});
  sdk->rewardedVideoRewarded.Invoke(Services::MediationPlacement{});
  app->Step(1.0 / 60);
  EXPECT_EQ(events, (std::vector<std::string>{"opened Interstitial", "failed Interstitial", "rewarded Fuel",
                                              "rewarded FreeHard"}));
}

// While the ready flags are false, a show stops in the client: the SDK hears nothing beyond its
// init, and no failed event is raised either. Once they are set, each show reaches the SDK method
// for its ad type, with the placement's id as the name.
TEST_F(MediationAds, AShowIsAskedOnlyWhenTheSdkHasAnAdReady) {
  Start();
  AdPlacement interstitial = (*settings)["Interstitial"], fuel = (*settings)["Fuel"];
  EXPECT_FALSE(AdMetadataExtensions::IsAdAvailable(interstitial));
  AdMetadataExtensions::ShowAd(interstitial);
  AdMetadataExtensions::ShowAd(fuel);
  app->Step(1.0 / 60);
  EXPECT_EQ(sdk->calls, (std::vector<std::string>{"init "}));
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(client->IsVideoAdAvailable("Missing"));

  sdk->interstitialReady = true;
  sdk->rewardedAvailable = true;
  EXPECT_TRUE(AdMetadataExtensions::IsAdAvailable(interstitial));
  AdMetadataExtensions::ShowAd(interstitial);
  AdMetadataExtensions::ShowAd(fuel);
  EXPECT_EQ(sdk->calls,
            (std::vector<std::string>{"init ", "show interstitial Interstitial", "show rewarded Fuel"}));
  // The most recent show decides the id, so Fuel has replaced Interstitial.
  EXPECT_EQ(static_cast<MediationAdClient&>(*client).CurrentlyUsedAdId(), "Fuel");
}

// Initialization loads at 0 s. The close at 1 s asks for another load, but the 3 s interval counts
// from the last load, so it is held back until 3 s.
TEST_F(MediationAds, AnInterstitialIsReloadedNoSoonerThanThreeSecondsAfterTheLastLoad) {
  Start();
  ASSERT_EQ(sdk->loads, (std::vector<double>{0}));
  while (app->GetTime().RealTime() < 1 - 1e-9) app->Step(0.05);
  sdk->interstitialClosed.Invoke();
  while (app->GetTime().RealTime() < 6) app->Step(0.05);
  ASSERT_EQ(sdk->loads.size(), 2u);
  EXPECT_NEAR(sdk->loads[1], 3, 0.05 + 1e-9);
  // A failed load asks again, once the interval since that load has passed.
  sdk->interstitialLoadFailed.Invoke(Services::MediationError{});
  while (app->GetTime().RealTime() < 7) app->Step(0.05);
  ASSERT_EQ(sdk->loads.size(), 3u);
  // The failure is raised at about 6 s, when the interval since the second load is just ending, so
  // the third load follows within about a step.
  EXPECT_NEAR(sdk->loads[2], sdk->loads[1] + 3, 0.05 + 1e-9);
}

// Being under age turns consent off and do_not_sell and AdMob_TFUA on. The child-directed tag has
// a value here, though it is false, so its two entries are sent as well. The list is compared in
// order, which holds all of these ahead of init.
TEST_F(MediationAds, AnUnderAgePlayerIsNotReportedAsConsenting) {
  TargetingData targeting;
  targeting.IsUnderAgeOfConsent = true;
  targeting.TagForChildDirectedTreatment = false;
  Start(targeting);
  EXPECT_EQ(sdk->calls,
            (std::vector<std::string>{"consent false", "meta do_not_sell true", "meta AdMob_TFUA true",
                                      "meta is_child_directed false", "meta AdMob_TFCD false", "init "}));
}

// The child-directed tag is left unset, and an unset tag sends no entry at all, unlike one set to
// false.
TEST_F(MediationAds, AnAdultIsReportedAsConsenting) {
  TargetingData targeting;
  targeting.IsUnderAgeOfConsent = false;
  Start(targeting);
  EXPECT_EQ(sdk->calls, (std::vector<std::string>{"consent true", "meta do_not_sell false",
                                                  "meta AdMob_TFUA false", "init "}));
}

TEST_F(MediationAds, ApplicationPausesArePassedToTheSdk) {
  Start();
  app->SetPaused(true);
  app->SetPaused(false);
  EXPECT_EQ(sdk->calls, (std::vector<std::string>{"init ", "pause true", "pause false"}));
}

// The client is created before it is started, so after the throw Client() is not null while
// IsInitialized() is false. The empty call list shows that the settings are checked before the SDK
// is first used.
TEST(MediationSettingsMissing, InitializationFailsWithoutStartingTheSdk) {
  // Gives the application an asset folder without the mediation settings. Declared before app, so
  // it is destroyed after it.
  libs_test::TempAssets assets;
  auto app = libs_test::MakeApp(assets.dir);
  auto sdk = std::make_shared<ScriptedSdk>(*app);
  Services::MediationSdk::InstallAgent(sdk);
  auto settings = std::make_shared<AdsSettings>();
  settings->AdClientId = "Mediation";
  try {
    AdSystem::Initialize(settings, {});
    FAIL() << "expected a failure";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Mediation Settings Asset is missing");
  }
  EXPECT_NE(AdSystem::Client(), nullptr);
  EXPECT_FALSE(AdSystem::IsInitialized());
  EXPECT_TRUE(sdk->calls.empty());
}

TEST(MediationStandIn, ARewardedVideoOpensRewardsAndClosesInOrderOnTheMainThread) {
  auto app = libs_test::MakeApp(libs_test::ShippedAssets());
  auto standIn = std::make_shared<Services::LocalMediationSdk>();
  Services::MediationSdk::InstallAgent(standIn);
  auto settings = std::make_shared<AdsSettings>();
  settings->AdClientId = "Mediation";
  settings->Ads = {std::make_shared<AdMetadata>("Interstitial", AdType::Interstitial),
                   std::make_shared<AdMetadata>("Fuel", AdType::Rewarded)};
  AdSystem::Initialize(settings, {});
  std::vector<std::string> events;
  const std::thread::id mainThread = std::this_thread::get_id();
  auto record = [&](const char* name) {
    return [&, name](const AdPlacement& placement) {
      events.push_back(std::string(name) + " " + placement->Id());
      EXPECT_EQ(std::this_thread::get_id(), mainThread);
    };
  };
  auto client = AdSystem::Client();
  client->AdOpened().Subscribe(record("opened"));
  client->AdClosed().Subscribe(record("closed"));
  client->AdRewardEarned().Subscribe(record("rewarded"));
  client->AdFailedToShow().Subscribe(record("failed"));

  app->Step(1.0 / 60);
  ASSERT_TRUE(AdMetadataExtensions::IsAdAvailable((*settings)["Interstitial"])) << "loads by the next frame";
  AdMetadataExtensions::ShowAd((*settings)["Fuel"]);
  app->Step(1.0 / 60);
  EXPECT_TRUE(standIn->IsShowing());
  standIn->CloseShown();
  app->Step(1.0 / 60);
  AdMetadataExtensions::ShowAd((*settings)["Interstitial"]);
  // No step lies between the show and this check, so availability must end with the show itself.
  EXPECT_FALSE(AdMetadataExtensions::IsAdAvailable((*settings)["Interstitial"]))
      << "a shown interstitial is used up";
  standIn->CloseShown();
  app->Step(1.0 / 60);
  EXPECT_EQ(events, (std::vector<std::string>{"opened Fuel", "rewarded Fuel", "closed Fuel",
                                              "opened Interstitial", "closed Interstitial"}));
}

}  // namespace
