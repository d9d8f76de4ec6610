#pragma once
// Recast and Detour live only behind this header, inside the engine's navigation sources.

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/navigation/nav_mesh.h"

namespace Engine {

struct NavMesh::Impl {
  std::vector<uint8_t> data;  // the baked tile, as saved
  dtNavMesh* mesh = nullptr;
  dtNavMeshQuery* query = nullptr;
  float areaCosts[NavAreas::Count];
  ~Impl();
  /// A filter over the polygons of `areaMask`, with the mesh's area costs.
  dtQueryFilter Filter(int areaMask) const;
};

/// The crowd's record of an agent of the running application, or null.
const dtCrowdAgent* CrowdAgentAt(int index);

}  // namespace Engine
