#include "engine/navigation/navigation_world.h"

#include <DetourCrowd.h>

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/node.h"
#include "engine/navigation/detour_private.h"

namespace Engine {

namespace {
constexpr int MaxAgents = 512;
constexpr float MaxAgentRadius = 2.0f;
// How far from the mesh an agent or a destination may be and still be placed on it.
constexpr float PlaceExtents[3] = {2.0f, 4.0f, 2.0f};
}  // namespace

struct NavigationWorld::Impl {
  dtCrowd* crowd = nullptr;
  std::vector<Ref<NavAgent>> agents;         // in the crowd
  std::vector<Ref<NavAgent>> agentsScratch;  // a step's copy of `agents`, storage kept
  std::vector<Ref<NavAgent>> enabled;        // also those waiting off the mesh, or for one
  // Crowd filters by area mask: the crowd has a few filter slots, shared by agents of one mask.
  std::vector<int> filterMasks;
  ~Impl() { dtFreeCrowd(crowd); }

  int FilterFor(int mask, const NavMesh& mesh) {
    auto found = std::find(filterMasks.begin(), filterMasks.end(), mask);
    int index = static_cast<int>(found - filterMasks.begin());
    if (found == filterMasks.end()) {
      if (filterMasks.size() >= DT_CROWD_MAX_QUERY_FILTER_TYPE) return 0;
      filterMasks.push_back(mask);
    }
    *crowd->getEditableFilter(index) = mesh.GetImpl().Filter(mask);
    return index;
  }
};

NavigationWorld::NavigationWorld() : impl(std::make_unique<Impl>()) {}

NavigationWorld::~NavigationWorld() = default;

NavigationWorld& NavigationWorld::Current() {
  Application& app = Application::Current();
  if (auto* found = app.FindSystem<NavigationWorld>()) return *found;
  auto world = std::make_shared<NavigationWorld>();
  NavigationWorld& ref = *world;
  app.AddSystem(std::move(world));
  return ref;
}

NavMesh* NavigationWorld::CurrentMesh() {
  return Application::IsRunning() ? Current().GetMesh() : nullptr;
}

void NavigationWorld::SetMesh(std::shared_ptr<NavMesh> newMesh) {
  std::vector<Ref<NavAgent>> placed = impl->enabled;
  for (auto& ref : placed)
    if (NavAgent* agent = ref.Get()) Remove(*agent);
  impl->agents.clear();
  impl->enabled.clear();
  dtFreeCrowd(impl->crowd);
  impl->crowd = nullptr;
  impl->filterMasks.clear();
  mesh = std::move(newMesh);
  if (mesh) {
    impl->crowd = dtAllocCrowd();
    if (!impl->crowd || !impl->crowd->init(MaxAgents, MaxAgentRadius, mesh->GetImpl().mesh))
      throw std::runtime_error("the crowd could not start");
    // Four levels of avoidance, from coarse to fine sampling of the velocities around an agent.
    const unsigned char divisions[4] = {5, 5, 7, 7};
    const unsigned char rings[4] = {2, 2, 2, 3};
    const unsigned char depth[4] = {1, 2, 2, 3};
    for (int i = 0; i < 4; ++i) {
      dtObstacleAvoidanceParams params = *impl->crowd->getObstacleAvoidanceParams(0);
      params.velBias = 0.5f;
      params.adaptiveDivs = divisions[i];
      params.adaptiveRings = rings[i];
      params.adaptiveDepth = depth[i];
      impl->crowd->setObstacleAvoidanceParams(i, &params);
    }
  }
  for (auto& ref : placed)
    if (NavAgent* agent = ref.Get(); agent && agent->IsActiveAndEnabled()) Add(*agent);
}

void NavigationWorld::OnShutdown() {
  impl->agents.clear();
  impl->enabled.clear();
  dtFreeCrowd(impl->crowd);
  impl->crowd = nullptr;
  mesh.reset();
}

namespace {

dtCrowdAgentParams ParamsOf(const NavAgent& agent, int filter) {
  dtCrowdAgentParams params{};
  params.radius = std::clamp(agent.radius, 0.01f, MaxAgentRadius);
  params.height = std::max(agent.height, 0.01f);
  params.maxAcceleration = std::max(agent.acceleration, 0.0f);
  params.maxSpeed = agent.isStopped ? 0.0f : std::max(agent.speed, 0.0f);
  params.collisionQueryRange = params.radius * 12;
  params.pathOptimizationRange = params.radius * 30;
  params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
  if (agent.avoidance != AvoidanceQuality::None) {
    params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    params.obstacleAvoidanceType = static_cast<unsigned char>(static_cast<int>(agent.avoidance) - 1);
  }
  params.separationWeight = 2.0f;
  params.queryFilterType = static_cast<unsigned char>(filter);
  return params;
}

bool Pending(const dtCrowdAgent& agent) {
  return agent.targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
         agent.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         agent.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

}  // namespace

void NavigationWorld::Add(NavAgent& agent) {
  if (std::find(impl->enabled.begin(), impl->enabled.end(), Ref<NavAgent>(&agent)) == impl->enabled.end())
    impl->enabled.emplace_back(&agent);
  if (agent.crowdIndex >= 0 || !mesh || !impl->crowd) return;
  dtNavMeshQuery& query = *mesh->GetImpl().query;
  int filter = impl->FilterFor(agent.areaMask, *mesh);
  glm::vec3 at = agent.GetNode().GetPosition();
  dtPolyRef ref = 0;
  float nearest[3];
  query.findNearestPoly(&at.x, PlaceExtents, impl->crowd->getFilter(filter), &ref, nearest);
  // Off the mesh the agent waits, not in the crowd, until a warp puts it on.
  if (!ref) return;
  dtCrowdAgentParams params = ParamsOf(agent, filter);
  int index = impl->crowd->addAgent(nearest, &params);
  if (index < 0) return;
  agent.crowdIndex = index;
  impl->agents.emplace_back(&agent);
  if (agent.updatePosition) agent.GetNode().SetPosition({nearest[0], nearest[1], nearest[2]});
  if (agent.hasDestination) {
    glm::vec3 target = agent.destination;
    agent.SetDestination(target);
  }
}

void NavigationWorld::Remove(NavAgent& agent) {
  if (agent.crowdIndex >= 0 && impl->crowd) impl->crowd->removeAgent(agent.crowdIndex);
  agent.crowdIndex = -1;
  std::erase(impl->agents, Ref<NavAgent>(&agent));
  std::erase(impl->enabled, Ref<NavAgent>(&agent));
}

void NavigationWorld::OnPhysicsStep(double step) {
  if (!impl->crowd || !mesh) return;
  // Over a copy: an arrival's handlers may add or remove agents.
  std::vector<Ref<NavAgent>> live = std::move(impl->agentsScratch);
  live.assign(impl->agents.begin(), impl->agents.end());
  for (auto& ref : live) {
    NavAgent* agent = ref.Get();
    if (!agent) continue;
    dtCrowdAgent* crowdAgent = impl->crowd->getEditableAgent(agent->crowdIndex);
    if (!crowdAgent || !crowdAgent->active) continue;
    int filter = impl->FilterFor(agent->areaMask, *mesh);
    dtCrowdAgentParams params = ParamsOf(*agent, filter);
    if (agent->arrived) params.maxSpeed = 0;
    impl->crowd->updateAgentParameters(agent->crowdIndex, &params);
    // A node moved by the game (not by the agent) takes the agent with it.
    if (agent->updatePosition) {
      glm::vec3 node = agent->GetNode().GetPosition();
      glm::vec3 sim(crowdAgent->npos[0], crowdAgent->npos[1], crowdAgent->npos[2]);
      if (glm::length(node - sim) > 0.5f) agent->Warp(node);
    }
  }
  impl->crowd->update(static_cast<float>(step), nullptr);
  for (auto& ref : live) {
    NavAgent* agent = ref.Get();
    if (!agent || agent->crowdIndex < 0) continue;
    const dtCrowdAgent* crowdAgent = impl->crowd->getAgent(agent->crowdIndex);
    if (!crowdAgent || !crowdAgent->active) continue;
    glm::vec3 position(crowdAgent->npos[0], crowdAgent->npos[1], crowdAgent->npos[2]);
    glm::vec3 velocity(crowdAgent->vel[0], crowdAgent->vel[1], crowdAgent->vel[2]);
    if (agent->updatePosition) agent->GetNode().SetPosition(position);
    glm::vec3 flat(velocity.x, 0, velocity.z);
    if (agent->updateRotation && glm::length(flat) > 0.05f) {
      glm::quat want = glm::quatLookAt(-glm::normalize(flat), glm::vec3(0, 1, 0));
      glm::quat have = agent->GetNode().GetRotation();
      float angle = glm::degrees(2 * std::acos(std::min(1.0f, std::abs(glm::dot(have, want)))));
      float turn = agent->angularSpeed * static_cast<float>(step);
      agent->GetNode().SetRotation(angle <= turn ? want : glm::slerp(have, want, turn / angle));
    }
    if (!agent->hasDestination) continue;
    dtCrowdAgent* editable = impl->crowd->getEditableAgent(agent->crowdIndex);
    if (editable->targetState == DT_CROWDAGENT_TARGET_VALID) Steer(*agent, agent->destination);
    bool wasArrived = agent->arrived;
    // A little slack once there, so that a push from a neighbour does not start the walk again.
    float slack = wasArrived ? 0.3f : 0.1f;
    agent->arrived = !Pending(*editable) && editable->targetState == DT_CROWDAGENT_TARGET_VALID &&
                     agent->RemainingDistance() <= std::max(agent->stoppingDistance, 0.0f) + slack;
    if (agent->arrived && !wasArrived) agent->Arrived.Invoke();
  }
  live.clear();
  impl->agentsScratch = std::move(live);
}

const dtCrowdAgent* CrowdAgentAt(int index) {
  if (index < 0 || !Application::IsRunning()) return nullptr;
  NavigationWorld::Impl& impl = NavigationWorld::Current().GetImpl();
  return impl.crowd ? impl.crowd->getAgent(index) : nullptr;
}

void NavigationWorld::ResetTarget(NavAgent& agent) {
  if (impl->crowd && agent.crowdIndex >= 0) impl->crowd->resetMoveTarget(agent.crowdIndex);
}

void NavigationWorld::SetVelocity(NavAgent& agent, glm::vec3 velocity) {
  if (!impl->crowd || agent.crowdIndex < 0) return;
  dtCrowdAgent* crowdAgent = impl->crowd->getEditableAgent(agent.crowdIndex);
  if (!crowdAgent) return;
  std::copy(&velocity.x, &velocity.x + 3, crowdAgent->vel);
  std::copy(&velocity.x, &velocity.x + 3, crowdAgent->nvel);
}

bool NavigationWorld::Steer(NavAgent& agent, glm::vec3 target) {
  if (agent.crowdIndex < 0 || !impl->crowd || !mesh) return false;
  dtCrowdAgent* crowdAgent = impl->crowd->getEditableAgent(agent.crowdIndex);
  if (!crowdAgent || !crowdAgent->active) return false;
  dtNavMeshQuery& query = *mesh->GetImpl().query;
  const dtQueryFilter* filter = impl->crowd->getFilter(crowdAgent->params.queryFilterType);
  dtPolyRef ref = 0;
  float nearest[3];
  query.findNearestPoly(&target.x, PlaceExtents, filter, &ref, nearest);
  if (!ref) return false;
  glm::vec3 goal(nearest[0], nearest[1], nearest[2]);
  // A new path search every step starves the long ones in the crowd's queue: while a path is in use, its end
  // is dragged along to the moving target, and a new search starts only when the corridor cannot reach it.
  // A search under way is left to finish; the corridor is then dragged to wherever the target went.
  if (Pending(*crowdAgent)) return true;
  if (crowdAgent->targetState == DT_CROWDAGENT_TARGET_VALID && crowdAgent->corridor.getPathCount() > 0) {
    crowdAgent->corridor.moveTargetPosition(nearest, &query, filter);
    const float* end = crowdAgent->corridor.getTarget();
    crowdAgent->targetRef = crowdAgent->corridor.getLastPoly();
    std::copy(end, end + 3, crowdAgent->targetPos);
    if (glm::length(glm::vec3(end[0], end[1], end[2]) - goal) <= 0.1f) return true;
  }
  return impl->crowd->requestMoveTarget(agent.crowdIndex, ref, nearest);
}

}  // namespace Engine
