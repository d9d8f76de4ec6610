#pragma once
/// Instantiating templates under a parent, and making nodes with one component.

#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/application.h"
#include "engine/core/log.h"

namespace Utility::General {

class CreationHelper {
 public:
  /// Instantiates `source` under `parent` (null: a root of the active scene) and returns its T component
  /// (T = `Engine::Node` gives the node itself), or null. A missing template is logged as an error. A
  /// non-empty `name` renames the new node. `keepPosition` takes the template's own placement as the world
  /// placement; otherwise it is relative to the parent.
  template <class T>
  static T* Spawn(const Engine::Template& source, Engine::Node* parent, const std::string& name,
                  bool keepPosition = false) {
    if (!source) {
      Engine::Log::Error("[CreationHelper] Cant spawn [" + name + "]: " + "Prefab is null");
      return nullptr;
    }
    Engine::Node& node = Engine::Application::Current().GetWorld().Instantiate(source, parent);
    if (keepPosition && parent) {
      glm::vec3 position = node.GetLocalPosition();
      glm::quat rotation = node.GetLocalRotation();
      node.SetPosition(position);
      node.SetRotation(rotation);
    }
    if (!name.empty()) node.SetName(name);
    if constexpr (std::is_same_v<T, Engine::Node>) {
      return &node;
    } else {
      return node.GetComponent<T>();
    }
  }

  /// A new node under `parent` (null: a root of the active scene) with a T component. Without a name the
  /// node is named after T's full type name ("Utility.Logs.LogHandler").
  template <class T>
  static T& SpawnScriptInstance(Engine::Node* parent, const std::string& name = {}) {
    std::string nodeName = name.empty() ? Engine::FullTypeName(typeid(T)) : name;
    Engine::Node& node = parent ? parent->CreateChild(nodeName) : NewRoot(nodeName);
    return node.AddComponent<T>();
  }

 private:
  static Engine::Node& NewRoot(const std::string& name);
};

}  // namespace Utility::General
