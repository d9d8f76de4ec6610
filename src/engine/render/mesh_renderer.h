#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/render/mesh.h"

namespace Engine {

class Node;

/// Draws a static mesh at its node's placement. The mesh is shared and reaches the GPU once.
class MeshRenderer : public Component {
 public:
  std::shared_ptr<const Mesh> mesh;
  /// Multiplies the vertex colours (linear RGBA).
  glm::vec4 tint{1};

  void OnEnable() override;
  void OnDisable() override;
  std::string TypeName() const override { return "MeshRenderer"; }
};

/// Draws a skinned mesh posed by its joint nodes, skinned on the GPU. Whatever moves the joints (a clip
/// player, an animator, code) poses it; the node's own placement does not matter, as in glTF.
class SkinnedMeshRenderer : public Component {
 public:
  /// The most joints one mesh may have (uniform space of the smallest GL ES 3 vertex stage).
  static constexpr std::size_t kMaxJoints = 48;

  std::shared_ptr<const Mesh> mesh;
  std::vector<Ref<Node>> joints;
  std::vector<glm::mat4> inverseBind;
  glm::vec4 tint{1};

  /// Joint matrices of the current pose (world space), for the vertex stage; joints that are gone keep
  /// their bind pose.
  void JointMatrices(std::vector<glm::mat4>& out) const;
  /// A sphere around the posed mesh (centre, radius), for culling.
  glm::vec4 BoundingSphere() const;

  void OnEnable() override;
  void OnDisable() override;
  std::string TypeName() const override { return "SkinnedMeshRenderer"; }
};

/// A soft dark disc on the ground under a moving thing, in place of a real shadow.
class BlobShadow : public Component {
 public:
  float radius = 0.5f;   // metres
  float opacity = 0.5f;  // at the centre
  /// Height of the ground under the node, relative to the node (its feet are usually at 0).
  float groundOffset = 0.0f;

  void OnEnable() override;
  void OnDisable() override;
  std::string TypeName() const override { return "BlobShadow"; }
};

}  // namespace Engine
