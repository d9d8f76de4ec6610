/*
 * Captures, blends and applies poses. A skeleton lists a node tree once, and index i of a pose
 * means the i-th node of that list. Poses that are blended must therefore come from the same bone
 * order, as nothing here compares names.
 */
#include "engine/animation/pose.h"

#include <functional>

#include "engine/core/node.h"

namespace Engine {

Pose Pose::Blend(const Pose& a, const Pose& b, float weight) {
  Pose result;
  const std::size_t count = std::max(a.bones.size(), b.bones.size());
  result.bones.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    const BoneTransform* from = i < a.bones.size() && a.bones[i].animated ? &a.bones[i] : nullptr;
    const BoneTransform* to = i < b.bones.size() && b.bones[i].animated ? &b.bones[i] : nullptr;
    BoneTransform& out = result.bones[i];
    if (from && to) {
      out.position = glm::mix(from->position, to->position, weight);
      out.rotation = glm::slerp(from->rotation, to->rotation, weight);
      out.scale = glm::mix(from->scale, to->scale, weight);
      out.animated = true;
    } else if (from || to) {
      // A lone animated side is copied whole, whatever the weight; with neither, the bone stays
      // unanimated and Apply passes over it.
      out = from ? *from : *to;
    }
  }
  return result;
}

Skeleton::Skeleton(Node& root) {
  std::function<void(Node&)> visit = [&](Node& node) {
    names.push_back(node.GetName());
    bones.emplace_back(node);
    for (Node* child : node.GetChildren()) visit(*child);
  };
  visit(root);
}

// Where nodes share a name, the first one in depth-first order is found.
int Skeleton::IndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  return -1;
}

Pose Skeleton::CurrentPose() const {
  Pose pose;
  pose.bones.resize(bones.size());
  for (std::size_t i = 0; i < bones.size(); ++i) {
    // A bone whose node is gone keeps the default transform with `animated` false, so the indices
    // of the others do not shift.
    if (Node* node = bones[i].Get()) {
      pose.bones[i] = {node->GetLocalPosition(), node->GetLocalRotation(), node->GetLocalScale(), true};
    }
  }
  return pose;
}

void Skeleton::Apply(const Pose& pose) const {
  const std::size_t count = std::min(pose.bones.size(), bones.size());
  for (std::size_t i = 0; i < count; ++i) {
    const BoneTransform& bone = pose.bones[i];
    Node* node = bones[i].Get();
    if (!bone.animated || !node) continue;
    node->SetLocalTransform(bone.position, bone.rotation, bone.scale);
  }
}

}  // namespace Engine
