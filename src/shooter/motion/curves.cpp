/*
 * Evaluates keyed curves by linear interpolation, singly or as three scaled components of a
 * vector. Keys must be sorted by ascending time, since both the search and the end checks rely on
 * it.
 */
#include "shooter/motion/curves.h"

#include <algorithm>

namespace Shooter {

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The early returns ensure that a later key and a predecessor exist. Keys (0, 0) and (2, 10) at
  // time 0.5 give f = 0.25 and the value 2.5.
  auto next =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& key) { return t < key.time; });
  const Key& b = *next;
  const Key& a = *(next - 1);
  float span = b.time - a.time;
  float f = span > 0 ? (time - a.time) / span : 1;
  return a.value + (b.value - a.value) * f;
}

glm::vec3 Curves3::Evaluate(float time) const {
  return glm::vec3(x.Evaluate(time), y.Evaluate(time), z.Evaluate(time)) * multiplier;
}

std::size_t Curves3::MaxKeyCount() const {
  return std::max({x.keys.size(), y.keys.size(), z.keys.size()});
}

// Empty curves are skipped; three empty ones give 0.
float Curves3::Duration() const {
  float end = 0;
  for (const Curve* c : {&x, &y, &z})
    if (!c->keys.empty()) end = std::max(end, c->keys.back().time);
  return end;
}

}  // namespace Shooter
