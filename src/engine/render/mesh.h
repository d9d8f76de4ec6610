#pragma once
/// Triangle meshes as the renderer draws them, in our space (x right, y up, z forward).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace Engine {

/// One vertex. Colours are linear RGBA with light, shadow and occlusion baked in. `joints` index the
/// skin's joint list (as floats, which every GL ES 3 driver reads); `weights` sum to 1 on skinned meshes.
struct MeshVertex {
  glm::vec3 position{0};
  glm::vec3 normal{0, 1, 0};
  glm::vec4 colour{1};
  glm::vec2 uv{0};
  glm::vec4 joints{0};
  glm::vec4 weights{0};
};

/// How a run of triangles is shaded.
enum class Shading : std::uint8_t {
  Lit,   // the baked vertex colour, fogged
  Glow,  // full vertex colour, barely fogged (windows, lamps, fire, eyes)
};

/// A run of triangles culled on its own: large meshes (town chunks) are split into cells at load time
/// so that the frustum and the fog cut whole parts of them.
struct SubMesh {
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
  Shading shading = Shading::Lit;
  glm::vec3 boundsMin{0};
  glm::vec3 boundsMax{0};
};

struct MeshGpu;

/// Vertices, triangle indices (counter-clockwise around the outward normal) and sub-meshes. Uploaded to
/// the GPU once, the first time it is drawn. The upload lets go of `vertices` (the town's are 17 MB that
/// nothing reads again); their positions stay, packed, with the indices, for colliders and bounds.
class Mesh {
 public:
  Mesh();
  ~Mesh();
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;

  std::string name;
  /// Filled by whoever builds the mesh; empty once the mesh is on the GPU (see `Positions`).
  mutable std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<SubMesh> subMeshes;
  glm::vec3 boundsMin{0};
  glm::vec3 boundsMax{0};
  bool skinned = false;
  /// Skinned meshes: how far any vertex lies from the joint that moves it most (bind pose), which bounds
  /// the posed mesh around its joints.
  float jointReach = 0;

  std::size_t TriangleCount() const { return indices.size() / 3; }
  /// How many vertices the mesh has, before and after the upload.
  std::size_t VertexCount() const { return vertices.empty() ? uploadedPositions.size() : vertices.size(); }
  /// The vertices' positions, before and after the upload (what a collider needs).
  std::vector<glm::vec3> Positions() const;
  /// Recomputes the bounds of the mesh and of every sub-mesh from the vertices.
  void ComputeBounds();
  /// The GPU copy, made on first use (needs a current GL context).
  const MeshGpu& Gpu() const;
  bool IsUploaded() const { return gpu != nullptr; }

 private:
  mutable std::unique_ptr<MeshGpu> gpu;
  // The positions of `vertices`, kept when the upload releases them.
  mutable std::vector<glm::vec3> uploadedPositions;
};

}  // namespace Engine
