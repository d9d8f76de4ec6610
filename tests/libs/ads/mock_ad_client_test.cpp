/*
 * Plays the tester's part with the mock ad client: shows a placement, taps options and the close
 * button on its screen, and checks which events come out. Show, Check and Close form the usual
 * sequence, with Show and Close each stepping a frame so that the screen and the events catch up.
 * Taps go through PointerDriver at pixel positions worked out from the layout, so the real input
 * path is covered too. The recorded events, placements and thread ids grow together, one entry per
 * event.
 */
#include "libs/ads/mock/mock_ad_client.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "libs/ads/ad_system.h"
#include "libs/ads/mock/mock_ad_view.h"
#include "libs/core/settings/project_settings_database.h"
#include "libs/libs_fixture.h"
#include "support/pointer_driver.h"

using namespace Ulvex::Ads;

namespace {

class TesterAds : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::UiSystem::Current().SetScreenSize({1280, 720});
    // Reads the shipped settings asset, so these tests depend on it selecting the mock client and
    // listing Interstitial, Fuel and FreeHard.
    AdSystem::Initialize(TargetingData{});
    client = std::dynamic_pointer_cast<MockAdClient>(AdSystem::Client());
    ASSERT_NE(client, nullptr);
    auto record = [this](const char* name) {
      return [this, name](const AdPlacement& placement) {
        events.push_back(std::string(name) + " " + (placement ? placement->Id() : "none"));
        placements.push_back(placement);
        threads.push_back(std::this_thread::get_id());
      };
    };
    client->AdOpened().Subscribe(record("opened"));
    client->AdClosed().Subscribe(record("closed"));
    client->AdFailedToShow().Subscribe(record("failed"));
    client->AdRewardEarned().Subscribe(record("rewarded"));
  }

  // Returns the first view found under any root, or null when no ad screen is open. The persistent
  // scene is added to the search by hand and looked through last.
  MockAdView* View() {
    Engine::World& world = app->GetWorld();
    std::vector<Engine::Scene*> scenes = world.LoadedScenes();
    scenes.push_back(&world.PersistentScene());
    for (Engine::Scene* scene : scenes)
      for (Engine::Node* root : scene->GetRoots())
        if (auto* view = root->GetComponentInChildren<MockAdView>()) return view;
    return nullptr;
  }
  /// Where a node's rectangle has its centre on the screen, in pixels.
  glm::vec2 CentreOf(Engine::Node& node) {
    auto* rect = node.GetComponent<Engine::RectTransform>();
    // The rectangle is in canvas units and taps are in pixels. With a scale factor of 2, a centre
    // at (100, 50) is tapped at (200, 100).
    return rect->WorldRect().Centre() * rect->GetCanvas()->RootCanvas().ScaleFactor();
  }
  std::vector<std::string> OptionTexts() {
    std::vector<std::string> texts;
    for (auto& toggle : View()->ToggleElements()) texts.push_back(toggle->text);
    return texts;
  }
  void Show(const char* id) {
    AdMetadataExtensions::ShowAd((*AdSystem::Settings())[id]);
    app->Step(1.0 / 60);
  }
  // Needs an open screen. The index depends on the ad type: a rewarded ad has the reward at 0, the
  // failure at 1 and the unavailability at 2, while an interstitial has no reward and starts with
  // the failure at 0.
  void Check(size_t option) { finger.Tap(CentreOf(View()->ToggleElements()[option]->GetNode())); }
  void Close() {
    ASSERT_NE(View(), nullptr);
    finger.Tap(CentreOf(View()->closeButton->GetNode()));
    app->Step(1.0 / 60);
  }

  std::unique_ptr<Engine::Application> app = libs_test::MakeApp(libs_test::ShippedAssets());
  PointerDriver finger{*app};
  std::shared_ptr<MockAdClient> client;
  std::vector<std::string> events;
  std::vector<AdPlacement> placements;
  std::vector<std::thread::id> threads;
};

TEST_F(TesterAds, TheScreenNamesThePlacementAndOffersTheOutcomesForItsType) {
  Show("Interstitial");
  ASSERT_NE(View(), nullptr);
  EXPECT_EQ(View()->AdIdLabel, "Mock Ad:\nInterstitial");
  EXPECT_EQ(OptionTexts(), (std::vector<std::string>{"Fail To Show - on next available ad show attempt",
                                                     "Ad Unavailable - for 5 seconds"}));
  Close();
  Show("Fuel");
  EXPECT_EQ(OptionTexts(),
            (std::vector<std::string>{"Reward Earned", "Fail To Show - on next available ad show attempt",
                                      "Ad Unavailable - for 5 seconds"}));
}

TEST_F(TesterAds, ClosingWithNothingCheckedOnlyCloses) {
  Show("Fuel");
  EXPECT_EQ(events, (std::vector<std::string>{"opened Fuel"}));
  Close();
  EXPECT_EQ(events, (std::vector<std::string>{"opened Fuel", "closed Fuel"}));
  EXPECT_EQ(View(), nullptr);
}

TEST_F(TesterAds, AnEarnedRewardComesBeforeTheCloseWithTheSettingsOwnPlacementOnTheMainThread) {
  Show("Fuel");
  Check(0);
  Close();
  EXPECT_EQ(events, (std::vector<std::string>{"opened Fuel", "rewarded Fuel", "closed Fuel"}));
  // Pointer equality: each event carries the settings' own placement object.
  for (const AdPlacement& placement : placements) EXPECT_EQ(placement, (*AdSystem::Settings())["Fuel"]);
  for (std::thread::id thread : threads) EXPECT_EQ(thread, std::this_thread::get_id());
}

// The failure is checked on Interstitial but hits FreeHard, so it belongs to the client and not to
// a placement. It is used up by that one show: the second show of FreeHard opens normally.
TEST_F(TesterAds, ACheckedFailureFailsTheNextShowOnlyAndOpensNoScreen) {
  Show("Interstitial");
  Check(0);
  Close();
  events.clear();
  Show("FreeHard");
  EXPECT_EQ(events, (std::vector<std::string>{"failed FreeHard"}));
  EXPECT_EQ(View(), nullptr);
  Show("FreeHard");
  EXPECT_EQ(events, (std::vector<std::string>{"failed FreeHard", "opened FreeHard"}));
  EXPECT_NE(View(), nullptr);
}

TEST_F(TesterAds, ACheckedUnavailabilityHoldsEveryPlacementForFiveSeconds) {
  Show("Fuel");
  Check(2);
  Close();
  const double closedAt = app->GetTime().RealTime();
  for (const char* id : {"Interstitial", "Fuel", "FreeHard"})
    EXPECT_FALSE(AdMetadataExtensions::IsAdAvailable((*AdSystem::Settings())[id])) << id;
  events.clear();
  Show("Fuel");
  EXPECT_TRUE(events.empty()) << "a show while unavailable is ignored";
  while (app->GetTime().RealTime() < closedAt + 4.9) app->Step(0.05);
  EXPECT_FALSE(client->IsVideoAdAvailable("Fuel"));
  app->RunFrames(6, 0.05);
  EXPECT_TRUE(client->IsVideoAdAvailable("Fuel"));
}

// The Fire button fills a canvas with sorting order 100, so the ad screen has to sort above that
// to take the presses. Both a corner and the middle of the 1280 by 720 screen are tapped, since
// blocking only the visible panel would let the corner through.
TEST_F(TesterAds, TheOpenScreenTakesEveryPressAboveTheGame) {
  Engine::Scene& level = app->GetWorld().CreateScene("Level");
  Engine::Node& hud = level.CreateRoot("Hud");
  hud.AddComponent<Engine::Canvas>().sortingOrder = 100;
  hud.AddComponent<Engine::RectTransform>();
  Engine::Node& fire = hud.CreateChild("Fire");
  fire.AddComponent<Engine::RectTransform>().Stretch();
  auto& graphic = fire.AddComponent<Engine::Graphic>();
  auto& button = fire.AddComponent<Engine::Button>();
  button.targetGraphic = &graphic;
  int fired = 0;
  button.onClick.Subscribe([&] { ++fired; });

  finger.Tap({40, 40});
  EXPECT_EQ(fired, 1);
  Show("Interstitial");
  finger.Tap({40, 40});
  finger.Tap({640, 360});
  EXPECT_EQ(fired, 0 + 1);
  Close();
  finger.Tap({40, 40});
  EXPECT_EQ(fired, 2);
}

}  // namespace
