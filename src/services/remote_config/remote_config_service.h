#pragma once
/// The remote configuration and analytics services, as the game calls them. Every step is asynchronous and
/// may fail or never answer; the game limits each step itself.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/task.h"

namespace Services {

enum class DependencyStatus : int32_t { Available = 0, Unavailable = 1 };

class IRemoteConfigService {
 public:
  virtual ~IRemoteConfigService() = default;
  /// Whether the service can run on this device (fixing what it can).
  virtual Engine::Task<DependencyStatus> CheckAndFixDependencies() = 0;
  /// The values in force until fetched ones are activated.
  virtual Engine::Task<> SetDefaults(const std::map<std::string, std::string>& defaults) = 0;
  /// Gets the current values; they are not used before `Activate`.
  virtual Engine::Task<> Fetch() = 0;
  /// Puts the fetched values in force.
  virtual Engine::Task<> Activate() = 0;
  /// The value in force as text; empty for an unknown key.
  virtual std::string GetValue(const std::string& key) const = 0;
};

class IAnalyticsService {
 public:
  virtual ~IAnalyticsService() = default;
  using Parameters = std::vector<std::pair<std::string, int64_t>>;
  virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
};

}  // namespace Services
