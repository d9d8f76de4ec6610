/*
 * Starts the remote configuration and passes analytics events on to a service. Init fills empty
 * service slots and hands the start-up task to the init manager's Remote phase. Status joins the
 * parts: until the task has gone through all its steps, values come from the built-in defaults and
 * events are dropped.
 */
#include "state/remote/analytics_manager.h"

#include <map>
#include <stdexcept>

#include "engine/core/log.h"
#include "foundation/init/init_manager.h"
#include "services/remote_config/local_remote_config.h"
#include "state/remote/remote_config.h"

namespace External::Analytics {

// Call this before Init: the start-up task takes its own copy of the remote service and will not
// notice a later exchange. A null argument leaves a slot that EnsureServices fills.
void AnalyticsManager::RegisterServices(std::shared_ptr<Services::IRemoteConfigService> remote,
                                        std::shared_ptr<Services::IAnalyticsService> analytics) {
  remoteService.Get() = std::move(remote);
  analyticsService.Get() = std::move(analytics);
}

void AnalyticsManager::EnsureServices() {
  if (remoteService.Get() && analyticsService.Get()) return;
  // One local object can serve both slots, and a registered service is never replaced.
  auto local = std::make_shared<Services::LocalRemoteConfig>();
  if (!remoteService.Get()) remoteService.Get() = local;
  if (!analyticsService.Get()) analyticsService.Get() = local;
}

void AnalyticsManager::Init() {
  EnsureServices();
  Engine::Unscoped unscoped;
  Engine::Task<> start = InitAsync();
  State::Core::Init::InitManager::WaitForAt(State::Core::Init::InitPhase::Remote, start);
}

Engine::Task<> AnalyticsManager::InitAsync() {
  EnsureServices();
  // The manager may be destroyed while the task is suspended, so after each co_await it is reached
  // only through this reference.
  Engine::Ref<AnalyticsManager> self(this);
  std::shared_ptr<Services::IRemoteConfigService> service = remoteService.Get();
  try {
    // Each of the four steps has its own time limit, so the limits add up: the whole start can
    // take up to four times kStepTimeout.
    auto check = Engine::WithTimeout(service->CheckAndFixDependencies(), kStepTimeout);
    Services::DependencyStatus status = co_await check;
    if (status != Services::DependencyStatus::Available) {
      if (self) self->Status = ServiceStatus::Failed;
      Engine::Log::Warning("Remote configuration unavailable: the built-in values hold");
      co_return;
    }
    std::map<std::string, std::string> defaults;
    for (const auto& [key, value] : RemoteConfig::Defaults()) defaults[key] = value;
    auto setDefaults = Engine::WithTimeout(service->SetDefaults(defaults), kStepTimeout);
    co_await setDefaults;
    auto fetch = Engine::WithTimeout(service->Fetch(), kStepTimeout);
    co_await fetch;
    auto activate = Engine::WithTimeout(service->Activate(), kStepTimeout);
    co_await activate;
    // Set only after Activate, so no value is read from the service before the fetched ones are in
    // force.
    if (self) self->Status = ServiceStatus::Ready;
  } catch (const std::exception& error) {
    // An exception from a step ends the start-up here and does not reach the init manager; the
    // defaults stay in use.
    if (self) {
      self->Status = ServiceStatus::Failed;
      self->Debug().LogException(error);
    }
  }
}

std::string AnalyticsManager::GetRemoteValue(const std::string& key) const {
  if (Status != ServiceStatus::Ready) return RemoteConfig::Default(key);
  return remoteService.Get()->GetValue(key);
}

// An event sent before the service is ready is logged and lost, not queued for later.
void AnalyticsManager::SendEvent(const std::string& id, bool progress) {
  if (Status != ServiceStatus::Ready) {
    Debug().LogWarning("Trying to send " + id);
    return;
  }
  EnsureServices();
  analyticsService.Get()->LogEvent(
      id, progress ? GetProgressParameters() : Services::IAnalyticsService::Parameters{});
}

Services::IAnalyticsService::Parameters AnalyticsManager::GetProgressParameters() {
  return {{"iap_count", 0}};
}

}  // namespace External::Analytics
