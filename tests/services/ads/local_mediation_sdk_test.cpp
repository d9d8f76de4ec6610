#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "services/ads/mediation_sdk.h"
#include "support/pointer_driver.h"

namespace {

// Members are built in this order and destroyed in reverse: the application comes first because
// the pointer driver keeps working on it.
class MediationStandIn : public ::testing::Test {
 protected:
  void SetUp() override {
    // The taps and the position limits below are in pixels of this 1280 by 720 screen.
    Engine::UiSystem::Current().SetScreenSize({1280, 720});
    Services::MediationSdk::InstallAgent(sdk);
    sdk->interstitialReady.Subscribe([this] { seen.push_back("interstitial ready"); });
    sdk->interstitialOpened.Subscribe([this] { seen.push_back("interstitial opened"); });
    sdk->interstitialClosed.Subscribe([this] { seen.push_back("interstitial closed"); });
    sdk->interstitialShowFailed.Subscribe(
        [this](const Services::MediationError&) { seen.push_back("interstitial failed"); });
    sdk->rewardedVideoOpened.Subscribe([this] { seen.push_back("rewarded opened"); });
    sdk->rewardedVideoRewarded.Subscribe(
        [this](const Services::MediationPlacement& p) { seen.push_back("rewarded " + p.placementName); });
    sdk->rewardedVideoClosed.Subscribe([this] { seen.push_back("rewarded closed"); });
  }
  Engine::Application app{Engine::ApplicationOptions{.logToFile = false}};
  std::shared_ptr<Services::LocalMediationSdk> sdk = std::make_shared<Services::LocalMediationSdk>();
  PointerDriver finger{app};
  std::vector<std::string> seen;
};

TEST_F(MediationStandIn, AnInterstitialLoadsOnALaterFrameAndIsUsedUpByShowingIt) {
  sdk->Init("");
  // Nothing is loaded yet, so this call accounts for the "interstitial failed" at the head of the
  // expected list.
  sdk->ShowInterstitial("Interstitial");
  sdk->LoadInterstitial();
  // Loading finishes on a later frame, never inside the call, so one step separates the two
  // checks.
  EXPECT_FALSE(sdk->IsInterstitialReady());
  app.Step(1.0 / 60);
  EXPECT_TRUE(sdk->IsInterstitialReady());
  sdk->ShowInterstitial("Interstitial");
  EXPECT_FALSE(sdk->IsInterstitialReady());
  EXPECT_TRUE(sdk->IsShowing());
  sdk->CloseShown();
  EXPECT_EQ(seen, (std::vector<std::string>{"interstitial failed", "interstitial ready",
                                            "interstitial opened", "interstitial closed"}));
}

TEST_F(MediationStandIn, ItsScreenCoversTheGameAndItsCloseButtonRewardsThenCloses) {
  EXPECT_FALSE(sdk->IsRewardedVideoAvailable()) << "not before it is started";
  sdk->Init("");
  sdk->ShowRewardedVideo("Fuel");
  app.Step(1.0 / 60);
  EXPECT_FALSE(sdk->IsRewardedVideoAvailable()) << "one video at a time";
  // Only the stand-in's close button, in the top right corner, ends it.
  finger.Tap({640, 360});
  EXPECT_TRUE(sdk->IsShowing());
  Engine::Node* close = nullptr;
  // The ad's root lives in the persistent scene, so the search goes there and not through a
  // level's nodes.
  for (Engine::Node* root : app.GetWorld().PersistentScene().GetRoots())
    if (root->GetName() == "MediationStandInAd") close = root->Find("CloseButton");
  ASSERT_NE(close, nullptr);
  auto* rect = close->GetComponent<Engine::RectTransform>();
  // WorldRect is in canvas units; the root canvas's scale factor turns it into the screen pixels
  // that Tap takes.
  const glm::vec2 centre = rect->WorldRect().Centre() * rect->GetCanvas()->RootCanvas().ScaleFactor();
  EXPECT_GT(centre.x, 1000);
  EXPECT_LT(centre.y, 200);
  finger.Tap(centre);
  EXPECT_FALSE(sdk->IsShowing());
  // The reward has to arrive before the close.
  EXPECT_EQ(seen, (std::vector<std::string>{"rewarded opened", "rewarded Fuel", "rewarded closed"}));
}

}  // namespace
