#pragma once
/// A damped spring that follows a target in three axes. The procedural motions set targets and evaluate
/// it once a frame; it steps in fixed slices, so it settles the same way at any frame rate.

#include <glm/vec3.hpp>

namespace Shooter {

struct SpringSettings {
  /// Per second; higher settles with less overshoot.
  float damping = 15;
  /// Pull toward the target per metre (or degree) of offset.
  float stiffness = 150;
  float mass = 1;
  /// Scales time: 2 plays the spring twice as fast.
  float speed = 1;
};

class Spring {
 public:
  void SetTarget(glm::vec3 value) { target = value; }
  glm::vec3 Target() const { return target; }
  /// Advances by `deltaTime` seconds and returns the new value.
  glm::vec3 Evaluate(const SpringSettings& settings, float deltaTime);
  glm::vec3 Value() const { return value; }
  /// Back to rest at zero.
  void Reset();

 private:
  glm::vec3 target{0};
  glm::vec3 value{0};
  glm::vec3 velocity{0};
  float leftover = 0;  // seconds not yet stepped
};

}  // namespace Shooter
