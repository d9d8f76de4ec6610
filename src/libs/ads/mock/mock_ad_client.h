#pragma once
/// The tester's ad client ("Mock"): instead of an ad it opens the tester's screen, and closing that screen
/// raises what a real ad would. Every event is raised on the main thread.

#include <atomic>
#include <memory>
#include <string>

#include "engine/core/scene.h"
#include "libs/ads/ad_types.h"
#include "libs/ads/ads_settings.h"
#include "libs/core/coroutine_runner.h"

namespace Ulvex::Ads {

class MockAdClient : public IAdClient, public std::enable_shared_from_this<MockAdClient> {
 public:
  static constexpr const char* AdClientId = "Mock";
  static constexpr const char* MockAdViewResourcesPath = "MockAdClient/MockAdView";
  static constexpr int AdUnavailableSeconds = 5;

  AdEvent& AdOpened() override { return events.opened; }
  AdEvent& AdClosed() override { return events.closed; }
  AdEvent& AdFailedToShow() override { return events.failedToShow; }
  AdEvent& AdRewardEarned() override { return events.rewardEarned; }

  void Initialize(std::shared_ptr<AdsSettings> settings, const TargetingData& targeting,
                  std::function<void()> completion) override;
  /// Every placement is available exactly when `IsAdAvailable` is set.
  bool IsVideoAdAvailable(const std::string& id) override;
  void ShowVideoAd(const std::string& id) override;

  std::atomic<bool> IsAdAvailable{true};
  /// The next show attempt fails.
  bool ShouldFailToShow = false;

 private:
  /// Unavailable for `AdUnavailableSeconds` of real time.
  void StartUnavailablePeriod();

  AdClientEvents events;
  std::shared_ptr<AdsSettings> settings;
  Engine::Template viewPrefab;
  RoutineHandle adUnavailableTimer;
};

}  // namespace Ulvex::Ads
