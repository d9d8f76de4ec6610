#pragma once
/// The first-person character as the rest of the kit sees it: the weapon, the movement, the motions and
/// the HUD elements ask it these questions and never more. The game's character answers them.

#include <memory>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/component.h"

namespace Engine {
class AudioClip;
class Camera;
}  // namespace Engine

namespace Shooter {

class InventoryBehaviour;

using AudioClips = std::vector<std::shared_ptr<Engine::AudioClip>>;

class CharacterBehaviour : public Engine::Component {
 public:
  /// Shots of the current burst (drives the recoil).
  virtual int GetShotsFired() const = 0;
  virtual bool IsLowered() const = 0;
  virtual Engine::Camera* GetCameraWorld() const = 0;
  virtual Engine::Camera* GetCameraDepth() const = 0;
  virtual InventoryBehaviour* GetInventory() const = 0;
  virtual int GetGrenadesCurrent() const = 0;
  virtual int GetGrenadesTotal() const = 0;
  virtual bool IsRunning() const = 0;
  virtual bool IsHolstered() const = 0;
  virtual bool IsCrouching() const = 0;
  virtual bool IsReloading() const = 0;
  virtual bool IsThrowingGrenade() const = 0;
  virtual bool IsMeleeing() const = 0;
  virtual bool IsAiming() const = 0;
  virtual bool IsCursorLocked() const = 0;
  virtual bool IsTutorialTextVisible() const = 0;
  /// This frame's stick input, -1..1 on both axes (y forward).
  virtual glm::vec2 GetInputMovement() const = 0;
  /// This frame's look input, scaled by the look sensitivity.
  virtual glm::vec2 GetInputLook() const = 0;
  virtual const AudioClips& GetAudioClipsGrenadeThrow() const = 0;
  virtual const AudioClips& GetAudioClipsMelee() const = 0;
  virtual bool IsInspecting() const = 0;
  virtual bool IsHoldingButtonFire() const = 0;

  // Animation events: the arms' clips call these at their moments.
  virtual void EjectCasing() = 0;
  virtual void FillAmmunition(int amount) = 0;
  virtual void Grenade() = 0;
  virtual void SetActiveMagazine(int active) = 0;
  virtual void AnimationEndedBolt() = 0;
  virtual void AnimationEndedReload() = 0;
  virtual void AnimationEndedGrenadeThrow() = 0;
  virtual void AnimationEndedMelee() = 0;
  virtual void AnimationEndedInspect() = 0;
  virtual void AnimationEndedHolster() = 0;
  virtual void SetSlideBack(int back) = 0;
  virtual void SetActiveKnife(int active) = 0;

  /// Routes an animation event by its function name to the operation above; false for an unknown name.
  bool HandleAnimationEvent(std::string_view function, int argument);
};

}  // namespace Shooter
