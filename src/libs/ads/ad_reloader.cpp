/*
 * Loads the ad when two flags are both up, one raised by the ad's reload signal and one by the
 * timer; whichever comes second triggers the load, and both must be raised again for the next.
 */
#include "libs/ads/ad_reloader.h"

namespace Ulvex::Ads {

AdReloader::AdReloader(std::shared_ptr<IReloadableAd> reloadable, double minimumIntervalSeconds)
    : ad(std::move(reloadable)), timer(std::make_shared<FrameTimer>(minimumIntervalSeconds, false)) {
  elapsedSubscription = timer->Elapsed.Subscribe([this] {
    timerElapsed = true;
    TryLoad();
  });
  reloadSubscription = ad->CanBeReloaded().Subscribe([this] {
    adIsReadyToLoad = true;
    TryLoad();
  });
  timer->Start();
}

AdReloader::~AdReloader() {
  // Both callbacks capture a bare `this`, and the shared ad may outlive this object, so they must
  // be removed here.
  timer->Elapsed.Unsubscribe(elapsedSubscription);
  ad->CanBeReloaded().Unsubscribe(reloadSubscription);
  timer->Stop();
}

void AdReloader::TryLoad() {
  if (!adIsReadyToLoad || !timerElapsed) return;
  ad->Load();
  adIsReadyToLoad = false;
  timerElapsed = false;
  timer->Start();
}

}  // namespace Ulvex::Ads
