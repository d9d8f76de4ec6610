#pragma once
/// The body's movement as the kit sees it (the motions read the jump and ground state).

#include <glm/vec3.hpp>

#include "engine/core/component.h"

namespace Shooter {

class MovementBehaviour : public Engine::Component {
 public:
  /// Seconds of game time when the body last left the ground or jumped; 0 after a landing.
  virtual float GetLastJumpTime() const = 0;
  virtual float GetMultiplierForward() const = 0;
  virtual float GetMultiplierSideways() const = 0;
  virtual float GetMultiplierBackwards() const = 0;
  /// Metres per second.
  virtual glm::vec3 GetVelocity() const = 0;
  virtual bool IsGrounded() const = 0;
  virtual bool WasGrounded() const = 0;
  virtual bool IsJumping() const = 0;
  virtual bool CanCrouch(bool newCrouching) const = 0;
  virtual bool IsCrouching() const = 0;
  virtual void Jump() = 0;
  virtual void Crouch(bool crouching) = 0;
  virtual void TryCrouch(bool value) = 0;
  virtual void TryToggleCrouch() = 0;
};

}  // namespace Shooter
