/*
 * Runs tweens through a real Application and checks positions, scales and callback counts against
 * elapsed time. The fixture gives each test its own application, scene and node. Tweens advance as
 * the application runs frames, so the frame count times 0.02 s fixes the expected value.
 */
#include <gtest/gtest.h>

#include "engine/animation/tween.h"
#include "engine/core/application.h"
#include "engine/ui/canvas.h"

using namespace Engine;

class TweenTest : public ::testing::Test {
 protected:
  // The order of these members matters: the scene comes from app and the node from the scene, and
  // members are initialised in declaration order.
  Application app{ApplicationOptions{.logToFile = false}};
  Scene& scene = app.GetWorld().CreateScene("S");
  Node& node = scene.CreateRoot("N");
};

TEST_F(TweenTest, AMoveReachesItsTargetAndCallsItsCompletionOnce) {
  int completed = 0;
  MoveLocal(node, {10, 0, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([&completed] { ++completed; });
  // 15 frames make 0.3 s of the 0.5 s move, so linear easing gives 10 * 0.6 = 6.
  app.RunFrames(15, 0.02);
  EXPECT_NEAR(node.GetLocalPosition().x, 6.0f, 0.01f);
  app.RunFrames(20, 0.02);
  EXPECT_FLOAT_EQ(node.GetLocalPosition().x, 10.0f);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, ATweenDiesWithItsTargetWithoutCompleting) {
  int completed = 0;
  Tween tween = ScaleTo(node, {2, 2, 2}, 1.0f).OnComplete([&completed] { ++completed; });
  app.RunFrames(5, 0.02);
  app.GetWorld().DestroyImmediate(node);
  app.RunFrames(60, 0.02);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(TweenSystem::Current().ActiveCount(), 0u);
}

TEST_F(TweenTest, ASequenceRunsStepsInOrderAndJoinsRunTogether) {
  auto& group = node.AddComponent<CanvasGroup>();
  std::vector<std::string> order;
  Sequence(node)
      .Append(MoveLocal(node, {1, 0, 0}, 0.1f))
      .Join(Fade(group, 0.0f, 0.1f))
      .AppendCallback([&order] { order.push_back("after move"); })
      .AppendInterval(0.1f)
      .Append(ScaleTo(node, {3, 3, 3}, 0.1f))
      .Play()
      .OnComplete([&order] { order.push_back("done"); });
  // 0.12 s finishes the 0.1 s move and fade and reaches 0.02 s into the interval; the scaling, due
  // at 0.2 s, has not begun.
  app.RunFrames(6, 0.02);
  EXPECT_FLOAT_EQ(node.GetLocalPosition().x, 1.0f);
  EXPECT_FLOAT_EQ(group.alpha, 0.0f);
  EXPECT_EQ(order, (std::vector<std::string>{"after move"}));
  EXPECT_FLOAT_EQ(node.GetLocalScale().x, 1.0f);
  app.RunFrames(12, 0.02);
  EXPECT_FLOAT_EQ(node.GetLocalScale().x, 3.0f);
  EXPECT_EQ(order.back(), "done");
}

TEST_F(TweenTest, KillingWithCompletionJumpsToTheEnd) {
  Tween tween = MoveLocal(node, {4, 0, 0}, 10.0f);
  // One step is 0.02 s of 10 s, so only Kill(true) can bring the node to 4.
  app.Step(0.02);
  tween.Kill(true);
  EXPECT_FLOAT_EQ(node.GetLocalPosition().x, 4.0f);
  EXPECT_TRUE(tween.Wait().IsDone());
}
