/*
 * Builds a small player whose parts refer to one another: the character holds the inventory, the
 * inventory the weapon, and the weapon its attachment manager. The fixture creates the scene,
 * fills in these references and registers the character with the game mode. It leaves raising the
 * spawn event to the test. Queries return constants or public fields, and only a few character
 * actions are recorded.
 */
#pragma once
// A character, weapon and inventory of the kit that answer with fixed values, for the kit's own tests.

#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/node.h"
#include "shooter/attachments/attachments.h"
#include "shooter/core/character_behaviour.h"
#include "shooter/core/services.h"
#include "shooter/core/weapon_behaviour.h"

namespace Shooter {

// Overrides what the kit asks of a weapon, with answers that agree with one another. Actions
// change nothing, so the answers stay the same through a whole test.
class FakeWeapon : public WeaponBehaviour {
 public:
  std::string sprite = "WeaponPistol";
  // Empty until the fixture adds the manager to the gun.
  Engine::Ref<WeaponAttachmentManager> attachments;
  // Returns a reference to the field, so a test that changes the sprite is seen by the next
  // reader.
  const std::string& GetSpriteBody() const override { return sprite; }
  float GetMultiplierMovementSpeed() const override { return 1; }
  AudioClipRef GetAudioClipHolster() const override { return {}; }
  AudioClipRef GetAudioClipUnholster() const override { return {}; }
  AudioClipRef GetAudioClipReload() const override { return {}; }
  AudioClipRef GetAudioClipReloadEmpty() const override { return {}; }
  AudioClipRef GetAudioClipReloadOpen() const override { return {}; }
  AudioClipRef GetAudioClipReloadInsert() const override { return {}; }
  AudioClipRef GetAudioClipReloadClose() const override { return {}; }
  AudioClipRef GetAudioClipFireEmpty() const override { return {}; }
  AudioClipRef GetAudioClipBoltAction() const override { return {}; }
  AudioClipRef GetAudioClipFire() const override { return {}; }
  // 5 of 10 rounds is a partly filled magazine, which fits HasAmmunition being true and IsFull
  // being false.
  int GetAmmunitionCurrent() const override { return 5; }
  int GetAmmunitionTotal() const override { return 10; }
  bool HasCycledReload() const override { return false; }
  // There is no animator on the fake, so code run against it has to cope with null.
  Engine::Animator* GetAnimator() const override { return nullptr; }
  bool CanReloadAimed() const override { return true; }
  bool IsAutomatic() const override { return false; }
  bool HasAmmunition() const override { return true; }
  bool IsFull() const override { return false; }
  bool IsBoltAction() const override { return false; }
  bool GetAutomaticallyReloadOnEmpty() const override { return false; }
  float GetAutomaticallyReloadOnEmptyDelay() const override { return 0; }
  bool CanReloadWhenFull() const override { return true; }
  float GetRateOfFire() const override { return 600; }
  // Hands the value back without storing it: after SetRateOfFire(300) the result is 300, but
  // GetRateOfFire still says 600.
  int SetRateOfFire(int value) override { return value; }
  int GetWeaponDamage() const override { return 10; }
  float GetMobilityModifier() const override { return 1; }
  int GetWeaponRange() const override { return 30; }
  float GetFieldOfViewMultiplierAim() const override { return 1; }
  float GetFieldOfViewMultiplierAimWeapon() const override { return 1; }
  std::shared_ptr<const Engine::AnimatorController> GetAnimatorController() const override { return {}; }
  WeaponAttachmentManager* GetAttachmentManager() const override { return attachments.Get(); }
  // Firing uses no ammunition; the count stays at 5 however often this is called.
  void Fire(float) override {}
  void Reload() override {}
  void FillAmmunition(int) override {}
  void SetSlideBack(int) override {}
  void EjectCasing() override {}
  void LoadContentParameters() override {}
};

// An inventory with a single slot: last, next and equipped index are all 0.
class FakeInventory : public InventoryBehaviour {
 public:
  Engine::Ref<FakeWeapon> weapon;
  int GetLastIndex() const override { return 0; }
  int GetNextIndex() const override { return 0; }
  WeaponBehaviour* GetEquipped() const override { return weapon.Get(); }
  int GetEquippedIndex() const override { return 0; }
  void Init(int) override {}
  // Ignores the index and returns the one weapon, or null while none has been set.
  WeaponBehaviour* Equip(int) override { return weapon.Get(); }
};

// Tests steer the character through its public fields, which the matching getters return, and read
// back what was called from events.
class FakeCharacter : public CharacterBehaviour {
 public:
  Engine::Ref<FakeInventory> inventory;
  // Both start at zero, so the player neither moves nor looks around until a test says so.
  glm::vec2 movement{0}, look{0};
  bool aiming = false, running = false;
  int shots = 0;
  std::vector<std::string> events;
  // The grenade and melee getters return a reference, so the empty list has to be a member and not
  // a temporary.
  AudioClips none;
  int GetShotsFired() const override { return shots; }
  bool IsLowered() const override { return false; }
  // Neither camera exists here, so both getters give null.
  Engine::Camera* GetCameraWorld() const override { return nullptr; }
  Engine::Camera* GetCameraDepth() const override { return nullptr; }
  InventoryBehaviour* GetInventory() const override { return inventory.Get(); }
  int GetGrenadesCurrent() const override { return 0; }
  int GetGrenadesTotal() const override { return 0; }
  bool IsRunning() const override { return running; }
  bool IsHolstered() const override { return false; }
  bool IsCrouching() const override { return false; }
  bool IsReloading() const override { return false; }
  bool IsThrowingGrenade() const override { return false; }
  bool IsMeleeing() const override { return false; }
  bool IsAiming() const override { return aiming; }
  // Locked from the start.
  bool IsCursorLocked() const override { return true; }
  bool IsTutorialTextVisible() const override { return false; }
  glm::vec2 GetInputMovement() const override { return movement; }
  glm::vec2 GetInputLook() const override { return look; }
  const AudioClips& GetAudioClipsGrenadeThrow() const override { return none; }
  const AudioClips& GetAudioClipsMelee() const override { return none; }
  bool IsInspecting() const override { return false; }
  bool IsHoldingButtonFire() const override { return false; }
  // The 0 in this text and in AnimationEndedReload is fixed, as these calls take no argument.
  // FillAmmunition writes the amount it was given, so 3 becomes "FillAmmunition 3".
  void EjectCasing() override { events.push_back("EjectCasing 0"); }
  void FillAmmunition(int amount) override { events.push_back("FillAmmunition " + std::to_string(amount)); }
  // The empty overrides from here on leave no entry in events, so a test cannot tell from the list
  // that they were called.
  void Grenade() override {}
  void SetActiveMagazine(int) override {}
  void AnimationEndedBolt() override {}
  void AnimationEndedReload() override { events.push_back("AnimationEndedReload 0"); }
  void AnimationEndedGrenadeThrow() override {}
  void AnimationEndedMelee() override {}
  void AnimationEndedInspect() override {}
  void AnimationEndedHolster() override {}
  void SetSlideBack(int) override {}
  void SetActiveKnife(int) override {}
};

/// A player with a pistol (scope, magazine, muzzle; no laser or grip) and a HUD root, not yet spawned.
struct KitFixture {
  // Outlives the application, whose components unsubscribe from it while they are destroyed.
  Engine::Event<> spawned;
  Engine::Application app{Engine::ApplicationOptions{.logToFile = false}};
  // Members are initialised in the order they are declared, and each of these uses an earlier one:
  // the scene needs the application, the player the scene, the character the player.
  Engine::Scene& scene = app.GetWorld().CreateScene("Level");
  Engine::Node& player = scene.CreateRoot("Player");
  FakeCharacter& character = player.AddComponent<FakeCharacter>();
  // A root of its own, so HUD elements are not children of the player and reach it through the
  // services.
  Engine::Node& hud = scene.CreateRoot("Hud");

  KitFixture() {
    // The game mode gets a pointer to the fixture's own event; a test announces the spawn by
    // invoking spawned.
    ServiceLocator::GameMode().playerSpawned = &spawned;
    // Registered before any spawn is announced, so whoever reacts to the event finds a character.
    ServiceLocator::GameMode().SetPlayerCharacter(&character);
    auto& inventory = player.AddComponent<FakeInventory>();
    // The references are set by hand, from the character down to the weapon, and no search of the
    // scene is involved.
    character.inventory = inventory;
    Engine::Node& gun = player.CreateChild("Pistol");
    auto& weapon = gun.AddComponent<FakeWeapon>();
    inventory.weapon = weapon;
    gun.CreateChild("Sight").AddComponent<Scope>();
    // The sprite name is what a HUD picture of this weapon's magazine is expected to show.
    gun.CreateChild("Magazine").AddComponent<Magazine>().sprite = "MagazinePistol";
    gun.CreateChild("Muzzle").AddComponent<Muzzle>();
    // Added after the scope, magazine and muzzle, so the parts are already below the gun however
    // early the manager looks for them.
    weapon.attachments = gun.AddComponent<WeaponAttachmentManager>();
  }
};

}  // namespace Shooter
