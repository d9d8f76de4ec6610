#pragma once
/// Poses and clips of skeletal animation, independent of who plays them: a clip player, or an animator
/// that blends layers and states.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/node.h"

namespace Engine {

/// One bone's local transform. `animated` says whether any clip wrote it, so that a blend or an apply
/// leaves the rest alone.
struct BoneTransform {
  glm::vec3 position{0};
  glm::quat rotation{1, 0, 0, 0};
  glm::vec3 scale{1};
  bool animated = false;
};

/// Local transforms of a skeleton's bones, in the skeleton's bone order.
struct Pose {
  std::vector<BoneTransform> bones;

  /// `a` towards `b` by `weight` (0: a, 1: b), bone by bone; a bone only one side animates takes that side.
  static Pose Blend(const Pose& a, const Pose& b, float weight);
};

/// The bone nodes of a model instance, by name, in a fixed order that poses follow.
class Skeleton {
 public:
  Skeleton() = default;
  /// Every node below `root` (and `root` itself) is a bone.
  explicit Skeleton(Node& root);

  std::size_t Size() const { return bones.size(); }
  /// The bone's index, or -1.
  int IndexOf(std::string_view name) const;
  const std::string& NameOf(std::size_t index) const { return names.at(index); }
  Node* BoneAt(std::size_t index) const { return bones.at(index).Get(); }

  /// The bones' current local transforms.
  Pose CurrentPose() const;
  /// Writes the animated bones of `pose` to the nodes; bones whose nodes are gone are skipped.
  void Apply(const Pose& pose) const;

 private:
  std::vector<std::string> names;
  std::vector<Ref<Node>> bones;
};

}  // namespace Engine
