#pragma once
/// The weapon in the hands as the kit sees it, and the inventory that holds weapons.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "shooter/motion/motion_data.h"

namespace Engine {
class Animator;
struct AnimatorController;
class AudioClip;
}  // namespace Engine

namespace Shooter {

class WeaponAttachmentManager;

using AudioClipRef = std::shared_ptr<Engine::AudioClip>;

class WeaponBehaviour : public Engine::Component {
 public:
  /// The picture of the weapon for the HUD (a sprite name).
  virtual const std::string& GetSpriteBody() const = 0;
  /// Factor on the body's velocity while this weapon is held.
  virtual float GetMultiplierMovementSpeed() const = 0;
  virtual AudioClipRef GetAudioClipHolster() const = 0;
  virtual AudioClipRef GetAudioClipUnholster() const = 0;
  virtual AudioClipRef GetAudioClipReload() const = 0;
  virtual AudioClipRef GetAudioClipReloadEmpty() const = 0;
  virtual AudioClipRef GetAudioClipReloadOpen() const = 0;
  virtual AudioClipRef GetAudioClipReloadInsert() const = 0;
  virtual AudioClipRef GetAudioClipReloadClose() const = 0;
  virtual AudioClipRef GetAudioClipFireEmpty() const = 0;
  virtual AudioClipRef GetAudioClipBoltAction() const = 0;
  virtual AudioClipRef GetAudioClipFire() const = 0;
  virtual int GetAmmunitionCurrent() const = 0;
  virtual int GetAmmunitionTotal() const = 0;
  virtual bool HasCycledReload() const = 0;
  virtual Engine::Animator* GetAnimator() const = 0;
  virtual bool CanReloadAimed() const = 0;
  virtual bool IsAutomatic() const = 0;
  virtual bool HasAmmunition() const = 0;
  virtual bool IsFull() const = 0;
  virtual bool IsBoltAction() const = 0;
  virtual bool GetAutomaticallyReloadOnEmpty() const = 0;
  /// Seconds.
  virtual float GetAutomaticallyReloadOnEmptyDelay() const = 0;
  virtual bool CanReloadWhenFull() const = 0;
  /// Rounds per minute.
  virtual float GetRateOfFire() const = 0;
  virtual int SetRateOfFire(int roundsPerMinute) = 0;
  virtual int GetWeaponDamage() const = 0;
  virtual float GetMobilityModifier() const = 0;
  /// Metres.
  virtual int GetWeaponRange() const = 0;
  virtual float GetFieldOfViewMultiplierAim() const = 0;
  virtual float GetFieldOfViewMultiplierAimWeapon() const = 0;
  virtual std::shared_ptr<const Engine::AnimatorController> GetAnimatorController() const = 0;
  virtual WeaponAttachmentManager* GetAttachmentManager() const = 0;
  virtual void Fire(float spreadMultiplier) = 0;
  virtual void Reload() = 0;
  virtual void FillAmmunition(int amount) = 0;
  virtual void SetSlideBack(int back) = 0;
  virtual void EjectCasing() = 0;
  virtual void LoadContentParameters() = 0;

  /// What the weapon gives the procedural motions.
  WeaponAnimationData animationData;
};

class InventoryBehaviour : public Engine::Component {
 public:
  /// The index before the equipped one, wrapping to the last.
  virtual int GetLastIndex() const = 0;
  /// The index after the equipped one, wrapping to the first.
  virtual int GetNextIndex() const = 0;
  virtual WeaponBehaviour* GetEquipped() const = 0;
  virtual int GetEquippedIndex() const = 0;
  virtual void Init(int equippedAtStart) = 0;
  /// Returns the weapon equipped afterwards.
  virtual WeaponBehaviour* Equip(int index) = 0;
};

}  // namespace Shooter
