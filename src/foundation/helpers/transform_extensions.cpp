/*
 * Clears a node of its children in reverse order, walking a list copied beforehand so that
 * removals cannot disturb the loop.
 */
#include "foundation/helpers/transform_extensions.h"

#include "engine/core/application.h"
#include "engine/core/node.h"

namespace Utility::Extensions::TransformExtensions {

void DestroyAllChildren(Engine::Node& node) {
  Engine::World& world = Engine::Application::Current().GetWorld();
  // Plain pointers are enough here: destruction waits until the end of the frame, so they stay
  // valid throughout the loop.
  std::vector<Engine::Node*> children = node.GetChildren();
  for (auto it = children.rbegin(); it != children.rend(); ++it) world.Destroy(**it);
}

void DestroyImmediateAllChildren(Engine::Node& node) {
  Engine::World& world = Engine::Application::Current().GetWorld();
  // Held by reference: a child's destruction may destroy another child first.
  std::vector<Engine::Ref<Engine::Node>> children;
  for (Engine::Node* child : node.GetChildren()) children.emplace_back(child);
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (Engine::Node* child = it->Get()) world.DestroyImmediate(*child);
}

}  // namespace Utility::Extensions::TransformExtensions
