/*
 * Checks the camera's conversions between world, screen and viewport points, and how the main
 * camera is chosen. The fixture moves and turns the eye away from the origin, so a conversion that
 * ignored the node's position or rotation would fail. Screen points carry pixels in x and y and
 * the distance ahead of the eye in z.
 */
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/render/camera.h"

namespace Engine {
namespace {

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app = std::make_unique<Application>(ApplicationOptions{});
    eye = &app->GetWorld().CreateScene("Test").CreateRoot("Eye");
    eye->SetPosition({3, 1.7f, -2});
    eye->SetEuler({10, 30, 0});
    camera = &eye->AddComponent<Camera>();
    // There is no window here, so this size sets the pixel range; its middle is (640, 360).
    camera->screenSizeWithoutWindow = {1280, 720};
  }
  std::unique_ptr<Application> app;
  Node* eye = nullptr;
  Camera* camera = nullptr;
};

TEST_F(CameraTest, WhatIsAheadLandsInTheScreensMiddleAtItsDistance) {
  const glm::vec3 ahead = eye->GetPosition() + eye->Forward() * 12.0f;
  const glm::vec3 screen = camera->WorldToScreenPoint(ahead);
  EXPECT_NEAR(screen.x, 640, 1e-2);
  EXPECT_NEAR(screen.y, 360, 1e-2);
  EXPECT_NEAR(screen.z, 12, 1e-3);
  // Right of the eye is right on the screen, up is up (pixels count from the top).
  EXPECT_GT(camera->WorldToScreenPoint(ahead + eye->Right()).x, 640);
  EXPECT_LT(camera->WorldToScreenPoint(ahead + eye->Up()).y, 360);
}

TEST_F(CameraTest, ScreenAndWorldPointsTurnIntoEachOther) {
  for (const glm::vec3 screen : {glm::vec3(0, 0, 1), glm::vec3(1280, 720, 50), glm::vec3(200, 600, 7.5f)}) {
    const glm::vec3 world = camera->ScreenToWorldPoint(screen);
    const glm::vec3 back = camera->WorldToScreenPoint(world);
    EXPECT_NEAR(glm::distance(back, screen), 0, 1e-2) << screen.x << "," << screen.y;
  }
  const Camera::Ray ray = camera->ScreenPointToRay({640, 360});
  EXPECT_NEAR(glm::dot(ray.direction, eye->Forward()), 1, 1e-5);
  const glm::vec3 corner = camera->ViewportToWorldPoint({1, 1, 10});
  const glm::vec3 local = eye->InverseTransformPoint(corner);
  // At distance 10 the view reaches 10 * tan(fieldOfView / 2) above its middle, and 1280 / 720
  // times that to the side.
  const float tanHalf = std::tan(glm::radians(camera->fieldOfView) / 2);
  EXPECT_NEAR(local.y, 10 * tanHalf, 1e-3);
  EXPECT_NEAR(local.x, 10 * tanHalf * 1280 / 720, 1e-3);
}

TEST_F(CameraTest, TheMainCameraIsTheLowestSkyCamera) {
  Node& weapon = eye->CreateChild("Weapon");
  Camera& layer = weapon.AddComponent<Camera>();
  // A camera that clears depth only is passed over as main, even when it is the one enabled camera
  // left.
  layer.clear = CameraClear::DepthOnly;
  layer.depth = -5;
  EXPECT_EQ(Camera::Main(), camera);
  camera->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
}  // namespace Engine
