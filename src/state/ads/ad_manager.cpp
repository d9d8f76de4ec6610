/*
 * Decides whether an ad may show and ties the outcome of one show request to the caller's actions.
 * The public methods check the remote configuration and pass their actions to TryToShowAd, which
 * removes the previous ad's handlers, subscribes new ones and only then requests the show. The
 * handlers share one record that the manager owns, so replacing it also silences the older ones.
 * The interstitial counter grows through IncreaseInterstitialCounter and returns to zero when an
 * ad opens.
 */
#include "state/ads/ad_manager.h"

#include <fmt/core.h>

#include "libs/ads/ad_system.h"
#include "state/ads/project_ads.h"
#include "state/remote/remote_config.h"
#include "state/tutorial/tutorial_manager.h"

namespace External {

using Analytics::RemoteConfig;
using Ulvex::Ads::AdPlacement;
using Ulvex::Ads::ProjectAds;
using Ulvex::Ads::AdMetadataExtensions::IsAdAvailable;

/// The four handlers of one shown ad. Each acts only on its own placement and unsubscribes itself when its
/// event comes; the failure handler is removed as soon as the show request has returned.
struct AdManager::ShowHandlers {
  std::shared_ptr<Ulvex::Ads::IAdClient> client;
  AdPlacement placement;
  // Starts true and is cleared only by the failure handler, so silence during the request counts
  // as success.
  bool shown = true;
  Engine::SubscriptionId failed = 0, opened = 0, closed = 0, reward = 0;

  // An id of 0 means not subscribed. Clearing it makes a second drop harmless, which matters
  // because handlers drop themselves and DropAll may follow.
  void Drop(Ulvex::Ads::AdEvent& event, Engine::SubscriptionId& id) {
    if (id != 0) event.Unsubscribe(id);
    id = 0;
  }
  void DropFailed() { Drop(client->AdFailedToShow(), failed); }
  void DropOpened() { Drop(client->AdOpened(), opened); }
  void DropClosed() { Drop(client->AdClosed(), closed); }
  void DropReward() { Drop(client->AdRewardEarned(), reward); }
  void DropAll() {
    DropFailed();
    DropOpened();
    DropClosed();
    DropReward();
  }
};

void AdManager::Init() {
  Ulvex::Ads::AdSystem::Initialize(Ulvex::Ads::TargetingData{});
}

bool AdManager::IsTutorialRunning() {
  return State::Tutorial::TutorialManager::IsRunning();
}

bool AdManager::CanShowInterstitialAd() {
  if (IsTutorialRunning()) {
    Debug().Log("Interstitials disabled during Tutorial!");
    return false;
  }
  if (!RemoteConfig::AdsInterstitialEnabled()) {
    Debug().Log("Interstitial disabled");
    return false;
  }
  // With a configured count of 3, counts 0 to 2 refuse and 3 allows the ad.
  if (interstitialCounter < RemoteConfig::InterstitialCounter()) return false;
  return IsAdAvailable(ProjectAds::Interstitial());
}

void AdManager::IncreaseInterstitialCounter() {
  if (IsTutorialRunning() || !RemoteConfig::AdsInterstitialEnabled()) return;
  ++interstitialCounter;
  Debug().Log(
      fmt::format("Interstitial counter {0}/{1}", interstitialCounter, RemoteConfig::InterstitialCounter()));
}

// The same action serves failure and closing, and a failure removes the closing handler, so one
// show does not run it for both. It does not run when no request is made; a failure during the
// request runs it and also returns false.
bool AdManager::TryToShowInterstitialAd(Action adClosedAction) {
  if (!RemoteConfig::AdsInterstitialEnabled()) return false;
  Engine::Ref<AdManager> self(this);
  auto whenDone = [adClosedAction] {
    if (adClosedAction) adClosedAction();
  };
  return TryToShowAd(ProjectAds::Interstitial(), whenDone,
                     [self] {
                       if (self) self->interstitialCounter = 0;
                     },
                     whenDone, {});
}

bool AdManager::CanShowFuelRewardAd() {
  if (!RemoteConfig::AdsRewardedEnabled()) {
    Debug().Log("Rewarded Fuel disabled");
    return false;
  }
  return IsAdAvailable(ProjectAds::Fuel());
}

// Only the reward matters here; the empty actions are tested before they are called.
bool AdManager::TryShowFuelRewardAd(Action onAdRewardEarned) {
  if (!CanShowFuelRewardAd()) return false;
  return TryToShowAd(ProjectAds::Fuel(), {}, {}, {}, std::move(onAdRewardEarned));
}

bool AdManager::CanShowFreeHardRewardAd() {
  if (!RemoteConfig::AdsRewardedEnabled()) {
    Debug().Log("Rewarded Free hard disabled");
    return false;
  }
  return IsAdAvailable(ProjectAds::FreeHard());
}

bool AdManager::TryToShowFreeHardRewardAd(Action onAdRewardEarned) {
  if (!CanShowFreeHardRewardAd()) return false;
  return TryToShowAd(ProjectAds::FreeHard(), {}, {}, {}, std::move(onAdRewardEarned));
}

void AdManager::DropLeftHandlers() {
  if (lastShow) lastShow->DropAll();
  lastShow.reset();
}

// Returns false without touching the previous ad's handlers when the placement is unavailable or
// there is no client.
bool AdManager::TryToShowAd(const AdPlacement& ad, Action onAdFailedToShow, Action onAdOpened,
                            Action onAdClosed, Action onAdRewardEarned) {
  if (!IsAdAvailable(ad)) return false;
  const auto& client = Ulvex::Ads::AdSystem::Client();
  if (!client) return false;
  // Events of the ad before must not reach this ad's actions (nor run that ad's reward a second time).
  DropLeftHandlers();

  auto show = std::make_shared<ShowHandlers>();
  show->client = client;
  show->placement = ad;
  lastShow = show;
  // The handlers hold the record weakly: strong references would keep it alive inside the client's
  // events, and lastShow could no longer end it by letting go.
  std::weak_ptr<ShowHandlers> weak = show;
  Engine::Ref<AdManager> self(this);

  // Removes the other three handlers but not itself; that is left to the DropFailed call after the
  // request.
  show->failed = client->AdFailedToShow().Subscribe([weak, onAdFailedToShow](const AdPlacement& placement) {
    auto handlers = weak.lock();
    if (!handlers || placement != handlers->placement) return;
    handlers->shown = false;
    handlers->DropOpened();
    handlers->DropClosed();
    handlers->DropReward();
    if (onAdFailedToShow) onAdFailedToShow();
  });
  show->opened = client->AdOpened().Subscribe([weak, self, onAdOpened](const AdPlacement& placement) {
    auto handlers = weak.lock();
    if (!handlers || placement != handlers->placement) return;
    // Rewarded ads come through here too, so watching one also postpones the next interstitial.
    if (self) self->interstitialCounter = 0;
    handlers->DropOpened();
    if (onAdOpened) onAdOpened();
  });
  // The reward handler stays subscribed after closing, so a reward reported later than the close
  // is still paid.
  show->closed = client->AdClosed().Subscribe([weak, onAdClosed](const AdPlacement& placement) {
    auto handlers = weak.lock();
    if (!handlers || placement != handlers->placement) return;
    handlers->DropClosed();
    if (onAdClosed) onAdClosed();
  });
  show->reward = client->AdRewardEarned().Subscribe([weak, onAdRewardEarned](const AdPlacement& placement) {
    auto handlers = weak.lock();
    if (!handlers || placement != handlers->placement) return;
    // Unsubscribing comes before paying, so a repeated event for this show is not paid twice.
    handlers->DropReward();
    if (onAdRewardEarned) onAdRewardEarned();
  });

  Ulvex::Ads::AdMetadataExtensions::ShowAd(ad);
  // Only a failure reported during the show request counts.
  show->DropFailed();
  // True means that no failure came while the request ran, not that the ad has already opened.
  return show->shown;
}

}  // namespace External
