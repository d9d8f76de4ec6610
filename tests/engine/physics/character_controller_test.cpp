#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/application.h"
#include "engine/physics/physics_world.h"

using namespace Engine;

namespace {

// A level floor with whatever walls, steps and ramps a case adds; the character walks at `speed` metres a
// second at the frame rate of the case.
class CharacterTest : public ::testing::TestWithParam<double> {
 protected:
  void SetUp() override {
    Node& ground = scene.CreateRoot("Ground");
    ground.SetLayer(Layers::Ground);
    ground.SetPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>().size = {100, 1, 100};
    character.SetLayer(Layers::Player);
    controller = &character.AddComponent<CharacterController>();
    auto& body = character.AddComponent<CapsuleCollider>();
    body.radius = controller->radius;
    body.height = controller->height;
    body.center = {0, controller->height / 2, 0};
  }
  void Box(glm::vec3 at, glm::vec3 size, glm::vec3 euler = {0, 0, 0}) {
    Node& box = scene.CreateRoot("Box");
    box.SetPosition(at);
    box.SetEuler(euler);
    box.AddComponent<BoxCollider>().size = size;
  }
  // Walks for `seconds` in `direction` with gravity, as the player's movement does; counts airborne frames.
  int Walk(glm::vec3 direction, float seconds, float speed = 5.0f) {
    double step = 1.0 / GetParam();
    int frames = static_cast<int>(std::ceil(seconds / step));
    int airborne = 0;
    float fall = 0;
    for (int i = 0; i < frames; ++i) {
      fall = controller->IsGrounded() ? -2.0f : fall - 9.81f * static_cast<float>(step);
      glm::vec3 motion = glm::normalize(direction) * speed * static_cast<float>(step);
      motion.y = fall * static_cast<float>(step);
      controller->Move(motion);
      if (!controller->IsGrounded()) ++airborne;
      lowest = std::min(lowest, character.GetPosition().y);
    }
    return airborne;
  }
  Application app{ApplicationOptions{.logToFile = false}};
  Scene& scene = app.GetWorld().CreateScene("Level");
  Node& character = scene.CreateRoot("Player");
  CharacterController* controller = nullptr;
  float lowest = 1e9f;
};

}  // namespace

TEST_P(CharacterTest, WalkingDiagonallyIntoAWallStopsAtItAndSlidesAlong) {
  // A thin wall across the path, its face at z = 3.
  Box({0, 1.5f, 3.05f}, {40, 3, 0.1f});
  Walk({1, 0, 1}, 3);
  glm::vec3 at = character.GetPosition();
  EXPECT_LE(at.z, 3 - controller->radius + 0.01f);
  EXPECT_GT(at.z, 3 - controller->radius - controller->skinWidth - 0.05f);
  // Half the speed goes along the wall: about 10 m in 3 s.
  EXPECT_GT(at.x, 8.0f);
  EXPECT_NEAR(at.y, 0.0f, controller->skinWidth + 0.01f);
  EXPECT_GT(lowest, -0.02f);
}

TEST_P(CharacterTest, AWalkIntoACornerNeverPassesEitherWall) {
  Box({0, 1.5f, 3.05f}, {40, 3, 0.1f});
  Box({2.05f, 1.5f, 0}, {0.1f, 3, 40});
  Walk({1, 0, 0.3f}, 3, 8);
  Walk({0.3f, 0, 1}, 3, 8);
  glm::vec3 at = character.GetPosition();
  EXPECT_LE(at.z, 3 - controller->radius + 0.01f);
  EXPECT_LE(at.x, 2 - controller->radius + 0.01f);
}

TEST_P(CharacterTest, ClimbsAStepUpToItsStepOffsetAndNotAHigherOne) {
  Box({0, 0.15f, 6}, {4, 0.3f, 6});  // 0.3 m high, from z = 3 to 9
  Walk({0, 0, 1}, 1.5f);
  EXPECT_GT(character.GetPosition().z, 5.0f);
  EXPECT_NEAR(character.GetPosition().y, 0.3f, controller->skinWidth + 0.02f);
  EXPECT_TRUE(controller->IsGrounded());

  Box({10, 0.3f, 6}, {4, 0.6f, 6});  // 0.6 m: a wall for the character
  character.SetPosition({10, 0, 0});
  Walk({0, 0, 1}, 1.5f);
  EXPECT_LE(character.GetPosition().z, 3 - controller->radius + 0.01f);
  EXPECT_NEAR(character.GetPosition().y, 0.0f, controller->skinWidth + 0.01f);
}

TEST_P(CharacterTest, WalksDownARampStayingOnItAndUpAgain) {
  // A 25 degree ramp from a raised floor at z = 0 down to the ground.
  float angle = 25;
  float length = 10;
  float run = length * std::cos(glm::radians(angle));
  float drop = length * std::sin(glm::radians(angle));
  Box({0, drop / 2, -5}, {10, drop, 10});  // the upper floor ends at z = 0
  glm::vec3 normal(0, std::cos(glm::radians(angle)), std::sin(glm::radians(angle)));
  Box(glm::vec3(0, drop / 2, run / 2) - normal * 0.5f, {4, 1, length}, {angle, 0, 0});
  character.SetPosition({0, drop, -2});
  int airborne = Walk({0, 0, 1}, 3.5f, 4);
  EXPECT_GT(character.GetPosition().z, run + 1);
  EXPECT_NEAR(character.GetPosition().y, 0.0f, controller->skinWidth + 0.05f);
  EXPECT_LE(airborne, 2) << "walking down a ramp must keep the character on it";
  Walk({0, 0, -1}, 4, 4);
  EXPECT_LT(character.GetPosition().z, -0.5f);
  EXPECT_NEAR(character.GetPosition().y, drop, controller->skinWidth + 0.05f);
}

TEST_P(CharacterTest, DoesNotWalkUpASlopeSteeperThanItsLimit) {
  float angle = 65;
  Box({0, 0, 4}, {4, 1, 12}, {-angle, 0, 0});
  Walk({0, 0, 1}, 3, 4);
  EXPECT_LT(character.GetPosition().y, 1.0f);
}

TEST_P(CharacterTest, FallingFastNeverSinksThroughTheGround) {
  character.SetPosition({0, 30, 0});
  Walk({1, 0, 0}, 4, 0.5f);
  EXPECT_TRUE(controller->IsGrounded());
  EXPECT_GT(lowest, -0.02f);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, CharacterTest, ::testing::Values(10.0, 30.0, 60.0, 144.0),
                         [](const auto& info) {
                           return std::to_string(static_cast<int>(info.param)) + "Hz";
                         });
