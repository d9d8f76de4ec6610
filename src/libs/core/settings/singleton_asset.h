#pragma once
/// The one object of a settings type without the resource look-up: the cached one, else the object the
/// settings database already holds for the type, else a new one with the type's defaults.

#include <memory>

#include "engine/core/application.h"
#include "libs/core/settings/project_settings_database.h"

namespace Ulvex {

template <class T>
class SingletonAsset {
 public:
  static std::shared_ptr<T> Instance() {
    std::shared_ptr<T>& cached = instance.Get();
    if (cached) return cached;
    ProjectSettingsDatabase::RegisterType<T>();
    cached = std::dynamic_pointer_cast<T>(ProjectSettingsDatabase::LoadedSettingsAsset(typeid(T)));
    if (!cached) cached = std::make_shared<T>();
    return cached;
  }

 private:
  inline static Engine::AppStatic<std::shared_ptr<T>> instance;
};

}  // namespace Ulvex
