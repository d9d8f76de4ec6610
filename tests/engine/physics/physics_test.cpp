/*
 * Checks physics queries, trigger callbacks, the character controller and dynamic bodies against a
 * real application. The fixture builds a new application, scene and ground box for each test; the
 * test adds nodes, then either queries the world at once or runs frames so that the simulation can
 * move and report. The query tests run no frame between creating a collider and casting at it, so
 * they also rely on the world knowing a new collider by the time of the query.
 */
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/physics/physics_world.h"

using namespace Engine;

namespace {

// Counts callbacks for the node it sits on, so one log on each node of a pair shows whether both
// sides were told.
struct TriggerLog : Component, TriggerHandler {
  int enters = 0, stays = 0, exits = 0;
  void OnTriggerEnter(Collider&) override { ++enters; }
  void OnTriggerStay(Collider&) override { ++stays; }
  void OnTriggerExit(Collider&) override { ++exits; }
};

class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Node& ground = scene.CreateRoot("Ground");
    ground.SetLayer(Layers::Ground);
    ground.SetPosition({0, -0.5f, 0});
    // One unit high and centred at y = -0.5, so its top face lies at y = 0.
    ground.AddComponent<BoxCollider>().size = {100, 1, 100};
  }
  Node& Wall(glm::vec3 at, glm::vec3 size) {
    Node& wall = scene.CreateRoot("Wall");
    wall.SetPosition(at);
    wall.AddComponent<BoxCollider>().size = size;
    return wall;
  }
  // Must stay declared before scene, whose initialiser already uses it.
  Application app{ApplicationOptions{.logToFile = false}};
  Scene& scene = app.GetWorld().CreateScene("Level");
  PhysicsWorld& physics = PhysicsWorld::Current();
};

}  // namespace

TEST_F(PhysicsTest, ARayHitsTheNearestColliderOnItsLayersAndSkipsTriggers) {
  Wall({0, 1, 10}, {2, 2, 1});
  Node& zone = scene.CreateRoot("Zone");
  zone.SetPosition({0, 1, 5});
  auto& sphere = zone.AddComponent<SphereCollider>();
  sphere.isTrigger = true;
  RaycastHit hit;
  ASSERT_TRUE(physics.Raycast({0, 1, 0}, {0, 0, 1}, 50, hit));
  // The wall is centred at z = 10 and 1 deep, so its front face is at 10 - 0.5 = 9.5.
  EXPECT_NEAR(hit.distance, 9.5f, 0.01f);
  EXPECT_EQ(hit.GetNode()->GetName(), "Wall");
  EXPECT_FALSE(physics.Raycast({0, 1, 0}, {0, 0, 1}, 50, hit, Layers::Bit(Layers::Enemy)));
  ASSERT_TRUE(physics.Raycast({0, 1, 0}, {0, 0, 1}, 50, hit, Layers::All, TriggerQuery::Collide));
  EXPECT_EQ(hit.GetNode()->GetName(), "Zone");
}

TEST_F(PhysicsTest, AFastSweepNeverTunnelsThroughAThinTarget) {
  Node& head = scene.CreateRoot("Head");
  head.SetPosition({0, 1.7f, 30});
  head.AddComponent<SphereCollider>().radius = 0.06f;
  RaycastHit hit;
  // 400 m/s over one 20 ms step is 8 m: the target lies inside one step's travel.
  ASSERT_TRUE(physics.SphereCast({0, 1.7f, 25}, 0.01f, {0, 0, 1}, 8, hit));
  EXPECT_EQ(hit.GetNode()->GetName(), "Head");
}

TEST_F(PhysicsTest, TriggersReportEnterStayAndExitOnBothSides) {
  Node& zone = scene.CreateRoot("Zone");
  zone.SetPosition({0, 3, 0});  // clear of the ground, which would enter it too
  auto& trigger = zone.AddComponent<SphereCollider>();
  trigger.isTrigger = true;
  // Reaches from x = -2 to 2: the player is outside at x = 10 and overlaps at x = 0.5.
  trigger.radius = 2;
  auto& zoneLog = zone.AddComponent<TriggerLog>();
  Node& player = scene.CreateRoot("Player");
  player.SetPosition({10, 3, 0});
  player.AddComponent<CapsuleCollider>();
  auto& playerLog = player.AddComponent<TriggerLog>();
  app.RunFrames(3, 0.02);
  EXPECT_EQ(zoneLog.enters, 0);
  player.SetPosition({0.5f, 3, 0});
  app.RunFrames(3, 0.02);
  EXPECT_EQ(zoneLog.enters, 1);
  EXPECT_EQ(playerLog.enters, 1);
  EXPECT_GE(zoneLog.stays, 1);
  player.SetPosition({10, 3, 0});
  app.RunFrames(2, 0.02);
  EXPECT_EQ(zoneLog.exits, 1);
}

TEST_F(PhysicsTest, TheCharacterFallsOntoTheGroundAndStandsOnIt) {
  Node& character = scene.CreateRoot("Player");
  character.SetLayer(Layers::Player);
  character.SetPosition({0, 0.3f, 0});
  auto& controller = character.AddComponent<CharacterController>();
  // Without ground this move would end at 0.3 - 0.5 = -0.2.
  controller.Move({0, -0.5f, 0});
  EXPECT_TRUE(controller.IsGrounded());
  EXPECT_NEAR(character.GetPosition().y, 0.0f, controller.skinWidth + 0.01f);
}

TEST_F(PhysicsTest, DynamicBodiesFallOntoTheGroundAndCarryTheirNodes) {
  Node& crate = scene.CreateRoot("Crate");
  crate.SetPosition({0, 5, 0});
  crate.AddComponent<Rigidbody>();
  crate.AddComponent<BoxCollider>().size = {1, 1, 1};
  // Two seconds of simulated time, enough to fall and settle; the box's half height then leaves
  // its centre at 0.5.
  app.RunFrames(120, 1.0 / 60);
  EXPECT_NEAR(crate.GetPosition().y, 0.5f, 0.05f);
}
