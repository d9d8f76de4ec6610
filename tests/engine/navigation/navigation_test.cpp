/*
 * Walks agents over one baked yard and queries that mesh directly for points, areas and paths. The
 * mesh is baked once and handed to the navigation world before each test, while every test gets
 * its own application and scene. Agents are created as nodes in that scene, given a destination,
 * and moved by running frames of 0.02 s. Distances and run times are chosen against the agents'
 * speed of 4 m/s, so a change to the speed, the step or the yard's size affects many of the
 * expectations.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/core/application.h"
#include "engine/core/node.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/navigation_world.h"

using namespace Engine;

namespace {

// A 40 m square yard (y = 0) with a 10 m block in the middle that agents must walk round, and a 6 m strip
// of area 2 along its far side (z from 14 to 20).
constexpr int StripArea = 2;

// Splits the quad into the triangles a-b-c and a-c-d. The callers list corners so that both
// normals point up: for the yard, (b - a) x (c - a) has a positive y.
void Quad(NavBakeInput& input, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, int area) {
  input.Add({a, b, c, d}, {0, 1, 2, 0, 2, 3}, area);
}

// The two floor quads share the edge at z = 14 but carry different areas, so queries can tell the
// strip from the rest of the yard.
std::shared_ptr<NavMesh> BakeYard() {
  NavBakeInput input;
  Quad(input, {-20, 0, -20}, {-20, 0, 14}, {20, 0, 14}, {20, 0, -20}, NavAreas::Walkable);
  Quad(input, {-20, 0, 14}, {-20, 0, 20}, {20, 0, 20}, {20, 0, 14}, StripArea);
  // The block, a closed box 3 m high: nothing inside it or on its roof is walkable.
  std::vector<glm::vec3> corners;
  // The low three bits of k pick the side on x, y and z. For example k = 5 (binary 101) gives (5,
  // 0, 5), and the index list below relies on this numbering.
  for (int k = 0; k < 8; ++k)
    corners.push_back({k & 1 ? 5.0f : -5.0f, k & 2 ? 3.0f : 0.0f, k & 4 ? 5.0f : -5.0f});
  input.AddSolid(corners, {0, 1, 5, 0, 5, 4, 2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2,
                           1, 3, 7, 1, 7, 5, 0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6});
  return NavMesh::Bake(input);
}

// A positive margin shrinks the tested square: with 0.2 a point counts as inside only when |x| and
// |z| are below 4.8, which forgives an agent grazing the edge.
bool InsideBlock(glm::vec3 p, float margin = 0) {
  return std::abs(p.x) < 5 - margin && std::abs(p.z) < 5 - margin;
}

class NavigationTest : public ::testing::Test {
 protected:
  // Setting the mesh here for each test also undoes the test that replaces it with null.
  void SetUp() override { NavigationWorld::Current().SetMesh(mesh); }
  NavAgent& Agent(glm::vec3 at) {
    Node& node = scene.CreateRoot("Zombie");
    node.SetPosition(at);
    auto& agent = node.AddComponent<NavAgent>();
    agent.radius = 0.4f;
    agent.speed = 4;
    return agent;
  }
  // Turns seconds into whole steps, so Run(2) is 100 frames of 0.02 s.
  void Run(float seconds) { app.RunFrames(static_cast<int>(seconds / 0.02f), 0.02); }

  static std::shared_ptr<NavMesh> mesh;
  // Must stay declared above scene, whose initialiser uses it; members are initialised in
  // declaration order.
  Application app{ApplicationOptions{.logToFile = false}};
  Scene& scene = app.GetWorld().CreateScene("Level");
};

std::shared_ptr<NavMesh> NavigationTest::mesh = BakeYard();

}  // namespace

TEST_F(NavigationTest, FortyAgentsCrossingTheYardAllArrive) {
  std::vector<NavAgent*> agents;
  std::vector<glm::vec3> targets;
  int arrivals = 0;
  for (int i = 0; i < 40; ++i) {
    // Two files of twenty facing each other across the block: every path crosses the other file.
    float side = i % 2 ? 1.0f : -1.0f;
    // Integer division pairs the agents: 0 and 1 share the lane at z = -12 and start at opposite
    // ends, and the last pair walks at z = 10.8.
    float lane = -12 + static_cast<float>(i / 2) * 1.2f;
    NavAgent& agent = Agent({side * 17, 0, lane});
    agent.stoppingDistance = 0.3f;
    agent.Arrived.Subscribe([&arrivals] { ++arrivals; });
    agents.push_back(&agent);
    targets.push_back({-side * 17, 0, lane});
  }
  app.RunFrames(1, 0.02);
  for (size_t i = 0; i < agents.size(); ++i) ASSERT_TRUE(agents[i]->SetDestination(targets[i]));
  Run(40);
  for (size_t i = 0; i < agents.size(); ++i) {
    glm::vec3 at = agents[i]->GetNode().GetPosition();
    EXPECT_TRUE(agents[i]->HasArrived()) << "agent " << i << " stands at " << at.x << ", " << at.z;
    // The stopping distance plus 0.6 m of slack for agents held off their exact spot.
    EXPECT_LT(glm::length(at - targets[i]), 0.3f + 0.6f) << "agent " << i;
  }
  // An exact count, so an agent that raised the event twice would fail this too.
  EXPECT_EQ(arrivals, 40);
}

TEST_F(NavigationTest, AgentsToldTheirDestinationEveryStepAllGetThere) {
  // As zombies chasing the player are: a new destination, a little moved, in every physics step. Fresh path
  // searches each step would starve the long paths in the crowd's queue.
  std::vector<NavAgent*> agents;
  // A grid of ten columns and eight rows, 1.2 m apart, in the corner at -x, -z; the target lies in
  // the opposite corner, beyond the block.
  for (int i = 0; i < 80; ++i) {
    NavAgent& agent =
        Agent({-18 + static_cast<float>(i % 10) * 1.2f, 0, -18 + static_cast<float>(i / 10) * 1.2f});
    agent.stoppingDistance = 1;
    agents.push_back(&agent);
  }
  app.RunFrames(1, 0.02);
  glm::vec3 target(16, 0, 12);
  for (int step = 0; step < 1500; ++step) {
    // The target creeps 5 mm a step from x = 16 to about 15, then jumps back to 16 every 200
    // steps.
    target.x = 16 - static_cast<float>(step % 200) * 0.005f;
    for (NavAgent* agent : agents) agent->SetDestination(target);
    app.RunFrames(1, 0.02);
  }
  int near = 0;
  // Eighty agents cannot all stand on one point, so being within 8 m of it counts as having got
  // there.
  for (NavAgent* agent : agents)
    if (glm::length(agent->GetNode().GetPosition() - target) < 8) ++near;
  EXPECT_EQ(near, 80);
}

TEST_F(NavigationTest, AnAgentChasingAMovingTargetKeepsUpWithIt) {
  NavAgent& agent = Agent({-15, 0, -15});
  agent.stoppingDistance = 1;
  glm::vec3 target(15, 0, 15);
  app.RunFrames(1, 0.02);
  for (int step = 0; step < 1000; ++step) {
    // The target circles the block; the chaser is told where it is every step.
    float angle = static_cast<float>(step) * 0.004f;
    // 0.004 rad a step on a 12 m circle is 0.048 m, or 2.4 m/s. That is slower than the agent's 4
    // m/s, so it can catch up even though it starts far behind.
    target = {12 * std::cos(angle), 0, 12 * std::sin(angle)};
    agent.SetDestination(target);
    app.RunFrames(1, 0.02);
  }
  EXPECT_LT(glm::length(agent.GetNode().GetPosition() - target), 3.0f);
  EXPECT_FALSE(InsideBlock(agent.GetNode().GetPosition(), 0.2f));
}

TEST_F(NavigationTest, AStoppedAgentKeepsItsPathAndWalksOnWhenReleased) {
  NavAgent& agent = Agent({-15, 0, -15});
  app.RunFrames(1, 0.02);
  ASSERT_TRUE(agent.SetDestination({-15, 0, 10}));
  agent.isStopped = true;
  glm::vec3 start = agent.GetNode().GetPosition();
  Run(2);
  // The destination was accepted before the stop, so the agent has a reason to move; the 5 cm only
  // allows for settling.
  EXPECT_LT(glm::length(agent.GetNode().GetPosition() - start), 0.05f);
  EXPECT_TRUE(agent.HasPath());
  agent.isStopped = false;
  // The destination is 25 m off, a little over 6 s of walking at 4 m/s.
  Run(10);
  EXPECT_TRUE(agent.HasArrived());
}

TEST_F(NavigationTest, WarpingPlacesTheAgentAtOnceAlsoWhileDisabled) {
  NavAgent& agent = Agent({-15, 0, -15});
  app.RunFrames(1, 0.02);
  EXPECT_TRUE(agent.IsOnNavMesh());
  // Checked without running a frame in between: both the node and the agent's next position must
  // already show the new place, with the height taken from the mesh and not from the 0.5 passed
  // in.
  EXPECT_TRUE(agent.Warp({10, 0.5f, 10}));
  EXPECT_NEAR(agent.GetNode().GetPosition().x, 10, 0.01f);
  EXPECT_NEAR(agent.GetNextPosition().z, 10, 0.01f);
  EXPECT_NEAR(agent.GetNode().GetPosition().y, 0, 0.2f) << "warped onto the mesh's surface";

  agent.SetEnabled(false);
  EXPECT_FALSE(agent.IsOnNavMesh());
  // A disabled agent is off the mesh, yet Warp still succeeds and moves its node. Enabling it
  // later has to pick up from this place, not from where it was disabled.
  EXPECT_TRUE(agent.Warp({-10, 0, 12}));
  EXPECT_NEAR(agent.GetNode().GetPosition().x, -10, 0.01f);
  Run(0.5f);
  EXPECT_NEAR(agent.GetNode().GetPosition().x, -10, 0.01f) << "a disabled agent does not walk";
  agent.SetEnabled(true);
  EXPECT_TRUE(agent.IsOnNavMesh());
  EXPECT_NEAR(agent.GetNextPosition().x, -10, 0.01f);
  EXPECT_TRUE(agent.SetDestination({-10, 0, -12}));
  Run(10);
  EXPECT_TRUE(agent.HasArrived());

  // A failed warp also takes the agent off the mesh it was standing on. Destinations are then
  // refused until a later warp lands on the mesh.
  EXPECT_FALSE(agent.Warp({100, 0, 100})) << "far off the mesh";
  EXPECT_FALSE(agent.IsOnNavMesh());
  EXPECT_FALSE(agent.SetDestination({0, 0, -12}));
  EXPECT_TRUE(agent.Warp({0, 0, -12}));
  EXPECT_TRUE(agent.IsOnNavMesh());
}

TEST_F(NavigationTest, AgentsEnabledBeforeTheLevelHasAMeshJoinItWhenItComes) {
  NavigationWorld::Current().SetMesh(nullptr);
  NavAgent& agent = Agent({-15, 0, -15});
  app.RunFrames(1, 0.02);
  EXPECT_FALSE(agent.IsOnNavMesh());
  EXPECT_FALSE(agent.SetDestination({-15, 0, 0}));
  NavigationWorld::Current().SetMesh(mesh);
  // No frame runs after SetMesh, so waiting agents must join within that call or by the time they
  // are asked.
  EXPECT_TRUE(agent.IsOnNavMesh());
  EXPECT_TRUE(agent.SetDestination({-15, 0, 0}));
  Run(6);
  EXPECT_TRUE(agent.HasArrived());
}

TEST_F(NavigationTest, RandomPointsLieOnTheMeshWithinTheirAreaAndRadius) {
  Random random(7);
  int onStrip = 0;
  for (int i = 0; i < 300; ++i) {
    auto any = mesh->RandomPoint(random);
    ASSERT_TRUE(any);
    // Sampling the point again with a small reach shows that it lies on the surface, not merely
    // near it.
    auto back = mesh->SamplePosition(any->position, 0.2f);
    ASSERT_TRUE(back);
    EXPECT_LT(back->distance, 0.05f);
    EXPECT_FALSE(InsideBlock(any->position));
    if (any->position.z > 14) ++onStrip;

    auto strip = mesh->RandomPoint(random, NavAreas::Bit(StripArea));
    ASSERT_TRUE(strip);
    EXPECT_GE(strip->position.z, 14 - 0.35f);  // the border is as fine as the cells
    EXPECT_EQ(strip->area, StripArea);

    glm::vec3 center(random.Range(-18.0f, 18.0f), 0, random.Range(-18.0f, 10.0f));
    auto near = mesh->RandomPointInRadius(random, center, 4, NavAreas::Bit(NavAreas::Walkable));
    // The random centre can fall inside the block, where there may be no walkable point in reach,
    // so an empty result is allowed here.
    if (!near) continue;
    EXPECT_LE(glm::length(glm::vec2(near->position.x - center.x, near->position.z - center.z)), 4.0f);
    EXPECT_EQ(near->area, NavAreas::Walkable);
    EXPECT_TRUE(mesh->SamplePosition(near->position, 0.2f));
  }
  // The strip is 6 of the yard's 40 m: points spread by area land on it about 15% of the time.
  EXPECT_GT(onStrip, 20);
  // Out of 300 draws that is roughly 45, and the wide bounds leave room for chance.
  EXPECT_LT(onStrip, 90);
}

TEST_F(NavigationTest, SamplingFindsTheNearestMeshPointOnlyWithinTheDistance) {
  // The point hangs 10 m above the floor, so a reach of 11 finds it and a reach of 5 does not.
  auto below = mesh->SamplePosition({3, 10, -12}, 11);
  ASSERT_TRUE(below);
  EXPECT_NEAR(below->position.y, 0, 0.2f);
  EXPECT_NEAR(below->position.x, 3, 0.01f);
  EXPECT_FALSE(mesh->SamplePosition({3, 10, -12}, 5));
  EXPECT_FALSE(mesh->SamplePosition({60, 0, 0}, 30));
  // z = 17 is 3 m into the strip, so the nearest walkable floor is out of the 1 m reach.
  EXPECT_FALSE(mesh->SamplePosition({0, 0, 17}, 1, NavAreas::Bit(NavAreas::Walkable)))
      << "the strip is of another area";
  EXPECT_TRUE(mesh->SamplePosition({0, 0, 17}, 1, NavAreas::Bit(StripArea)));
  // The straight line between these points runs through the block, so a path has to go round it.
  EXPECT_FALSE(mesh->FindPath({-15, 0, 0}, {15, 0, 0}).empty());
}

TEST_F(NavigationTest, ABakedMeshSurvivesSavingAndADamagedFileIsRefused) {
  auto folder = std::filesystem::temp_directory_path() / "cordon-navigation-test";
  std::filesystem::create_directories(folder);
  mesh->Save(folder / "yard.navmesh");
  auto loaded = NavMesh::Load(folder / "yard.navmesh");
  EXPECT_EQ(loaded->PolygonCount(), mesh->PolygonCount());
  auto hit = loaded->SamplePosition({3, 1, -12}, 2);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->position.y, 0, 0.2f);

  std::vector<uint8_t> bytes = mesh->ToBytes();
  bytes.resize(bytes.size() / 2);
  EXPECT_THROW(NavMesh::FromBytes(bytes), std::runtime_error);
  bytes = mesh->ToBytes();
  // Flipping all bits of the first byte guarantees it differs from what was saved, while the
  // length stays right.
  bytes[0] ^= 0xff;
  EXPECT_THROW(NavMesh::FromBytes(bytes), std::runtime_error);
  std::filesystem::remove_all(folder);
}
