#pragma once
/// The back-end behind `PrefsManager`: a persistent map from text keys to integers, floats and texts.

#include <string>

namespace State::Core::Save {

class IPrefsHandler {
 public:
  virtual ~IPrefsHandler() = default;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual int GetInt(const std::string& key, int defaultValue) = 0;
  virtual int GetInt(const std::string& key) = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual float GetFloat(const std::string& key, float defaultValue) = 0;
  virtual float GetFloat(const std::string& key) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
  virtual std::string GetString(const std::string& key) = 0;
  virtual bool HasKey(const std::string& key) = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;
  /// Writes the values to storage.
  virtual void Save() = 0;
};

}  // namespace State::Core::Save
