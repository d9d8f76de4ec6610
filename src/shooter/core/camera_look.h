#pragma once
/// Turns the body left and right and the camera's pivot up and down. A stick gives a rate (held input
/// turns for as long as it is held); a swipe or the mouse gives a displacement (the finger's travel turns
/// the view by that much, whatever the frame rate).

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Engine {
class Node;
}

namespace Shooter {

class CameraLook : public Engine::Component {
 public:
  /// Pitched up and down; the body (this node) is turned left and right.
  Engine::Ref<Engine::Node> pitchPivot;
  /// Degrees per unit of look input (a unit of displacement, or a unit per second of rate).
  float degreesPerUnit = 0.5f;
  float pitchMin = -80;
  float pitchMax = 80;
  /// Seconds over which a displacement is spread out (smooths the mouse's steps); 0 turns at once.
  float smoothing = 0.02f;

  /// Adds a displacement (swipe or mouse), applied over the next frames.
  void AddDisplacement(glm::vec2 units) { pending += units; }
  /// Turns by `rate` × `deltaTime` plus what is due of the pending displacement. x right, y up.
  void Turn(glm::vec2 rate, float deltaTime);
  /// Drops what is pending (a pause).
  void ClearPending() { pending = glm::vec2(0); }

  float Yaw() const { return yaw; }
  float Pitch() const { return pitch; }

  void OnCreate() override;
  std::string TypeName() const override { return "CameraLook"; }

 private:
  glm::vec2 pending{0};
  float yaw = 0;
  float pitch = 0;
};

}  // namespace Shooter
