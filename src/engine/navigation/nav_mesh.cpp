/*
 * Bakes level triangles into a Detour navigation mesh, stores it as bytes and answers position,
 * random-point and path queries on it. Bake runs the Recast stages in order and passes its result
 * as file bytes to FromBytes, so baked and loaded meshes are set up by the same code. The mesh's
 * tile points into the bytes kept in the Impl, so those must live as long as the mesh. Queries
 * build a filter from the area mask and the current area costs and share the mesh's one query
 * object; the random ones also lend the caller's generator to Detour through a thread-local
 * pointer.
 */
#include "engine/navigation/nav_mesh.h"

#include <Recast.h>

#include <DetourNavMeshBuilder.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/core/time.h"
#include "engine/navigation/detour_private.h"

namespace Engine {

namespace {

// The header is copied in the machine's own byte order, so the letters stand in this order at the
// start of a file written on a little-endian machine.
constexpr uint32_t FileMagic = 0x564e4443;  // "CDNV"
// Compared for equality on reading: raising it makes every file written before unreadable.
constexpr uint32_t FileVersion = 1;
// Node pool of the query. A search that uses it up before reaching the goal ends in a partial
// path, which FindPath reports as no path.
constexpr int MaxNodes = 4096;

// Detour asks for a plain function for its random numbers; the query in progress lends it the caller's.
thread_local Random* currentRandom = nullptr;
float NextRandom() {
  return currentRandom ? static_cast<float>(currentRandom->Value()) : 0.5f;
}

// The distance is the straight line in three dimensions, height included. The area keeps its
// default of 0 when the polygon cannot be looked up.
NavMeshHit MakeHit(const dtNavMesh& mesh, dtPolyRef ref, const float* point, glm::vec3 from) {
  NavMeshHit hit;
  hit.position = {point[0], point[1], point[2]};
  hit.distance = glm::length(hit.position - from);
  const dtMeshTile* tile = nullptr;
  const dtPoly* poly = nullptr;
  if (dtStatusSucceed(mesh.getTileAndPolyByRef(ref, &tile, &poly))) hit.area = poly->getArea();
  return hit;
}

// Fills the cells a convex solid covers, from its lowest to its highest surface, with unwalkable space:
// rasterised as triangles alone, a closed box would leave a walkable floor inside it.
void RasterizeSolid(rcContext& context, rcHeightfield& field, const NavBakeInput::Solid& solid,
                    int mergeClimb) {
  if (solid.vertices.empty()) return;
  glm::vec3 low = solid.vertices.front(), high = low;
  for (glm::vec3 v : solid.vertices) low = glm::min(low, v), high = glm::max(high, v);
  const float cs = field.cs, ch = field.ch;
  // The range of columns is cut to the grid. With cells of 0.3 and the grid starting at 0, a solid
  // from 0.7 to 1.4 covers columns 2 to 4.
  int x0 = std::max(0, static_cast<int>(std::floor((low.x - field.bmin[0]) / cs)));
  int x1 = std::min(field.width - 1, static_cast<int>(std::floor((high.x - field.bmin[0]) / cs)));
  int z0 = std::max(0, static_cast<int>(std::floor((low.z - field.bmin[2]) / cs)));
  int z1 = std::min(field.height - 1, static_cast<int>(std::floor((high.z - field.bmin[2]) / cs)));
  for (int z = z0; z <= z1; ++z)
    for (int x = x0; x <= x1; ++x) {
      float px = field.bmin[0] + (static_cast<float>(x) + 0.5f) * cs;
      float pz = field.bmin[2] + (static_cast<float>(z) + 0.5f) * cs;
      // Starts inverted, so a column that no face meets keeps top below bottom and is skipped
      // after the loop.
      float bottom = 1e30f, top = -1e30f;
      // Where a vertical line through the cell's centre meets the solid's faces.
      for (size_t i = 0; i + 2 < solid.indices.size(); i += 3) {
        glm::vec3 a = solid.vertices.at(solid.indices[i]), b = solid.vertices.at(solid.indices[i + 1]),
                  c = solid.vertices.at(solid.indices[i + 2]);
        // Twice the signed area of the triangle seen from above. It is zero for vertical faces,
        // which a vertical line cannot cross at one height; the faces above and below give the
        // column's extent.
        float d = (b.z - c.z) * (a.x - c.x) + (c.x - b.x) * (a.z - c.z);
        if (std::abs(d) < 1e-9f) continue;
        float u = ((b.z - c.z) * (px - c.x) + (c.x - b.x) * (pz - c.z)) / d;
        float v = ((c.z - a.z) * (px - c.x) + (a.x - c.x) * (pz - c.z)) / d;
        // u, v and 1 - u - v weigh the three corners. The small tolerance lets a line through an
        // edge shared by two triangles count as a hit instead of slipping between them.
        if (u < -1e-4f || v < -1e-4f || u + v > 1 + 1e-4f) continue;
        float y = u * a.y + v * b.y + (1 - u - v) * c.y;
        bottom = std::min(bottom, y);
        top = std::max(top, y);
      }
      if (top < bottom) continue;
      // Bottom rounds down and top rounds up, so the span covers the solid's whole height. With
      // cells 0.2 high, a solid from 0.5 to 1.3 above the grid's floor becomes levels 2 to 7.
      int smin =
          std::clamp(static_cast<int>(std::floor((bottom - field.bmin[1]) / ch)), 0, RC_SPAN_MAX_HEIGHT);
      // The lower limit smin + 1 keeps the span at least one level high when the solid is flat.
      int smax =
          std::clamp(static_cast<int>(std::ceil((top - field.bmin[1]) / ch)), smin + 1, RC_SPAN_MAX_HEIGHT);
      rcAddSpan(&context, field, x, z, static_cast<unsigned short>(smin), static_cast<unsigned short>(smax),
                RC_NULL_AREA, mergeClimb);
    }
}

}  // namespace

void NavBakeInput::Add(const std::vector<glm::vec3>& moreVertices, const std::vector<uint32_t>& moreIndices,
                       int area) {
  // Missing areas mean Walkable, so they are filled in before the new triangles arrive; otherwise
  // the resize below would give older triangles the new area. Two triangles without areas followed
  // by one of area 3 end as 0, 0, 3.
  if (areas.size() < indices.size() / 3) areas.resize(indices.size() / 3, NavAreas::Walkable);
  // New indices count from the start of their own vertex list. With 4 vertices already here, index
  // 2 becomes 6.
  auto base = static_cast<uint32_t>(vertices.size());
  vertices.insert(vertices.end(), moreVertices.begin(), moreVertices.end());
  for (uint32_t index : moreIndices) indices.push_back(base + index);
  areas.resize(indices.size() / 3, static_cast<uint8_t>(std::clamp(area, 0, NavAreas::Count - 1)));
}

// The query refers to the mesh, so it goes first. The tile bytes are a member and are destroyed
// after this body, hence after the mesh that points into them.
NavMesh::Impl::~Impl() {
  dtFreeNavMeshQuery(query);
  dtFreeNavMesh(mesh);
}

// A polygon passes when its flag, one bit for its area, is in the mask: mask 5 admits areas 0 and
// 2, and AllAreas (-1) becomes 0xffff. Costs are copied in on each call, so a changed cost reaches
// the next filter built.
dtQueryFilter NavMesh::Impl::Filter(int areaMask) const {
  dtQueryFilter filter;
  filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
  filter.setExcludeFlags(0);
  for (int area = 0; area < NavAreas::Count; ++area) filter.setAreaCost(area, areaCosts[area]);
  return filter;
}

// Area costs are not part of the stored bytes, so a loaded mesh also starts with 1 everywhere.
// FromBytes supplies the mesh and the query.
NavMesh::NavMesh() : impl(std::make_unique<Impl>()) {
  std::fill(std::begin(impl->areaCosts), std::end(impl->areaCosts), 1.0f);
}

NavMesh::~NavMesh() = default;

std::shared_ptr<NavMesh> NavMesh::Bake(const NavBakeInput& input, const NavBakeSettings& settings) {
  if (input.indices.size() < 3 || input.vertices.empty()) throw std::runtime_error("nothing to bake");
  // Indices left over after the last whole triangle are ignored: 7 indices make 2 triangles.
  const int triangles = static_cast<int>(input.indices.size() / 3);
  std::vector<float> verts;
  verts.reserve(input.vertices.size() * 3);
  for (glm::vec3 v : input.vertices) verts.insert(verts.end(), {v.x, v.y, v.z});
  std::vector<int> tris(input.indices.begin(), input.indices.begin() + triangles * 3);
  for (int index : tris)
    if (index < 0 || static_cast<size_t>(index) >= input.vertices.size())
      throw std::runtime_error("a triangle names a vertex that does not exist");

  rcConfig config{};
  config.cs = settings.cellSize;
  config.ch = settings.cellHeight;
  config.walkableSlopeAngle = settings.agentMaxSlope;
  // Each rounding favours clearance: height and radius go up, climb goes down. By default a radius
  // of 0.4 over cells of 0.3 becomes 2 cells.
  config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
  config.walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / config.ch));
  config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
  config.maxEdgeLen = static_cast<int>(settings.edgeMaxLength / config.cs);
  config.maxSimplificationError = settings.edgeMaxError;
  // Recast wants region sizes as cell counts, so the sides are squared: 8 becomes 64 and 20
  // becomes 400.
  config.minRegionArea = static_cast<int>(settings.regionMinSize * settings.regionMinSize);
  config.mergeRegionArea = static_cast<int>(settings.regionMergeSize * settings.regionMergeSize);
  config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
  config.detailSampleDist =
      settings.detailSampleDistance < 0.9f ? 0 : config.cs * settings.detailSampleDistance;
  config.detailSampleMaxError = config.ch * settings.detailSampleMaxError;
  rcCalcBounds(verts.data(), static_cast<int>(input.vertices.size()), config.bmin, config.bmax);
  for (const auto& solid : input.solids)
    for (glm::vec3 v : solid.vertices)
      for (int axis = 0; axis < 3; ++axis) {
        // Solids may reach beyond the triangles; without this their spans would be cut off at the
        // edge of the grid.
        config.bmin[axis] = std::min(config.bmin[axis], v[axis]);
        config.bmax[axis] = std::max(config.bmax[axis], v[axis]);
      }
  rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

  rcContext context(false);
  // Frees the working buffers on every way out, including the exceptions thrown by the stages
  // below.
  struct Owned {
    rcHeightfield* solid = rcAllocHeightfield();
    rcCompactHeightfield* compact = rcAllocCompactHeightfield();
    rcContourSet* contours = rcAllocContourSet();
    rcPolyMesh* polys = rcAllocPolyMesh();
    rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();
    ~Owned() {
      rcFreeHeightField(solid);
      rcFreeCompactHeightfield(compact);
      rcFreeContourSet(contours);
      rcFreePolyMesh(polys);
      rcFreePolyMeshDetail(detail);
    }
  } owned;
  auto fail = [](const char* what) { throw std::runtime_error(std::string("baking failed: ") + what); };
  if (!rcCreateHeightfield(&context, *owned.solid, config.width, config.height, config.bmin, config.bmax,
                           config.cs, config.ch))
    fail("heightfield");
  // Recast's area 0 is "not walkable": our area n is stored as n + 1 until the polygons are made.
  std::vector<unsigned char> triAreas(triangles, 0);
  // Sets a nonzero area on triangles within the slope limit and leaves steeper ones at 0, which
  // the loop below relies on.
  rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, verts.data(),
                          static_cast<int>(input.vertices.size()), tris.data(), triangles, triAreas.data());
  // NotWalkable overrides the slope test, and a triangle that is too steep stays unwalkable
  // whatever its area. A walkable triangle of area 2 is stored as 3, one without an area as 1.
  for (int i = 0; i < triangles; ++i)
    if (static_cast<size_t>(i) < input.areas.size() && input.areas[i] == NavAreas::NotWalkable)
      triAreas[i] = RC_NULL_AREA;
    else if (triAreas[i] != RC_NULL_AREA)
      triAreas[i] =
          static_cast<unsigned char>(1 + (static_cast<size_t>(i) < input.areas.size() ? input.areas[i] : 0));
  if (!rcRasterizeTriangles(&context, verts.data(), static_cast<int>(input.vertices.size()), tris.data(),
                            triAreas.data(), triangles, *owned.solid, config.walkableClimb))
    fail("rasterising");
  // Solids go in before the filters, so that the headroom and ledge tests take them into account.
  for (const auto& solid : input.solids) RasterizeSolid(context, *owned.solid, solid, config.walkableClimb);
  // This filter can make spans walkable, so it runs before the two that remove spans at ledges and
  // under low ceilings.
  rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *owned.solid);
  rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *owned.solid);
  rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *owned.solid);
  if (!rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *owned.solid,
                                 *owned.compact))
    fail("compact heightfield");
  // Shrinks the surface by the agent's radius, so later queries can treat the agent as a point and
  // still keep it off the walls.
  if (!rcErodeWalkableArea(&context, config.walkableRadius, *owned.compact)) fail("erosion");
  // The region builder below reads this distance field.
  if (!rcBuildDistanceField(&context, *owned.compact)) fail("distance field");
  if (!rcBuildRegions(&context, *owned.compact, 0, config.minRegionArea, config.mergeRegionArea))
    fail("regions");
  if (!rcBuildContours(&context, *owned.compact, config.maxSimplificationError, config.maxEdgeLen,
                       *owned.contours))
    fail("contours");
  if (!rcBuildPolyMesh(&context, *owned.contours, config.maxVertsPerPoly, *owned.polys)) fail("polygons");
  if (!rcBuildPolyMeshDetail(&context, *owned.polys, *owned.compact, config.detailSampleDist,
                             config.detailSampleMaxError, *owned.detail))
    fail("detail");
  if (owned.polys->npolys == 0) throw std::runtime_error("nothing to bake: no walkable surface");
  for (int i = 0; i < owned.polys->npolys; ++i) {
    // Undoes the shift by one: a stored 3 becomes area 2 with flag 4, the bit that Filter matches
    // against the mask.
    int area = owned.polys->areas[i] == RC_NULL_AREA ? 0 : owned.polys->areas[i] - 1;
    owned.polys->areas[i] = static_cast<unsigned char>(area);
    owned.polys->flags[i] = static_cast<unsigned short>(NavAreas::Bit(area));
  }

  dtNavMeshCreateParams params{};
  params.verts = owned.polys->verts;
  params.vertCount = owned.polys->nverts;
  params.polys = owned.polys->polys;
  params.polyAreas = owned.polys->areas;
  params.polyFlags = owned.polys->flags;
  params.polyCount = owned.polys->npolys;
  params.nvp = owned.polys->nvp;
  params.detailMeshes = owned.detail->meshes;
  params.detailVerts = owned.detail->verts;
  params.detailVertsCount = owned.detail->nverts;
  params.detailTris = owned.detail->tris;
  params.detailTriCount = owned.detail->ntris;
  // These three are in metres, unlike the cell counts in config.
  params.walkableHeight = settings.agentHeight;
  params.walkableRadius = settings.agentRadius;
  params.walkableClimb = settings.agentMaxClimb;
  std::memcpy(params.bmin, owned.polys->bmin, sizeof(params.bmin));
  std::memcpy(params.bmax, owned.polys->bmax, sizeof(params.bmax));
  params.cs = config.cs;
  params.ch = config.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) fail("mesh data (too many vertices?)");
  // Detour allocated the buffer, so it is copied and then released with Detour's own free.
  std::vector<uint8_t> bytes(data, data + size);
  dtFree(data);
  std::vector<uint8_t> file(12);
  uint32_t header[3] = {FileMagic, FileVersion, static_cast<uint32_t>(bytes.size())};
  std::memcpy(file.data(), header, sizeof(header));
  file.insert(file.end(), bytes.begin(), bytes.end());
  return FromBytes(file);
}

std::shared_ptr<NavMesh> NavMesh::FromBytes(const std::vector<uint8_t>& bytes) {
  uint32_t header[3] = {};
  if (bytes.size() < sizeof(header)) throw std::runtime_error("not a navigation mesh");
  std::memcpy(header, bytes.data(), sizeof(header));
  // The stored size must match exactly, so both a truncated file and one with extra bytes at the
  // end are refused.
  if (header[0] != FileMagic || header[1] != FileVersion || header[2] != bytes.size() - sizeof(header))
    throw std::runtime_error("not a navigation mesh of this version");
  // The constructor is private, which rules out make_shared. From here on, a throw releases
  // whatever was allocated through the Impl's destructor.
  std::shared_ptr<NavMesh> result(new NavMesh());
  Impl& impl = *result->impl;
  impl.data.assign(bytes.begin() + sizeof(header), bytes.end());
  impl.mesh = dtAllocNavMesh();
  impl.query = dtAllocNavMeshQuery();
  if (!impl.mesh || !impl.query) throw std::bad_alloc();
  // The tile points into `data`, which this mesh keeps: Detour must not free it.
  if (dtStatusFailed(impl.mesh->init(impl.data.data(), static_cast<int>(impl.data.size()), 0)))
    throw std::runtime_error("a damaged navigation mesh");
  if (dtStatusFailed(impl.query->init(impl.mesh, MaxNodes))) throw std::runtime_error("navigation query");
  return result;
}

std::vector<uint8_t> NavMesh::ToBytes() const {
  std::vector<uint8_t> file(12);
  uint32_t header[3] = {FileMagic, FileVersion, static_cast<uint32_t>(impl->data.size())};
  std::memcpy(file.data(), header, sizeof(header));
  file.insert(file.end(), impl->data.begin(), impl->data.end());
  return file;
}

std::shared_ptr<NavMesh> NavMesh::Load(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path.string());
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return FromBytes(bytes);
}

void NavMesh::Save(const std::filesystem::path& path) const {
  std::vector<uint8_t> bytes = ToBytes();
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a write that fails only at the end still shows in the check
    // below.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + temporary.string());
  }
  // The target is touched only once the new file is complete. The temporary lies in the same
  // directory, so the rename does not have to cross file systems.
  std::filesystem::rename(temporary, path);
}

std::optional<NavMeshHit> NavMesh::SamplePosition(glm::vec3 source, float maxDistance, int areaMask) const {
  if (maxDistance <= 0) return std::nullopt;
  dtQueryFilter filter = impl->Filter(areaMask);
  const float extents[3] = {maxDistance, maxDistance, maxDistance};
  dtPolyRef ref = 0;
  float nearest[3];
  // The search can succeed and still find nothing, in which case ref stays 0.
  if (dtStatusFailed(impl->query->findNearestPoly(&source.x, extents, &filter, &ref, nearest)) || !ref)
    return std::nullopt;
  NavMeshHit hit = MakeHit(*impl->mesh, ref, nearest, source);
  // The search covers a box, whose corners lie farther out than maxDistance. For a limit of 1, a
  // point 0.9 away along both x and z is in the box but about 1.27 away.
  if (hit.distance > maxDistance) return std::nullopt;
  return hit;
}

std::optional<NavMeshHit> NavMesh::RandomPoint(Random& random, int areaMask) const {
  dtQueryFilter filter = impl->Filter(areaMask);
  currentRandom = &random;
  dtPolyRef ref = 0;
  float point[3];
  dtStatus status = impl->query->findRandomPoint(&filter, NextRandom, &ref, point);
  // Cleared before any return, so that no pointer to the caller's generator outlives the call.
  currentRandom = nullptr;
  if (dtStatusFailed(status) || !ref) return std::nullopt;
  // Measured from the point itself, so the hit's distance is 0.
  return MakeHit(*impl->mesh, ref, point, glm::vec3(point[0], point[1], point[2]));
}

std::optional<NavMeshHit> NavMesh::RandomPointInRadius(Random& random, glm::vec3 center, float radius,
                                                       int areaMask) const {
  if (radius <= 0) return std::nullopt;
  dtQueryFilter filter = impl->Filter(areaMask);
  const float extents[3] = {radius, radius, radius};
  dtPolyRef start = 0;
  float nearest[3];
  if (dtStatusFailed(impl->query->findNearestPoly(&center.x, extents, &filter, &start, nearest)) || !start)
    return std::nullopt;
  currentRandom = &random;
  // Stays empty when 32 tries give no point inside the circle, or when Detour fails, which ends
  // the tries at once.
  std::optional<NavMeshHit> result;
  // Detour picks a polygon that the circle touches and a point anywhere in it: keep only points inside.
  for (int attempt = 0; attempt < 32 && !result; ++attempt) {
    dtPolyRef ref = 0;
    float point[3];
    if (dtStatusFailed(impl->query->findRandomPointAroundCircle(start, &center.x, radius, &filter, NextRandom,
                                                                &ref, point)) ||
        !ref)
      break;
    glm::vec2 offset(point[0] - center.x, point[2] - center.z);
    // The circle is tested on the ground plane, while the hit's distance includes height and may
    // therefore exceed the radius.
    if (glm::length(offset) <= radius) result = MakeHit(*impl->mesh, ref, point, center);
  }
  currentRandom = nullptr;
  return result;
}

std::vector<glm::vec3> NavMesh::FindPath(glm::vec3 from, glm::vec3 to, int areaMask) const {
  dtQueryFilter filter = impl->Filter(areaMask);
  // Both ends are snapped to the mesh within 2 units sideways and 4 up or down, so the path starts
  // and ends at the snapped points.
  const float extents[3] = {2, 4, 2};
  dtPolyRef start = 0, end = 0;
  float startPoint[3], endPoint[3];
  impl->query->findNearestPoly(&from.x, extents, &filter, &start, startPoint);
  impl->query->findNearestPoly(&to.x, extents, &filter, &end, endPoint);
  if (!start || !end) return {};
  std::vector<dtPolyRef> polys(512);
  int count = 0;
  dtStatus status = impl->query->findPath(start, end, startPoint, endPoint, &filter, polys.data(), &count,
                                          static_cast<int>(polys.size()));
  // Detour also reports success for a path that only comes near the goal, or one cut off at 512
  // polygons. Both count as no path here, so a caller never gets a route that stops short.
  if (dtStatusFailed(status) || count == 0 || dtStatusDetail(status, DT_PARTIAL_RESULT) ||
      polys[count - 1] != end)
    return {};
  std::vector<float> corners(512 * 3);
  int cornerCount = 0;
  // Pulls the chain of polygons tight into corner points, at most 512 of them.
  impl->query->findStraightPath(startPoint, endPoint, polys.data(), count, corners.data(), nullptr, nullptr,
                                &cornerCount, 512);
  std::vector<glm::vec3> path;
  for (int i = 0; i < cornerCount; ++i)
    path.emplace_back(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
  return path;
}

void NavMesh::SetAreaCost(int area, float cost) {
  // An area out of range is ignored, and the floor of 0.001 keeps zero and negative costs out of
  // the searches.
  if (area >= 0 && area < NavAreas::Count) impl->areaCosts[area] = std::max(cost, 1e-3f);
}

float NavMesh::GetAreaCost(int area) const {
  return area >= 0 && area < NavAreas::Count ? impl->areaCosts[area] : 1.0f;
}

int NavMesh::PolygonCount() const {
  const dtNavMesh* mesh = impl->mesh;
  int count = 0;
  for (int i = 0; i < mesh->getMaxTiles(); ++i)
    if (const dtMeshTile* tile = mesh->getTile(i); tile && tile->header) count += tile->header->polyCount;
  return count;
}

}  // namespace Engine
