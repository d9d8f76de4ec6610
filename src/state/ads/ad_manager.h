#pragma once
/// The game's rules over the ad library. Interstitials show only after the tutorial, only when the remote
/// configuration enables them, and only once enough level starts were counted since the last ad opened;
/// the rewarded ads for fuel and for free hard currency only when the remote configuration enables them.
/// Any ad that opens through this manager starts the interstitial count again.

#include <functional>
#include <memory>
#include <vector>

#include "foundation/singletons/mono_manager.h"
#include "libs/ads/ad_types.h"

namespace External {

class AdManager : public State::Core::MonoManager<AdManager> {
 public:
  using Action = std::function<void()>;

  /// Whether an interstitial may show now (logs why not when a rule forbids it).
  bool CanShowInterstitialAd();
  /// Counts one level start; nothing during the tutorial or with interstitials disabled.
  void IncreaseInterstitialCounter();
  /// Shows the interstitial when it is available; `adClosedAction` runs when it closes or fails to show.
  bool TryToShowInterstitialAd(Action adClosedAction = {});

  bool CanShowFuelRewardAd();
  bool TryShowFuelRewardAd(Action onAdRewardEarned);
  bool CanShowFreeHardRewardAd();
  bool TryToShowFreeHardRewardAd(Action onAdRewardEarned);

  int InterstitialCounter() const { return interstitialCounter; }

  void Init() override;
  void Link() override {}

 private:
  /// A handler subscribed for one shown ad, on the client that raises its event.
  struct Subscription {
    Ulvex::Ads::AdEvent* event = nullptr;
    Engine::SubscriptionId id{};
  };
  struct ShowHandlers;

  static bool IsTutorialRunning();
  bool TryToShowAd(const Ulvex::Ads::AdPlacement& ad, Action onAdFailedToShow, Action onAdOpened,
                   Action onAdClosed, Action onAdRewardEarned);
  /// Unsubscribes what is left of the ad shown before, so that its late events cannot pay again.
  void DropLeftHandlers();

  int interstitialCounter = 0;
  std::shared_ptr<ShowHandlers> lastShow;
};

}  // namespace External
