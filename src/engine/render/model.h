#pragma once
/// Models loaded from glTF binary files, converted once to our space (x right, y up, z forward), and their
/// instances as node trees.

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/animation/animation_clip.h"
#include "engine/core/component.h"
#include "engine/render/mesh.h"

namespace Engine {

class Node;

/// A model file that is missing or that we cannot read. The message names the file.
class ModelError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Joints of a skin (indices into `Model::nodes`) and their inverse bind matrices.
struct ModelSkin {
  std::vector<int> joints;
  std::vector<glm::mat4> inverseBind;
};

struct ModelNode {
  std::string name;
  int parent = -1;
  std::vector<int> children;
  glm::vec3 position{0};
  glm::quat rotation{1, 0, 0, 0};
  glm::vec3 scale{1};
  int mesh = -1;  // index into `Model::meshes`
  int skin = -1;  // index into `Model::skins`
  /// The node's custom properties (markers, collision layers); null when it has none.
  std::shared_ptr<const nlohmann::json> extras;
};

/// What a model file holds. Shared by all its instances, which never change it.
struct Model {
  std::string name;  // the file's stem
  std::vector<ModelNode> nodes;
  std::vector<int> roots;  // nodes of the file's scene
  std::vector<std::shared_ptr<Mesh>> meshes;
  std::vector<ModelSkin> skins;
  std::vector<std::shared_ptr<const AnimationClip>> clips;

  const AnimationClip* FindClip(std::string_view clipName) const;
  /// The first node of that name, or -1.
  int FindNode(std::string_view nodeName) const;
  std::size_t TriangleCount() const;
};

/// Reads a .glb or .gltf file. Throws `ModelError`.
std::shared_ptr<const Model> LoadModel(const std::filesystem::path& path);

/// The custom properties a model gave a node (markers, collision layers, sockets).
class ModelExtras : public Component {
 public:
  std::shared_ptr<const nlohmann::json> data;
  /// The extras as an object; an empty object where there are none.
  const nlohmann::json& Get() const;
  std::string TypeName() const override { return "ModelExtras"; }
};

/// Builds the model's node tree under `parent`: one root node named after the model, holding the file's
/// scene. Meshes get a `MeshRenderer` (skinned ones a `SkinnedMeshRenderer` bound to the new joint nodes).
/// Nodes named "col_*" are collision shapes: their renderer is added disabled, so that colliders and
/// navigation can read the mesh while nothing draws it. Models with clips get a `ClipPlayer`.
Node& InstantiateModel(const std::shared_ptr<const Model>& model, Node& parent);

}  // namespace Engine
