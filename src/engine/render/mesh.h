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

/// The unit normal of the triangle a, b, c (counter-clockwise around it); zero when it has no area.
inline glm::vec3 FaceNormal(glm::vec3 a, glm::vec3 b, glm::vec3 c) {
  const glm::vec3 n = glm::cross(b - a, c - a);
  const float length = glm::length(n);
  return length > 0 ? n / length : glm::vec3(0);
}

/// How a run of triangles is shaded.
enum class Shading : std::uint8_t {
  Lit,   // the baked vertex colour, fogged
  Glow,  // full vertex colour, barely fogged (windows, lamps, fire, eyes)
};

/// Triangles of a sub-mesh that all face along one axis of the mesh, next to each other in the index list.
/// When the eye is behind the plane of every one of them they would all be dropped as back faces, so the
/// whole run is left out before the GPU shades a vertex of it. The town is mostly walls, roofs and floors.
struct FacingRun {
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
  glm::vec3 normal{0};  // the axis they face along; zero for the triangles that face no axis
  float plane = 0;      // the least dot(normal, corner) over their corners
  float spread = 0;     // the most any of their unit normals differs from `normal`

  /// Whether every triangle of the run faces away from `eye` (mesh space). `reach` bounds the distance
  /// from the eye to any of them, so that the spread of the normals cannot turn one around.
  bool FacesAway(glm::vec3 eye, float reach) const {
    return normal != glm::vec3(0) && glm::dot(normal, eye) < plane - spread * reach - 1e-3f;
  }
};

/// A run of triangles culled on its own: large meshes (town chunks) are split into cells at load time
/// so that the frustum and the fog cut whole parts of them. `facings`, when not empty, covers the
/// sub-mesh's indices in order.
struct SubMesh {
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
  Shading shading = Shading::Lit;
  glm::vec3 boundsMin{0};
  glm::vec3 boundsMax{0};
  std::vector<FacingRun> facings;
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
  /// Orders the triangles of each sub-mesh of at least `minTriangles` by the axis they face and fills its
  /// `facings`. Only for meshes drawn with back faces culled and never deformed (the vertices are needed).
  void GroupByFacing(std::size_t minTriangles = 256);
  /// The GPU copy, made on first use (needs a current GL context).
  const MeshGpu& Gpu() const;
  bool IsUploaded() const { return gpu != nullptr; }

 private:
  mutable std::unique_ptr<MeshGpu> gpu;
  // The positions of `vertices`, kept when the upload releases them.
  mutable std::vector<glm::vec3> uploadedPositions;
};

}  // namespace Engine
