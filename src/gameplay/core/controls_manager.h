#pragma once
/// The level's on-screen controls: the movement and look sticks, the fire, reload, aim and knife buttons
/// and two settings toggles. The buttons forward to the player character.

#include "engine/core/application.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Engine {
class Joystick;
class Slider;
}  // namespace Engine

namespace Presentation {

class ControlsManager : public Engine::Component {
 public:
  inline static Engine::AppStatic<Engine::Ref<ControlsManager>> Instance;

  Engine::Ref<Engine::Joystick> movementDynamicJoystick;
  Engine::Ref<Engine::Joystick> lookDynamicJoystick;
  /// The first slider below the canvas (found at creation); nothing reads it.
  Engine::Ref<Engine::Slider> slider;
  Engine::Ref<Engine::Slider> stickForceSlider;

  /// The settings toggle for aiming by double tap; only that toggle reads it.
  bool IsAimDoubleTapOn = true;
  bool IsSprintOn() const { return isSprintOn; }

  /// The saved look sensitivity, read live.
  static float LookSensitivityModifier();
  float StickForceModifier() const;

  void Shoot();
  void FireStart();
  void FireHold();
  void FireFinish();
  /// Starts a reload at once, without the pause or can-reload checks.
  void Reload();
  void Zoom();
  void KnifeAttack();
  void AimDoubleTapToggle(bool isEnabled) { IsAimDoubleTapOn = isEnabled; }
  /// Hold-to-run on the spawned character; nothing without one (the settings popup works outside a level).
  void SprintToggle(bool isEnabled);

  void OnCreate() override;
  std::string TypeName() const override { return "ControlsManager"; }

 private:
  bool isSprintOn = false;
};

}  // namespace Presentation
