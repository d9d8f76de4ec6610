#pragma once
/// Keyed curves for the procedural motions: one float curve, and three of them that give a 3-vector.

#include <vector>

#include <glm/vec3.hpp>

namespace Shooter {

/// Straight lines between keys; before the first and after the last key the end values hold.
struct Curve {
  struct Key {
    float time = 0;
    float value = 0;
  };
  std::vector<Key> keys;

  float Evaluate(float time) const;
  bool Empty() const { return keys.empty(); }
};

/// Three curves evaluated at one time into a 3-vector.
struct Curves3 {
  Curve x, y, z;
  float multiplier = 1;

  glm::vec3 Evaluate(float time) const;
  bool Empty() const { return x.Empty() && y.Empty() && z.Empty(); }
  /// The largest number of keys of the three.
  std::size_t MaxKeyCount() const;
  /// The time of the last key of the three.
  float Duration() const;
};

}  // namespace Shooter
