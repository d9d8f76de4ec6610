/*
 * Keeps a process-wide list of settings types with their names and factories, and a
 * per-application cache of the objects made from them. A request tries the cache, then looks up
 * the type, makes an object, names it and reads the resource text over it. The mutex covers the
 * type list alone, not the cache. The remote updates copy that list, pick the entries that have a
 * resource and load them one after another.
 */
#include "libs/core/settings/project_settings_database.h"

#include <map>
#include <mutex>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace Ulvex {

namespace {

struct TypeEntry {
  std::type_index type;
  std::string name;
  std::function<std::shared_ptr<SettingsAsset>()> make;
};

// Which settings types exist is a fact of the program, not of one application run.
std::vector<TypeEntry>& Types() {
  // Built on the first call, so a type registered during static initialization finds the list
  // ready. Callers hold `typesLock` while they use the reference.
  static std::vector<TypeEntry> types;
  return types;
}
std::mutex typesLock;

// Returns a copy, because a later registration may move the list's elements once the lock is
// released.
std::optional<TypeEntry> FindType(std::type_index type) {
  std::lock_guard guard(typesLock);
  for (const TypeEntry& entry : Types())
    if (entry.type == type) return entry;
  return std::nullopt;
}

Engine::AppStatic<std::map<std::type_index, std::shared_ptr<SettingsAsset>>> settingsCache;

// The vector is taken by value so that the coroutine itself keeps the assets alive across its
// waits.
Engine::Task<> UpdateEach(std::vector<std::shared_ptr<RemoteSettings>> assets) {
  for (const std::shared_ptr<RemoteSettings>& asset : assets) {
    std::string name = asset->Name();
    auto load = asset->LoadFromRemoteCoroutine(
        [name](bool success) { Engine::Log::Infof("Updated [{}] of {}", success ? "True" : "False", name); });
    co_await load;
  }
}

std::shared_ptr<RemoteSettings> ShippedRemote(const TypeEntry& entry) {
  // Tested before loading, which would otherwise make and cache a defaults object for a type
  // without a resource. A type that has one but is not remote is still loaded and cached, then
  // dropped by the cast.
  if (!Engine::Resources::Exists(entry.name)) return nullptr;
  return std::dynamic_pointer_cast<RemoteSettings>(
      ProjectSettingsDatabase::LoadOrCreateSettingsAsset(entry.type));
}

}  // namespace

bool ProjectSettingsDatabase::Register(std::type_index type, std::string name,
                                       std::function<std::shared_ptr<SettingsAsset>()> make) {
  std::lock_guard guard(typesLock);
  // The first registration of a type stands; a repeat leaves its name and factory alone.
  for (const TypeEntry& entry : Types())
    if (entry.type == type) return true;
  Types().push_back({type, std::move(name), std::move(make)});
  return true;
}

std::shared_ptr<SettingsAsset> ProjectSettingsDatabase::LoadOrCreateSettingsAsset(std::type_index type) {
  auto& cache = settingsCache.Get();
  if (auto it = cache.find(type); it != cache.end()) return it->second;
  std::optional<TypeEntry> entry = FindType(type);
  if (!entry) return nullptr;
  std::shared_ptr<SettingsAsset> settings = entry->make();
  settings->SetName(entry->name);
  // A missing resource, or one that does not fit the type, leaves the defaults.
  if (std::optional<std::string> text = Engine::Resources::LoadText(entry->name)) settings->ReadJson(*text);
  // Cached even when the text was missing or unfit, so later requests get this same object without
  // trying the resource again.
  cache[type] = settings;
  return settings;
}

void ProjectSettingsDatabase::SetSettingsAsset(std::type_index type,
                                               std::shared_ptr<SettingsAsset> settings) {
  settingsCache.Get()[type] = std::move(settings);
}

std::shared_ptr<SettingsAsset> ProjectSettingsDatabase::LoadedSettingsAsset(std::type_index type) {
  auto& cache = settingsCache.Get();
  auto it = cache.find(type);
  return it == cache.end() ? nullptr : it->second;
}

std::filesystem::path ProjectSettingsDatabase::AssetPathOf(const std::string& name) {
  return Engine::Resources::PathOf(name);
}

Engine::Task<> ProjectSettingsDatabase::UpdateAllRemoteSettings() {
  std::vector<TypeEntry> types;
  {
    // The list is copied and the lock released first: loading an asset calls `FindType`, which
    // locks the same non-recursive mutex and would deadlock.
    std::lock_guard guard(typesLock);
    types = Types();
  }
  std::vector<std::shared_ptr<RemoteSettings>> assets;
  for (const TypeEntry& entry : types)
    if (auto asset = ShippedRemote(entry)) assets.push_back(asset);
  return UpdateEach(std::move(assets));
}

Engine::Task<> ProjectSettingsDatabase::UpdateAllRemoteSettingsForAds() {
  std::vector<std::shared_ptr<RemoteSettings>> assets;
  std::vector<TypeEntry> types;
  {
    std::lock_guard guard(typesLock);
    types = Types();
  }
  for (const TypeEntry& entry : types)
    if (entry.name == "AdsSettings.settings")
      if (auto asset = ShippedRemote(entry)) assets.push_back(asset);
  return UpdateEach(std::move(assets));
}

}  // namespace Ulvex
