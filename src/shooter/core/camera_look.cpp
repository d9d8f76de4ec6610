#include "shooter/core/camera_look.h"

#include <algorithm>
#include <cmath>

#include "engine/core/node.h"

namespace Shooter {

void CameraLook::OnCreate() {
  yaw = GetNode().GetLocalEuler().y;
  pitch = pitchPivot ? -pitchPivot->GetLocalEuler().x : 0;
}

void CameraLook::Turn(glm::vec2 rate, float deltaTime) {
  glm::vec2 due = pending;
  if (smoothing > 0 && deltaTime > 0) due = pending * (1 - std::exp(-deltaTime / smoothing));
  pending -= due;
  glm::vec2 units = rate * deltaTime + due;
  yaw = std::fmod(yaw + units.x * degreesPerUnit, 360.0f);
  pitch = std::clamp(pitch + units.y * degreesPerUnit, pitchMin, pitchMax);
  GetNode().SetLocalEuler({0, yaw, 0});
  // Positive pitch looks up; a positive turn about x looks down (y up, z forward).
  if (pitchPivot) pitchPivot->SetLocalEuler({-pitch, 0, 0});
}

}  // namespace Shooter
