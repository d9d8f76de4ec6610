/*
 * Answers the remote configuration calls from an optional local JSON file and writes analytics
 * events to the log. Values pass through three maps: Fetch fills one from the file, Activate
 * copies it into the one in force, and GetValue falls back to the defaults. Fetched values stay
 * invisible until Activate runs.
 */
#include "services/remote_config/local_remote_config.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace Services {

LocalRemoteConfig::LocalRemoteConfig(std::optional<std::filesystem::path> file) : file(std::move(file)) {}

Engine::Task<DependencyStatus> LocalRemoteConfig::CheckAndFixDependencies() {
  co_return DependencyStatus::Available;
}

Engine::Task<> LocalRemoteConfig::SetDefaults(const std::map<std::string, std::string>& values) {
  defaults = values;
  co_return;
}

std::map<std::string, std::string> LocalRemoteConfig::ParseValues(const std::string& text) {
  // With exceptions off, malformed text gives a discarded value, so it fails with the same message
  // as a non-object.
  nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) throw std::runtime_error("not a JSON object");
  std::map<std::string, std::string> values;
  for (const auto& [key, value] : json.items()) {
    // {"ads_on": 3} is refused where {"ads_on": "3"} passes; one such value rejects the whole
    // text.
    if (!value.is_string()) throw std::runtime_error("the value of \"" + key + "\" is not a text");
    values[key] = value.get<std::string>();
  }
  return values;
}

Engine::Task<> LocalRemoteConfig::Fetch() {
  // Cleared first, so after a failed or file-less fetch, Activate empties the active map and the
  // defaults hold again.
  fetched.clear();
  if (!file) co_return;
  std::ifstream in(*file, std::ios::binary);
  if (!in) throw std::runtime_error("the remote configuration file " + file->string() + " cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  try {
    fetched = ParseValues(text.str());
  } catch (const std::exception& e) {
    throw std::runtime_error("the remote configuration file " + file->string() + " is wrong: " + e.what());
  }
  Engine::Log::Info("Remote configuration: " + std::to_string(fetched.size()) + " values from " +
                    file->string() + " (a local file; no server is asked)");
}

Engine::Task<> LocalRemoteConfig::Activate() {
  active = fetched;
  co_return;
}

std::string LocalRemoteConfig::GetValue(const std::string& key) const {
  // A key present with an empty text still hides its default.
  if (auto found = active.find(key); found != active.end()) return found->second;
  if (auto found = defaults.find(key); found != defaults.end()) return found->second;
  return {};
}

void LocalRemoteConfig::LogEvent(const std::string& name, const Parameters& parameters) {
  std::string text = "Analytics event " + name;
  for (const auto& [key, value] : parameters) text += " " + key + "=" + std::to_string(value);
  Engine::Log::Info(text + " (kept locally, sent nowhere)");
}

}  // namespace Services
