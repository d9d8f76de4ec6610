#pragma once
/// The core library's own persistent singleton component: found or created on first use, kept across scene
/// loads, and never re-created once destroyed. Unlike the foundation's manager singletons it stands on the
/// engine alone, and only the cached instance itself clears the cache when it is destroyed.
///
/// A type that wants its node built from a template names it with `static constexpr const char* kPrefabPath`.

#include <string>

#include "engine/core/application.h"
#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace Ulvex {

template <class T>
concept HasPrefabPath = requires {
  { T::kPrefabPath } -> std::convertible_to<const char*>;
};

template <class T>
class Singleton : public Engine::Component {
 public:
  /// The one instance, or null once it has been destroyed (the application is ending). Main thread.
  static T* Instance() {
    if (isAppQuitting.Get()) return nullptr;
    if (T* cached = instance.Get().Get()) return cached;
    Engine::World& world = Engine::Application::Current().GetWorld();
    if (T* found = FindInScenes(world)) {
      instance = Engine::Ref<T>(found);
      return found;
    }
    T* created = Create(world);
    if (created) instance = Engine::Ref<T>(created);
    return created;
  }

  void OnCreate() override {
    T* cached = instance.Get().Get();
    if (cached && cached != static_cast<T*>(this)) {
      // A second one (placed in a scene) loses to the first.
      Engine::Application::Current().GetWorld().Destroy(GetNode());
      return;
    }
    instance = Engine::Ref<T>(static_cast<T*>(this));
    if (GetNode().GetParent() == nullptr)
      Engine::Application::Current().GetWorld().KeepAcrossLoads(GetNode());
  }

  void OnDestroy() override {
    if (instance.Get().Get() != static_cast<T*>(this)) return;
    instance = Engine::Ref<T>();
    isAppQuitting = true;
  }

 protected:
  /// Whether this component is the cached instance (a duplicate is not).
  bool IsTheInstance() const { return instance.Get().Get() == static_cast<const T*>(this); }

 private:
  static T* FindInScenes(Engine::World& world) {
    std::vector<Engine::Scene*> scenes = world.LoadedScenes();
    scenes.push_back(&world.PersistentScene());
    for (Engine::Scene* scene : scenes)
      for (Engine::Node* root : scene->GetRoots())
        if (T* found = root->GetComponentInChildren<T>()) return found;
    return nullptr;
  }

  static T* Create(Engine::World& world) {
    const std::string name = Engine::ShortTypeName(typeid(T));
    if constexpr (HasPrefabPath<T>) {
      Engine::Template source = Engine::World::FindTemplate(T::kPrefabPath);
      if (source) {
        Engine::Node& node = world.Instantiate(source, nullptr, name);
        if (T* component = node.GetComponentInChildren<T>(true)) return component;
      }
      Engine::Log::Info(std::string("Prefab at : ") + T::kPrefabPath + " has no " + name + " component.");
    }
    // Made straight in the persistent scene, so that it needs no scene set-up.
    Engine::Node& node = world.PersistentScene().CreateRoot(name);
    return &node.AddComponent<T>();
  }

  inline static Engine::AppStatic<Engine::Ref<T>> instance;
  inline static Engine::AppStatic<bool> isAppQuitting{false};
};

}  // namespace Ulvex
