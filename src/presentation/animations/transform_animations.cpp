/*
 * Plays scale and slide animations as coroutines that set the element once per frame until the
 * duration has passed. Run picks the public method for a kind, and that method hands a checked
 * reference to ScaleBody or SlideBody. Both bodies blend from the start to the end ratio through
 * the easing, and a local guard object puts the element back when the coroutine frame goes. They
 * differ on cancellation: scaling throws, sliding returns.
 */
#include "presentation/animations/transform_animations.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Presentation::Animations {
namespace {

using Engine::Node;
using Engine::Ref;
using Engine::Task;

enum class Side { Up, Down, Left, Right };

/// Puts the element back at rest when the animation's frame goes, however it ends.
struct RestoreScale {
  Ref<Node> node;
  ~RestoreScale() {
    // The node can be destroyed during the animation, so the reference is checked first.
    if (Node* n = node.Get()) n->SetLocalScale({1, 1, 1});
  }
};
struct RestorePosition {
  Ref<Node> node;
  glm::vec3 start;
  ~RestorePosition() {
    if (Node* n = node.Get()) n->SetLocalPosition(start);
  }
};

double FrameTime() {
  return Engine::Application::Current().GetTime().DeltaTime();
}

Task<> ScaleBody(Ref<Node> node, float duration, float startRatio, float endRatio, Easing easing,
                 CancelToken ct) {
  if (duration <= 0) co_return;
  // The floor of 0.01 keeps the end points off a zero scale. Only the end points are clamped: an
  // easing that leaves 0..1 carries r past them.
  startRatio = std::clamp(startRatio, 0.01f, 1.0f);
  endRatio = std::clamp(endRatio, 0.01f, 1.0f);
  float diff = endRatio - startRatio;
  // Made after the early return, so a duration of zero or less leaves the scale untouched.
  RestoreScale restore{node};
  double t = 0;
  while (t < duration) {
    ct.ThrowIfCancelled();
    if (!node) co_return;
    // With ratios 0.5 to 1, a duration of 0.2 and linear easing, t = 0.1 gives 0.5 + 0.5 * 0.5 =
    // 0.75.
    float r = startRatio + diff * easing(static_cast<float>(t / duration));
    node->SetLocalScale({r, r, 1});
    auto wait = Engine::NextFrame();
    co_await wait;
    t += FrameTime();
  }
  // Catches a cancellation during the last wait, after which the loop ends without checking again.
  ct.ThrowIfCancelled();
}

/// The element's and its parent's rectangles in root canvas units (y down), and how many of those units
/// one unit of the element's local offset is.
struct SlideFrame {
  Engine::Rect element;
  Engine::Rect parent;
  glm::vec2 unit{1, 1};
};

SlideFrame MeasureSlide(Engine::RectTransform& rect) {
  SlideFrame frame;
  frame.element = rect.WorldRect();
  if (Engine::RectTransform* parent = rect.ParentRect()) {
    frame.parent = parent->WorldRect();
    Engine::Rect local = parent->LocalRect();
    // A parent of no size would mean dividing by zero, so the unit stays 1. A parent 1920 wide
    // locally and 960 on the canvas gives 0.5.
    if (local.width > 0 && local.height > 0)
      frame.unit = {frame.parent.width / local.width, frame.parent.height / local.height};
  } else if (Engine::Canvas* canvas = rect.GetCanvas()) {
    frame.parent = canvas->RootCanvas().CanvasRect();
  }
  return frame;
}

Task<> SlideBody(Ref<Engine::RectTransform> rect, Side side, float duration, float startRatio, float endRatio,
                 Easing easing, CancelToken ct) {
  if (duration <= 0) co_return;
  startRatio = std::clamp(startRatio, 0.0f, 1.0f);
  endRatio = std::clamp(endRatio, 0.0f, 1.0f);
  float diff = endRatio - startRatio;
  // The rect must be alive when the body starts. It is measured once, so a parent resized during
  // the slide does not change the distance.
  SlideFrame frame = MeasureSlide(*rect);
  Ref<Node> node(rect->GetNode());
  // Screen space runs y down: rising means a smaller y.
  glm::vec2 direction{0, 0};
  float distance = 0;
  switch (side) {
    case Side::Up:
      // The distance takes the element's far edge to the parent's near one. With the parent at y 0
      // to 1080 and the element at 100 to 300, Up needs 300 and Down 1080 - 100 = 980.
      distance = frame.element.Max().y - frame.parent.Min().y;
      direction = {0, -1};
      break;
    case Side::Down:
      distance = frame.parent.Max().y - frame.element.Min().y;
      direction = {0, 1};
      break;
    case Side::Left:
      distance = frame.element.Max().x - frame.parent.Min().x;
      direction = {-1, 0};
      break;
    case Side::Right:
      distance = frame.parent.Max().x - frame.element.Min().x;
      direction = {1, 0};
      break;
  }
  // Turns canvas units into local ones: 300 at a unit of 0.5 is a local offset of 600.
  glm::vec2 travel = direction * distance / frame.unit;
  RestorePosition restore{node, node->GetLocalPosition()};
  double t = 0;
  while (t < duration) {
    if (ct.IsCancelled() || !node) co_return;
    float r = startRatio + diff * easing(static_cast<float>(t / duration));
    // Each frame starts again from the saved position, so rounding does not add up. At r = 0.25
    // the element is three quarters of the travel away, at r = 1 in place.
    node->SetLocalPosition(restore.start + glm::vec3(travel * (1 - r), 0));
    auto wait = Engine::NextFrame();
    co_await wait;
    t += FrameTime();
  }
}

}  // namespace

// Not a coroutine itself: it turns the plain reference into a Ref at the call, so the suspended
// body can notice that the node is gone.
Task<> TransformAnimations::AnimationScale(Engine::RectTransform& transform, float duration, float startRatio,
                                           float endRatio, Easing easing, CancelToken ct) {
  return ScaleBody(Ref<Node>(transform.GetNode()), duration, startRatio, endRatio, std::move(easing),
                   std::move(ct));
}
Task<> TransformAnimations::AnimationUp(Engine::RectTransform& transform, float duration, float startRatio,
                                        float endRatio, Easing easing, CancelToken ct) {
  return SlideBody(Ref(transform), Side::Up, duration, startRatio, endRatio, std::move(easing),
                   std::move(ct));
}
Task<> TransformAnimations::AnimationDown(Engine::RectTransform& transform, float duration, float startRatio,
                                          float endRatio, Easing easing, CancelToken ct) {
  return SlideBody(Ref(transform), Side::Down, duration, startRatio, endRatio, std::move(easing),
                   std::move(ct));
}
Task<> TransformAnimations::AnimationLeft(Engine::RectTransform& transform, float duration, float startRatio,
                                          float endRatio, Easing easing, CancelToken ct) {
  return SlideBody(Ref(transform), Side::Left, duration, startRatio, endRatio, std::move(easing),
                   std::move(ct));
}
Task<> TransformAnimations::AnimationRight(Engine::RectTransform& transform, float duration, float startRatio,
                                           float endRatio, Easing easing, CancelToken ct) {
  return SlideBody(Ref(transform), Side::Right, duration, startRatio, endRatio, std::move(easing),
                   std::move(ct));
}

// As a plain function, this throws for an unsupported kind at the call itself, not when the task
// is awaited.
Task<> TransformAnimations::Run(TransformAnimationType kind, Engine::RectTransform& transform, float duration,
                                float startRatio, float endRatio, Easing easing, CancelToken ct) {
  switch (kind) {
    case TransformAnimationType::None:
      return Engine::CompletedTask();
    case TransformAnimationType::Scaling:
      return AnimationScale(transform, duration, startRatio, endRatio, std::move(easing), std::move(ct));
    case TransformAnimationType::Up:
      return AnimationUp(transform, duration, startRatio, endRatio, std::move(easing), std::move(ct));
    case TransformAnimationType::Down:
      return AnimationDown(transform, duration, startRatio, endRatio, std::move(easing), std::move(ct));
    case TransformAnimationType::Left:
      return AnimationLeft(transform, duration, startRatio, endRatio, std::move(easing), std::move(ct));
    case TransformAnimationType::Right:
      return AnimationRight(transform, duration, startRatio, endRatio, std::move(easing), std::move(ct));
    // Custom lands here too, giving a message that ends in "kind 6".
    default:
      break;
  }
  throw NotImplementedError("no transform animation for kind " + std::to_string(static_cast<int>(kind)));
}

}  // namespace Presentation::Animations
