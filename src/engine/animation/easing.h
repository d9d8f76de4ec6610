#pragma once
/// Easing curves for tweens: each maps 0..1 to 0..1 (OutBack overshoots on the way).

namespace Engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InOutSine,
  InOutQuint,
  OutBack
};

float Evaluate(Ease ease, float t);

}  // namespace Engine
