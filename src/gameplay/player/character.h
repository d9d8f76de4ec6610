#pragma once
/// The player: a first-person body with the world and weapon cameras, the arms, the inventory with the
/// equipped weapon and the movement. Input comes from the level's controls; the weapon fires by itself
/// while the screen-centre ray rests on an aimable zombie or nest within range.
///
/// What the rest of the level uses is declared first; the character's own rules follow. The duties are
/// spread over character.cpp (life, spawn, health), character_frame.cpp (the per-frame step, the animator
/// and the aim ray), character_actions.cpp (firing, reloading, the permission rules, animation events)
/// and character_input.cpp (the input actions and the look).

#include <memory>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/application.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "gameplay/player/player_data.h"
#include "shooter/core/character_behaviour.h"

namespace Engine {
class Animator;
class Camera;
class Joystick;
class Node;
}  // namespace Engine
namespace Shooter {
class CameraLook;
class InventoryBehaviour;
class Magazine;
class MovementBehaviour;
class Scope;
class WeaponAttachmentManager;
class WeaponBehaviour;
class WeaponLowering;
}  // namespace Shooter
namespace Presentation::Gameplay::InteractionElements::Base {
class ITimeInteraction;
}

namespace Cordon {

class Inventory;
class Movement;
class Weapon;

/// Phases of an input action, as the desktop input and the on-screen controls raise them.
enum class InputPhase { Started = 2, Performed = 3, Canceled = 4 };

class Character : public Shooter::CharacterBehaviour {
 public:
  /// The last character created; test it, the level may be gone.
  inline static Engine::AppStatic<Engine::Ref<Character>> Instance;
  /// The health after a change; raised on damage (also 0) and on respawn.
  inline static Engine::AppStatic<Engine::Event<float>> TakeDamageAction;

  /// Zombies' attacks. Ignored in god mode; at 0 the level pauses and the lose popup opens.
  void TakeDamage(int damage);
  /// Health back to the maximum, with the health notification.
  void Respawn();
  Engine::Camera* GetCameraWorld() const override;
  Engine::Camera* GetCameraDepth() const override;
  /// The weapon in the hands, or none.
  Weapon* GetEquippedWeapon() const;

  /// Current health, 0..`MaxHealth`.
  int PlayerHealth = 0;
  int MaxHealth() const;
  /// At or below the content's slow threshold.
  bool IsLowHealth() const;

  // --- called by the controls
  void FireStart();
  /// The fire button held (every frame) and the automatic aim; does not check the pause.
  void FireHold();
  void FireFinish();
  /// Starts the reload animation, without checks.
  void PlayReloadAnimation();
  /// Flips the aim request, also while paused.
  void ChangeAimingState();
  void TryMelee();
  void SwitchRunState(bool canRun);
  void ChangeLockCursorState();
  void ChangeWeapon(int indexToSet);

  // --- template values
  Engine::Ref<Shooter::WeaponLowering> lowerWeapon;
  int weaponIndexEquippedAtStart = 0;
  Engine::Ref<Inventory> inventory;
  bool grenadesUnlimited = false;
  int grenadeTotal = 10;
  float grenadeSpawnOffset = 1;
  std::string grenadePrefab;
  Engine::Ref<Engine::Node> knife;
  Engine::Ref<Engine::Camera> cameraWorld;
  Engine::Ref<Engine::Camera> cameraDepth;
  float dampTimeTurning = 0.4f;
  float dampTimeLocomotion = 0.15f;
  float dampTimeAiming = 0.3f;
  float runningInterpolationSpeed = 12;
  float aimingSpeedMultiplier = 1;
  Engine::Ref<Engine::Animator> characterAnimator;
  float fieldOfView = 100;
  float fieldOfViewRunningMultiplier = 1.05f;
  float fieldOfViewWeapon = 55;
  Shooter::AudioClips audioClipsMelee;
  Shooter::AudioClips audioClipsGrenadeThrow;
  bool holdToRun = true;
  bool holdToAim = true;
  Engine::Ref<Movement> movement;
  float sensitivity = 100;
  /// The arms come with the weapon's model: its animator poses both and serves as `characterAnimator`.
  bool armsOnWeapon = true;
  /// Turns the body and the camera.
  Engine::Ref<Shooter::CameraLook> cameraLook;

  // --- the kit's queries
  int GetShotsFired() const override { return shotsFired; }
  bool IsLowered() const override;
  Shooter::InventoryBehaviour* GetInventory() const override;
  int GetGrenadesCurrent() const override { return grenadeCount; }
  int GetGrenadesTotal() const override { return grenadeTotal; }
  bool IsRunning() const override { return running; }
  bool IsHolstered() const override { return holstered; }
  bool IsCrouching() const override;
  bool IsReloading() const override { return reloading; }
  bool IsThrowingGrenade() const override { return throwingGrenade; }
  bool IsMeleeing() const override { return meleeing; }
  bool IsAiming() const override { return aiming; }
  bool IsCursorLocked() const override { return cursorLocked; }
  bool IsTutorialTextVisible() const override { return tutorialTextVisible; }
  glm::vec2 GetInputMovement() const override { return axisMovement; }
  glm::vec2 GetInputLook() const override { return axisLook; }
  const Shooter::AudioClips& GetAudioClipsGrenadeThrow() const override { return audioClipsGrenadeThrow; }
  const Shooter::AudioClips& GetAudioClipsMelee() const override { return audioClipsMelee; }
  bool IsInspecting() const override { return inspecting; }
  bool IsHoldingButtonFire() const override { return holdingButtonFire; }
  bool IsHoldingButtonRun() const { return holdingButtonRun; }
  bool IsHoldingButtonAim() const { return holdingButtonAim; }
  /// The hold-to-interact element under the aim ray, or none.
  Presentation::Gameplay::InteractionElements::Base::ITimeInteraction* CurrentTimeInteraction() const;

  // --- animation events
  void EjectCasing() override;
  void FillAmmunition(int amount) override;
  void Grenade() override;
  void SetActiveMagazine(int active) override;
  void AnimationEndedBolt() override;
  void AnimationEndedReload() override;
  void AnimationEndedGrenadeThrow() override;
  void AnimationEndedMelee() override;
  void AnimationEndedInspect() override;
  void AnimationEndedHolster() override;
  void SetSlideBack(int back) override;
  void SetActiveKnife(int active) override;

  // --- input actions (desktop keys and mouse; see character_input.cpp)
  void OnTryFire(InputPhase phase);
  void OnTryPlayReload(InputPhase phase);
  void OnTryInspect(InputPhase phase);
  void OnTryAiming(InputPhase phase);
  void OnTryHolster(InputPhase phase);
  void OnTryThrowGrenade(InputPhase phase);
  void OnTryMelee(InputPhase phase);
  void OnTryRun(InputPhase phase);
  void OnTryJump(InputPhase phase);
  /// `value` is the scroll or key direction; y < 0 steps back.
  void OnTryInventoryNext(InputPhase phase, glm::vec2 value = {0, 1});
  void OnLockCursor(InputPhase phase);
  void OnMove(InputPhase phase);
  /// The captured mouse's travel this frame, in pixels (x right, y down).
  void OnLook(glm::vec2 pixels);
  void OnUpdateTutorial(InputPhase phase);
  /// The swipe area's notification: a finger's travel in pixels, and whether it turns the view.
  void OnDeltaResponse(glm::vec2 delta, bool apply);

  // --- permission rules
  bool CanAim() const;
  bool CanRun() const;
  bool CanPlayAnimationFire() const;
  bool CanPlayAnimationMelee() const { return CanPlayAnimationFire(); }
  bool CanPlayAnimationInspect() const { return CanPlayAnimationFire(); }
  bool CanPlayAnimationReload() const;
  bool CanPlayAnimationGrenadeThrow() const;
  bool CanPlayAnimationHolster() const;
  bool CanChangeWeapon() const;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnFrame() override;
  std::string TypeName() const override { return "Character"; }

 private:
  void OnPlayerSpawn();
  void OnPauseAction(bool isPaused);
  void OnRestartMission();
  void RefreshWeaponSetup();
  void Fire();
  void UpdateAnimator(float deltaTime);
  void UpdateLook(float deltaTime);
  void TryDetectAim();
  void ResetInteraction();
  void ApplyCursor();
  static Engine::Task<> EquipRoutine(Engine::Ref<Character> self, int index);
  static Engine::Task<> AutomaticReloadRoutine(Engine::Ref<Character> self, float delay);

  Engine::Ref<Engine::Joystick> movementDynamicJoystick;
  Engine::Ref<Engine::Joystick> lookDynamicJoystick;
  std::optional<PlayerData> playerData;
  bool blockReloadFire = false;
  bool aiming = false, wasAiming = false, running = false;
  bool holstered = false, holstering = false, reloading = false, inspecting = false, throwingGrenade = false,
       meleeing = false, bolting = false;
  float lastShotTime = -1e9f;
  int layerOverlay = 0, layerHolster = 0, layerActions = 0, layerArmLeft = 0, layerArmRight = 0;
  Engine::Ref<Shooter::MovementBehaviour> movementComponent;
  Engine::Ref<Weapon> equippedWeapon;
  Engine::Ref<Shooter::WeaponAttachmentManager> weaponAttachmentManager;
  Engine::Ref<Shooter::Scope> equippedWeaponScope;
  Engine::Ref<Shooter::Magazine> equippedWeaponMagazine;
  float aimingAlpha = 0, crouchingAlpha = 0, runningAlpha = 0;
  glm::vec2 axisLook{0};
  glm::vec2 axisMovement{0};
  /// Look input that is a rate (the stick), and travel still to apply (swipes, the mouse), in look units.
  glm::vec2 lookRate{0};
  int grenadeCount = 0;
  bool holdingButtonAim = false, holdingButtonRun = false, holdingButtonFire = false;
  bool tutorialTextVisible = false;
  bool cursorLocked = false;
  int shotsFired = 0;
  /// The element the ray rests on; its node tells whether it is still there.
  Presentation::Gameplay::InteractionElements::Base::ITimeInteraction* currentTimeInteraction = nullptr;
  Engine::Ref<Engine::Component> currentTimeInteractionOwner;
};

}  // namespace Cordon
