// The seven motions: what each plays and which targets it sets (see motion.h).

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/application.h"
#include "shooter/attachments/attachments.h"
#include "shooter/core/character_behaviour.h"
#include "shooter/core/movement_behaviour.h"
#include "shooter/core/services.h"
#include "shooter/core/weapon_behaviour.h"
#include "shooter/motion/motion.h"

namespace Shooter {

namespace {

float Now() {
  return static_cast<float>(Engine::Application::Current().GetTime().GameTime());
}

// A longer vector is scaled back to length 1 and a shorter one passes unchanged: (1, 1) becomes
// about (0.71, 0.71), while (0.3, 0) stays as it is. Division happens only above length 1, so zero
// input is never divided by its own length.
glm::vec2 ClampLength(glm::vec2 v) {
  float length = glm::length(v);
  return length > 1 ? v / length : v;
}

// Accepts a null weapon and gives null for it, so callers need to test only the scope.
Scope* EquippedScope(WeaponBehaviour* weapon) {
  WeaponAttachmentManager* attachments = weapon ? weapon->GetAttachmentManager() : nullptr;
  return attachments ? attachments->GetEquippedScope() : nullptr;
}

}  // namespace

// Standing leaves the switch and shares the last return, which also serves a value outside the
// enum. The reference points into this feel and lives as long as it does.
const FeelState& Feel::Get(FeelStateType type) const {
  switch (type) {
    case FeelStateType::Crouching:
      return crouching;
    case FeelStateType::Aiming:
      return aiming;
    case FeelStateType::Running:
      return running;
    case FeelStateType::Standing:
      break;
  }
  return standing;
}

const MotionCurves& LeaningData::Get(MotionType type, bool aiming) const {
  if (type == MotionType::Item) return aiming ? itemAiming : itemStanding;
  return aiming ? cameraAiming : cameraStanding;
}

// In the air the curves are sampled by the seconds since the last jump; on the ground the motion
// only returns to rest.
void JumpMotion::Tick() {
  MovementBehaviour* movement = Movement();
  if (!feelPreset || !movement) {
    LogMissingReference(*this, feelPreset ? "movement" : "feelPreset");
    Play(nullptr);
    return;
  }
  const FeelState& state = feelPreset->GetFeel(motionType).Get(CurrentFeelState());
  // The jump's spring settings, not the fall's, govern the return to zero after touching down.
  if (movement->IsGrounded()) {
    Play(&state.jumping.settings);
    SetTargets(glm::vec3(0), glm::vec3(0));
    return;
  }
  float since = Now() - movement->GetLastJumpTime();
  // The jump's own curves play to their end, then the fall takes over from its start.
  const MotionCurves* curves = &state.falling;
  float at = since;
  if (movement->IsJumping()) {
    // The longer of the two curves decides, so neither is cut short. With a location of 0.3 s and
    // a rotation of 0.4 s, a jump 0.5 s old plays the fall at 0.1 s.
    float jumpLength = std::max(state.jumping.location.Duration(), state.jumping.rotation.Duration());
    if (since < jumpLength)
      curves = &state.jumping;
    else
      at = since - jumpLength;
  }
  Play(&curves->settings);
  SetTargets(curves->location.Evaluate(at), curves->rotation.Evaluate(at));
}

// The landing curves run on a clock that restarts at each touchdown. A tick that returns early for
// a missing reference changes neither the clock nor the remembered grounded state.
void LandMotion::Tick() {
  MovementBehaviour* movement = Movement();
  if (!feelPreset || !movement) {
    LogMissingReference(*this, feelPreset ? "movement" : "feelPreset");
    Play(nullptr);
    return;
  }
  bool grounded = movement->IsGrounded();
  // Only the change from air to ground restarts the clock. The remembered state must be updated
  // after this comparison, or no landing would ever be noticed.
  if (grounded && !wasGrounded) landingTime = Now();
  wasGrounded = grounded;
  const MotionCurves& landing = feelPreset->GetFeel(motionType).Get(CurrentFeelState()).landing;
  // This time keeps growing on the ground and through the next flight, so the curves are also
  // asked for times far beyond their duration.
  float at = Now() - landingTime;
  Play(&landing.settings);
  SetTargets(landing.location.Evaluate(at), landing.rotation.Evaluate(at));
}

void LeaningMotion::Tick() {
  WeaponBehaviour* weapon = EquippedWeapon();
  CharacterBehaviour* character = Character();
  if (!weapon || !character) {
    Play(nullptr);
    return;
  }
  const LeaningData& leaning = weapon->animationData.leaning;
  const MotionCurves& curves = leaning.Get(motionType, character->IsAiming());
  // With no curves there is nothing to ease toward, so both springs drop their offset and velocity
  // at once. Otherwise a lean from the previous curves, say before aiming began, would remain in
  // them.
  if (curves.Empty()) {
    springLocation.Reset();
    springRotation.Reset();
    Play(nullptr);
    return;
  }
  // The input is the position on the curves, not a factor: opposite strafes read different points
  // and need not mirror each other.
  float input = AnimatorFloat("Leaning Input");
  Play(&curves.settings);
  SetTargets(curves.location.Evaluate(input) * leaning.locationMultiplier,
             curves.rotation.Evaluate(input) * leaning.rotationMultiplier);
}

void LoweredMotion::Tick() {
  WeaponBehaviour* weapon = EquippedWeapon();
  CharacterBehaviour* character = Character();
  if (!weapon || !character) {
    Play(nullptr);
    return;
  }
  const LowerData& lower = weapon->animationData.lower;
  // Lowering and raising share these settings; only the target differs.
  Play(&lower.interpolation);
  if (character->IsLowered())
    SetTargets(lower.location, lower.rotation);
  else
    SetTargets(glm::vec3(0), glm::vec3(0));
}

void OffsetMotion::Tick() {
  WeaponBehaviour* weapon = EquippedWeapon();
  CharacterBehaviour* character = Character();
  if (!weapon || !character || !feelPreset) {
    if (!feelPreset) LogMissingReference(*this, "feelPreset");
    Play(nullptr);
    return;
  }
  const ItemOffsets& offsets = weapon->animationData.offsets;
  glm::vec3 location = offsets.standingLocation;
  glm::vec3 rotation = offsets.standingRotation;
  // The order sets the priority: running beats aiming and aiming beats crouching, so a crouched
  // character who aims gets the aiming placement. The standing values remain when no state
  // applies.
  if (character->IsRunning()) {
    location = offsets.runningLocation;
    rotation = offsets.runningRotation;
  } else if (character->IsAiming()) {
    location = offsets.aimingLocation;
    rotation = offsets.aimingRotation;
    // The scope shifts the weapon only in this branch, on top of the weapon's own aiming
    // placement.
    if (Scope* scope = EquippedScope(weapon)) {
      location += scope->offsetAimingLocation;
      rotation += scope->offsetAimingRotation;
    }
  } else if (character->IsCrouching()) {
    location = offsets.crouchingLocation;
    rotation = offsets.crouchingRotation;
  }
  float action = AnimatorFloat("Alpha Action Offset");
  const FeelState& state = feelPreset->GetFeel(motionType).Get(CurrentFeelState());
  // The action's push is added to the state's placement in proportion to its alpha: an action
  // offset of 0.1 at alpha 0.5 adds 0.05. The feel's offset is added in full.
  location += offsets.actionLocation * action + state.offsetLocation;
  rotation += offsets.actionRotation * action + state.offsetRotation;
  Play(&offsets.settings);
  SetTargets(location, rotation);
}

void RecoilMotion::Tick() {
  WeaponBehaviour* weapon = EquippedWeapon();
  CharacterBehaviour* character = Character();
  if (!weapon || !character) {
    Play(nullptr);
    return;
  }
  const RecoilData& recoil = weapon->animationData.GetRecoil(motionType);
  bool aiming = character->IsAiming();
  const MotionCurves& curves = aiming ? recoil.aiming : recoil.standing;
  float multiplier = aiming ? recoil.aimingMultiplier : recoil.standingMultiplier;
  Play(&curves.settings);
  int shots = character->GetShotsFired();
  // Without shots the target is zero, and the settings chosen above still apply to the way back.
  if (shots <= 0 || curves.Empty()) {
    SetTargets(glm::vec3(0), glm::vec3(0));
    return;
  }
  // The shot count is the position on the curves, so the third shot of a burst reads them at 3.
  float at = static_cast<float>(shots);
  SetTargets(curves.location.Evaluate(at) * multiplier, curves.rotation.Evaluate(at) * multiplier);
}

void SwayMotion::Tick() {
  CharacterBehaviour* character = Character();
  if (!feelPreset || !character) {
    if (!feelPreset) LogMissingReference(*this, "feelPreset");
    Play(nullptr);
    return;
  }
  const SwayData& sway = feelPreset->GetFeel(motionType).Get(CurrentFeelState()).sway;
  glm::vec2 look = ClampLength(character->GetInputLook());
  glm::vec2 move = ClampLength(character->GetInputMovement());
  // Adds one input's share to the running sums, so the four axes combine and their order does not
  // matter. A curve giving 0.01 at this input with multiplier 2 adds 0.02.
  auto axis = [](const SwayAxis& a, float input, glm::vec3& location, glm::vec3& rotation) {
    location += a.location.Evaluate(input) * a.multiplier;
    rotation += a.rotation.Evaluate(input) * a.multiplier;
  };
  glm::vec3 location(0);
  glm::vec3 rotation(0);
  axis(sway.lookHorizontal, look.x, location, rotation);
  axis(sway.movementHorizontal, move.x, location, rotation);
  axis(sway.lookVertical, look.y, location, rotation);
  axis(sway.movementVertical, move.y, location, rotation);
  // Sway does not need a weapon: without one there is no scope and the scale stays 1.
  Scope* scope = EquippedScope(EquippedWeapon());
  float scale = scope ? scope->swayMultiplier : 1;
  Play(&sway.settings);
  SetTargets(location * scale, rotation * scale);
}

}  // namespace Shooter
