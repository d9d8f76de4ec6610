/*
 * Drives the static AdSystem facade, its placement lookup and the timers under it against a
 * running application. SettingsFor builds settings whose client id decides which client
 * AdSystem::Initialize creates; tests then look placements up by id and pass them to
 * AdMetadataExtensions. CountingAd takes the place of a real ad so that the AdReloader's load
 * times can be read. Application time advances by the steps the tests take, so the timing tests
 * compare against exact seconds plus a small tolerance.
 */
#include "libs/ads/ad_system.h"

#include <gtest/gtest.h>

#include <vector>

#include "libs/ads/ad_reloader.h"
#include "libs/ads/mock/mock_ad_client.h"
#include "libs/core/settings/project_settings_database.h"
#include "libs/libs_fixture.h"

using namespace Ulvex::Ads;

namespace {

std::shared_ptr<AdsSettings> SettingsFor(const std::string& clientId) {
  auto settings = std::make_shared<AdsSettings>();
  settings->AdClientId = clientId;
  // Fuel is listed with two types so that the lookup test can tell from the type which entry was
  // found.
  settings->Ads = {std::make_shared<AdMetadata>("Interstitial", AdType::Interstitial),
                   std::make_shared<AdMetadata>("Fuel", AdType::Rewarded),
                   std::make_shared<AdMetadata>("Fuel", AdType::Interstitial)};
  return settings;
}

class AdFacade : public ::testing::Test {
 protected:
  std::unique_ptr<Engine::Application> app = libs_test::MakeApp(libs_test::ShippedAssets());
};

// No frame is stepped here, so the client must exist as soon as Initialize returns. The completion
// callback runs first, the OnInitialized subscribers after it.
TEST_F(AdFacade, TheTesterClientIsReadyBeforeInitializeReturns) {
  std::vector<std::string> order;
  std::shared_ptr<IAdClient> announced;
  AdSystem::OnInitialized().Subscribe([&](const std::shared_ptr<IAdClient>& client) {
    announced = client;
    order.push_back("announced");
  });
  AdSystem::Initialize(SettingsFor("Mock"), {}, [&] { order.push_back("completed"); });
  ASSERT_NE(AdSystem::Client(), nullptr);
  EXPECT_NE(dynamic_cast<MockAdClient*>(AdSystem::Client().get()), nullptr);
  EXPECT_EQ(announced, AdSystem::Client());
  EXPECT_EQ(order, (std::vector<std::string>{"completed", "announced"}));
  EXPECT_TRUE(AdSystem::IsInitialized());
}

// The second call names another client id, so the unchanged pointer shows that those settings were
// not acted on, while its completion still runs.
TEST_F(AdFacade, ASecondInitializeOnlyRunsItsCompletion) {
  AdSystem::Initialize(SettingsFor("Mock"), {});
  auto first = AdSystem::Client();
  bool completed = false;
  AdSystem::Initialize(SettingsFor("Mediation"), {}, [&] { completed = true; });
  EXPECT_TRUE(completed);
  EXPECT_EQ(AdSystem::Client(), first);
}

// Client ids are matched with case: "mock" does not select the "Mock" client. The settings are
// kept all the same, which is why the lookup of Fuel works while Client() is null.
TEST_F(AdFacade, AnUnknownClientLeavesAdsUnavailableAndShowingThemDoesNothing) {
  bool completed = false;
  AdSystem::Initialize(SettingsFor("mock"), {}, [&] { completed = true; });
  EXPECT_FALSE(completed);
  EXPECT_EQ(AdSystem::Client(), nullptr);
  EXPECT_FALSE(AdSystem::IsInitialized());
  AdPlacement fuel = (*AdSystem::Settings())["Fuel"];
  EXPECT_FALSE(AdMetadataExtensions::IsAdAvailable(fuel));
  AdMetadataExtensions::ShowAd(fuel);  // must not crash
}

TEST_F(AdFacade, AMissingPlacementIsUnavailableAndShowsNothing) {
  AdSystem::Initialize(SettingsFor("Mock"), {});
  int opened = 0;
  AdSystem::Client()->AdOpened().Subscribe([&](const AdPlacement&) { ++opened; });
  AdPlacement missing = (*AdSystem::Settings())["Nothing"];
  EXPECT_EQ(missing, nullptr);
  EXPECT_FALSE(AdMetadataExtensions::IsAdAvailable(missing));
  AdMetadataExtensions::ShowAd(missing);
  EXPECT_EQ(opened, 0);
}

TEST_F(AdFacade, APlacementListedTwiceIsFoundAsItsFirstEntry) {
  auto settings = SettingsFor("Mock");
  EXPECT_EQ(settings->Ads[1], (*settings)["Fuel"]);
  AdPlacement found;
  EXPECT_TRUE(settings->TryGet("Fuel", found));
  EXPECT_EQ(found->Type(), AdType::Rewarded);
}

TEST_F(AdFacade, TheOneArgumentFormReadsTheShippedSettings) {
  AdSystem::Initialize(TargetingData{});
  ASSERT_NE(AdSystem::Settings(), nullptr);
  EXPECT_EQ(AdSystem::Settings(), Ulvex::ProjectSettingsDatabase::LoadOrCreateSettingsAsset<AdsSettings>());
  EXPECT_NE(dynamic_cast<MockAdClient*>(AdSystem::Client().get()), nullptr);
}

// An action handed over before there is a client is kept, then called with the client once the
// coroutine form of initialization has finished.
TEST_F(AdFacade, AnActionForTheClientWaitsUntilThereIsOne) {
  std::shared_ptr<IAdClient> seen;
  AdSystem::InvokeInitSafeAdClientAction([&](const std::shared_ptr<IAdClient>& client) { seen = client; });
  EXPECT_EQ(seen, nullptr);
  auto routine = AdSystem::InitializeCoroutine(SettingsFor("Mock"), {});
  app->RunUntil([&] { return routine.IsDone(); }, 5);
  EXPECT_TRUE(routine.IsDone());
  EXPECT_EQ(seen, AdSystem::Client());
}

/// An ad that counts its loads and when they happened (real seconds of the application).
class CountingAd : public IReloadableAd {
 public:
  explicit CountingAd(Engine::Application& app) : app(app) {}
  const std::string& Id() const override { return id; }
  Engine::Event<>& CanBeReloaded() override { return reload; }
  void Load() override { loads.push_back(app.GetTime().RealTime()); }
  Engine::Application& app;
  std::string id = "Counting";
  Engine::Event<> reload;
  std::vector<double> loads;
};

// With an interval of 3 s, signals at 1 s are held until 3 s, while a signal at 5 s finds the
// interval over and loads at once. Running on to 8 s shows that no second load follows without a
// new signal.
TEST_F(AdFacade, TheReloaderWaitsForBothTheAdsRequestAndTheInterval) {
  struct Case {
    double signalAt;
    int signals;  // several requests within one interval make one load
    double loadAt;
  };
  for (Case c : {Case{1, 2, 3}, Case{5, 1, 5}}) {
    app.reset();  // applications nest: the old one ends before the next begins
    app = libs_test::MakeApp(libs_test::ShippedAssets());
    auto ad = std::make_shared<CountingAd>(*app);
    AdReloader reloader(ad, 3);
    const double step = 0.05;
    bool signalled = false;
    while (app->GetTime().RealTime() < 8) {
      app->Step(step);
      // The margin absorbs rounding in the summed steps, which could leave the clock just below
      // the wanted second.
      if (!signalled && app->GetTime().RealTime() >= c.signalAt - 1e-9) {
        signalled = true;
        for (int i = 0; i < c.signals; ++i) ad->reload.Invoke();
      }
    }
    ASSERT_EQ(ad->loads.size(), 1u) << c.signalAt;
    EXPECT_NEAR(ad->loads[0], c.loadAt, step + 1e-9) << c.signalAt;
  }
}

TEST_F(AdFacade, ATimerThatResetsItselfElapsesOncePerInterval) {
  auto timer = std::make_shared<FrameTimer>(1.0, true);
  timer->AutoReset = true;
  int elapsed = 0;
  timer->Elapsed.Subscribe([&] { ++elapsed; });
  timer->Start();
  // The timer elapses at 1, 2 and 3 s; the spare half second keeps rounding from changing the
  // count.
  app->RunFrames(210, 1.0 / 60);  // 3.5 s
  EXPECT_EQ(elapsed, 3);
  timer->Stop();
  app->RunFrames(120, 1.0 / 60);
  EXPECT_EQ(elapsed, 3);
}

}  // namespace
