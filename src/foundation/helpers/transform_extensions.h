#pragma once
/// Clearing a node of its children.

namespace Engine {
class Node;
}

namespace Utility::Extensions::TransformExtensions {

/// Destroys every child, last first, at the end of the frame.
void DestroyAllChildren(Engine::Node& node);
/// Destroys every child, last first, at once.
void DestroyImmediateAllChildren(Engine::Node& node);

}  // namespace Utility::Extensions::TransformExtensions
