// The character's per-frame step: input, aim and run state, automatic fire, the arms' animator, the field
// of view, the look and the aim ray that fires by itself and selects hold-to-interact elements.

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/node.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/ui/joystick.h"
#include "gameplay/core/controls_manager.h"
#include "gameplay/core/gameplay_manager.h"
#include "gameplay/enemies/hittable_element.h"
#include "gameplay/interactions/time_interaction.h"
#include "gameplay/player/character.h"
#include "gameplay/player/movement.h"
#include "gameplay/player/weapon.h"
#include "shooter/attachments/attachments.h"
#include "shooter/core/camera_look.h"
#include "state/content/content_constants.h"
#include "state/remote/remote_config.h"

namespace Cordon {

using External::Analytics::RemoteConfig;
using Presentation::Gameplay::InteractionElements::Base::ITimeInteraction;
using State::Game::GameplayManager;

namespace {

float Clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}

float Now() {
  return static_cast<float>(Engine::Application::Current().GetTime().GameTime());
}

}  // namespace

// The order matters: input feeds the aim and run states, these feed the animator, and the fields
// of view read the animator's damped aim value.
void Character::OnFrame() {
  float dt = static_cast<float>(Engine::Application::Current().GetTime().DeltaTime());
  // 1-2. Input from the sticks; all of it reads zero while the cursor is free (paused).
  if (movementDynamicJoystick) {
    axisMovement = cursorLocked ? movementDynamicJoystick->Direction() : glm::vec2(0);
  }
  // The stick gives a rate that is applied over time. In swipe mode OnDeltaResponse writes
  // axisLook and hands over the travel itself, so lookRate stays zero and a swipe isn't applied
  // twice.
  if (lookDynamicJoystick && !RemoteConfig::SteeringSwipe()) {
    float s = Presentation::ControlsManager::LookSensitivityModifier();
    axisLook = cursorLocked ? lookDynamicJoystick->Direction() * s : glm::vec2(0);
    lookRate = axisLook;
  } else {
    lookRate = glm::vec2(0);
  }
  // 3-4. Aim and run; the scope hears the aim's edges.
  aiming = holdingButtonAim && CanAim();
  // Aiming has to be settled first, because CanRun refuses while aiming; with both requested,
  // aiming wins.
  running = holdingButtonRun && CanRun();
  if (equippedWeaponScope && aiming != wasAiming) {
    if (aiming)
      equippedWeaponScope->OnAim();
    else
      equippedWeaponScope->OnAimStop();
  }
  // 5. Automatic weapons fire at their rate while the trigger is held.
  if (holdingButtonFire) {
    Weapon* weapon = equippedWeapon.Get();
    if (CanPlayAnimationFire() && weapon && weapon->HasAmmunition() && weapon->IsAutomatic()) {
      // At most one shot per frame: 1200 rounds per minute allow one each 0.05 s, but at 10 frames
      // per second no more than 10 shots leave in a second.
      if (Now() - lastShotTime > 60.0f / std::max(weapon->GetRateOfFire(), 1.0f)) Fire();
    } else {
      shotsFired = 0;
    }
  }
  // 6-7.
  UpdateAnimator(dt);
  // The damped animator value keeps the zoom in step with the arms. Without an animator the zoom
  // jumps straight to its end value.
  aimingAlpha = characterAnimator ? characterAnimator->GetFloat("Aiming") : (aiming ? 1.0f : 0.0f);
  // Closes a share of the remaining gap each frame, 0.2 of it at 60 frames per second. The clamp
  // stops frames longer than 1/12 s from overshooting.
  crouchingAlpha += ((IsCrouching() ? 1.0f : 0.0f) - crouchingAlpha) * Clamp01(dt * 12);
  runningAlpha += ((running ? 1.0f : 0.0f) - runningAlpha) * Clamp01(dt * runningInterpolationSpeed);
  // 8. Fields of view: narrower while aiming, a little wider at a run.
  Weapon* weapon = equippedWeapon.Get();
  if (cameraWorld) {
    float m = weapon ? weapon->GetFieldOfViewMultiplierAim() : 1;
    // Aim and run factors multiply. With a base of 100 and an aim multiplier of 0.7, half aim
    // gives 85 and full aim 70; a full run without aiming gives 105 at the default 1.05.
    cameraWorld->fieldOfView = (1 + (fieldOfViewRunningMultiplier - 1) * Clamp01(runningAlpha)) *
                               (fieldOfView + (fieldOfView * m - fieldOfView) * Clamp01(aimingAlpha));
  }
  if (cameraDepth) {
    float w = weapon ? weapon->GetFieldOfViewMultiplierAimWeapon() : 1;
    // The weapon camera follows only the aim; running doesn't widen it.
    cameraDepth->fieldOfView =
        fieldOfViewWeapon + (fieldOfViewWeapon * w - fieldOfViewWeapon) * Clamp01(aimingAlpha);
  }
  // 9.
  wasAiming = aiming;
  UpdateLook(dt);
  // 10.
  TryDetectAim();
}

void Character::UpdateLook(float deltaTime) {
  if (!cameraLook) return;
  if (!cursorLocked) {
    // Travel left over from before the cursor was freed must not turn the view when play resumes.
    cameraLook->ClearPending();
    return;
  }
  float scopeFactor = 1;
  if (aiming && equippedWeaponScope) scopeFactor = equippedWeaponScope->lookSensitivityMultiplier;
  // Only the stick's rate is scaled here. Mouse and swipe travel already got the scope factor when
  // it was added.
  cameraLook->Turn(lookRate * scopeFactor, deltaTime);
}

void Character::UpdateAnimator(float dt) {
  Engine::Animator* animator = characterAnimator.Get();
  if (!animator || !animator->controller) return;
  Weapon* weapon = equippedWeapon.Get();
  // A full magazine, such as 8 of 8, ends the reload state. The arms and the weapon have separate
  // animators, so both flags are cleared together to keep them in step.
  if (animator->GetBool("Reloading") && weapon &&
      weapon->GetAmmunitionTotal() - weapon->GetAmmunitionCurrent() <= 0) {
    animator->SetBool("Reloading", false);
    if (Engine::Animator* weaponAnimator = weapon->GetAnimator()) weaponAnimator->SetBool("Reloading", false);
  }
  // Only forward movement leans the body; moving backwards clamps to 0.
  animator->SetFloat("Leaning Forward", std::clamp(axisMovement.y, 0.0f, 1.0f), 0.5f, dt);
  // The sum of both axes is capped, so a diagonal of 0.7 and 0.7 counts as 1 and not 1.4.
  animator->SetFloat("Movement", std::min(std::abs(axisMovement.x) + std::abs(axisMovement.y), 1.0f),
                     dampTimeLocomotion, dt);
  animator->SetFloat("Turning", std::abs(axisLook.x), dampTimeTurning, dt);
  animator->SetFloat("Horizontal", axisMovement.x, dampTimeLocomotion, dt);
  animator->SetFloat("Vertical", axisMovement.y, dampTimeLocomotion, dt);
  // This damped value is what OnFrame reads back as aimingAlpha, so dampTimeAiming also sets the
  // speed of the zoom.
  animator->SetFloat("Aiming", aiming ? 1.0f : 0.0f, dampTimeAiming, dt);
  // A missing movement component counts as airborne and drives the locomotion rate to 0.
  bool grounded = movementComponent && movementComponent->IsGrounded();
  animator->SetFloat("Play Rate Locomotion", grounded ? 1.0f : 0.0f, 0.2f, dt);
  if (movementComponent) {
    animator->SetFloat("Play Rate Locomotion Forward", movementComponent->GetMultiplierForward(), 0.2f, dt);
    animator->SetFloat("Play Rate Locomotion Sideways", movementComponent->GetMultiplierSideways(), 0.2f, dt);
    animator->SetFloat("Play Rate Locomotion Backwards", movementComponent->GetMultiplierBackwards(), 0.2f,
                       dt);
  }
  animator->SetFloat("Aiming Speed Multiplier", aimingSpeedMultiplier);
  animator->SetBool("Aim", aiming);
  animator->SetBool("Running", running);
  animator->SetBool("Crouching", IsCrouching());
}

// The raw interface pointer can't tell whether its object still exists, so the owner reference
// decides; a destroyed element reads as none.
ITimeInteraction* Character::CurrentTimeInteraction() const {
  return currentTimeInteractionOwner ? currentTimeInteraction : nullptr;
}

// Goes through CurrentTimeInteraction so that a destroyed element gets no call.
void Character::ResetInteraction() {
  if (ITimeInteraction* current = CurrentTimeInteraction()) current->OnResetSelect();
  currentTimeInteraction = nullptr;
  currentTimeInteractionOwner.Reset();
}

void Character::TryDetectAim() {
  if (GameplayManager::IsPaused.Get() || PlayerHealth <= 0) return;
  Engine::Camera* camera = cameraWorld.Get();
  Weapon* weapon = equippedWeapon.Get();
  if (!camera) return;
  Engine::Camera::Ray ray = camera->ViewportPointToRay({0.5f, 0.5f});
  // Without a weapon the range is 0 and no ray is cast, so nothing can be selected for interaction
  // either.
  float range = weapon ? static_cast<float>(weapon->GetWeaponRange()) : 0.0f;
  Engine::RaycastHit hit;
  // The player's own capsule is not a target.
  bool found = range > 0 && Engine::PhysicsWorld::Current().Raycast(ray.origin, ray.direction, range, hit,
                                                                    Engine::Layers::DefaultRaycast,
                                                                    Engine::TriggerQuery::Ignore, &GetNode());
  // Hitting nothing releases the trigger, whichever input had pressed it, and drops the selected
  // element.
  if (!found) {
    holdingButtonFire = false;
    shotsFired = 0;
    ResetInteraction();
    return;
  }
  Engine::Node& hitNode = *hit.GetNode();
  if (hitNode.CompareTag("Enemy")) {
    auto* hittable = hitNode.GetComponent<Presentation::Core::Enemies::HittableElement>();
    if (hittable && hittable->CanAim() && weapon && weapon->HasAmmunition() && !blockReloadFire) {
      // FireStart marks the trigger as held, which lets OnFrame fire an automatic weapon from the
      // next frame on. FireHold fires the other weapons at once, within their rate.
      FireStart();
      FireHold();
    }
  } else {
    holdingButtonFire = false;
    shotsFired = 0;
  }
  ITimeInteraction* element = nullptr;
  Engine::Component* owner = nullptr;
  // The hit already lies within the weapon's range, so the shorter of the two distances decides
  // what can be used.
  if (hit.distance < ContentConstants::Instance().interactionRange) {
    for (Engine::Component* c : hitNode.GetAllComponents()) {
      // The first enabled component with the interface wins. Its component pointer is kept as
      // well, since that is what the owner reference tracks.
      if (auto* found = dynamic_cast<ITimeInteraction*>(c); found && c->IsActiveAndEnabled()) {
        element = found;
        owner = c;
        break;
      }
    }
  }
  if (!element) {
    ResetInteraction();
    return;
  }
  // The old element is reset before the new one is selected. When the ray stays on the same
  // element, no reset comes between its frames.
  if (ITimeInteraction* current = CurrentTimeInteraction(); current && current != element)
    current->OnResetSelect();
  currentTimeInteraction = element;
  currentTimeInteractionOwner = owner;
  // Called on each frame the ray rests on the element, not only when it changes.
  element->OnSelect();
}

}  // namespace Cordon
