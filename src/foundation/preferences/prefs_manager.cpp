/*
 * Routes the static preference calls to one shared back-end. It is chosen lazily: the first call
 * that needs one creates the engine-backed handler, unless RegisterHandler has supplied another by
 * then.
 */
#include "foundation/preferences/prefs_manager.h"

#include "engine/core/application.h"
#include "foundation/preferences/prefs_handler_prefs.h"

namespace State::Core::Save {

namespace {
Engine::AppStatic<std::shared_ptr<IPrefsHandler>> handler;
}

// The reference lasts only as long as the handler stays registered, so callers use it at once and
// do not keep it.
IPrefsHandler& PrefsManager::Handler() {
  std::shared_ptr<IPrefsHandler>& current = handler.Get();
  if (!current) current = std::make_shared<Handlers::PrefsHandlerPrefs>();
  return *current;
}

// Nothing is copied from the previous handler. After a null replacement, the next call creates the
// default handler again.
void PrefsManager::RegisterHandler(std::shared_ptr<IPrefsHandler> replacement) {
  handler = std::move(replacement);
}

void PrefsManager::SetInt(const std::string& key, int value) {
  Handler().SetInt(key, value);
}
int PrefsManager::GetInt(const std::string& key, int defaultValue) {
  return Handler().GetInt(key, defaultValue);
}
int PrefsManager::GetInt(const std::string& key) {
  // Uses the overload with an explicit 0, so the fallback does not depend on a registered
  // handler's own one-argument form.
  return Handler().GetInt(key, 0);
}
void PrefsManager::SetFloat(const std::string& key, float value) {
  Handler().SetFloat(key, value);
}
float PrefsManager::GetFloat(const std::string& key, float defaultValue) {
  return Handler().GetFloat(key, defaultValue);
}
float PrefsManager::GetFloat(const std::string& key) {
  return Handler().GetFloat(key, 0);
}
void PrefsManager::SetString(const std::string& key, const std::string& value) {
  Handler().SetString(key, value);
}
std::string PrefsManager::GetString(const std::string& key, const std::string& defaultValue) {
  return Handler().GetString(key, defaultValue);
}
std::string PrefsManager::GetString(const std::string& key) {
  return Handler().GetString(key, "");
}
bool PrefsManager::HasKey(const std::string& key) {
  return Handler().HasKey(key);
}
void PrefsManager::DeleteKey(const std::string& key) {
  Handler().DeleteKey(key);
}
void PrefsManager::DeleteAll() {
  Handler().DeleteAll();
}
void PrefsManager::Save() {
  Handler().Save();
}

}  // namespace State::Core::Save
