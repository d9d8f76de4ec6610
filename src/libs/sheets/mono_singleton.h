#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/application.h"
#include "engine/core/component.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"

namespace Ulvex::GoogleDriveAccess::Internal {

/// The sheet tooling's own singleton base: one component T on a persistent root node named "." + T's name,
/// made on first use. Its state belongs to the running application, so a new application starts afresh.
template <class T>
class MonoSingleton : public Engine::Component {
 public:
  /// The live instance, made when there is none, unless the instance was destroyed while the application
  /// runs (then null: it is quitting).
  static T* Instance() {
    if (!HasInstance() && !applicationIsQuitting.Get()) Create();
    return instance.Get().Get();
  }
  static bool HasInstance() { return static_cast<bool>(instance.Get()); }

  static void Create() {
    if (HasInstance()) return;
    Engine::World& world = Engine::Application::Current().GetWorld();
    for (Engine::Scene* scene : world.LoadedScenes()) {
      for (Engine::Node* root : scene->GetRoots()) {
        if (root->GetName() != GetObjectName()) continue;
        if (T* found = root->GetComponent<T>()) {
          instance.Get() = Engine::Ref<T>(found);
          return;
        }
      }
    }
    Engine::Node& node = world.PersistentScene().CreateRoot(GetObjectName());
    T& created = node.AddComponent<T>();
    instance.Get() = Engine::Ref<T>(created);
    created.Init();
  }

  static std::string GetName() { return Engine::ShortTypeName(typeid(T)); }
  static std::string GetObjectName() { return "." + GetName(); }
  static std::string GetTag() { return "[" + GetName() + "] "; }

  /// Puts the instance's node under `parent`, when there is an instance.
  static void SetParent(Engine::Node& parent) {
    if (T* live = instance.Get().Get()) live->GetNode().SetParent(&parent);
  }

  virtual void Init() {}
  void OnDestroy() override { OnDestroyInternal(); }

 protected:
  virtual void OnDestroyInternal() { applicationIsQuitting.Get() = true; }

 private:
  static inline Engine::AppStatic<Engine::Ref<T>> instance;
  static inline Engine::AppStatic<bool> applicationIsQuitting{false};
};

}  // namespace Ulvex::GoogleDriveAccess::Internal
