#pragma once
/// The ad facade: initialised once, it reads the ad settings, creates the client they name and hands it to
/// the game. There is no shutdown and no way to change the client afterwards. Main thread.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/event.h"
#include "engine/core/task.h"
#include "libs/ads/ad_types.h"
#include "libs/ads/ads_settings.h"

namespace Ulvex::Ads {

/// The ad clients by id: "Mock" (the tester client) and "Mediation" (the ad-mediation SDK).
class AdClientProvider {
 public:
  using Factory = std::function<std::shared_ptr<IAdClient>()>;
  static const std::vector<std::pair<std::string, Factory>>& AvailableAdClients();
  /// Creates the first client registered under `id` (exact, case-sensitive).
  static bool TryInstantiateAdClient(const std::string& id, std::shared_ptr<IAdClient>& client);
};

class AdSystem {
 public:
  /// Loads the ad settings, then as below.
  static void Initialize(const TargetingData& targeting, std::function<void()> completion = {});
  /// The first call creates and initialises the client the settings name; later calls only run
  /// `completion`. With an unknown client id nothing happens and `completion` never runs. A failure of the
  /// client's initialisation leaves this call (the client is already set).
  static void Initialize(std::shared_ptr<AdsSettings> settings, const TargetingData& targeting,
                         std::function<void()> completion = {});
  /// Initialises and waits frame by frame until the client is ready.
  static Engine::Task<> InitializeCoroutine(std::shared_ptr<AdsSettings> settings, TargetingData targeting);
  static Engine::Task<> InitializeCoroutine(TargetingData targeting);
  /// Runs `action` now when a client exists, else when one is created.
  static void InvokeInitSafeAdClientAction(std::function<void(const std::shared_ptr<IAdClient>&)> action);
  /// Listens to the four client events (they log only in builds with ADS_LOGS).
  static void RegisterLogs();

  static Engine::Event<const std::shared_ptr<IAdClient>&>& OnInitialized() { return state->onInitialized; }
  static const std::shared_ptr<IAdClient>& Client() { return state->client; }
  static const std::shared_ptr<AdsSettings>& Settings() { return state->settings; }
  static bool IsInitialized() { return state->initialized; }

 private:
  struct State {
    Engine::Event<const std::shared_ptr<IAdClient>&> onInitialized;
    std::shared_ptr<IAdClient> client;
    std::shared_ptr<AdsSettings> settings;
    bool initialized = false;
  };
  inline static Engine::AppStatic<State> state;
};

/// Asks the current client about a placement. Without a client or a placement an ad is unavailable and
/// showing it does nothing.
namespace AdMetadataExtensions {
void ShowAd(const AdPlacement& placement);
bool IsAdAvailable(const AdPlacement& placement);
}  // namespace AdMetadataExtensions

}  // namespace Ulvex::Ads
