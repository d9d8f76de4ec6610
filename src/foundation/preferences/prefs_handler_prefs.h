/*
 * Declares the back-end that PrefsManager creates when no other is registered; it has no data
 * members, so one instance serves as well as another.
 */
#pragma once
/// The preference back-end over the engine's preference store.

#include "foundation/preferences/i_prefs_handler.h"

namespace State::Core::Save::Handlers {

class PrefsHandlerPrefs final : public IPrefsHandler {
 public:
  void SetInt(const std::string& key, int value) override;
  int GetInt(const std::string& key, int defaultValue) override;
  // Gives 0 for an absent key.
  int GetInt(const std::string& key) override;
  void SetFloat(const std::string& key, float value) override;
  float GetFloat(const std::string& key, float defaultValue) override;
  float GetFloat(const std::string& key) override;
  void SetString(const std::string& key, const std::string& value) override;
  std::string GetString(const std::string& key, const std::string& defaultValue) override;
  // Gives empty text for an absent key.
  std::string GetString(const std::string& key) override;
  bool HasKey(const std::string& key) override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  // Flushes the store, which the setters do not do themselves.
  void Save() override;
};

}  // namespace State::Core::Save::Handlers
