/*
 * Connects the SDK's slot-wide callbacks to the client's per-placement events. Start-up subscribes
 * the listeners, starts the SDK, sets up the interstitial reloader and requests the first
 * interstitial. Callbacks then travel through the main-thread queue to the game, while
 * availability checks and show calls go the other way, from a placement id through the settings to
 * the slot of its type.
 */
#include "libs/ads/mediation/mediation_ad_client.h"

#include <stdexcept>

#include "engine/core/resources.h"
#include "libs/core/application_events.h"
#include "libs/core/main_thread_runner.h"
#include "services/ads/mediation_sdk.h"

namespace Ulvex::Ads::Mediation {

namespace {

const char* Text(bool value) {
  return value ? "true" : "false";
}

/// A handler that posts the client event for one placement to the main-thread queue.
std::function<void()> Poster(std::weak_ptr<AdClientEvents> weak, AdEvent AdClientEvents::*event,
                             AdPlacement placement) {
  // The outer handler runs inside the SDK's callback and only queues. The inner one locks `weak`
  // at the drain, so an event queued before the client went away is dropped. Capturing `placement`
  // by value keeps the settings' own object alive for handlers that compare by identity.
  return [weak, event, placement] {
    MainThreadRunner::Enqueue([weak, event, placement] {
      auto events = weak.lock();
      if (!events) return;
      const AdEvent& target = (*events).*event;
      if (!target.Empty()) target.Invoke(placement);
    });
  };
}

}  // namespace

void MediationSdkInitializer::Initialize(const TargetingData& targeting) {
  ApplicationEvents::ApplicationPaused().Subscribe(
      [](bool paused) { Services::MediationSdk::Agent().OnApplicationPause(paused); });
  Services::MediationSdk& sdk = Services::MediationSdk::Agent();
  if (targeting.IsUnderAgeOfConsent) {
    // A value of false is still reported, as consent true and the text "false" under both keys;
    // only an unset value sends nothing.
    const bool underAge = *targeting.IsUnderAgeOfConsent;
    // A player under the age of consent cannot consent: the SDK is told so.
    sdk.SetConsent(!underAge);
    sdk.SetMetaData(CCPAKey, Text(underAge));
    sdk.SetMetaData(UnderAgeKey, Text(underAge));
  }
  if (targeting.TagForChildDirectedTreatment) {
    const bool childDirected = *targeting.TagForChildDirectedTreatment;
    sdk.SetMetaData(ChildDirectedTreatmentKey, Text(childDirected));
    sdk.SetMetaData(ChildDirectedKey, Text(childDirected));
  }
  Services::MediationSettings keys;
  if (Engine::Resources::LoadRecord("MediationSettings", keys))
    throw std::runtime_error("Mediation Settings Asset is missing");
  // The keys belong to the phone platforms; the desktop starts the SDK without one.
  sdk.Init("");
}

ReloadableInterstitial::ReloadableInterstitial() {
  Services::MediationSdk& sdk = Services::MediationSdk::Agent();
  // Closing, failing to show and failing to load all raise the same event, so a failed load also
  // asks for another attempt.
  sdk.interstitialClosed.Subscribe([this] { canBeReloaded.Invoke(); });
  sdk.interstitialShowFailed.Subscribe([this](const Services::MediationError&) { canBeReloaded.Invoke(); });
  sdk.interstitialLoadFailed.Subscribe([this](const Services::MediationError&) { canBeReloaded.Invoke(); });
}

void ReloadableInterstitial::Load() {
  Services::MediationSdk::Agent().LoadInterstitial();
}

void MediationAdClient::RegisterListeners() {
  Services::MediationSdk& sdk = Services::MediationSdk::Agent();
  // The SDK's handlers get only a weak reference, so they do not keep the events alive after the
  // client is released.
  std::weak_ptr<AdClientEvents> weak = events;
  // With two interstitial placements and one rewarded, a single interstitial close queues two
  // closed events, and the rewarded placement gets none.
  for (const AdPlacement& placement : settings->Ads) {
    if (!placement) continue;
    if (placement->Type() == AdType::Rewarded) {
      sdk.rewardedVideoOpened.Subscribe(Poster(weak, &AdClientEvents::opened, placement));
      sdk.rewardedVideoClosed.Subscribe(Poster(weak, &AdClientEvents::closed, placement));
      auto rewarded = Poster(weak, &AdClientEvents::rewardEarned, placement);
      // The SDK passes an argument here that the posted handler does not take, so this lambda
      // drops it.
      sdk.rewardedVideoRewarded.Subscribe([rewarded](const Services::MediationPlacement&) { rewarded(); });
      auto failed = Poster(weak, &AdClientEvents::failedToShow, placement);
      sdk.rewardedVideoShowFailed.Subscribe([failed](const Services::MediationError&) { failed(); });
    } else {
      sdk.interstitialOpened.Subscribe(Poster(weak, &AdClientEvents::opened, placement));
      sdk.interstitialClosed.Subscribe(Poster(weak, &AdClientEvents::closed, placement));
      auto failed = Poster(weak, &AdClientEvents::failedToShow, placement);
      sdk.interstitialShowFailed.Subscribe([failed](const Services::MediationError&) { failed(); });
    }
  }
}

void MediationAdClient::Initialize(std::shared_ptr<AdsSettings> adsSettings, const TargetingData& targeting,
                                   std::function<void()> completion) {
  // Must be set before `RegisterListeners`, which walks `settings->Ads`.
  settings = std::move(adsSettings);
  MainThreadRunner::Initialize();
  // Listening begins before the SDK starts, so events raised during its start already find their
  // handlers.
  RegisterListeners();
  MediationSdkInitializer::Initialize(targeting);
  auto interstitial = std::make_shared<ReloadableInterstitial>();
  interstitialAdReloader = std::make_unique<AdReloader>(interstitial, kInterstitialReloadSeconds);
  Services::MediationSdk::Agent().LoadInterstitial();
  // Tells the caller that the client is set up, not that an ad is loaded; `IsVideoAdAvailable`
  // answers that.
  if (completion) completion();
}

bool MediationAdClient::IsVideoAdAvailable(const std::string& id) {
  AdPlacement placement;
  if (!settings || !settings->TryGet(id, placement)) return false;
  Services::MediationSdk& sdk = Services::MediationSdk::Agent();
  // Readiness belongs to the slot, so the id matters only for its type: two rewarded placements
  // get the same answer.
  switch (placement->Type()) {
    case AdType::Rewarded:
      return sdk.IsRewardedVideoAvailable();
    case AdType::Interstitial:
      return sdk.IsInterstitialReady();
  }
  return false;
}

void MediationAdClient::ShowVideoAd(const std::string& id) {
  AdPlacement placement;
  if (!settings || !settings->TryGet(id, placement)) return;
  Services::MediationSdk& sdk = Services::MediationSdk::Agent();
  if (placement->Type() == AdType::Interstitial) {
    if (!sdk.IsInterstitialReady()) return;
    // Recorded only once the slot is ready, so a refused attempt keeps the earlier id.
    currentlyUsedAdId = id;
    sdk.ShowInterstitial(id);
  } else if (placement->Type() == AdType::Rewarded) {
    if (!sdk.IsRewardedVideoAvailable()) return;
    currentlyUsedAdId = id;
    sdk.ShowRewardedVideo(id);
  }
}

}  // namespace Ulvex::Ads::Mediation
