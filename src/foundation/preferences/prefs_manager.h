#pragma once
/// The game's one door to the preference store: every call goes to the registered back-end, which is the
/// engine's store unless another was registered.

#include <memory>
#include <string>

#include "foundation/preferences/i_prefs_handler.h"

namespace State::Core::Save {

class PrefsManager {
 public:
  /// Later calls go to `handler`.
  static void RegisterHandler(std::shared_ptr<IPrefsHandler> handler);

  static void SetInt(const std::string& key, int value);
  static int GetInt(const std::string& key, int defaultValue);
  static int GetInt(const std::string& key);
  static void SetFloat(const std::string& key, float value);
  static float GetFloat(const std::string& key, float defaultValue);
  static float GetFloat(const std::string& key);
  static void SetString(const std::string& key, const std::string& value);
  static std::string GetString(const std::string& key, const std::string& defaultValue);
  static std::string GetString(const std::string& key);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static void Save();

 private:
  static IPrefsHandler& Handler();
};

}  // namespace State::Core::Save
