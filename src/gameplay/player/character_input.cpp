// The input actions (the desktop's keys and mouse, routed by the player's input component) and the
// swipe look.

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "gameplay/core/controls_manager.h"
#include "gameplay/core/gameplay_manager.h"
#include "gameplay/player/character.h"
#include "gameplay/player/inventory.h"
#include "gameplay/player/movement.h"
#include "gameplay/player/weapon.h"
#include "shooter/attachments/attachments.h"
#include "shooter/core/camera_look.h"
#include "state/remote/remote_config.h"
#include "state/tutorial/tutorial_manager.h"

namespace Cordon {

using External::Analytics::RemoteConfig;
using State::Game::GameplayManager;

namespace {
bool Paused() {
  return GameplayManager::IsPaused.Get();
}
// Look travel is divided by this height, so a missing camera or a zero height falls back to 720.
float ScreenHeight(const Engine::Camera* camera) {
  float h = camera ? camera->ScreenSize().y : 720.0f;
  return h > 0 ? h : 720.0f;
}
}  // namespace

void Character::OnTryFire(InputPhase phase) {
  if (Paused()) return;
  switch (phase) {
    case InputPhase::Started:
      holdingButtonFire = true;
      shotsFired = 0;
      break;
    case InputPhase::Canceled:
      holdingButtonFire = false;
      shotsFired = 0;
      break;
    case InputPhase::Performed:
      // A loaded automatic weapon is left to OnFrame, which fires while holdingButtonFire is set.
      // Everything else goes to FireHold, including an empty automatic weapon, for its dry-fire
      // clip.
      if (equippedWeapon && equippedWeapon->IsAutomatic() && equippedWeapon->HasAmmunition()) {
        shotsFired = 0;
        break;
      }
      FireHold();
      break;
  }
}

void Character::OnTryPlayReload(InputPhase phase) {
  if (Paused()) return;
  if (phase == InputPhase::Performed && CanPlayAnimationReload()) PlayReloadAnimation();
}

void Character::OnTryInspect(InputPhase phase) {
  if (Paused()) return;
  if (phase != InputPhase::Performed || !CanPlayAnimationInspect()) return;
  // Blocks firing, melee, reloading and running until the clip raises AnimationEndedInspect.
  inspecting = true;
  if (characterAnimator) characterAnimator->CrossFade("Inspect", 0, layerActions, 0);
}

void Character::OnTryAiming(InputPhase) {
  if (Paused()) return;
  holdingButtonAim = !holdingButtonAim;
}

void Character::OnTryHolster(InputPhase phase) {
  if (Paused()) return;
  if (meleeing || throwingGrenade || reloading || bolting || inspecting) return;
  if (phase == InputPhase::Performed) {
    holstered = !holstered;
    holstering = true;
    if (characterAnimator) characterAnimator->SetBool("Holstered", holstered);
  } else if (phase == InputPhase::Started && holstered) {
    holstered = false;
    holstering = true;
    if (characterAnimator) characterAnimator->SetBool("Holstered", false);
  }
}

void Character::OnTryThrowGrenade(InputPhase phase) {
  if (Paused()) return;
  if (phase != InputPhase::Performed || !CanPlayAnimationGrenadeThrow()) return;
  // Only starts the throw. The grenade is spawned and counted when the clip raises Grenade, and
  // AnimationEndedGrenadeThrow clears the flag.
  throwingGrenade = true;
  if (characterAnimator) {
    characterAnimator->CrossFade("Grenade Throw", 0.15f, layerArmLeft, 0);
    characterAnimator->CrossFade("Grenade Throw", 0.05f, layerArmRight, 0);
  }
}

void Character::OnTryMelee(InputPhase phase) {
  if (Paused()) return;
  if (phase != InputPhase::Performed || !CanPlayAnimationMelee()) return;
  meleeing = true;
  if (characterAnimator) {
    characterAnimator->CrossFade("Knife Attack", 0.05f, layerArmLeft, 0);
    characterAnimator->CrossFade("Knife Attack", 0.05f, layerArmRight, 0);
  }
}

void Character::OnTryRun(InputPhase phase) {
  if (Paused()) return;
  // In hold mode the press and the release set the request; otherwise each completed press flips
  // it. In both modes CanRun still decides in OnFrame.
  if (holdToRun) {
    if (phase == InputPhase::Started)
      holdingButtonRun = true;
    else if (phase == InputPhase::Canceled)
      holdingButtonRun = false;
  } else if (phase == InputPhase::Performed) {
    holdingButtonRun = !holdingButtonRun;
  }
}

void Character::OnTryJump(InputPhase phase) {
  if (Paused()) return;
  if (phase == InputPhase::Performed && movement) movement->Jump();
}

void Character::OnTryInventoryNext(InputPhase phase, glm::vec2 value) {
  if (Paused() || !inventory || phase != InputPhase::Performed) return;
  // Only a negative y steps back; 0 counts as forward.
  int index = value.y < 0 ? inventory->GetLastIndex() : inventory->GetNextIndex();
  // If the step leads back to the weapon already in hand, nothing is lowered or raised.
  if (index != inventory->GetEquippedIndex() && CanChangeWeapon())
    StartRoutine(&Character::EquipRoutine, Engine::Ref<Character>(this), index);
}

void Character::OnLockCursor(InputPhase phase) {
  if (phase != InputPhase::Performed) return;
  auto tutorial = State::Tutorial::TutorialManager::Instance();
  // During steps 5 to 7 of the tutorial's mission start the pause can't be toggled with this key.
  if (tutorial && !tutorial->IsFinished() &&
      tutorial->Phase() == State::Tutorial::TutorialPhase::MissionStart && tutorial->Step() >= 5 &&
      tutorial->Step() <= 7)
    return;
  // Get gives access to the stored flag itself, so the assignment flips the pause for the whole
  // level. The cursor is updated afterwards, from the new state.
  GameplayManager::IsPaused.Get() = !GameplayManager::IsPaused.Get();
  ApplyCursor();
}

void Character::OnMove(InputPhase) {}

// Travel is measured against the screen height, so resolution doesn't change the feel: with a
// modifier of 1, moving 360 pixels on a 720-pixel screen adds 0.5 * 360 / 720 = 0.25 look units.
void Character::OnLook(glm::vec2 pixels) {
  if (Paused() || !cursorLocked || !cameraLook) return;
  // A mouse travels farther for a turn than a thumb does: half the swipe's rate feels alike.
  float s = 0.5f * Presentation::ControlsManager::LookSensitivityModifier() / ScreenHeight(cameraWorld.Get());
  if (aiming && equippedWeaponScope) s *= equippedWeaponScope->lookSensitivityMultiplier;
  // Screen y grows downward; looking up is positive.
  cameraLook->AddDisplacement({pixels.x * s, -pixels.y * s});
}

void Character::OnUpdateTutorial(InputPhase phase) {
  if (phase == InputPhase::Started)
    tutorialTextVisible = true;
  else if (phase == InputPhase::Canceled)
    tutorialTextVisible = false;
}

// Does nothing when the look stick is in charge, as OnFrame then writes axisLook.
void Character::OnDeltaResponse(glm::vec2 delta, bool apply) {
  if (RemoteConfig::SteeringJoystick()) return;
  float s = Presentation::ControlsManager::LookSensitivityModifier();
  float h = ScreenHeight(cameraWorld.Get());
  // Both axes are divided by the height, so equal travel turns equally in either direction: 180
  // pixels on 720 give 0.25 at a modifier of 1. A finger that doesn't turn the view resets
  // axisLook, which also brings the animator's "Turning" back to rest.
  axisLook = cursorLocked && apply ? glm::vec2(delta.x / h * s, delta.y / h * s) : glm::vec2(0);
  if (!cameraLook || axisLook == glm::vec2(0)) return;
  // The finger's travel turns the view by that much, once, whatever the frame rate.
  float scopeFactor = aiming && equippedWeaponScope ? equippedWeaponScope->lookSensitivityMultiplier : 1.0f;
  // The flip of y and the scope factor apply only to the camera; axisLook keeps the unscaled value
  // that UpdateAnimator reads.
  cameraLook->AddDisplacement(glm::vec2(axisLook.x, -axisLook.y) * scopeFactor);
}

}  // namespace Cordon
