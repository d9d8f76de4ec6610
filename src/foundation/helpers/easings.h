#pragma once
/// The easing curves of the window, hideable and widget animations; x runs from 0 to 1.

#include <cmath>
#include <numbers>

namespace Utility::General::Easings {

/// Overshoots a little past 1 before settling.
template <class T>
T EaseOutBack(T x) {
  T y = x - 1;
  return 1 + T(2.70158) * y * y * y + T(1.70158) * y * y;
}

template <class T>
T EaseInOutSine(T x) {
  return -(std::cos(std::numbers::pi_v<T> * x) - 1) / 2;
}

template <class T>
T EaseInOutQuint(T x) {
  if (x < T(0.5)) return 16 * x * x * x * x * x;
  return 1 - std::pow(2 - 2 * x, T(5)) / 2;
}

}  // namespace Utility::General::Easings
