#include "shooter/motion/spring.h"

#include <algorithm>

namespace Shooter {

namespace {
constexpr float kSlice = 1.0f / 240.0f;
}

glm::vec3 Spring::Evaluate(const SpringSettings& settings, float deltaTime) {
  leftover += std::max(0.0f, deltaTime) * std::max(0.0f, settings.speed);
  // A long frame (a hitch) must not wind the spring up: at most a quarter second is stepped.
  leftover = std::min(leftover, 0.25f);
  float mass = std::max(settings.mass, 1e-3f);
  while (leftover >= kSlice) {
    glm::vec3 force = -settings.stiffness * (value - target) - settings.damping * velocity;
    velocity += force / mass * kSlice;
    value += velocity * kSlice;
    leftover -= kSlice;
  }
  return value;
}

void Spring::Reset() {
  target = value = velocity = glm::vec3(0);
  leftover = 0;
}

}  // namespace Shooter
