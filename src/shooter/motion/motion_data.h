#pragma once
/// What the procedural motions play: the feel presets (per body state) and the weapons' animation data.
/// Plain records, authored in the player and weapon templates and shared by their instances.

#include <glm/vec3.hpp>

#include "shooter/motion/curves.h"
#include "shooter/motion/spring.h"

namespace Shooter {

/// Which pivot a motion moves: the camera's or the weapon's.
enum class MotionType { Camera = 0, Item = 1 };

/// Location and rotation curves played together, with the spring that smooths them.
struct MotionCurves {
  Curves3 location;
  Curves3 rotation;
  SpringSettings settings;
  bool Empty() const { return location.Empty() && rotation.Empty(); }
};

/// One input axis of the sway: location and rotation per unit of input.
struct SwayAxis {
  Curves3 location;
  Curves3 rotation;
  float multiplier = 1;
};

struct SwayData {
  SwayAxis lookHorizontal, lookVertical, movementHorizontal, movementVertical;
  SpringSettings settings;
};

/// How one body state feels.
struct FeelState {
  glm::vec3 offsetLocation{0};
  glm::vec3 offsetRotation{0};
  SpringSettings offsetSettings;
  SwayData sway;
  MotionCurves jumping, falling, landing;
};

/// The states a feel distinguishes, as the arms' animator knows them.
enum class FeelStateType { Standing, Crouching, Aiming, Running };

struct Feel {
  FeelState standing, crouching, aiming, running;
  const FeelState& Get(FeelStateType type) const;
};

struct FeelPreset {
  Feel camera;
  Feel item;
  const Feel& GetFeel(MotionType type) const { return type == MotionType::Camera ? camera : item; }
};

/// Leaning with the strafe input, for the camera and for the item, standing and aiming.
struct LeaningData {
  MotionCurves itemStanding, itemAiming, cameraStanding, cameraAiming;
  float locationMultiplier = 1;
  float rotationMultiplier = 1;
  const MotionCurves& Get(MotionType type, bool aiming) const;
};

/// Where the weapon goes when it is lowered (against a wall, in a menu).
struct LowerData {
  glm::vec3 location{0};
  glm::vec3 rotation{0};
  SpringSettings interpolation;
};

/// Kick per shot of the burst, standing and aiming.
struct RecoilData {
  MotionCurves standing, aiming;
  float standingMultiplier = 1;
  float aimingMultiplier = 1;
};

/// The weapon's own placement in the hands per state, and the push of an action (reload, inspect).
struct ItemOffsets {
  glm::vec3 standingLocation{0}, standingRotation{0};
  glm::vec3 aimingLocation{0}, aimingRotation{0};
  glm::vec3 runningLocation{0}, runningRotation{0};
  glm::vec3 crouchingLocation{0}, crouchingRotation{0};
  glm::vec3 actionLocation{0}, actionRotation{0};
  SpringSettings settings;
};

/// Everything a weapon gives the motions.
struct WeaponAnimationData {
  LeaningData leaning;
  LowerData lower;
  RecoilData recoilCamera;
  RecoilData recoilItem;
  ItemOffsets offsets;
  const RecoilData& GetRecoil(MotionType type) const {
    return type == MotionType::Camera ? recoilCamera : recoilItem;
  }
};

}  // namespace Shooter
