/*
 * Finds the slope under a node and leans the node to it. The physics step stores the ground's
 * normal, the frame eases `up` toward that normal within the tilt limit, and the late frame
 * combines `up` with the yaw and writes the rotation.
 */
#include "engine/physics/ground_fitter.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/application.h"
#include "engine/core/node.h"
#include "engine/physics/physics_world.h"

namespace Engine {

namespace {

constexpr glm::vec3 kUp{0, 1, 0};

/// `normal` leaned back toward up so that it is at most `maxDegrees` from it.
glm::vec3 LimitTilt(glm::vec3 normal, float maxDegrees) {
  // Rounding can push the dot product just past 1, where `acos` gives NaN.
  const float angle = std::acos(std::clamp(glm::dot(normal, kUp), -1.0f, 1.0f));
  const float limit = glm::radians(std::max(0.0f, maxDegrees));
  if (angle <= limit || angle <= 0) return normal;
  const glm::vec3 axis = glm::normalize(glm::cross(kUp, normal));
  // With a limit of 35, a normal 50 degrees from up comes back at 35 degrees, leaning the same
  // way.
  return glm::angleAxis(limit, axis) * kUp;
}

/// The rotation that takes up to `to` by the shortest arc.
glm::quat FromUp(glm::vec3 to) {
  const float d = glm::dot(kUp, to);
  if (d > 0.99999f) return glm::quat(1, 0, 0, 0);
  if (d < -0.99999f) return glm::angleAxis(glm::pi<float>(), glm::vec3(1, 0, 0));
  return glm::angleAxis(std::acos(d), glm::normalize(glm::cross(kUp, to)));
}

}  // namespace

void GroundFitter::FaceTowards(glm::vec3 point) {
  const glm::vec3 offset = point - GetNode().GetPosition();
  if (offset.x * offset.x + offset.z * offset.z < 1e-8f) return;
  // An offset along +x gives 90; one along -x gives -90, stored as 270.
  float degrees = glm::degrees(std::atan2(offset.x, offset.z));
  if (degrees < 0) degrees += 360;
  upAxisRotation = degrees;
}

void GroundFitter::OnEnable() {
  // A body that was away (a pooled zombie) takes the ground where it appears at once.
  Probe();
  up = LimitTilt(groundNormal, maxTilt);
}

void GroundFitter::OnPhysicsStep() {
  Probe();
}

void GroundFitter::Probe() {
  const glm::vec3 origin = GetNode().GetPosition() + kUp * rayStartHeight;
  RaycastHit hit;
  overGround = PhysicsWorld::Current().Raycast(origin, -kUp, rayStartHeight + rayReach, hit, groundLayers,
                                               TriggerQuery::Ignore, &GetNode());
  groundNormal = overGround && glm::length(hit.normal) > 0 ? glm::normalize(hit.normal) : kUp;
  if (groundNormal.y < 0) groundNormal = -groundNormal;
}

void GroundFitter::OnFrame() {
  const float dt = static_cast<float>(Application::Current().GetTime().DeltaTime());
  const glm::vec3 target = LimitTilt(groundNormal, maxTilt);
  // The exponential makes the easing independent of frame rate: speed 8 over 0.1 s covers about
  // 55% of the way, in one frame or in several.
  const float t = 1 - std::exp(-std::max(0.0f, alignSpeed) * dt);
  const glm::vec3 mixed = glm::mix(up, target, t);
  up = glm::length(mixed) > 1e-5f ? glm::normalize(mixed) : target;
}

void GroundFitter::OnLateFrame() {
  if (!fitRotation) return;
  const glm::quat yaw = glm::angleAxis(glm::radians(upAxisRotation), kUp);
  // The yaw applies first, about the untilted axis, and the tilt then leans the turned body.
  GetNode().SetRotation(FromUp(up) * yaw);
}

}  // namespace Engine
