#pragma once
/// Searches of the loaded scenes; both include inactive nodes and skip nodes that wait for destruction.

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/application.h"

namespace Utility::Core {

class FindHelper {
 public:
  /// The first node named exactly `name` in the active scene: roots in order, each depth first. Null when
  /// there is none.
  static Engine::Node* FindByName(const std::string& name);

  /// Every T in the scene "WindowsScene", roots in order, each depth first. Throws when that scene is not
  /// loaded.
  template <class T>
  static std::vector<T*> FindComponentsInScene() {
    Engine::Scene* scene = Engine::Application::Current().GetWorld().GetScene(kWindowsScene);
    if (!scene) throw std::runtime_error(std::string("The scene \"") + kWindowsScene + "\" is not loaded");
    std::vector<T*> found;
    for (Engine::Node* root : scene->GetRoots()) Collect(*root, found);
    return found;
  }

  static constexpr const char* kWindowsScene = "WindowsScene";

 private:
  template <class T>
  static void Collect(Engine::Node& node, std::vector<T*>& found) {
    if (node.IsPendingDestroy()) return;
    for (T* component : node.GetComponents<T>()) found.push_back(component);
    for (Engine::Node* child : node.GetChildren()) Collect(*child, found);
  }
};

}  // namespace Utility::Core
