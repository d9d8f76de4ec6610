/*
 * Hands out the application's one ad agent and implements the local one, which plays through
 * loading, showing and closing without a network. An interstitial must be loaded before it can be
 * shown and uses up its slot, while a rewarded video needs only Init. Both share one screen, so
 * only one ad is open at a time, and CloseShown raises the events that end it.
 */
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "services/ads/mediation_sdk.h"

namespace Services {

namespace {
constexpr int kSortingOrder = 30000;
}

MediationSdk& MediationSdk::Agent() {
  std::shared_ptr<MediationSdk>& current = agent.Get();
  // Made on first use, and again after a null agent was installed. It must be owned by a
  // shared_ptr, since the local agent hands weak references to itself to its callbacks.
  if (!current) current = std::make_shared<LocalMediationSdk>();
  return *current;
}

void MediationSdk::InstallAgent(std::shared_ptr<MediationSdk> value) {
  agent = std::move(value);
}

void LocalMediationSdk::SetMetaData(const std::string& key, const std::string& value) {
  Engine::Log::Debug("[Mediation stand-in] meta-data " + key + " = " + value);
}

void LocalMediationSdk::Init(const std::string& /*appKey*/) {
  started = true;
  Engine::Log::Info(std::string("[Mediation stand-in] ") + kNotice);
}

void LocalMediationSdk::LoadInterstitial() {
  // There is one slot, so a request while it is loading or full is dropped without an event.
  if (loading || interstitialLoaded) return;
  loading = true;
  std::weak_ptr<LocalMediationSdk> self = weak_from_this();
  // A load completes on a later frame, as a network's would.
  Engine::Application::Current().Post([self] {
    auto sdk = self.lock();
    // If the agent was replaced in the meantime, the load ends without an event.
    if (!sdk) return;
    // Cleared before any event, so that a handler may ask for the next load at once. Whether the
    // agent was started is judged now, so an Init after the request still counts.
    sdk->loading = false;
    if (!sdk->started) {
      sdk->interstitialLoadFailed.Invoke(MediationError{1, "The stand-in was not started"});
      return;
    }
    sdk->interstitialLoaded = true;
    sdk->interstitialReady.Invoke();
  });
}

void LocalMediationSdk::ShowInterstitial(const std::string& placementName) {
  // An open ad of either kind also refuses the show; a loaded interstitial then keeps its slot for
  // a later try.
  if (!interstitialLoaded || showing) {
    interstitialShowFailed.Invoke(MediationError{2, "No interstitial is loaded"});
    return;
  }
  interstitialLoaded = false;
  OpenScreen(false, placementName);
  interstitialOpened.Invoke();
}

void LocalMediationSdk::ShowRewardedVideo(const std::string& placementName) {
  if (!IsRewardedVideoAvailable()) {
    rewardedVideoShowFailed.Invoke(MediationError{3, "No rewarded video is available"});
    return;
  }
  OpenScreen(true, placementName);
  rewardedVideoOpened.Invoke();
}

void LocalMediationSdk::OpenScreen(bool rewarded, const std::string& placementName) {
  showing = true;
  showingRewarded = rewarded;
  shownPlacement = placementName;
  Engine::World& world = Engine::Application::Current().GetWorld();
  Engine::Node& root = world.PersistentScene().CreateRoot("MediationStandInAd");
  auto& canvas = root.AddComponent<Engine::Canvas>();
  canvas.overrideSorting = true;
  canvas.sortingOrder = kSortingOrder;
  root.AddComponent<Engine::RectTransform>();
  Engine::Node& backdrop = root.CreateChild("Backdrop");
  backdrop.AddComponent<Engine::RectTransform>().Stretch();
  backdrop.AddComponent<Engine::Graphic>().color = {0.03f, 0.03f, 0.04f, 1};
  Engine::Node& close = root.CreateChild("CloseButton");
  close.AddComponent<Engine::RectTransform>().Place({1, 0}, {-40, 40}, {120, 120});
  auto& graphic = close.AddComponent<Engine::Graphic>();
  auto& button = close.AddComponent<Engine::Button>();
  button.targetGraphic = &graphic;
  std::weak_ptr<LocalMediationSdk> self = weak_from_this();
  button.onClick.Subscribe([self] {
    if (auto sdk = self.lock()) sdk->CloseShown();
  });
  screen = &root;
}

void LocalMediationSdk::CloseShown() {
  if (!showing) return;
  // Cleared before the events, so that a second close does nothing and a handler can already open
  // the next ad.
  showing = false;
  if (screen) Engine::Application::Current().GetWorld().Destroy(*screen);
  screen.Reset();
  if (showingRewarded) {
    // The reward is raised before the close, so a handler of the close event can rely on it having
    // been given.
    rewardedVideoRewarded.Invoke(MediationPlacement{shownPlacement, "Reward", 1});
    rewardedVideoClosed.Invoke();
  } else {
    interstitialClosed.Invoke();
  }
}

}  // namespace Services
