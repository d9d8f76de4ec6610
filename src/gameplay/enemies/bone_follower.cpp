/*
 * Poses the node in world space; `rotationOffset` multiplies on the right, so it turns about the
 * bone's own axes.
 */
#include "gameplay/enemies/bone_follower.h"

#include "engine/core/node.h"

namespace Presentation::Core::Enemies {

void BoneFollower::Follow() {
  if (!bone) return;
  Engine::Node& node = GetNode();
  glm::quat rotation = bone->GetRotation();
  node.SetPosition(bone->TransformPoint(offset));
  node.SetRotation(rotation * rotationOffset);
}

}  // namespace Presentation::Core::Enemies
