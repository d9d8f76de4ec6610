#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/node.h"
#include "shooter/core/camera_look.h"

using namespace Shooter;

namespace {

struct Body {
  Engine::Application app{Engine::ApplicationOptions{.logToFile = false}};
  Engine::Node& root = app.GetWorld().CreateScene("Level").CreateRoot("Player");
  Engine::Node& pivot = root.CreateChild("CameraPivot");
  CameraLook& look = root.AddComponent<CameraLook>();
  Body() {
    look.pitchPivot = pivot;
    app.Step(0.01);
  }
};

/// Turns for one second at `fps`, with a stick held at `rate` and a swipe of `travel` spread over the
/// frames as a finger delivers it.
glm::vec2 TurnFor(double fps, glm::vec2 rate, glm::vec2 travel) {
  Body body;
  int frames = static_cast<int>(fps);
  float dt = static_cast<float>(1.0 / fps);
  for (int i = 0; i < frames; ++i) {
    body.look.AddDisplacement(travel / static_cast<float>(frames));
    body.look.Turn(rate, dt);
  }
  for (int i = 0; i < 30; ++i) body.look.Turn({0, 0}, dt);  // what is still pending
  return {body.look.Yaw(), body.look.Pitch()};
}

}  // namespace

TEST(Look, TurnsAtTheSameRateAtThirtyAndAHundredAndTwentyFramesASecond) {
  struct Case {
    const char* what;
    glm::vec2 rate, travel;
  } cases[] = {
      {"stick", {100, 0}, {0, 0}},
      {"swipe", {0, 0}, {120, -40}},
      {"both", {-60, 30}, {50, 10}},
  };
  for (const Case& c : cases) {
    glm::vec2 slow = TurnFor(30, c.rate, c.travel);
    glm::vec2 fast = TurnFor(120, c.rate, c.travel);
    EXPECT_NEAR(slow.x, fast.x, 0.05f) << c.what;
    EXPECT_NEAR(slow.y, fast.y, 0.05f) << c.what;
    EXPECT_NEAR(fast.x, (c.rate.x + c.travel.x) * 0.5f, 0.1f) << c.what;
  }
}

TEST(Look, TurnsTheBodyAndPitchesTheCameraWithinItsLimits) {
  Body body;
  body.look.AddDisplacement({90, 400});
  for (int i = 0; i < 60; ++i) body.look.Turn({0, 0}, 1.0f / 60);
  EXPECT_NEAR(body.look.Yaw(), 45, 0.01f);
  EXPECT_FLOAT_EQ(body.look.Pitch(), body.look.pitchMax);
  // Looking right turns the body toward +x; looking up raises the camera's forward.
  EXPECT_GT(body.root.Forward().x, 0.6f);
  EXPECT_GT(body.pivot.Forward().y, 0.9f);
}
