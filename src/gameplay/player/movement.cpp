/*
 * Turns the character's input into a velocity and moves the character controller by it once per
 * unpaused frame. `Step` samples the ground contact, detects landing and take-off against the
 * previous step, and then lets `MoveCharacter` steer, apply gravity, move and push bodies. `Jump`
 * and `Crouch` only change state that the next step picks up: the vertical speed, the `jumping`
 * flag, the `crouching` flag and the controller's height. The spawn notification binds the
 * character and controller again.
 */
#include "gameplay/player/movement.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/node.h"
#include "engine/physics/physics_world.h"
#include "gameplay/core/gameplay_manager.h"
#include "gameplay/player/character.h"
#include "gameplay/player/player_manager.h"
#include "gameplay/player/weapon.h"
#include "shooter/core/services.h"

namespace Cordon {

using State::Game::GameplayManager;

namespace {
float Now() {
  return static_cast<float>(Engine::Application::Current().GetTime().GameTime());
}
}  // namespace

void Movement::SetMovementParams(const PlayerData& playerData) {
  acceleration = playerData.Acceleration();
  speedWalking = playerData.SpeedWalking;
  speedRunning = playerData.SpeedRunning;
  speedAiming = playerData.SpeedAiming;
  weakSpeedModifier = playerData.WeakSpeedModifier();
}

// Returns the plain factor 1 when there is no player, so callers can multiply without a check.
float Movement::HealthSpeedModifier() const {
  Character* player = Character::Instance->Get();
  return player && player->IsLowHealth() ? weakSpeedModifier : 1.0f;
}

void Movement::OnCreate() {
  controller = GetNode().GetComponent<Engine::CharacterController>();
  // The full height is kept because crouching overwrites the controller's own; standing up
  // restores it and `CanCrouch` tests for room at it.
  if (controller) standingHeight = controller->height;
}

void Movement::OnEnable() {
  State::Player::PlayerManager::PlayerSpawned->Subscribe(*this, [this] { OnPlayerSpawn(); });
  GameplayManager::PauseAction->Subscribe(*this, [this](bool paused) { OnPauseAction(paused); });
}

void Movement::OnDisable() {
  State::Player::PlayerManager::PlayerSpawned->UnsubscribeOwner(*this);
  GameplayManager::PauseAction->UnsubscribeOwner(*this);
}

void Movement::OnPlayerSpawn() {
  character = Shooter::ServiceLocator::GameMode().GetPlayerCharacter();
  controller = GetNode().GetComponent<Engine::CharacterController>();
  if (controller) standingHeight = controller->height;
}

// Drops all momentum on pause, so play resumes from rest. Resuming itself needs no work here.
void Movement::OnPauseAction(bool paused) {
  if (!paused) return;
  velocity = glm::vec3(0);
  if (controller) controller->Move(glm::vec3(0));
}

bool Movement::IsGrounded() const {
  return controller && controller->IsGrounded();
}

void Movement::OnFrame() {
  if (GameplayManager::IsPaused.Get()) return;
  Step(static_cast<float>(Engine::Application::Current().GetTime().DeltaTime()));
}

void Movement::Step(float deltaTime) {
  if (!character) character = Shooter::ServiceLocator::GameMode().GetPlayerCharacter();
  if (!controller) return;
  Shooter::InventoryBehaviour* inventory = character ? character->GetInventory() : nullptr;
  equippedWeapon = inventory ? inventory->GetEquipped() : nullptr;
  isGrounded = controller->IsGrounded();
  if (isGrounded && !wasGrounded) {
    jumping = false;
    lastJumpTime = 0;
  } else if (!isGrounded && wasGrounded) {
    // Any loss of ground contact stamps the time, so walking off a ledge counts as well as a jump;
    // landing sets it back to 0.
    lastJumpTime = Now();
  }
  MoveCharacter(deltaTime);
  // Stored only after the move, because `MoveCharacter` still needs the previous step's value to
  // recognise the first step in the air.
  wasGrounded = isGrounded;
}

void Movement::MoveCharacter(float dt) {
  glm::vec2 input = character ? character->GetInputMovement() : glm::vec2(0);
  // Keeps diagonals from being faster: (1, 1) has length 1.41 and becomes about (0.71, 0.71).
  // Shorter inputs pass unchanged, so a half-pushed stick walks slower.
  if (glm::length(input) > 1) input = glm::normalize(input);
  float health = HealthSpeedModifier();
  float mobility = 1;
  if (Character* player = Character::Instance->Get())
    if (Weapon* weapon = player->GetEquippedWeapon()) mobility = weapon->GetMobilityModifier();
  glm::vec3 local(0);
  // The order decides when states overlap: running wins over crouching, and crouching over aiming.
  // Crouching ignores health and mobility, and aiming ignores mobility only.
  if (character && character->IsRunning()) {
    local = glm::vec3(input.x, 0, input.y) * speedRunning * health * mobility;
  } else if (crouching) {
    local = glm::vec3(input.x, 0, input.y) * speedCrouching;
  } else if (character && character->IsAiming()) {
    local = glm::vec3(input.x, 0, input.y) * speedAiming * health;
  } else {
    float s = speedWalking * health * mobility;
    local.x = input.x * s * walkingMultiplierSideways;
    local.z = input.y * s * (input.y > 0 ? walkingMultiplierForward : walkingMultiplierBackwards);
  }
  glm::vec3 target = GetNode().GetRotation() * local;
  if (equippedWeapon) target *= equippedWeapon->GetMultiplierMovementSpeed();

  if (isGrounded) {
    // In the step after `Jump` the controller may still report ground. Skipping the steering then
    // leaves the take-off velocity as it was.
    if (!jumping) {
      bool moving = glm::length(target) > 0;
      // The share of the gap to the target speed closed in this step. With dt 0.02, acceleration 9
      // and full health it is 0.18, so a start from 0 toward 4 reaches 0.72. The clamp stops a
      // long frame from overshooting the target.
      float f = std::clamp(dt * (moving ? acceleration : deceleration) * health, 0.0f, 1.0f);
      velocity.x += (target.x - velocity.x) * f;
      velocity.z += (target.z - velocity.z) * f;
    }
  } else {
    // Landing does not clear the vertical speed, so the remains of an earlier fall are dropped on
    // stepping off a ledge. A jump keeps its launch speed.
    if (wasGrounded && !jumping) velocity.y = 0;
    velocity += target * accelerationInAir * airControl * dt;
    velocity.y -= (velocity.y >= 0 ? jumpGravity : gravity) * dt;
  }

  float vertical = velocity.y * dt;
  // The press is a distance per step, not scaled by dt. It must not apply during a jump, or it
  // would replace the upward movement.
  if (controller->IsGrounded() && !jumping) vertical = -stickToGroundForce;
  controller->Move({velocity.x * dt, vertical, velocity.z * dt});
  PushBodies(dt);
}

void Movement::PushBodies(float dt) {
  glm::vec3 horizontal(velocity.x, 0, velocity.z);
  float speed = glm::length(velocity);
  if (rigidbodyPushForce <= 0 || glm::length(horizontal) < 1e-3f) return;
  // The bodies the capsule leans against: those within a skin of its side, at its feet, waist and head.
  float reach = controller->radius + controller->skinWidth * 2;
  glm::vec3 direction = glm::normalize(horizontal);
  std::vector<Engine::Rigidbody*> pushed;
  for (float height :
       {controller->radius, controller->height * 0.5f, controller->height - controller->radius}) {
    glm::vec3 centre = GetNode().GetPosition() + glm::vec3(0, height, 0);
    for (Engine::Collider* collider : Engine::PhysicsWorld::Current().OverlapSphere(centre, reach)) {
      Engine::Rigidbody* body = collider->AttachedBody();
      if (!body || body->isKinematic || collider->GetNode().IsChildOf(GetNode())) continue;
      // One body can touch several of the spheres or own several colliders; it still gets a single
      // impulse per step.
      if (std::find(pushed.begin(), pushed.end(), body) != pushed.end()) continue;
      pushed.push_back(body);
      body->AddImpulse((direction + glm::vec3(0, 0.35f, 0)) * speed * rigidbodyPushForce * dt);
    }
  }
}

void Movement::Jump() {
  if (crouching && !canJumpWhileCrouching) return;
  if (!IsGrounded()) return;
  jumping = true;
  // The launch speed follows v² = 2·g·h with `jumpForce` as the height: 100 with a `jumpGravity`
  // of 1 gives about 14.1.
  velocity.y = std::sqrt(jumpForce * 2 * jumpGravity);
  lastJumpTime = Now();
}

// Going down on the ground needs no room, while standing up needs free space where the head will
// be. In the air both directions are refused unless `canCrouchWhileFalling` is set, so by default
// standing up waits for the landing.
bool Movement::CanCrouch(bool newCrouching) const {
  if (!canCrouch) return false;
  if (!IsGrounded()) {
    if (!canCrouchWhileFalling) return false;
    if (newCrouching) return true;
  } else if (newCrouching) {
    return true;
  }
  float radius = controller ? controller->radius : 0.35f;
  glm::vec3 head = GetNode().GetPosition() + glm::vec3(0, standingHeight, 0);
  return !Engine::PhysicsWorld::Current().CheckSphere(head, radius, crouchOverlapsMask);
}

// Applies the state without asking `CanCrouch`; `TryCrouch` is the checked way in.
void Movement::Crouch(bool value) {
  crouching = value;
  if (!controller) return;
  controller->height = crouching ? crouchHeight : standingHeight;
}

void Movement::TryCrouch(bool value) {
  if (value) {
    if (CanCrouch(true)) Crouch(true);
    return;
  }
  // Crouching happens now or not at all, but a request to stand waits until there is room, for
  // example under a low ceiling.
  StartRoutine(&Movement::StandUpWhenPossible, Engine::Ref<Movement>(this));
}

Engine::Task<> Movement::StandUpWhenPossible(Engine::Ref<Movement> self) {
  // The routine holds a reference because the component may be destroyed during the wait. A lost
  // component also ends the wait, and the check after it then skips the call.
  auto wait = Engine::WaitUntil([self] { return !self || self->CanCrouch(false); });
  co_await wait;
  if (self) self->Crouch(false);
}

}  // namespace Cordon
