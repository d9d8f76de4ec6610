#pragma once
/// Random picks and shuffles over vectors and arrays. Every random number comes from the running
/// application's generator, so a seeded run repeats.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/log.h"

namespace Utility::Extensions {

namespace ListExtensions {

/// A uniformly chosen element; the element type's default for an empty list.
template <class C>
auto GetRandom(const C& list) {
  using T = std::decay_t<decltype(*std::begin(list))>;
  size_t count = std::size(list);
  if (count == 0) return T{};
  int index = Engine::Application::Current().GetRandom().Range(0, static_cast<int>(count));
  return T(*(std::begin(list) + index));
}

/// An element chosen with the given weights (int, float or double). Mismatched counts or a sum that is not
/// positive are logged and give the first element; an empty list has no element to give and throws.
template <class C, class W>
auto GetRandomWeighted(const C& list, const W& weights) {
  using T = std::decay_t<decltype(*std::begin(list))>;
  size_t count = std::size(list);
  if (count == 0) throw std::invalid_argument("Random Weighted: the list has no elements to pick from");
  auto first = std::begin(list);
  if (std::size(weights) != count) {
    Engine::Log::Error("Random Weighted: Array and weights have different amount of elements");
    return T(*first);
  }
  float sum = 0;
  for (const auto& weight : weights) sum += static_cast<float>(weight);
  if (sum <= 0) {
    Engine::Log::Error("Random Weighted: Sum of weights is not positive");
    return T(*first);
  }
  float r = sum * static_cast<float>(Engine::Application::Current().GetRandom().Value());
  auto weight = std::begin(weights);
  for (size_t i = 0; i < count; ++i, ++weight) {
    r -= static_cast<float>(*weight);
    if (r <= 0) return T(*(first + static_cast<std::ptrdiff_t>(i)));
  }
  return T(*first);  // rounding left a sliver above zero
}

/// The list holds [min] or [min, max]: empty gives 0, one element gives it, otherwise a uniform value from
/// min to max, both included. Elements after the second are ignored.
inline int RandomValueFromRange(const std::vector<int>& range) {
  if (range.empty()) return 0;
  if (range.size() == 1) return range[0];
  int64_t max = static_cast<int64_t>(range[1]) + 1;
  if (max > INT32_MAX) max = INT32_MAX;
  return Engine::Application::Current().GetRandom().Range(range[0], static_cast<int>(max));
}
inline float RandomValueFromRange(const std::vector<float>& range) {
  if (range.empty()) return 0;
  if (range.size() == 1) return range[0];
  return Engine::Application::Current().GetRandom().Range(range[0], range[1]);
}

/// Whether `value` lies between the two bounds, in either order, both ends included.
template <class T>
bool IsBetween(const T& value, const T& bound1, const T& bound2) {
  const T& low = bound2 < bound1 ? bound2 : bound1;
  const T& high = bound2 < bound1 ? bound1 : bound2;
  return !(value < low) && !(high < value);
}

/// Shuffles in place and returns the same list.
template <class C>
C& Shuffle(C& list) {
  auto& random = Engine::Application::Current().GetRandom();
  int n = static_cast<int>(std::size(list));
  auto first = std::begin(list);
  while (n > 1) {
    int k = random.Range(0, n);
    --n;
    using std::swap;
    swap(*(first + k), *(first + n));
  }
  return list;
}

}  // namespace ListExtensions

/// The same picks for fixed arrays: the templates above take any sized, random-access sequence.
namespace ArrayExtensions {
using ListExtensions::GetRandom;
using ListExtensions::GetRandomWeighted;
using ListExtensions::Shuffle;
}  // namespace ArrayExtensions

}  // namespace Utility::Extensions
