#include "shooter/core/arms_kinematics.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/animation/animator.h"
#include "engine/core/node.h"
#include "shooter/core/services.h"

namespace Shooter {

namespace {

/// The rotation that takes direction `from` to direction `to` (both unit).
glm::quat FromTo(glm::vec3 from, glm::vec3 to) {
  float d = glm::dot(from, to);
  if (d > 0.99999f) return glm::quat(1, 0, 0, 0);
  glm::vec3 axis = glm::cross(from, to);
  if (glm::length(axis) < 1e-6f) {
    axis = glm::cross(from, glm::vec3(1, 0, 0));
    if (glm::length(axis) < 1e-6f) axis = glm::cross(from, glm::vec3(0, 1, 0));
    return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
  }
  return glm::angleAxis(std::acos(std::clamp(d, -1.0f, 1.0f)), glm::normalize(axis));
}

/// Turns `node` in world space by `delta`, keeping its position.
void RotateWorld(Engine::Node& node, glm::quat delta) {
  node.SetRotation(glm::normalize(delta * node.GetRotation()));
}

}  // namespace

void ArmsKinematics::Solve(const Arm& arm, float weight) {
  if (weight <= 0 || !arm.upper || !arm.lower || !arm.target) return;
  weight = std::min(weight, 1.0f);
  Engine::Node& upper = *arm.upper;
  Engine::Node& lower = *arm.lower;
  glm::vec3 shoulder = upper.GetPosition();
  glm::vec3 elbow = lower.GetPosition();
  glm::vec3 wrist = lower.TransformPoint({0, arm.lowerLength / std::max(lower.GetLossyScale().y, 1e-4f), 0});
  glm::vec3 goal = glm::mix(wrist, arm.target->GetPosition(), weight);
  float a = glm::length(elbow - shoulder);
  float b = glm::length(wrist - elbow);
  if (a < 1e-5f || b < 1e-5f) return;
  glm::vec3 toGoal = goal - shoulder;
  float c = std::clamp(glm::length(toGoal), std::abs(a - b) + 1e-4f, a + b - 1e-4f);
  if (glm::length(toGoal) < 1e-5f) return;
  glm::vec3 goalDir = glm::normalize(toGoal);
  // The bend plane holds the shoulder, the goal and the pole (or the current elbow without one).
  glm::vec3 bendHint = (arm.pole ? arm.pole->GetPosition() : elbow) - shoulder;
  glm::vec3 bendDir = bendHint - goalDir * glm::dot(bendHint, goalDir);
  if (glm::length(bendDir) < 1e-5f) return;
  bendDir = glm::normalize(bendDir);
  // Law of cosines: the shoulder's angle between the goal line and the upper bone.
  float cosA = std::clamp((a * a + c * c - b * b) / (2 * a * c), -1.0f, 1.0f);
  float sinA = std::sqrt(1 - cosA * cosA);
  glm::vec3 newElbow = shoulder + (goalDir * cosA + bendDir * sinA) * a;
  RotateWorld(upper, FromTo(glm::normalize(elbow - shoulder), glm::normalize(newElbow - shoulder)));
  // The upper bone moved the elbow and the wrist with it: aim the lower bone anew.
  elbow = lower.GetPosition();
  wrist = lower.TransformPoint({0, arm.lowerLength / std::max(lower.GetLossyScale().y, 1e-4f), 0});
  glm::vec3 goalOnArm = shoulder + goalDir * c;
  RotateWorld(lower, FromTo(glm::normalize(wrist - elbow), glm::normalize(goalOnArm - elbow)));
}

void ArmsKinematics::OnLateFrame() {
  if (IsHeld()) return;
  if (!animator) {
    LogMissingReference(*this, "animator");
    return;
  }
  Solve(left, animator->GetFloat("Alpha IK Hand Left"));
  Solve(right, animator->GetFloat("Alpha IK Hand Right"));
}

}  // namespace Shooter
