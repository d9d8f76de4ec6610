/*
 * Drops bodies, rays and fast spheres into small scenes of tilted slabs and walls, then reads back
 * the resulting orientation, position or hit. The ground tests place a body, run enough frames for
 * it to settle, and compare its axes in degrees. The last two tests use the same fixture for
 * collision at high speed and for ray filtering.
 */
#include "engine/physics/ground_fitter.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/application.h"
#include "engine/core/node.h"
#include "engine/physics/physics_world.h"

using namespace Engine;

namespace {

class GroundTest : public ::testing::Test {
 protected:
  // The slab is 1 m thick, so a flat one centred at y = -0.5 has its top at y = 0. A negative
  // pitch about x lifts the +z end.
  Node& Slab(const char* name, glm::vec3 at, float pitchDegrees, int layer = Layers::Ground) {
    Node& slab = scene.CreateRoot(name);
    slab.SetLayer(layer);
    slab.SetPosition(at);
    slab.SetRotation(glm::angleAxis(glm::radians(pitchDegrees), glm::vec3(1, 0, 0)));
    slab.AddComponent<BoxCollider>().size = {10, 1, 10};
    return slab;
  }
  static float DegreesBetween(glm::vec3 a, glm::vec3 b) {
    // Rounding can push the dot product of two equal directions slightly past 1, where acos gives
    // NaN; the clamp prevents that.
    return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
  }
  Application app{ApplicationOptions{.logToFile = false}};
  Scene& scene = app.GetWorld().CreateScene("Level");
  PhysicsWorld& physics = PhysicsWorld::Current();
};

}  // namespace

TEST_F(GroundTest, ABodyLeansToTheSlopeBelowItAndTurnsAboutUp) {
  Slab("Flat", {0, -0.5f, 0}, 0);
  Slab("Ramp", {20, -0.5f, 0}, -20);  // rises toward +z
  Node& zombie = scene.CreateRoot("Zombie");
  auto& fitter = zombie.AddComponent<GroundFitter>();
  // A heading of 90 degrees faces +x and 0 faces +z, as the checks on Forward show.
  fitter.upAxisRotation = 90;
  app.RunFrames(10, 0.02);
  EXPECT_LT(DegreesBetween(zombie.Up(), {0, 1, 0}), 0.5f);
  EXPECT_LT(DegreesBetween(zombie.Forward(), {1, 0, 0}), 0.5f);

  zombie.SetPosition({20, 0, 0});
  app.RunFrames(60, 0.02);
  EXPECT_TRUE(fitter.IsOverGround());
  // The same turn that Slab applied to the ramp, so this is the ramp's surface normal.
  const glm::vec3 rampUp = glm::angleAxis(glm::radians(-20.0f), glm::vec3(1, 0, 0)) * glm::vec3(0, 1, 0);
  EXPECT_LT(DegreesBetween(zombie.Up(), rampUp), 1.0f);
  // Facing along the slope's level line, it still looks along +x.
  EXPECT_LT(DegreesBetween(zombie.Forward(), {1, 0, 0}), 1.0f);

  // Facing a point: the heading is taken on the horizontal plane.
  fitter.FaceTowards({20, 5, -10});
  // The point lies straight along -z, and its 5 m of height must not count. The next one lies
  // along -x and gives 270, not -90.
  EXPECT_NEAR(fitter.upAxisRotation, 180, 1e-3);
  fitter.FaceTowards({10, 0, 0});
  EXPECT_NEAR(fitter.upAxisRotation, 270, 1e-3);
}

TEST_F(GroundTest, SteepGroundTiltsOnlyToTheLimitAndNoGroundStandsUpright) {
  Slab("Cliff", {0, -0.5f, 0}, -60);
  Node& body = scene.CreateRoot("Body");
  // The slab's 60 degree surface passes 0.5 m above its centre, so at x = z = 0 it is at y = 0.5
  // and the body starts 0.5 m over it.
  body.SetPosition({0, 1, 0});
  auto& fitter = body.AddComponent<GroundFitter>();
  fitter.maxTilt = 25;
  fitter.rayReach = 3;
  app.RunFrames(100, 0.02);
  // The slope is 60 degrees, so the lean must stop at maxTilt exactly and not merely stay under
  // it.
  EXPECT_NEAR(DegreesBetween(body.Up(), {0, 1, 0}), 25, 0.5f);

  // Walls of other layers are not ground; out over nothing it stands up straight again.
  Slab("Wall", {30, -0.5f, 0}, -40, Layers::Default);
  // Right above the tilted wall, which is within reach but on another layer, so the 25 degree lean
  // must fade back to upright.
  body.SetPosition({30, 1, 0});
  app.RunFrames(100, 0.02);
  EXPECT_FALSE(fitter.IsOverGround());
  EXPECT_LT(DegreesBetween(body.Up(), {0, 1, 0}), 0.5f);
}

TEST_F(GroundTest, AFastBodyWithContinuousCollisionStopsAtAThinWall) {
  Node& wall = scene.CreateRoot("Wall");
  wall.SetPosition({0, 5, 10});
  wall.AddComponent<BoxCollider>().size = {10, 10, 0.1f};
  Node* grenades[2] = {};
  for (bool continuous : {false, true}) {
    Node& grenade = scene.CreateRoot(continuous ? "Swept" : "Plain");
    // The flag doubles as the index: false is slot 0, the plain sphere, and true is slot 1, the
    // swept one.
    grenades[continuous] = &grenade;
    grenade.SetActive(false);  // set up as a template is, then thrown
    // The two fly 4 m apart, so they cannot touch each other.
    grenade.SetPosition({continuous ? 2.0f : -2.0f, 5, 0});
    grenade.AddComponent<SphereCollider>().radius = 0.05f;
    auto& body = grenade.AddComponent<Rigidbody>();
    body.useGravity = false;
    body.continuousCollision = continuous;
    body.velocity = {0, 0, 150};  // 3 m a step, sixty times the wall's thickness
    grenade.SetActive(true);
  }
  app.RunFrames(10, 0.02);
  // In 3 m steps the plain sphere goes from z = 9 to z = 12 and never overlaps the wall, which
  // spans 9.95 to 10.05.
  EXPECT_GT(grenades[0]->GetPosition().z, 10.5f);  // what the flag prevents
  EXPECT_LT(grenades[1]->GetPosition().z, 10.0f);
}

TEST_F(GroundTest, TheAimRayIgnoresThePlayerAndZoneTriggers) {
  Node& player = scene.CreateRoot("Player");
  player.SetLayer(Layers::Player);
  player.AddComponent<CapsuleCollider>().height = 1.8f;
  Node& arms = player.CreateChild("Arms");
  arms.AddComponent<SphereCollider>().radius = 0.3f;
  Node& zone = scene.CreateRoot("Zone");
  zone.SetLayer(Layers::Interaction);
  zone.SetPosition({0, 0, 3});
  auto& trigger = zone.AddComponent<SphereCollider>();
  // The zone reaches from z = 1 to z = 5, squarely across the ray on its way to the zombie.
  trigger.radius = 2;
  trigger.isTrigger = true;
  Node& zombie = scene.CreateRoot("Zombie");
  zombie.SetLayer(Layers::Enemy);
  zombie.SetPosition({0, 0, 8});
  zombie.AddComponent<SphereCollider>().radius = 0.3f;
  RaycastHit hit;
  // From inside the player's own colliders, its node and children are skipped.
  ASSERT_TRUE(physics.Raycast({0, 0.5f, 0}, {0, -0.05f, 1}, 50, hit, Layers::DefaultRaycast,
                              TriggerQuery::Ignore, &player));
  EXPECT_EQ(hit.GetNode(), &zombie);
  // This ray names no node to skip and only masks out the player's layer, yet it must still pass
  // the zone and reach the zombie.
  ASSERT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 50, hit, Layers::All & ~Layers::Bit(Layers::Player)));
  EXPECT_EQ(hit.GetNode(), &zombie);
}
