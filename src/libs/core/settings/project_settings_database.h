#pragma once
/// Hands out the one settings object of each settings type: the shipped resource <Type>.settings (the file
/// assets/Resources/<Type>.settings.json) when it exists and fits the type, else a fresh object with the
/// type's defaults. The first request decides the object for the rest of the application's life.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/task.h"
#include "libs/core/settings/remote_settings.h"

namespace Ulvex {

class ProjectSettingsDatabase {
 public:
  template <class T>
  static std::shared_ptr<T> LoadOrCreateSettingsAsset() {
    RegisterType<T>();
    return std::static_pointer_cast<T>(LoadOrCreateSettingsAsset(std::type_index(typeid(T))));
  }
  /// By type value; the type must have been asked for or registered before. Null for an unknown type.
  static std::shared_ptr<SettingsAsset> LoadOrCreateSettingsAsset(std::type_index type);
  /// Puts `settings` into the cache under its own type, replacing an earlier object.
  template <class T>
  static void SetSettingsAsset(std::shared_ptr<T> settings) {
    RegisterType<T>();
    SetSettingsAsset(std::type_index(typeid(T)), std::move(settings));
  }
  static void SetSettingsAsset(std::type_index type, std::shared_ptr<SettingsAsset> settings);
  /// The object already handed out for `type`, or null; loads nothing.
  static std::shared_ptr<SettingsAsset> LoadedSettingsAsset(std::type_index type);

  /// "<Type>.settings"; the resource is found under the same name.
  template <class T>
  static std::string GetAssetName() {
    return Engine::ShortTypeName(typeid(T)) + ".settings";
  }
  template <class T>
  static std::string GetAssetResourcesPath() {
    return GetAssetName<T>();
  }
  /// The shipped file of the settings type.
  template <class T>
  static std::filesystem::path GetAssetPath() {
    return AssetPathOf(GetAssetName<T>());
  }

  /// Refreshes every remote settings asset that ships in the resources, one after another, logging
  /// "Updated [True] of <name>" or "[False]" for each.
  static Engine::Task<> UpdateAllRemoteSettings();
  /// The same for "AdsSettings.settings" alone.
  static Engine::Task<> UpdateAllRemoteSettingsForAds();

  /// Makes a type known to the by-value forms and to `UpdateAllRemoteSettings`. Idempotent.
  template <class T>
  static bool RegisterType() {
    return Register(std::type_index(typeid(T)), GetAssetName<T>(), [] { return std::make_shared<T>(); });
  }

 private:
  static bool Register(std::type_index type, std::string name,
                       std::function<std::shared_ptr<SettingsAsset>()> make);
  static std::filesystem::path AssetPathOf(const std::string& name);
};

}  // namespace Ulvex
