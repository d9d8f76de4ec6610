#pragma once
/// Keeps a node on an animated bone, at an offset, with the bone's position and rotation but not its
/// scale. Hit boxes use it: clips scale bones by tiny amounts every frame, and a collider that inherited
/// that would have its shape rebuilt each physics step.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Presentation::Core::Enemies {

class BoneFollower : public Engine::Component {
 public:
  Engine::Ref<Engine::Node> bone;
  /// In the bone's space.
  glm::vec3 offset{0};
  glm::quat rotationOffset{1, 0, 0, 0};

  /// Moves the node onto the bone now.
  void Follow();

  void OnEnable() override { Follow(); }
  void OnLateFrame() override { Follow(); }
  std::string TypeName() const override { return "BoneFollower"; }
};

}  // namespace Presentation::Core::Enemies
