/*
 * Draws from a replaceable source held in a function-local static, falling back to a fixed-seed
 * generator while that source is empty.
 */
#include "state/content/content_random.h"

#include <algorithm>
#include <random>

namespace Content::Random {

namespace {
std::function<float()>& Source() {
  static std::function<float()> source;
  return source;
}
}  // namespace

void SetSource(std::function<float()> uniform01) {
  Source() = std::move(uniform01);
}

float Value01() {
  if (Source()) return std::clamp(Source()(), 0.0f, 1.0f);
  static std::mt19937 generator(20261229u);
  return std::uniform_real_distribution<float>(0.0f, 1.0f)(generator);
}

int Below(int bound) {
  if (bound <= 0) return 0;
  int value = static_cast<int>(Value01() * static_cast<float>(bound));
  // Value01 can return exactly 1: with bound 5, 0.5 gives 2, but 1.0 gives 5, cut to 4.
  return std::min(value, bound - 1);
}

}  // namespace Content::Random
