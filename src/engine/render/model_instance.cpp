/*
 * Turns a loaded model into live nodes in two passes. The first walks the file's scene from its
 * roots, creating a child for each node and recording it in a table by model index. The second
 * hangs renderers on those nodes; it needs the table filled first, because a skin's joints may sit
 * anywhere in the tree. Extras and meshes are shared with the model, not copied.
 */
#include <nlohmann/json.hpp>

#include "engine/animation/clip_player.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"

namespace Engine {

const nlohmann::json& ModelExtras::Get() const {
  static const nlohmann::json empty = nlohmann::json::object();
  // The static object outlives the call, so a reference can be returned even without data.
  return data ? *data : empty;
}

namespace {

Node& Build(const Model& model, int index, Node& parent, std::vector<Node*>& made) {
  const ModelNode& source = model.nodes[static_cast<std::size_t>(index)];
  Node& node = parent.CreateChild(source.name);
  node.SetLocalPosition(source.position);
  node.SetLocalRotation(source.rotation);
  node.SetLocalScale(source.scale);
  made[static_cast<std::size_t>(index)] = &node;
  if (source.extras) node.AddComponent<ModelExtras>().data = source.extras;
  for (int child : source.children) Build(model, child, node, made);
  return node;
}

}  // namespace

Node& InstantiateModel(const std::shared_ptr<const Model>& model, Node& parent) {
  Node& root = parent.CreateChild(model->name);
  // Indexed like the model's nodes; a slot stays null when no scene root leads to that node, and
  // the renderer pass skips it.
  std::vector<Node*> made(model->nodes.size(), nullptr);
  for (int index : model->roots) Build(*model, index, root, made);

  for (std::size_t i = 0; i < model->nodes.size(); ++i) {
    const ModelNode& source = model->nodes[i];
    Node* node = made[i];
    if (!node || source.mesh < 0) continue;
    const std::shared_ptr<const Mesh> mesh = model->meshes[static_cast<std::size_t>(source.mesh)];
    if (source.skin >= 0) {
      const ModelSkin& skin = model->skins[static_cast<std::size_t>(source.skin)];
      if (skin.joints.size() > SkinnedMeshRenderer::kMaxJoints)
        Log::Errorf("model {}: mesh {} has {} joints, more than the {} we skin; it will be torn", model->name,
                    source.name, skin.joints.size(), SkinnedMeshRenderer::kMaxJoints);
      auto& renderer = node->AddComponent<SkinnedMeshRenderer>();
      renderer.mesh = mesh;
      renderer.inverseBind = skin.inverseBind;
      // Keeps the skin's order, so that joint i pairs with inverseBind[i]: joints {4, 7} bind
      // made[4] and made[7].
      for (int joint : skin.joints) renderer.joints.emplace_back(made[static_cast<std::size_t>(joint)]);
    } else {
      auto& renderer = node->AddComponent<MeshRenderer>();
      renderer.mesh = mesh;
      // Collision shapes keep their mesh for colliders and navigation but are never drawn.
      if (source.name.rfind("col_", 0) == 0) renderer.SetEnabled(false);
    }
  }
  if (!model->clips.empty()) root.AddComponent<ClipPlayer>().clips = model->clips;
  return root;
}

}  // namespace Engine
