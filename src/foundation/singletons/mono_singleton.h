#pragma once
/// The base of every scene-independent service: one component of type T, made on first use on a node of
/// its own ("." + T's short name) under the persistent anchor, and never made again once it was destroyed
/// (so code that runs late in the shutdown gets no new node).

#include <typeinfo>

#include "engine/core/application.h"
#include "engine/core/node.h"
#include "foundation/logs/log_handler.h"
#include "foundation/singletons/persistent_anchor.h"

namespace Utility::General {

/// The logger of a singleton: `LogManager::Get` (id, node) on the logger registry.
Logs::LogHandler& SingletonLogger(const std::string& id, Engine::Node& node);

template <class T>
class MonoSingleton : public Engine::Component {
 public:
  /// The single T, made when it does not exist yet. After its node was destroyed this is the dead
  /// reference (it tests false); nothing is made again.
  static Engine::Ref<T> Instance() {
    Engine::Ref<T>& stored = instance.Get();
    if (!stored && !stored.IsSet()) Create();
    return stored;
  }
  /// Whether the singleton was made and then destroyed: from then on `Instance` makes nothing.
  static bool IsQuitting() {
    const Engine::Ref<T>& stored = instance.Get();
    return stored.IsSet() && !stored;
  }

 protected:
  /// The singleton's logger, with T's short type name as its id, on the singleton's own node.
  Logs::LogHandler& Debug() {
    if (!logger) logger = SingletonLogger(Engine::ShortTypeName(typeid(T)), GetNode());
    return *logger;
  }

 private:
  static void Create() {
    Engine::Ref<T>& stored = instance.Get();
    if (stored) return;
    Engine::Node& node = PersistentAnchor::Get().CreateChild("." + Engine::ShortTypeName(typeid(T)));
    // Inactive while the component is added, so that its OnCreate already finds itself as the instance.
    node.SetActive(false);
    stored = node.AddComponent<T>();
    node.SetActive(true);
  }

  inline static Engine::AppStatic<Engine::Ref<T>> instance;
  Engine::Ref<Logs::LogHandler> logger;
};

}  // namespace Utility::General
