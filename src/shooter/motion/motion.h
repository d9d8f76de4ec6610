#pragma once
/// The procedural motions: each sets the targets of a location and a rotation spring every frame, and
/// the applier on the camera's or the weapon's pivot sums what they give. One base, seven motions.

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "shooter/motion/motion_data.h"
#include "shooter/motion/spring.h"

namespace Shooter {

class CharacterBehaviour;
class MotionApplier;
class MovementBehaviour;
class WeaponBehaviour;

class Motion : public Engine::Component {
 public:
  /// How much of the motion reaches the pivot, 0..1.
  float alpha = 1;
  MotionType motionType = MotionType::Item;
  /// The applier it registers with when created; the nearest one above when unset.
  Engine::Ref<MotionApplier> motionApplier;

  /// Sets the springs' targets for this frame.
  virtual void Tick() = 0;
  /// The springs evaluated over this frame; zero while nothing is played.
  virtual glm::vec3 GetLocation();
  virtual glm::vec3 GetEulerAngles();

  void OnCreate() override;
  void OnDestroy() override;

 protected:
  /// The player's character and its parts, or null.
  CharacterBehaviour* Character() const;
  WeaponBehaviour* EquippedWeapon() const;
  MovementBehaviour* Movement() const;
  /// The feel state for the character's state (running, aiming, crouching, standing).
  FeelStateType CurrentFeelState() const;
  /// A float of the character's arms animator; 0 without one.
  float AnimatorFloat(std::string_view name) const;
  /// Plays `settings` toward the targets from now on; null plays nothing (both values read zero).
  void Play(const SpringSettings* settings);
  void SetTargets(glm::vec3 location, glm::vec3 rotation) {
    springLocation.SetTarget(location);
    springRotation.SetTarget(rotation);
  }
  /// Once a frame, before the values are read: advances both springs.
  void Advance();

  Spring springLocation;
  Spring springRotation;

 private:
  SpringSettings playing;
  bool isPlaying = false;
  uint64_t advancedFrame = ~0ull;
};

/// Sums the registered motions onto its node every late frame, over the node's resting placement.
class MotionApplier : public Engine::Component {
 public:
  void Add(Motion& motion);
  void Remove(Motion& motion);

  void OnCreate() override;
  void OnLateFrame() override;
  std::string TypeName() const override { return "MotionApplier"; }

 private:
  std::vector<Engine::Ref<Motion>> motions;
  glm::vec3 restLocation{0};
  glm::vec3 restEuler{0};
};

/// Feel presets, shared by the motions of one character.
using FeelPresetRef = std::shared_ptr<const FeelPreset>;

class JumpMotion : public Motion {
 public:
  FeelPresetRef feelPreset;
  void Tick() override;
  std::string TypeName() const override { return "JumpMotion"; }
};

class LandMotion : public Motion {
 public:
  FeelPresetRef feelPreset;
  void Tick() override;
  std::string TypeName() const override { return "LandMotion"; }

 private:
  float landingTime = -1e9f;
  bool wasGrounded = true;
};

class LeaningMotion : public Motion {
 public:
  void Tick() override;
  std::string TypeName() const override { return "LeaningMotion"; }
};

class LoweredMotion : public Motion {
 public:
  void Tick() override;
  std::string TypeName() const override { return "LoweredMotion"; }
};

class OffsetMotion : public Motion {
 public:
  FeelPresetRef feelPreset;
  void Tick() override;
  std::string TypeName() const override { return "OffsetMotion"; }
};

class RecoilMotion : public Motion {
 public:
  void Tick() override;
  std::string TypeName() const override { return "RecoilMotion"; }
};

class SwayMotion : public Motion {
 public:
  FeelPresetRef feelPreset;
  void Tick() override;
  std::string TypeName() const override { return "SwayMotion"; }
};

}  // namespace Shooter
