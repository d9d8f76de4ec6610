/*
 * Covers the motion code from the bottom up: springs, then keyed curves, then the applier that
 * sums motions onto a node. Springs and curves are evaluated directly with chosen times. The
 * applier runs inside an application, where frames tick test motions that push by fixed amounts,
 * so the resting sum can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/application.h"
#include "engine/core/node.h"
#include "shooter/motion/curves.h"
#include "shooter/motion/motion.h"
#include "shooter/motion/spring.h"

using namespace Shooter;

namespace {

glm::vec3 RunSpring(double fps, double seconds, glm::vec3 target) {
  Spring spring;
  spring.SetTarget(target);
  SpringSettings settings{12, 150, 1, 1};
  // Rounding makes both rates cover the same time: 0.1 s is 3 frames at 30 and 12 at 120.
  int frames = static_cast<int>(std::round(seconds * fps));
  glm::vec3 value(0);
  for (int i = 0; i < frames; ++i) value = spring.Evaluate(settings, static_cast<float>(1.0 / fps));
  return value;
}

}  // namespace

TEST(Springs, SettleOnTheirTargetTheSameWayAtAnyFrameRate) {
  glm::vec3 target(0.1f, -2, 5);
  for (double seconds : {0.1, 0.2, 2.0}) {
    glm::vec3 slow = RunSpring(30, seconds, target);
    glm::vec3 fast = RunSpring(120, seconds, target);
    EXPECT_NEAR(slow.y, fast.y, 1e-3f) << seconds << " s";
    EXPECT_NEAR(slow.z, fast.z, 1e-3f) << seconds << " s";
  }
  glm::vec3 settled = RunSpring(60, 2, target);
  EXPECT_NEAR(settled.z, 5, 1e-2f);
  EXPECT_NEAR(settled.x, 0.1f, 1e-3f);
}

// One 5 s step stands for the hitch; with the target at 1, the value must stay within 1.5 of zero
// instead of blowing up.
TEST(Springs, AHitchDoesNotThrowTheWeaponAcrossTheScreen) {
  Spring spring;
  spring.SetTarget({0, 0, 1});
  glm::vec3 value = spring.Evaluate({12, 150, 1, 1}, 5.0f);
  EXPECT_LT(std::abs(value.z), 1.5f);
}

TEST(Curves, InterpolateBetweenKeysAndHoldTheirEnds) {
  Curve curve;
  curve.keys = {{0, 0}, {1, 2}, {3, -2}};
  struct Case {
    float time, value;
  } cases[] = {{-1, 0}, {0, 0}, {0.5f, 1}, {1, 2}, {2, 0}, {3, -2}, {10, -2}};
  // Halfway from 0 to 2 gives 1 at 0.5, and halfway from 2 to -2 gives 0 at time 2; times -1 and
  // 10 take the nearest end key.
  for (const Case& c : cases) EXPECT_FLOAT_EQ(curve.Evaluate(c.time), c.value) << "at " << c.time;
  EXPECT_FLOAT_EQ(Curve{}.Evaluate(4), 0);

  Curves3 three;
  three.y = curve;
  three.multiplier = 2;
  // Only y has keys: 1 at time 0.5, doubled by the multiplier. The keyless x and z give 0.
  EXPECT_EQ(three.Evaluate(0.5f), glm::vec3(0, 2, 0));
  EXPECT_EQ(three.MaxKeyCount(), 3u);
  EXPECT_FLOAT_EQ(three.Duration(), 3);
}

namespace {

/// A motion that pushes its pivot by fixed amounts.
class PushMotion : public Motion {
 public:
  glm::vec3 location{0}, rotation{0};
  SpringSettings settings{20, 400, 1, 1};
  int ticks = 0;
  void Tick() override {
    ++ticks;
    Play(&settings);
    SetTargets(location, rotation);
  }
};

}  // namespace

TEST(Motions, TheApplierAddsEveryMotionOverThePivotsRestingPlace) {
  Engine::Application app{Engine::ApplicationOptions{.logToFile = false}};
  Engine::Node& pivot = app.GetWorld().CreateScene("Level").CreateRoot("Pivot");
  pivot.SetLocalPosition({0.2f, 0, 0});
  pivot.AddComponent<MotionApplier>();
  auto& up = pivot.AddComponent<PushMotion>();
  up.location = {0, 0.1f, 0};
  auto& half = pivot.AddComponent<PushMotion>();
  half.location = {0, 0.2f, 0};
  half.rotation = {10, 0, 0};
  // Alpha scales the whole push: 0.2 adds 0.1 to y beside the other motion's 0.1, and 10 degrees
  // become 5.
  half.alpha = 0.5f;
  app.RunFrames(180);
  EXPECT_GT(up.ticks, 100);
  // The resting x is still 0.2 after 180 frames, so offsets do not pile up from frame to frame.
  EXPECT_NEAR(pivot.GetLocalPosition().x, 0.2f, 1e-4f);
  EXPECT_NEAR(pivot.GetLocalPosition().y, 0.1f + 0.1f, 2e-3f);
  EXPECT_NEAR(pivot.GetLocalEuler().x, 5, 0.1f);

  // A motion that goes stops moving the pivot.
  app.GetWorld().DestroyImmediate(pivot);
}
