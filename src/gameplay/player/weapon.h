#pragma once
/// The weapon in the player's hands: one per level, the one equipped in the workshop. Its stats come from
/// the owned weapon's level and upgrades; it fires physical projectiles.

#include <memory>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "shooter/attachments/attachments.h"
#include "shooter/core/weapon_behaviour.h"

namespace Engine {
class Animator;
class Node;
}  // namespace Engine
namespace Shooter {
class Grip;
class Laser;
class Magazine;
class Muzzle;
class Scope;
}  // namespace Shooter
namespace State::Weapons {
class WeaponBase;
}

namespace Cordon {

class Weapon : public Shooter::WeaponBehaviour {
 public:
  /// Rounds in the magazine and the magazine's size; the HUD reads both every frame.
  int GetAmmunitionCurrent() const override;
  int GetAmmunitionTotal() const override;
  int GetWeaponDamage() const override;
  /// Metres.
  int GetWeaponRange() const override;
  void LoadContentParameters() override;

  /// The owned weapon this model stands for.
  std::shared_ptr<State::Weapons::WeaponBase> weapon;

  /// Binds the model to its owned weapon (the inventory, right after spawning it).
  void InitWeapon(std::shared_ptr<State::Weapons::WeaponBase> owned);

  // --- template values
  std::string weaponName;
  float multiplierMovementSpeed = 1;
  bool automatic = false;
  bool boltAction = false;
  int shotCount = 1;
  float spread = 0.25f;
  /// Metres per second.
  float projectileImpulse = 400;
  int roundsPerMinutes = 200;
  float mobilityModifer = 1;
  int weaponRange = 10;
  int weaponDamage = 10;
  bool cycledReload = false;
  bool canReloadWhenFull = true;
  bool automaticReloadOnEmpty = false;
  float automaticReloadOnEmptyDelay = 0.25f;
  Engine::Ref<Engine::Node> socketEjection;
  bool canReloadAimed = true;
  /// Template names.
  std::string prefabCasing;
  std::string prefabProjectile;
  std::shared_ptr<const Engine::AnimatorController> controller;
  std::string spriteBody;
  Shooter::AudioClipRef audioClipHolster, audioClipUnholster, audioClipReload, audioClipReloadEmpty,
      audioClipReloadOpen, audioClipReloadInsert, audioClipReloadClose, audioClipFireEmpty,
      audioClipBoltAction;

  // --- the kit's queries
  const std::string& GetSpriteBody() const override { return spriteBody; }
  float GetMultiplierMovementSpeed() const override { return multiplierMovementSpeed; }
  Shooter::AudioClipRef GetAudioClipHolster() const override { return audioClipHolster; }
  Shooter::AudioClipRef GetAudioClipUnholster() const override { return audioClipUnholster; }
  Shooter::AudioClipRef GetAudioClipReload() const override { return audioClipReload; }
  Shooter::AudioClipRef GetAudioClipReloadEmpty() const override { return audioClipReloadEmpty; }
  Shooter::AudioClipRef GetAudioClipReloadOpen() const override { return audioClipReloadOpen; }
  Shooter::AudioClipRef GetAudioClipReloadInsert() const override { return audioClipReloadInsert; }
  Shooter::AudioClipRef GetAudioClipReloadClose() const override { return audioClipReloadClose; }
  Shooter::AudioClipRef GetAudioClipFireEmpty() const override { return audioClipFireEmpty; }
  Shooter::AudioClipRef GetAudioClipBoltAction() const override { return audioClipBoltAction; }
  Shooter::AudioClipRef GetAudioClipFire() const override;
  bool HasCycledReload() const override { return cycledReload; }
  /// Found on first use as well: the character asks while the weapon's tree is still being made.
  Engine::Animator* GetAnimator() const override;
  bool CanReloadAimed() const override { return canReloadAimed; }
  bool IsAutomatic() const override { return automatic; }
  bool HasAmmunition() const override { return ammunitionCurrent > 0; }
  bool IsFull() const override { return ammunitionCurrent == GetAmmunitionTotal(); }
  bool IsBoltAction() const override { return boltAction; }
  bool GetAutomaticallyReloadOnEmpty() const override { return automaticReloadOnEmpty; }
  float GetAutomaticallyReloadOnEmptyDelay() const override { return automaticReloadOnEmptyDelay; }
  bool CanReloadWhenFull() const override { return canReloadWhenFull; }
  float GetRateOfFire() const override { return static_cast<float>(roundsPerMinutes); }
  int SetRateOfFire(int roundsPerMinute) override { return roundsPerMinutes = roundsPerMinute; }
  float GetMobilityModifier() const override { return mobilityModifer; }
  /// The scope's multipliers; 1 with a logged error when there is no scope.
  float GetFieldOfViewMultiplierAim() const override;
  float GetFieldOfViewMultiplierAimWeapon() const override;
  std::shared_ptr<const Engine::AnimatorController> GetAnimatorController() const override {
    return controller;
  }
  Shooter::WeaponAttachmentManager* GetAttachmentManager() const override;

  void Fire(float spreadMultiplier) override;
  void Reload() override;
  void FillAmmunition(int amount) override;
  void SetSlideBack(int back) override;
  void EjectCasing() override;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;
  std::string TypeName() const override { return "Weapon"; }

 private:
  void OnPlayerSpawn();
  void OnPauseAction(bool paused);
  void TakeAttachments();
  Shooter::Scope* Scope() const;

  mutable Engine::Ref<Engine::Animator> animator;
  mutable Engine::Ref<Shooter::WeaponAttachmentManager> attachmentManager;
  int ammunitionCurrent = 0;
  Engine::Ref<Shooter::Scope> scopeBehaviour;
  Engine::Ref<Shooter::Magazine> magazineBehaviour;
  Engine::Ref<Shooter::Muzzle> muzzleBehaviour;
  Engine::Ref<Shooter::Laser> laserBehaviour;
  Engine::Ref<Shooter::Grip> gripBehaviour;
  Engine::Ref<Engine::Node> playerCamera;
  mutable bool reportedNoScope = false;
};

}  // namespace Cordon
