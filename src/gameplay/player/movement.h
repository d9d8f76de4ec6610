#pragma once
/// How the player's body moves: walking, running and aiming speeds from the player content, slower at low
/// health, the weapon's mobility, acceleration and deceleration, air control, jumping, crouching and
/// pushing bodies, on the engine's character controller (collide-and-slide).

#include <glm/vec3.hpp>

#include "engine/core/object.h"
#include "engine/physics/layers.h"
#include "gameplay/player/player_data.h"
#include "shooter/core/movement_behaviour.h"

namespace Engine {
class CharacterController;
}
namespace Shooter {
class CharacterBehaviour;
class WeaponBehaviour;
}  // namespace Shooter

namespace Cordon {

class Movement : public Shooter::MovementBehaviour {
 public:
  float acceleration = 9;
  float accelerationInAir = 3;
  float deceleration = 11;
  /// Metres per second.
  float speedWalking = 4;
  float speedAiming = 3.2f;
  float speedCrouching = 3.5f;
  float speedRunning = 6.8f;
  float walkingMultiplierForward = 1;
  float walkingMultiplierSideways = 1;
  float walkingMultiplierBackwards = 1;
  float airControl = 0.8f;
  /// Fall acceleration while descending and while rising, metres per second squared.
  float gravity = 1.1f;
  float jumpGravity = 1;
  float jumpForce = 100;
  /// Metres pressed down each frame while grounded, so that the body follows slopes and steps down.
  float stickToGroundForce = 0.03f;
  bool canCrouch = true;
  bool canCrouchWhileFalling = false;
  bool canJumpWhileCrouching = true;
  /// Metres.
  float crouchHeight = 1;
  Engine::LayerMask crouchOverlapsMask = 0;
  float rigidbodyPushForce = 1;
  float weakSpeedModifier = 0;

  /// The content's balance values (at spawn).
  void SetMovementParams(const PlayerData& playerData);
  float HealthSpeedModifier() const;

  float GetLastJumpTime() const override { return lastJumpTime; }
  float GetMultiplierForward() const override { return walkingMultiplierForward; }
  float GetMultiplierSideways() const override { return walkingMultiplierSideways; }
  float GetMultiplierBackwards() const override { return walkingMultiplierBackwards; }
  glm::vec3 GetVelocity() const override { return velocity; }
  bool IsGrounded() const override;
  bool WasGrounded() const override { return wasGrounded; }
  bool IsJumping() const override { return jumping; }
  bool CanCrouch(bool newCrouching) const override;
  bool IsCrouching() const override { return crouching; }
  void Jump() override;
  void Crouch(bool value) override;
  void TryCrouch(bool value) override;
  void TryToggleCrouch() override { TryCrouch(!crouching); }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  std::string TypeName() const override { return "Movement"; }

  /// One step of `deltaTime` seconds (the frame's step; tests call it directly).
  void Step(float deltaTime);

 private:
  void OnPlayerSpawn();
  void OnPauseAction(bool paused);
  void MoveCharacter(float deltaTime);
  /// Loose bodies the walk runs into are pushed along (up a little, so that they roll off).
  void PushBodies(float deltaTime);
  static Engine::Task<> StandUpWhenPossible(Engine::Ref<Movement> self);

  Engine::Ref<Engine::CharacterController> controller;
  Engine::Ref<Shooter::CharacterBehaviour> character;
  Engine::Ref<Shooter::WeaponBehaviour> equippedWeapon;
  float standingHeight = 1.8f;
  glm::vec3 velocity{0};
  bool isGrounded = false;
  bool wasGrounded = false;
  bool jumping = false;
  bool crouching = false;
  float lastJumpTime = 0;
};

}  // namespace Cordon
