#pragma once
/// Frame-driven scale and slide animations of a UI element, awaited by windows and hideables. A ratio says
/// how much of the element is at rest: the scale factor, or for a slide 1 in place and 0 wholly outside its
/// parent's rectangle on that side. Whatever way an animation ends, the element is left at rest (scale 1, or
/// back at its starting position); the final ratio itself is never applied, the caller decides what follows.
/// Main thread only.

#include <functional>

#include "engine/core/task.h"
#include "presentation/animations/cancel_token.h"
#include "presentation/animations/transform_animation_type.h"

namespace Engine {
class RectTransform;
}

namespace Presentation::Animations {

/// Maps the elapsed fraction 0..1 to the progress of the ratio.
using Easing = std::function<float(float)>;

class TransformAnimations {
 public:
  /// Scales x and y by a ratio clamped to 0.01..1. Cancelled, it ends with `Engine::TaskCancelled`.
  static Engine::Task<> AnimationScale(Engine::RectTransform& transform, float duration, float startRatio,
                                       float endRatio, Easing easing, CancelToken ct);
  /// The slides move the element out of its parent toward one side, ratio clamped to 0..1. Cancelled, a
  /// slide stops at the next frame and completes normally.
  static Engine::Task<> AnimationUp(Engine::RectTransform& transform, float duration, float startRatio,
                                    float endRatio, Easing easing, CancelToken ct);
  static Engine::Task<> AnimationDown(Engine::RectTransform& transform, float duration, float startRatio,
                                      float endRatio, Easing easing, CancelToken ct);
  static Engine::Task<> AnimationLeft(Engine::RectTransform& transform, float duration, float startRatio,
                                      float endRatio, Easing easing, CancelToken ct);
  static Engine::Task<> AnimationRight(Engine::RectTransform& transform, float duration, float startRatio,
                                       float endRatio, Easing easing, CancelToken ct);

  /// The animation of `kind` for the kinds Scaling to Right; None completes at once. Custom and unknown
  /// kinds are the caller's: they fail with `NotImplementedError` here.
  static Engine::Task<> Run(TransformAnimationType kind, Engine::RectTransform& transform, float duration,
                            float startRatio, float endRatio, Easing easing, CancelToken ct);
};

}  // namespace Presentation::Animations
