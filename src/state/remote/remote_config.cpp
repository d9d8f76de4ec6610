/*
 * Turns the texts that `AnalyticsManager::GetRemoteValue` answers into ints, floats and
 * semicolon-separated lists. The table in `Defaults` also serves `Element`, which takes single
 * list entries from it when a remote list is too short. `SteeringElement` keeps its parsed numbers
 * between calls, while the other readers parse on each call.
 */
#include "state/remote/remote_config.h"

#include <iterator>
#include <stdexcept>

#include "engine/core/application.h"

#include "foundation/helpers/string_extensions.h"
#include "state/remote/analytics_manager.h"

namespace External::Analytics {

using Utility::Extensions::StringExtensions::ToInt;
using Utility::Extensions::StringExtensions::ToList;

namespace {

std::string Value(const std::string& key) {
  return AnalyticsManager::Instance()->GetRemoteValue(key);
}

// Remote list first, then the default list, then zero. With the remote text "5;12", index 2 of
// "free_hard" is past the end and comes from the default "5;12;1" as 1; index 7 is in neither list
// and gives `T{}`.
template <class T>
T Element(const std::string& key, size_t index) {
  std::vector<T> list = ToList<T>(Value(key), ';');
  if (index < list.size()) return list[index];
  std::vector<T> fallback = ToList<T>(RemoteConfig::Default(key), ';');
  return index < fallback.size() ? fallback[index] : T{};
}

}  // namespace

const std::vector<std::pair<std::string, std::string>>& RemoteConfig::Defaults() {
  // List entries are found by position: "0;50;500;350" is scheme 0, minimum 50, maximum 500,
  // default 350. Reordering a text shifts what the accessors return.
  static const std::vector<std::pair<std::string, std::string>> defaults = {
      {"ads_on", "0"},         {"main_localization", "0"},   {"interstitial", "10"},
      {"free_hard", "5;12;1"}, {"steering", "0;50;500;350"},
  };
  return defaults;
}

const std::string& RemoteConfig::Default(const std::string& key) {
  for (const auto& [name, value] : Defaults())
    if (name == key) return value;
  throw std::out_of_range("no remote default for \"" + key + "\"");
}

int RemoteConfig::AdConfig() {
  return ToInt(Value("ads_on"));
}
int RemoteConfig::MainLocalization() {
  return ToInt(Value("main_localization"));
}
int RemoteConfig::InterstitialCounter() {
  return ToInt(Value("interstitial"));
}
// Returns the list as parsed; only `FreeHardElement` fills a short one from the default.
std::vector<int> RemoteConfig::FreeHard() {
  return ToList<int>(Value("free_hard"), ';');
}
std::vector<float> RemoteConfig::Steering() {
  return ToList<float>(Value("steering"), ';');
}
int RemoteConfig::FreeHardElement(size_t index) {
  return Element<int>("free_hard", index);
}
float RemoteConfig::SteeringElement(size_t index) {
  // Asked every frame: the list is parsed again only when the value changed.
  struct Parsed {
    std::string value;
    bool valid = false;
    float element[4] = {};
  };
  static const Engine::AppStatic<Parsed> parsed;
  Parsed& cache = parsed.Get();
  const std::string value = Value("steering");
  // `valid` marks the first call: an empty text would otherwise equal the fresh `cache.value`, and
  // the zeros would be served without parsing.
  if (!cache.valid || cache.value != value) {
    for (size_t i = 0; i < std::size(cache.element); ++i) cache.element[i] = Element<float>("steering", i);
    cache.value = value;
    cache.valid = true;
  }
  return index < std::size(cache.element) ? cache.element[index] : Element<float>("steering", index);
}

}  // namespace External::Analytics
