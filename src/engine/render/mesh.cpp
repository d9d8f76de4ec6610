#include "engine/render/mesh.h"

#include <limits>

#include "engine/render/mesh_gpu.h"

namespace Engine {

Mesh::Mesh() = default;
Mesh::~Mesh() = default;

void Mesh::ComputeBounds() {
  const glm::vec3 far(std::numeric_limits<float>::max());
  boundsMin = far;
  boundsMax = -far;
  for (const MeshVertex& v : vertices) {
    boundsMin = glm::min(boundsMin, v.position);
    boundsMax = glm::max(boundsMax, v.position);
  }
  if (vertices.empty()) boundsMin = boundsMax = glm::vec3(0);
  for (SubMesh& sub : subMeshes) {
    sub.boundsMin = far;
    sub.boundsMax = -far;
    for (std::uint32_t i = sub.firstIndex; i < sub.firstIndex + sub.indexCount; ++i) {
      sub.boundsMin = glm::min(sub.boundsMin, vertices[indices[i]].position);
      sub.boundsMax = glm::max(sub.boundsMax, vertices[indices[i]].position);
    }
    if (sub.indexCount == 0) sub.boundsMin = sub.boundsMax = glm::vec3(0);
  }
}

const MeshGpu& Mesh::Gpu() const {
  if (!gpu) gpu = std::make_unique<MeshGpu>(*this);
  return *gpu;
}

}  // namespace Engine
