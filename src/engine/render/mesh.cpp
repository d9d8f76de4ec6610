#include "engine/render/mesh.h"

#include <limits>

#include "engine/render/mesh_gpu.h"

namespace Engine {

Mesh::Mesh() = default;
Mesh::~Mesh() = default;

std::vector<glm::vec3> Mesh::Positions() const {
  if (vertices.empty()) return uploadedPositions;
  std::vector<glm::vec3> positions;
  positions.reserve(vertices.size());
  for (const MeshVertex& v : vertices) positions.push_back(v.position);
  return positions;
}

void Mesh::ComputeBounds() {
  const std::vector<glm::vec3> positions = Positions();
  const glm::vec3 far(std::numeric_limits<float>::max());
  boundsMin = far;
  boundsMax = -far;
  for (glm::vec3 p : positions) {
    boundsMin = glm::min(boundsMin, p);
    boundsMax = glm::max(boundsMax, p);
  }
  if (positions.empty()) boundsMin = boundsMax = glm::vec3(0);
  for (SubMesh& sub : subMeshes) {
    sub.boundsMin = far;
    sub.boundsMax = -far;
    for (std::uint32_t i = sub.firstIndex; i < sub.firstIndex + sub.indexCount && i < indices.size(); ++i) {
      if (indices[i] >= positions.size()) continue;  // a mesh still being built
      sub.boundsMin = glm::min(sub.boundsMin, positions[indices[i]]);
      sub.boundsMax = glm::max(sub.boundsMax, positions[indices[i]]);
    }
    if (sub.indexCount == 0) sub.boundsMin = sub.boundsMax = glm::vec3(0);
  }
}

const MeshGpu& Mesh::Gpu() const {
  if (!gpu) {
    gpu = std::make_unique<MeshGpu>(*this);
    // The GPU has its copy; normals and texture coordinates are read by nothing, colours only by it.
    uploadedPositions = Positions();
    std::vector<MeshVertex>().swap(vertices);
  }
  return *gpu;
}

}  // namespace Engine
