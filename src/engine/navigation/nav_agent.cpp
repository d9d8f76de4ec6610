/*
 * Lets a node walk the navigation mesh as a member of the shared crowd. Enabling and disabling add
 * the agent to and remove it from the navigation world, and a negative `crowdIndex` is treated as
 * not being in the crowd. Commands go through the world, while the queries read the crowd's own
 * record and fall back to neutral values when there is none. The destination is also remembered
 * here, so that a warp can restore it.
 */
#include "engine/navigation/nav_agent.h"

#include <DetourCrowd.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/node.h"
#include "engine/navigation/detour_private.h"
#include "engine/navigation/navigation_world.h"

namespace Engine {

NavAgent::NavAgent() = default;

NavAgent::~NavAgent() {
  // An agent may be destroyed after the application has ended, when there is no world to leave.
  if (crowdIndex >= 0 && Application::IsRunning()) NavigationWorld::Current().Remove(*this);
}

void NavAgent::OnEnable() {
  NavigationWorld::Current().Add(*this);
}

void NavAgent::OnDisable() {
  if (Application::IsRunning()) NavigationWorld::Current().Remove(*this);
  // The destination is kept; only the arrival is forgotten.
  arrived = false;
}

bool NavAgent::SetDestination(glm::vec3 target) {
  if (crowdIndex < 0) return false;
  NavigationWorld& world = NavigationWorld::Current();
  // A refused target leaves the previous destination and arrival untouched.
  if (!world.Steer(*this, target)) return false;
  bool moved = !hasDestination || glm::length(target - destination) > 1e-3f;
  // Must be stored before RemainingDistance runs below, which may measure the straight line to it.
  // With a stopping distance of 0.5, an arrived agent stays arrived while the new target is within
  // 0.8; this method never sets `arrived` on its own.
  destination = target;
  hasDestination = true;
  if (moved && arrived) {
    // Still there only if the new destination is as close as the old one was.
    arrived = RemainingDistance() <= std::max(stoppingDistance, 0.0f) + 0.3f;
  }
  return true;
}

void NavAgent::ResetPath() {
  hasDestination = false;
  arrived = false;
  if (crowdIndex >= 0) NavigationWorld::Current().ResetTarget(*this);
}

bool NavAgent::Warp(glm::vec3 position) {
  NavigationWorld& world = NavigationWorld::Current();
  // Copied now because the flag is cleared further down.
  bool keep = hasDestination;
  glm::vec3 target = destination;
  GetNode().SetPosition(position);
  // A disabled agent does not join the crowd: its node moves, and the result only tells whether
  // the mesh has a place near there.
  if (!IsActiveAndEnabled()) {
    NavMesh* mesh = world.GetMesh();
    return mesh && mesh->SamplePosition(position, 4.0f, areaMask).has_value();
  }
  // Leaving and joining again makes the crowd take up the agent at the node's new position.
  world.Remove(*this);
  hasDestination = false;
  arrived = false;
  world.Add(*this);
  // If the old target is refused, the agent ends up without a destination, yet the warp still
  // counts as done.
  if (keep && crowdIndex >= 0) SetDestination(target);
  return crowdIndex >= 0;
}

bool NavAgent::IsOnNavMesh() const {
  const dtCrowdAgent* agent = CrowdAgentAt(crowdIndex);
  return agent && agent->active && agent->state != DT_CROWDAGENT_STATE_INVALID;
}

bool NavAgent::PathPending() const {
  const dtCrowdAgent* agent = CrowdAgentAt(crowdIndex);
  return agent && hasDestination &&
         (agent->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
          agent->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
          agent->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH);
}

float NavAgent::RemainingDistance() const {
  const dtCrowdAgent* agent = CrowdAgentAt(crowdIndex);
  // Zero also means that there is no destination, so it does not prove arrival by itself.
  if (!agent || !hasDestination) return 0;
  glm::vec3 at(agent->npos[0], agent->npos[1], agent->npos[2]);
  // Until a path is ready, the straight line stands in for it. Ruling out zero corners also keeps
  // the index of the last corner below valid.
  if (agent->targetState != DT_CROWDAGENT_TARGET_VALID || agent->ncorners == 0)
    return glm::length(destination - at);
  float total = 0;
  glm::vec3 previous = at;
  for (int i = 0; i < agent->ncorners; ++i) {
    glm::vec3 corner(agent->cornerVerts[i * 3], agent->cornerVerts[i * 3 + 1], agent->cornerVerts[i * 3 + 2]);
    // Sums the legs: from the origin through (3, 0, 0) to (3, 0, 4) is 3 + 4 = 7.
    total += glm::length(corner - previous);
    previous = corner;
  }
  // The crowd keeps only the next few corners: beyond them, count the straight line to the path's end.
  if (!(agent->cornerFlags[agent->ncorners - 1] & DT_STRAIGHTPATH_END)) {
    const float* end = agent->corridor.getTarget();
    total += glm::length(glm::vec3(end[0], end[1], end[2]) - previous);
  }
  return total;
}

glm::vec3 NavAgent::GetVelocity() const {
  const dtCrowdAgent* agent = CrowdAgentAt(crowdIndex);
  return agent ? glm::vec3(agent->vel[0], agent->vel[1], agent->vel[2]) : glm::vec3(0);
}

void NavAgent::SetVelocity(glm::vec3 value) {
  // Outside the crowd the value is dropped, not kept for later.
  if (crowdIndex < 0) return;
  NavigationWorld::Current().SetVelocity(*this, value);
}

glm::vec3 NavAgent::GetNextPosition() const {
  const dtCrowdAgent* agent = CrowdAgentAt(crowdIndex);
  // Without a crowd record, the node's own position is the answer.
  return agent ? glm::vec3(agent->npos[0], agent->npos[1], agent->npos[2]) : GetNode().GetPosition();
}

}  // namespace Engine
