#include "engine/render/mesh.h"

#include <algorithm>
#include <array>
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

void Mesh::GroupByFacing(std::size_t minTriangles) {
  // A unit normal this close to an axis counts as facing along it.
  constexpr float kAligned = 1.0f - 1e-5f;
  // Upward faces this high above the sub-mesh's lowest point (roofs, ledges) are a run of their own: an
  // eye in the street is below all of them, but never below the ground.
  constexpr float kRoofAbove = 2.5f;
  struct Group {
    glm::vec3 normal;
    std::vector<std::uint32_t> indices;
    float plane = std::numeric_limits<float>::max();
    float spread = 0;
  };
  constexpr std::size_t kOther = 4;
  // Runs that are usually skipped together sit next to each other, so that what is left takes few draws.
  constexpr std::size_t kRoofs = 0, kGround = 3;
  const std::array<glm::vec3, 8> order{glm::vec3(0, 1, 0),  glm::vec3(0, 0, 1), glm::vec3(1, 0, 0),
                                       glm::vec3(0, 1, 0),  glm::vec3(0),       glm::vec3(0, 0, -1),
                                       glm::vec3(-1, 0, 0), glm::vec3(0, -1, 0)};
  if (vertices.empty()) return;
  for (SubMesh& sub : subMeshes) {
    sub.facings.clear();
    const std::size_t end = std::size_t{sub.firstIndex} + sub.indexCount;
    if (sub.indexCount / 3 < minTriangles || end > indices.size()) continue;
    float lowest = std::numeric_limits<float>::max();
    for (std::size_t i = sub.firstIndex; i < end; ++i)
      lowest = std::min(lowest, vertices[indices[i]].position.y);
    std::array<Group, 8> groups;
    for (std::size_t g = 0; g < groups.size(); ++g) groups[g].normal = order[g];
    for (std::size_t i = sub.firstIndex; i + 2 < end; i += 3) {
      const glm::vec3 a = vertices[indices[i]].position;
      const glm::vec3 b = vertices[indices[i + 1]].position;
      const glm::vec3 c = vertices[indices[i + 2]].position;
      const glm::vec3 n = FaceNormal(a, b, c);
      std::size_t g = kOther;
      if (n != glm::vec3(0)) {
        for (std::size_t k = 0; k < groups.size(); ++k)
          if (k != kOther && glm::dot(n, order[k]) >= kAligned) {
            g = k;
            break;
          }
        if (g == kRoofs && std::min({a.y, b.y, c.y}) < lowest + kRoofAbove) g = kGround;
      }
      Group& group = groups[g];
      group.indices.insert(group.indices.end(), {indices[i], indices[i + 1], indices[i + 2]});
      if (g == kOther) continue;
      group.plane = std::min(
          {group.plane, glm::dot(group.normal, a), glm::dot(group.normal, b), glm::dot(group.normal, c)});
      group.spread = std::max(group.spread, glm::length(n - group.normal));
    }
    std::uint32_t at = sub.firstIndex;
    for (std::size_t g = 0; g < groups.size(); ++g) {
      const Group& group = groups[g];
      if (group.indices.empty()) continue;
      FacingRun run;
      run.firstIndex = at;
      run.indexCount = static_cast<std::uint32_t>(group.indices.size());
      if (g != kOther) {
        run.normal = group.normal;
        run.plane = group.plane;
        run.spread = group.spread;
      }
      std::copy(group.indices.begin(), group.indices.end(), indices.begin() + at);
      at += run.indexCount;
      sub.facings.push_back(run);
    }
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
