#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/render/mesh.h"

namespace Engine {

class Node;

/// Values a renderer passes to its shading on top of what its mesh says, so that instances of one model
/// look different (one zombie dissolves while the others stand). Properties are found by id; an id is the
/// same for a name in every run.
class MaterialPropertyBlock {
 public:
  static int PropertyToId(std::string_view name);

  void SetFloat(int id, float value);
  void SetFloat(std::string_view name, float value) { SetFloat(PropertyToId(name), value); }
  /// `fallback` where the block has no such value.
  float GetFloat(int id, float fallback = 0) const;
  float GetFloat(std::string_view name, float fallback = 0) const {
    return GetFloat(PropertyToId(name), fallback);
  }
  bool HasFloat(int id) const;
  bool IsEmpty() const { return floats.empty(); }
  void Clear() { floats.clear(); }

 private:
  std::vector<std::pair<int, float>> floats;
};

/// Names of the properties the renderer reads.
namespace MaterialProperty {
/// How far a body has dissolved: 0 whole, 1 gone; the edge that is eaten away glows amber.
inline constexpr std::string_view Dissolve = "_DIssolve";
}  // namespace MaterialProperty

/// How a renderer's colour meets what is behind it.
enum class BlendMode : std::uint8_t {
  Opaque,
  /// Adds light to the frame, unlit, without hiding what is behind (muzzle flashes, sparks); the tint's
  /// alpha scales it, so a flash fades by lowering it.
  Additive,
};

/// Draws a static mesh at its node's placement. The mesh is shared and reaches the GPU once.
class MeshRenderer : public Component {
 public:
  std::shared_ptr<const Mesh> mesh;
  /// Multiplies the vertex colours (linear RGBA).
  glm::vec4 tint{1};
  BlendMode blend = BlendMode::Opaque;
  MaterialPropertyBlock properties;

  void SetPropertyBlock(const MaterialPropertyBlock& block) { properties = block; }
  void GetPropertyBlock(MaterialPropertyBlock& block) const { block = properties; }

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
  BlendMode blend = BlendMode::Opaque;
  MaterialPropertyBlock properties;

  void SetPropertyBlock(const MaterialPropertyBlock& block) { properties = block; }
  void GetPropertyBlock(MaterialPropertyBlock& block) const { block = properties; }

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
