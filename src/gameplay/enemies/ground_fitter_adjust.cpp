/*
 * Poses the body from two parts: a tilt eased toward a ground normal sampled by ray, and a yaw
 * read from `upAxisRotation`. LookAtPlayer only stores the yaw; the next fit writes it to the
 * node. For a zombie, fitting waits until its spawn has finished.
 */
#include "gameplay/enemies/ground_fitter_adjust.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/application.h"
#include "engine/core/node.h"
#include "engine/physics/physics_world.h"
#include "gameplay/enemies/base_enemy.h"

namespace Presentation::Core::Enemies {

void GroundFitter::OnFrame() {
  FitToGround(static_cast<float>(Engine::Application::Current().GetTime().DeltaTime()));
}

void GroundFitter::FitToGround(float deltaTime) {
  Engine::Node& node = GetNode();
  // Negative means no look is scheduled. A frame longer than the period can also leave it so: 0.1
  // - 0.5 + 0.25 = -0.15, and the next frame draws a new wait.
  if (untilSample < 0) untilSample = Engine::Application::Current().GetRandom().Range(0.0f, samplePeriod);
  untilSample -= deltaTime;
  if (untilSample <= 0) {
    untilSample += samplePeriod;
    // Stays upright if the ray misses or the slope is too steep, so the body levels out.
    sampledNormal = glm::vec3(0, 1, 0);
    glm::vec3 feet = node.GetPosition();
    Engine::RaycastHit hit;
    if (Engine::PhysicsWorld::Current().Raycast(feet + glm::vec3(0, raycastHeight, 0), {0, -1, 0},
                                                raycastHeight + raycastDistance, hit, groundLayers)) {
      glm::vec3 normal = glm::normalize(hit.normal);
      // Walls and steep props do not tip the body over.
      float tilt = glm::degrees(std::acos(std::clamp(normal.y, -1.0f, 1.0f)));
      if (tilt <= maxTilt) sampledNormal = normal;
    }
  }
  glm::vec3 target = sampledNormal;
  float blend = std::clamp(deltaTime * tiltSpeed, 0.0f, 1.0f);
  groundNormal = glm::normalize(glm::mix(groundNormal, target, blend));
  glm::quat yaw = glm::angleAxis(glm::radians(upAxisRotation), glm::vec3(0, 1, 0));
  glm::quat tiltRotation{1, 0, 0, 0};
  glm::vec3 axis = glm::cross(glm::vec3(0, 1, 0), groundNormal);
  float axisLength = glm::length(axis);
  // On flat ground the axis has no length and dividing by it would give NaN, so the tilt stays
  // identity.
  if (axisLength > 1e-5f)
    tiltRotation = glm::angleAxis(std::atan2(axisLength, groundNormal.y), axis / axisLength);
  node.SetRotation(tiltRotation * yaw);
}

void GroundFitterAdjust::OnCreate() {
  if (auto* enemy = GetNode().GetComponentInParent<BaseEnemy>()) baseEnemy = Engine::Ref<BaseEnemy>(enemy);
}

void GroundFitterAdjust::OnFrame() {
  // The rising animation poses the body itself.
  if (!baseEnemy || !baseEnemy->isSpawnFinish) return;
  GroundFitter::OnFrame();
}

void GroundFitterAdjust::LookAtPlayer() {
  if (!baseEnemy || !baseEnemy->IsOnAttackOrSightRange() || !baseEnemy->player) return;
  glm::vec3 to = baseEnemy->player->GetPosition() - GetNode().GetPosition();
  if (to.x * to.x + to.z * to.z < 1e-6f) return;
  // Measured from +z toward +x: a player at -x gives -90, stored as 270.
  float yaw = glm::degrees(std::atan2(to.x, to.z));
  upAxisRotation = yaw < 0 ? yaw + 360 : yaw;
}

}  // namespace Presentation::Core::Enemies
