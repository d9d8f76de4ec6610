#pragma once
/// Starts the remote configuration service during start-up (the phase Remote waits for it) and answers the
/// remote values. Every step is limited to 5 s; when any step fails or times out, the built-in defaults
/// hold for the whole run and the start-up goes on.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/enum_names.h"
#include "engine/core/task.h"
#include "foundation/singletons/mono_singleton.h"
#include "services/remote_config/remote_config_service.h"

namespace External::Analytics {

class AnalyticsManager : public Utility::General::MonoSingleton<AnalyticsManager> {
 public:
  enum class ServiceStatus : int32_t { Ready = 0, Failed = 1, Waiting = 2 };

  /// The services the game talks to; the local stand-in unless set before `Init`.
  static void RegisterServices(std::shared_ptr<Services::IRemoteConfigService> remote,
                               std::shared_ptr<Services::IAnalyticsService> analytics);

  /// Starts `InitAsync` and queues it for the phase Remote.
  void Init();
  Engine::Task<> InitAsync();

  ServiceStatus Status = ServiceStatus::Waiting;

  /// The service's value once it is ready, the built-in default before that or after a failure.
  std::string GetRemoteValue(const std::string& key) const;
  /// Logs an analytics event, with the progress parameters when `progress` is set.
  void SendEvent(const std::string& id, bool progress = true);
  static Services::IAnalyticsService::Parameters GetProgressParameters();

  static constexpr double kStepTimeout = 5.0;

 private:
  inline static Engine::AppStatic<std::shared_ptr<Services::IRemoteConfigService>> remoteService;
  inline static Engine::AppStatic<std::shared_ptr<Services::IAnalyticsService>> analyticsService;
  static void EnsureServices();
};

}  // namespace External::Analytics

template <>
struct Engine::EnumNames<External::Analytics::AnalyticsManager::ServiceStatus> {
  using E = External::Analytics::AnalyticsManager::ServiceStatus;
  static constexpr std::pair<E, const char*> entries[] = {
      {E::Ready, "Ready"}, {E::Failed, "Failed"}, {E::Waiting, "Waiting"}};
};
