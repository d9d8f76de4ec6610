#pragma once
/// The walkable surface of a level: polygons baked from the level's ground triangles, each with an area
/// (0 to 15). Queries take an area mask (bit n for area n) and only see polygons of those areas.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

namespace Engine {

class Random;

namespace NavAreas {
inline constexpr int Walkable = 0;
/// Triangles of this area block the way (walls, buildings) and are never part of the mesh.
inline constexpr int NotWalkable = 1;
inline constexpr int Count = 16;
inline constexpr int AllAreas = -1;
inline constexpr int Bit(int area) {
  return 1 << area;
}
}  // namespace NavAreas

/// Triangle soup to bake: world-space vertices, three indices a triangle (counter-clockwise seen from the
/// side one walks on), and an area for each triangle.
struct NavBakeInput {
  std::vector<glm::vec3> vertices;
  std::vector<uint32_t> indices;
  std::vector<uint8_t> areas;  // empty: every triangle is Walkable

  /// Closed convex shapes (buildings, cars, walls as boxes) that fill the space they enclose: nothing under
  /// or inside one is walkable, and its top is not either.
  struct Solid {
    std::vector<glm::vec3> vertices;
    std::vector<uint32_t> indices;
  };
  std::vector<Solid> solids;

  /// Appends triangles, all of one area.
  void Add(const std::vector<glm::vec3>& moreVertices, const std::vector<uint32_t>& moreIndices,
           int area = NavAreas::Walkable);
  void AddSolid(std::vector<glm::vec3> solidVertices, std::vector<uint32_t> solidIndices) {
    solids.push_back({std::move(solidVertices), std::move(solidIndices)});
  }
};

/// The agent the mesh is baked for, and the grid it is sampled on (metres, degrees).
struct NavBakeSettings {
  float cellSize = 0.3f;
  float cellHeight = 0.2f;
  float agentHeight = 1.8f;
  float agentRadius = 0.4f;
  float agentMaxClimb = 0.4f;
  float agentMaxSlope = 45.0f;
  float regionMinSize = 8;         // cells per side
  float regionMergeSize = 20;      // cells per side
  float edgeMaxLength = 12;        // metres
  float edgeMaxError = 1.3f;       // cells
  float detailSampleDistance = 6;  // cells
  float detailSampleMaxError = 1;  // cells
};

struct NavMeshHit {
  glm::vec3 position{0};
  float distance = 0;
  int area = 0;
};

class NavMesh {
 public:
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  /// Bakes a mesh; throws std::runtime_error when the input has nothing walkable.
  static std::shared_ptr<NavMesh> Bake(const NavBakeInput& input, const NavBakeSettings& settings = {});
  /// Reads a baked mesh as `Save` wrote it; throws std::runtime_error on a damaged or foreign file.
  static std::shared_ptr<NavMesh> Load(const std::filesystem::path& path);
  static std::shared_ptr<NavMesh> FromBytes(const std::vector<uint8_t>& bytes);
  std::vector<uint8_t> ToBytes() const;
  /// Writes the file whole or not at all.
  void Save(const std::filesystem::path& path) const;

  /// The nearest point on the mesh within `maxDistance` of `source`.
  std::optional<NavMeshHit> SamplePosition(glm::vec3 source, float maxDistance,
                                           int areaMask = NavAreas::AllAreas) const;
  /// A random point on the mesh, evenly spread over the area of the polygons in `areaMask`.
  std::optional<NavMeshHit> RandomPoint(Random& random, int areaMask = NavAreas::AllAreas) const;
  /// A random point on the mesh no farther than `radius` from `center` (measured on the ground plane), that
  /// can be walked to from the mesh nearest `center`.
  std::optional<NavMeshHit> RandomPointInRadius(Random& random, glm::vec3 center, float radius,
                                                int areaMask = NavAreas::AllAreas) const;
  /// The corners of the shortest path, or nothing when there is none.
  std::vector<glm::vec3> FindPath(glm::vec3 from, glm::vec3 to, int areaMask = NavAreas::AllAreas) const;

  /// How much walking through an area costs per metre (1 by default).
  void SetAreaCost(int area, float cost);
  float GetAreaCost(int area) const;
  int PolygonCount() const;

  struct Impl;
  Impl& GetImpl() const { return *impl; }

 private:
  NavMesh();
  std::unique_ptr<Impl> impl;
};

}  // namespace Engine
