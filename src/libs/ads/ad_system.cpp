/*
 * Creates the ad client chosen by the settings, initialises it once and keeps it in shared state
 * for the other functions here. Code that needs the client hands over an action, which runs at
 * once when a client is stored and is queued otherwise. The helpers at the end show and query
 * video ads through the same client.
 */
#include "libs/ads/ad_system.h"

#include "libs/ads/ads_logger.h"
#include "libs/ads/mediation/mediation_ad_client.h"
#include "libs/ads/mock/mock_ad_client.h"
#include "libs/core/settings/project_settings_database.h"

namespace Ulvex::Ads {

// The table holds factories, not clients, so listing the ids builds nothing; a client is made when
// its id is picked.
const std::vector<std::pair<std::string, AdClientProvider::Factory>>& AdClientProvider::AvailableAdClients() {
  static const std::vector<std::pair<std::string, Factory>> clients = {
      {MockAdClient::AdClientId, [] { return std::make_shared<MockAdClient>(); }},
      {Mediation::MediationAdClient::AdClientId,
       [] { return std::make_shared<Mediation::MediationAdClient>(); }},
  };
  return clients;
}

bool AdClientProvider::TryInstantiateAdClient(const std::string& id, std::shared_ptr<IAdClient>& client) {
  for (const auto& [clientId, make] : AvailableAdClients()) {
    if (clientId != id) continue;
    client = make();
    return true;
  }
  // An unknown id also clears `client`, so the caller is not left with an earlier value.
  client = nullptr;
  return false;
}

void AdSystem::Initialize(const TargetingData& targeting, std::function<void()> completion) {
  Initialize(ProjectSettingsDatabase::LoadOrCreateSettingsAsset<AdsSettings>(), targeting,
             std::move(completion));
}

void AdSystem::Initialize(std::shared_ptr<AdsSettings> settings, const TargetingData& targeting,
                          std::function<void()> completion) {
  State& s = state.Get();
  // A repeated call keeps the first client and ignores the new settings, but still runs its
  // completion.
  if (s.initialized) {
    if (completion) completion();
    return;
  }
  s.settings = std::move(settings);
  std::shared_ptr<IAdClient> created;
  // Without settings or a known client id, `initialized` stays false, so a later call can try
  // again.
  if (!s.settings || !AdClientProvider::TryInstantiateAdClient(s.settings->AdClientId, created)) return;
  // The caller's completion runs before the queued actions, which then receive the stored client.
  auto chain = [completion = std::move(completion)] {
    if (completion) completion();
    State& current = state.Get();
    if (!current.onInitialized.Empty()) current.onInitialized.Invoke(current.client);
  };
  // Stored before Initialize, because the client may call `chain` during that call and `chain`
  // reads the client from the state.
  s.client = created;
  created->Initialize(s.settings, targeting, chain);
  state->initialized = true;
}

namespace {
// Polls once a frame. The task holds its own share of the flag, so the flag lives as long as
// either the task or the callback needs it.
Engine::Task<> WaitForFlag(std::shared_ptr<bool> finished) {
  while (!*finished) {
    auto wait = Engine::NextFrame();
    co_await wait;
  }
}
}  // namespace

// A plain function, not a coroutine: initialisation starts during the call, and the returned task
// only waits for the completion.
Engine::Task<> AdSystem::InitializeCoroutine(std::shared_ptr<AdsSettings> settings, TargetingData targeting) {
  state->settings = settings;
  auto finished = std::make_shared<bool>(false);
  Initialize(std::move(settings), targeting, [finished] { *finished = true; });
  return WaitForFlag(finished);
}

Engine::Task<> AdSystem::InitializeCoroutine(TargetingData targeting) {
  return InitializeCoroutine(ProjectSettingsDatabase::LoadOrCreateSettingsAsset<AdsSettings>(), targeting);
}

void AdSystem::InvokeInitSafeAdClientAction(std::function<void(const std::shared_ptr<IAdClient>&)> action) {
  if (!action) return;
  if (state->client) {
    action(state->client);
    return;
  }
  state->onInitialized.Subscribe(std::move(action));
}

// Does nothing before a client exists. Each call subscribes afresh, so call it once per client or
// every event is logged repeatedly.
void AdSystem::RegisterLogs() {
  const std::shared_ptr<IAdClient>& client = state->client;
  if (!client) return;
  client->AdOpened().Subscribe([](const AdPlacement& p) { ADS_LOG("Opened {}", p ? p->Id() : ""); });
  client->AdClosed().Subscribe([](const AdPlacement& p) { ADS_LOG("Closed {}", p ? p->Id() : ""); });
  client->AdFailedToShow().Subscribe(
      [](const AdPlacement& p) { ADS_LOG_WARNING("Failed to show {}", p ? p->Id() : ""); });
  client->AdRewardEarned().Subscribe(
      [](const AdPlacement& p) { ADS_LOG("Reward earned {}", p ? p->Id() : ""); });
}

namespace AdMetadataExtensions {

// Placements that are null or not video ads are ignored silently, as is a call before a client
// exists.
void ShowAd(const AdPlacement& placement) {
  const std::shared_ptr<IAdClient>& client = AdSystem::Client();
  if (!client || !placement || !IsVideoAd(placement->Type())) return;
  client->ShowVideoAd(placement->Id());
}

// Has the same guards as ShowAd, so it answers false wherever those would make ShowAd do nothing.
bool IsAdAvailable(const AdPlacement& placement) {
  const std::shared_ptr<IAdClient>& client = AdSystem::Client();
  if (!client || !placement || !IsVideoAd(placement->Type())) return false;
  return client->IsVideoAdAvailable(placement->Id());
}

}  // namespace AdMetadataExtensions

}  // namespace Ulvex::Ads
