/*
 * Forwards each preference call to the engine's current preference store and keeps no state of its
 * own. The getters without a default supply zero or empty text. Setters only hand the value to the
 * store; Save is what asks for a flush.
 */
#include "foundation/preferences/prefs_handler_prefs.h"

#include "engine/storage/preference_store.h"

namespace State::Core::Save::Handlers {

namespace {
// Looked up on every call instead of being kept, so the handler follows whichever store is
// current.
Engine::PreferenceStore& Store() {
  return Engine::PreferenceStore::Current();
}
}  // namespace

void PrefsHandlerPrefs::SetInt(const std::string& key, int value) {
  Store().SetInt(key, value);
}
int PrefsHandlerPrefs::GetInt(const std::string& key, int defaultValue) {
  return Store().GetInt(key, defaultValue);
}
int PrefsHandlerPrefs::GetInt(const std::string& key) {
  // Through this overload an absent key looks the same as a stored 0; HasKey tells them apart.
  return Store().GetInt(key, 0);
}
void PrefsHandlerPrefs::SetFloat(const std::string& key, float value) {
  Store().SetFloat(key, value);
}
float PrefsHandlerPrefs::GetFloat(const std::string& key, float defaultValue) {
  return Store().GetFloat(key, defaultValue);
}
float PrefsHandlerPrefs::GetFloat(const std::string& key) {
  return Store().GetFloat(key, 0);
}
void PrefsHandlerPrefs::SetString(const std::string& key, const std::string& value) {
  Store().SetString(key, value);
}
std::string PrefsHandlerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  return Store().GetString(key, defaultValue);
}
std::string PrefsHandlerPrefs::GetString(const std::string& key) {
  return Store().GetString(key, {});
}
bool PrefsHandlerPrefs::HasKey(const std::string& key) {
  return Store().HasKey(key);
}
void PrefsHandlerPrefs::DeleteKey(const std::string& key) {
  Store().DeleteKey(key);
}
void PrefsHandlerPrefs::DeleteAll() {
  Store().DeleteAll();
}
void PrefsHandlerPrefs::Save() {
  // A failed flush is logged by the store and its values are written at the next one.
  Store().Flush();
}

}  // namespace State::Core::Save::Handlers
