#pragma once
/// The desktop game's remote configuration: no server. The values come from a JSON file given at launch (an
/// object of key to text, such as {"ads_on": "3"}); without one the defaults hold. Analytics events are
/// only written to the log.

#include <filesystem>
#include <optional>

#include "services/remote_config/remote_config_service.h"

namespace Services {

class LocalRemoteConfig : public IRemoteConfigService, public IAnalyticsService {
 public:
  /// Without a file every value is its default.
  explicit LocalRemoteConfig(std::optional<std::filesystem::path> file = std::nullopt);

  Engine::Task<DependencyStatus> CheckAndFixDependencies() override;
  Engine::Task<> SetDefaults(const std::map<std::string, std::string>& defaults) override;
  /// Reads the file; fails when it cannot be read or is not an object of texts.
  Engine::Task<> Fetch() override;
  Engine::Task<> Activate() override;
  std::string GetValue(const std::string& key) const override;

  void LogEvent(const std::string& name, const Parameters& parameters) override;

  /// The values of a file's text; throws `std::runtime_error` on anything but an object of texts.
  static std::map<std::string, std::string> ParseValues(const std::string& text);

 private:
  std::optional<std::filesystem::path> file;
  std::map<std::string, std::string> defaults;
  std::map<std::string, std::string> fetched;
  std::map<std::string, std::string> active;
};

}  // namespace Services
