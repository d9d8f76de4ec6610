#pragma once
/// The ad client "Mediation": real ads through the ad-mediation SDK. Every placement of the settings maps
/// onto the SDK's interstitial or rewarded-video slot by its type; one SDK event therefore raises the client
/// event once per placement of that type, in settings order. Client events are posted through
/// `MainThreadRunner`, so handlers run at its next drain, after the SDK's callback has returned.

#include <memory>
#include <string>

#include "libs/ads/ad_reloader.h"
#include "libs/ads/ad_types.h"
#include "libs/ads/ads_settings.h"

namespace Services {
class MediationSdk;
}

namespace Ulvex::Ads::Mediation {

/// Starts the SDK with the privacy flags and the platform's application key.
class MediationSdkInitializer {
 public:
  static constexpr const char* CCPAKey = "do_not_sell";
  static constexpr const char* ChildDirectedTreatmentKey = "is_child_directed";
  static constexpr const char* UnderAgeKey = "AdMob_TFUA";
  static constexpr const char* ChildDirectedKey = "AdMob_TFCD";
  /// Throws `std::runtime_error` "Mediation Settings Asset is missing" without the resource
  /// "MediationSettings"; the SDK is then not started.
  static void Initialize(const TargetingData& targeting);
};

/// The SDK's interstitial slot as an ad that asks to be reloaded after it closed or failed.
class ReloadableInterstitial : public IReloadableAd {
 public:
  ReloadableInterstitial();
  const std::string& Id() const override { return id; }
  Engine::Event<>& CanBeReloaded() override { return canBeReloaded; }
  void Load() override;

 private:
  std::string id = "Mediation Interstitial";
  Engine::Event<> canBeReloaded;
};

class MediationAdClient : public IAdClient {
 public:
  static constexpr const char* AdClientId = "Mediation";
  static constexpr double kInterstitialReloadSeconds = 3;

  AdEvent& AdOpened() override { return events->opened; }
  AdEvent& AdClosed() override { return events->closed; }
  AdEvent& AdFailedToShow() override { return events->failedToShow; }
  AdEvent& AdRewardEarned() override { return events->rewardEarned; }

  void Initialize(std::shared_ptr<AdsSettings> settings, const TargetingData& targeting,
                  std::function<void()> completion) override;
  bool IsVideoAdAvailable(const std::string& id) override;
  void ShowVideoAd(const std::string& id) override;

  const std::string& CurrentlyUsedAdId() const { return currentlyUsedAdId; }

 private:
  void RegisterListeners();

  std::shared_ptr<AdsSettings> settings;
  std::string currentlyUsedAdId;
  std::unique_ptr<AdReloader> interstitialAdReloader;
  // Shared with the posted actions, which may run after this client is gone.
  std::shared_ptr<AdClientEvents> events = std::make_shared<AdClientEvents>();
};

}  // namespace Ulvex::Ads::Mediation
