#pragma once
/// A singleton that is a plain object, not a component: T is made with its parameterless construction on
/// first use and lives as long as the application.

#include <typeinfo>

#include "engine/core/application.h"
#include "foundation/logs/log_manager.h"

namespace Utility::General {

template <class T>
class PureSingleton {
 public:
  static T& Instance() { return instance.Get(); }

 protected:
  /// A logger with T's short type name as its id, on a node of its own under the logger registry.
  Logs::LogHandler& Debug() {
    if (!logger) logger = Logs::LogManager::Instance()->Get(Engine::ShortTypeName(typeid(T)));
    return *logger;
  }

 private:
  inline static Engine::AppStatic<T> instance;
  Engine::Ref<Logs::LogHandler> logger;
};

}  // namespace Utility::General
