#pragma once
/// Throttles reloading an ad: a load happens once the ad has asked for one and at least the minimum interval
/// (real time) has passed since the previous load began. Several requests within one interval make one load.

#include <memory>

#include "libs/ads/ad_types.h"
#include "libs/ads/frame_timer.h"

namespace Ulvex::Ads {

class AdReloader {
 public:
  /// Starts the timer at once.
  AdReloader(std::shared_ptr<IReloadableAd> ad, double minimumIntervalSeconds);
  ~AdReloader();
  AdReloader(const AdReloader&) = delete;
  AdReloader& operator=(const AdReloader&) = delete;

  void Start() { timer->Start(); }
  void Stop() { timer->Stop(); }

 private:
  void TryLoad();

  std::shared_ptr<IReloadableAd> ad;
  std::shared_ptr<FrameTimer> timer;
  bool adIsReadyToLoad = false;
  bool timerElapsed = false;
  Engine::SubscriptionId elapsedSubscription = 0;
  Engine::SubscriptionId reloadSubscription = 0;
};

}  // namespace Ulvex::Ads
