/*
 * Walks the active scene's trees by recursion and stops at the first exact match. A node that
 * waits for destruction hides its whole subtree, and inactive nodes match too because activity is
 * not tested.
 */
#include "foundation/singletons/find_helper.h"

namespace Utility::Core {

namespace {
Engine::Node* Search(Engine::Node& node, const std::string& name) {
  if (node.IsPendingDestroy()) return nullptr;
  if (node.GetName() == name) return &node;
  for (Engine::Node* child : node.GetChildren())
    if (Engine::Node* found = Search(*child, name)) return found;
  return nullptr;
}
}  // namespace

Engine::Node* FindHelper::FindByName(const std::string& name) {
  Engine::Scene* scene = Engine::Application::Current().GetWorld().GetActiveScene();
  if (!scene) return nullptr;
  for (Engine::Node* root : scene->GetRoots())
    if (Engine::Node* found = Search(*root, name)) return found;
  return nullptr;
}

}  // namespace Utility::Core
