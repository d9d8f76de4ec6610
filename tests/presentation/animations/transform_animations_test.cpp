/*
 * Checks how scale and slide animations move a UI panel frame by frame, and how a window picks
 * between them when shown or hidden. Starting an animation applies its first ratio at once and
 * returns a task; the tests then step the application at 60 frames a second, sampling the panel
 * until the task ends. Ratio 1 is the resting pose and ratio 0 the smallest scale or a place just
 * outside the parent. Whatever the last ratio, an animation that ends puts the panel back at rest,
 * so animations can follow one another on one panel.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/application.h"
#include "engine/core/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "presentation/animations/transform_animations.h"
#include "presentation/windows/window.h"
#include "support/log_capture.h"

using Engine::Task;
using Presentation::Animations::CancelToken;
using Presentation::Animations::TransformAnimations;
using Presentation::Animations::TransformAnimationType;

namespace {

// The identity easing keeps progress proportional to time, so the sampled values can be predicted.
float Linear(float x) {
  return x;
}

class TransformAnimationsTest : public ::testing::Test {
 protected:
  TransformAnimationsTest() {
    Engine::UiSystem::Current().SetScreenSize({1920, 1080});
    Engine::Node& root = scene.CreateRoot("Screen");
    root.AddComponent<Engine::Canvas>();
    root.AddComponent<Engine::RectTransform>();
    Engine::Node& node = root.CreateChild("Panel");
    panel = &node.AddComponent<Engine::RectTransform>();
    panel->Place({0.5f, 0.5f}, {0, 0}, {600, 400});
  }

  /// Steps frames until `task` ends, noting `probe` after each frame that it is still running.
  template <class P>
  auto Follow(const Task<>& task, P probe, int maxFrames = 200) {
    // The element type follows the probe: floats for scales and edges, ints where a test only
    // needs the animation to finish.
    std::vector<decltype(probe())> seen;
    for (int i = 0; i < maxFrames && !task.IsDone(); ++i) {
      app.Step(1.0 / 60);
      // The frame that completes the task is left out, because by then the resting pose is back
      // and would hide the last animated value. Reaching `maxFrames`, 200 frames or about 3.3
      // seconds, also ends the loop, so callers that need completion check the task.
      if (!task.IsDone()) seen.push_back(probe());
    }
    return seen;
  }

  float Scale() const { return panel->GetNode().GetLocalScale().x; }
  Engine::Rect World() const { return panel->WorldRect(); }

  // Declaration order matters: `scene` is made from `app`, so `app` must come first, and `log` is
  // built before both and outlives them.
  LogCapture log;
  Engine::Application app{Engine::ApplicationOptions{.logToFile = false}};
  Engine::Scene& scene = app.GetWorld().CreateScene("UI");
  Engine::RectTransform* panel = nullptr;
};

}  // namespace

TEST_F(TransformAnimationsTest, AScaleUpStartsAtTheClampAndEndsExactlyAtRest) {
  Task<> task = TransformAnimations::AnimationScale(*panel, 0.3f, 0, 1, Linear, {});
  // Read before any frame has run: ratio 0 is already applied, raised to 0.01.
  EXPECT_FLOAT_EQ(Scale(), 0.01f);
  std::vector<float> seen = Follow(task, [this] { return Scale(); });
  ASSERT_GE(seen.size(), 10u);
  EXPECT_LT(seen.back(), 1.0f) << "the final ratio itself is never applied";
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_TRUE(task.IsDone() && !task.IsFailed());
  EXPECT_EQ(Scale(), 1.0f);
  EXPECT_EQ(panel->GetNode().GetLocalScale().z, 1.0f);
}

TEST_F(TransformAnimationsTest, ASlideUpRisesTowardTheParentsTopAndReturnsToItsPlace) {
  Engine::Rect rest = World();
  Task<> task = TransformAnimations::AnimationUp(*panel, 0.3f, 1, 0, Linear, {});
  // World y grows downwards, so `Max().y` is the bottom edge and a rising panel gives falling
  // values; hence the reversed iterators in the order check below.
  std::vector<float> bottoms = Follow(task, [this] { return World().Max().y; });
  ASSERT_GE(bottoms.size(), 10u);
  EXPECT_TRUE(std::is_sorted(bottoms.rbegin(), bottoms.rend())) << "it only rises";
  EXPECT_GT(bottoms.back(), 0.0f);
  // The centred panel's bottom rests at 540 + 200 = 740. Over 0.3 seconds, some 18 frames, it
  // climbs about 41 a frame, so the last sample lies near 41, under the limit of 74.
  EXPECT_LT(bottoms.back(), 0.1f * rest.Max().y) << "its bottom nears the parent's top edge";
  EXPECT_EQ(World().Min(), rest.Min());
}

TEST_F(TransformAnimationsTest, AnElementTallerThanItsParentTravelsItsWholeHeight) {
  panel->Place({0.5f, 0.5f}, {0, 0}, {600, 1600});
  Engine::Rect rest = World();
  Task<> task = TransformAnimations::AnimationUp(*panel, 0.3f, 0, 0, Linear, {});
  EXPECT_NEAR(World().Max().y, 0.0f, 0.01f) << "at ratio 0 its bottom sits on the parent's top";
  // The centred panel's bottom rests at 540 + 800 = 1340, so a travel of just the screen's 1080
  // would leave part of it in view.
  EXPECT_GT(rest.Max().y - World().Max().y, 1080.0f);
  Follow(task, [] { return 0; });
  EXPECT_EQ(World().Min(), rest.Min());
}

TEST_F(TransformAnimationsTest, ZeroDurationTouchesNothing) {
  // A scale of 0.5 is neither the start value 0.01 nor the resting 1, so either write would show.
  panel->GetNode().SetLocalScale({0.5f, 0.5f, 1});
  Task<> scale = TransformAnimations::AnimationScale(*panel, 0, 0, 1, Linear, {});
  Task<> slide = TransformAnimations::AnimationLeft(*panel, 0, 0, 1, Linear, {});
  EXPECT_TRUE(scale.IsDone());
  EXPECT_TRUE(slide.IsDone());
  EXPECT_EQ(Scale(), 0.5f);
  EXPECT_EQ(panel->GetNode().GetLocalPosition(), glm::vec3(0));
}

TEST_F(TransformAnimationsTest, RatiosOutsideTheRangeAreClamped) {
  Task<> over = TransformAnimations::AnimationScale(*panel, 0.3f, 1.5f, 1.5f, Linear, {});
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  Follow(over, [] { return 0; });
  Task<> under = TransformAnimations::AnimationScale(*panel, 0.3f, -0.2f, -0.2f, Linear, {});
  EXPECT_FLOAT_EQ(Scale(), 0.01f);
  Follow(under, [] { return 0; });

  // Taken only after both scales have run out, since the rest position must be read from an
  // unscaled panel.
  Engine::Rect rest = World();
  Task<> slide = TransformAnimations::AnimationRight(*panel, 0.3f, -0.2f, -0.2f, Linear, {});
  EXPECT_NEAR(World().x, 1920.0f, 0.01f) << "ratio 0: wholly outside on the right";
  Follow(slide, [] { return 0; });
  Task<> inPlace = TransformAnimations::AnimationDown(*panel, 0.3f, 1.5f, 1.5f, Linear, {});
  EXPECT_EQ(World().Min(), rest.Min());
  Follow(inPlace, [] { return 0; });
}

TEST_F(TransformAnimationsTest, ACancelledScaleFailsAfterRestoringWhileACancelledSlideEndsQuietly) {
  auto scope = std::make_shared<Engine::CancelScope>();
  Task<> scale = TransformAnimations::AnimationScale(*panel, 1, 0, 1, Linear, CancelToken(scope));
  app.RunFrames(5);
  scope->Cancel();
  // Cancelling is seen by the task when it next runs, so one frame is stepped before its result is
  // read.
  app.RunFrames(1);
  ASSERT_TRUE(scale.IsDone());
  EXPECT_THROW(scale.Result(), Engine::TaskCancelled);
  EXPECT_EQ(Scale(), 1.0f);

  Engine::Rect rest = World();
  auto slideScope = std::make_shared<Engine::CancelScope>();
  Task<> slide = TransformAnimations::AnimationDown(*panel, 1, 0, 1, Linear, CancelToken(slideScope));
  app.RunFrames(5);
  // Proves the panel had left its place; otherwise the check after the cancel would pass without
  // any restoring.
  EXPECT_NE(World().Min(), rest.Min());
  slideScope->Cancel();
  app.RunFrames(1);
  ASSERT_TRUE(slide.IsDone());
  EXPECT_FALSE(slide.IsFailed());
  EXPECT_EQ(World().Min(), rest.Min());
}

TEST_F(TransformAnimationsTest, AWindowsSlidesOvershootWhenShownAndNeverWhenHidden) {
  using Presentation::Windows::Window;
  auto& window = panel->GetNode().AddComponent<Window>();
  struct Case {
    TransformAnimationType kind;
    int axis;
    float outward;  // the sign of the travel toward the side it slides out of
  };
  for (Case c : {Case{TransformAnimationType::Up, 1, -1}, Case{TransformAnimationType::Down, 1, 1},
                 Case{TransformAnimationType::Left, 0, -1}, Case{TransformAnimationType::Right, 0, 1}}) {
    SCOPED_TRACE(Engine::EnumName(c.kind));
    window.animationOpen = window.animationClose = c.kind;
    float rest = World().Min()[c.axis];
    // Positive means towards the side the panel leaves by, negative means past its resting place.
    // For Up, with a rest of 340, a top edge at 345 gives (345 - 340) * -1 = -5, an overshoot.
    auto offset = [&] { return (World().Min()[c.axis] - rest) * c.outward; };
    std::vector<float> shown = Follow(window.ShowAnimation({}), offset);
    EXPECT_LT(*std::min_element(shown.begin(), shown.end()), -1.0f) << "past its place, then back";
    std::vector<float> hidden = Follow(window.HideAnimation({}), offset);
    EXPECT_GE(*std::min_element(hidden.begin(), hidden.end()), 0.0f);
    // The hidden panel is back in place too, which lets the next case measure its own `rest`.
    EXPECT_EQ(World().Min()[c.axis], rest);
  }
}

TEST_F(TransformAnimationsTest, AWindowWithoutItsCustomAnimationFailsToShow) {
  using Presentation::Windows::Window;
  auto& window = panel->GetNode().AddComponent<Window>();
  window.animationOpen = TransformAnimationType::Custom;
  // The error travels in the returned task: the call itself does not throw, `Result()` does.
  Task<> show = window.ShowAnimation({});
  EXPECT_TRUE(show.IsFailed());
  EXPECT_THROW(show.Result(), Presentation::Animations::NotImplementedError);
  // A value outside the enum's named kinds must fail in the same way as Custom.
  window.animationClose = static_cast<TransformAnimationType>(42);
  Task<> hide = window.HideAnimation({});
  EXPECT_THROW(hide.Result(), Presentation::Animations::NotImplementedError);
  // `animationClose` still holds 42, so finishing at once shows that this flag takes precedence
  // over the kind.
  window.isAnimated = false;
  EXPECT_TRUE(window.HideAnimation({}).IsDone());
}
