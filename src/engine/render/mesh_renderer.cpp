/*
 * Keeps enabled renderers and shadows in the shared registry's lists, one list per kind, and works
 * out what each instance adds to its mesh: property values, joint matrices and a bounding sphere.
 * Property names become hashed ids, found by a linear search. Matrices and sphere are computed
 * afresh from the joint nodes at each call, so they match the pose of that moment.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/node.h"
#include "engine/render/render_registry.h"

namespace Engine {

int MaterialPropertyBlock::PropertyToId(std::string_view name) {
  // FNV-1a: the same id for a name in every run, with no table to keep.
  std::uint32_t hash = 2166136261u;
  for (const char c : name) {
    // Without the cast, a byte above 127 would sign-extend where char is signed and change the id.
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return static_cast<int>(hash & 0x7fffffff);
}

void MaterialPropertyBlock::SetFloat(int id, float value) {
  // Overwriting in place keeps each id unique, so the lookups can stop at the first match.
  for (auto& [key, stored] : floats)
    if (key == id) {
      stored = value;
      return;
    }
  floats.emplace_back(id, value);
}

float MaterialPropertyBlock::GetFloat(int id, float fallback) const {
  for (const auto& [key, stored] : floats)
    if (key == id) return stored;
  return fallback;
}

bool MaterialPropertyBlock::HasFloat(int id) const {
  for (const auto& entry : floats)
    if (entry.first == id) return true;
  return false;
}

RenderRegistry& RenderRegistry::Get() {
  static AppStatic<RenderRegistry> registry;
  return registry.Get();
}

void MeshRenderer::OnEnable() {
  RenderRegistry::Add(RenderRegistry::Get().meshes, this);
}

void MeshRenderer::OnDisable() {
  RenderRegistry::Remove(RenderRegistry::Get().meshes, this);
}

void SkinnedMeshRenderer::JointMatrices(std::vector<glm::mat4>& out) const {
  out.resize(joints.size());
  for (std::size_t i = 0; i < joints.size(); ++i) {
    const Node* joint = joints[i].Get();
    const glm::mat4 bind = i < inverseBind.size() ? inverseBind[i] : glm::mat4(1);
    out[i] = joint ? joint->GetLocalToWorld() * bind : glm::mat4(1);
  }
}

glm::vec4 SkinnedMeshRenderer::BoundingSphere() const {
  // Starts inside out; the first live joint sets both corners.
  glm::vec3 low(1e30f);
  glm::vec3 high(-1e30f);
  float scale = 1;
  for (const Ref<Node>& ref : joints) {
    if (const Node* joint = ref.Get()) {
      const glm::vec3 at = joint->GetPosition();
      low = glm::min(low, at);
      high = glm::max(high, at);
      const glm::vec3 s = joint->GetLossyScale();
      // Starting from 1, joints scaled to 0.5 still count as 1, so the reach never shrinks.
      scale = std::max(scale, std::max(s.x, std::max(s.y, s.z)));
    }
  }
  if (low.x > high.x)
    return {GetNode().GetPosition(), mesh ? glm::length(mesh->boundsMax - mesh->boundsMin) : 1};
  const float reach = mesh ? mesh->jointReach : 1.0f;
  // Joints at heights 0 and 2 with reach 0.3 and scale 1 give centre height 1, radius 1.3.
  return {(low + high) * 0.5f, glm::length(high - low) * 0.5f + reach * scale};
}

void SkinnedMeshRenderer::OnEnable() {
  RenderRegistry::Add(RenderRegistry::Get().skinned, this);
}

void SkinnedMeshRenderer::OnDisable() {
  RenderRegistry::Remove(RenderRegistry::Get().skinned, this);
}

void BlobShadow::OnEnable() {
  RenderRegistry::Add(RenderRegistry::Get().shadows, this);
}

void BlobShadow::OnDisable() {
  RenderRegistry::Remove(RenderRegistry::Get().shadows, this);
}

}  // namespace Engine
