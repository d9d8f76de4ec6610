// The character's life: creation, spawn, pause, restart, health and death.

#include "gameplay/player/character.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/node.h"
#include "engine/render/camera.h"
#include "gameplay/core/controls_manager.h"
#include "gameplay/core/gameplay_manager.h"
#include "gameplay/core/window_data.h"
#include "gameplay/player/aim_detection.h"
#include "gameplay/player/inventory.h"
#include "gameplay/player/movement.h"
#include "gameplay/player/player_manager.h"
#include "gameplay/player/weapon.h"
#include "presentation/sound/sound_manager.h"
#include "presentation/windows/window_manager.h"
#include "shooter/attachments/attachments.h"
#include "shooter/core/services.h"
#include "state/weapons/weapon_manager.h"

namespace Cordon {

using State::Game::GameplayManager;

namespace {
// Depth first, starting with the node itself: the first match wins, and null means that no node
// below has the name.
Engine::Node* FindByName(Engine::Node& node, std::string_view name) {
  if (node.GetName() == name) return &node;
  for (Engine::Node* child : node.GetChildren())
    if (Engine::Node* found = FindByName(*child, name)) return found;
  return nullptr;
}
}  // namespace

Engine::Camera* Character::GetCameraWorld() const {
  return cameraWorld.Get();
}
Engine::Camera* Character::GetCameraDepth() const {
  return cameraDepth.Get();
}
Weapon* Character::GetEquippedWeapon() const {
  return equippedWeapon.Get();
}
Shooter::InventoryBehaviour* Character::GetInventory() const {
  return inventory.Get();
}
// False when the character has no such component, so callers need no check of their own.
bool Character::IsLowered() const {
  return lowerWeapon && lowerWeapon->IsLowered();
}
bool Character::IsCrouching() const {
  return movementComponent && movementComponent->IsCrouching();
}

int Character::MaxHealth() const {
  // Before the first spawn there is no player data, and a default-built one answers instead.
  return playerData ? playerData->PlayerHealth() : PlayerData().PlayerHealth();
}

bool Character::IsLowHealth() const {
  // Health equal to the threshold already counts as low.
  return PlayerHealth <= (playerData ? playerData->HealthSlow() : PlayerData().HealthSlow());
}

void Character::OnCreate() {
  cursorLocked = true;
  ApplyCursor();
  Instance = Engine::Ref<Character>(this);
  Shooter::ServiceLocator::GameMode().SetPlayerCharacter(this);
  movementComponent = GetNode().GetComponent<Shooter::MovementBehaviour>();
  if (!movement) movement = GetNode().GetComponent<Movement>();
  // Must come before the weapon setup, which reads the weapon the inventory has equipped.
  if (inventory) inventory->Init(weaponIndexEquippedAtStart);
  RefreshWeaponSetup();
}

// Ties the character to the weapon now equipped: animator, animation events, controller and
// attachments. It has to run again after the equipped weapon changes, or these would still belong
// to the old one. With no inventory, or an equipped item that is not a `Weapon`, the equipped
// weapon becomes null and the rest keeps its former values.
void Character::RefreshWeaponSetup() {
  equippedWeapon = inventory ? dynamic_cast<Weapon*>(inventory->GetEquipped()) : nullptr;
  if (!equippedWeapon) return;
  // When the arms are part of the weapon model, the weapon's animator drives the character, and
  // the knife is looked up below that animator's node.
  if (armsOnWeapon && equippedWeapon->GetAnimator()) {
    characterAnimator = equippedWeapon->GetAnimator();
    if (Engine::Node* found = FindByName(characterAnimator->GetNode(), "Knife")) knife = found;
  }
  if (characterAnimator) {
    // The callback holds a reference that is tested on each event, not a bare `this`, since the
    // animator may outlive the character.
    Engine::Ref<Character> self(this);
    characterAnimator->onEvent = [self](std::string_view function, int argument) {
      if (self) self->HandleAnimationEvent(function, argument);
    };
  }
  // Comes after the animator has been chosen, so the controller lands on the one in use.
  if (characterAnimator && equippedWeapon->GetAnimatorController())
    characterAnimator->SetController(equippedWeapon->GetAnimatorController());
  weaponAttachmentManager = equippedWeapon->GetAttachmentManager();
  if (weaponAttachmentManager) {
    equippedWeaponScope = weaponAttachmentManager->GetEquippedScope();
    equippedWeaponMagazine = weaponAttachmentManager->GetEquippedMagazine();
  }
}

void Character::OnFirstFrame() {
  grenadeCount = grenadeTotal;
  if (knife) knife->SetActive(false);
  if (characterAnimator) {
    // The layer indices are looked up by name once; `RefreshWeaponSetup` does not look them up
    // again when it switches animators.
    layerOverlay = characterAnimator->GetLayerIndex("Layer Overlay");
    layerHolster = characterAnimator->GetLayerIndex("Layer Holster");
    layerActions = characterAnimator->GetLayerIndex("Layer Actions");
    layerArmLeft = characterAnimator->GetLayerIndex("Layer Actions Arm Left");
    layerArmRight = characterAnimator->GetLayerIndex("Layer Actions Arm Right");
  }
}

// Each subscription made here needs its counterpart in `OnDisable`, as the handlers capture
// `this`.
void Character::OnEnable() {
  State::Player::PlayerManager::PlayerSpawned->Subscribe(*this, [this] { OnPlayerSpawn(); });
  GameplayManager::PauseAction->Subscribe(*this, [this](bool paused) { OnPauseAction(paused); });
  Presentation::Core::Player::AimDetection::OnDeltaMoveChange->Subscribe(
      *this, [this](glm::vec2 delta, bool apply) { OnDeltaResponse(delta, apply); });
  GameplayManager::RestartAction->Subscribe(*this, [this] { OnRestartMission(); });
}

void Character::OnDisable() {
  State::Player::PlayerManager::PlayerSpawned->UnsubscribeOwner(*this);
  GameplayManager::PauseAction->UnsubscribeOwner(*this);
  Presentation::Core::Player::AimDetection::OnDeltaMoveChange->UnsubscribeOwner(*this);
  GameplayManager::RestartAction->UnsubscribeOwner(*this);
  // A character that leaves the level gives the pointer back.
  Shooter::Cursor::SetLocked(false);
}

void Character::OnDestroy() {
  ResetInteraction();
}

void Character::ApplyCursor() {
  // The pointer is locked when the character wants it and the game is not paused. Toggling the
  // wish during a pause therefore leaves the pointer free.
  Shooter::Cursor::SetLocked(cursorLocked && !GameplayManager::IsPaused.Get());
}

void Character::OnPlayerSpawn() {
  if (Engine::Ref<Presentation::ControlsManager> controls = Presentation::ControlsManager::Instance.Get()) {
    movementDynamicJoystick = controls->movementDynamicJoystick;
    lookDynamicJoystick = controls->lookDynamicJoystick;
  }
  ChangeWeapon(State::Weapons::WeaponManager::Instance()->EquippedWeaponId());
  // Built afresh on each spawn and before the lines that read it: movement takes its parameters
  // from it, and health starts at its full value.
  playerData.emplace();
  if (movement) movement->SetMovementParams(*playerData);
  PlayerHealth = playerData->PlayerHealth();
  auto data = std::make_shared<Presentation::GameHUD::GameHudData>();
  // The HUD receives the character itself, so it is opened after health and weapon have been set.
  data->character = Engine::Ref<Character>(this);
  Presentation::Windows::WindowManager::Instance()->Open(Presentation::Windows::WindowType::GameHud, data, 0);
  ApplyCursor();
}

void Character::OnPauseAction(bool isPaused) {
  // Speed 0 freezes the arms in their current pose, and 1 lets them continue from there.
  if (characterAnimator) characterAnimator->speed = isPaused ? 0.0f : 1.0f;
  // Resuming always asks for the lock again, whatever `ChangeLockCursorState` had chosen before
  // the pause.
  cursorLocked = !isPaused;
  ApplyCursor();
}

void Character::OnRestartMission() {
  // Refills to the weapon's own total; without an equipped weapon there is nothing to fill.
  if (equippedWeapon) FillAmmunition(equippedWeapon->GetAmmunitionTotal());
}

void Character::ChangeLockCursorState() {
  cursorLocked = !cursorLocked;
  ApplyCursor();
}

void Character::TakeDamage(int damage) {
  if (GameplayManager::PlayerGodMode.Get()) return;
  int maximum = MaxHealth();
  // The clamp keeps health between 0 and the maximum: 10 health and 25 damage give -15, stored as
  // 0.
  PlayerHealth = std::clamp(PlayerHealth - damage, 0, maximum);
  // Raised before the death steps below. `MissionGameplayController` listens to it and closes the
  // attempt at zero health, so a task reported during the pause or the popup can no longer win the
  // mission.
  TakeDamageAction->Invoke(static_cast<float>(PlayerHealth));
  if (PlayerHealth > 0) return;
  if (auto sound = Presentation::Sound::SoundManager::Instance()) sound->PlayOneShot("PlayerDie");
  GameplayManager::PauseAction->Invoke(true);
  // Opened directly, because `LoseMission` returns early once the attempt has been closed by the
  // event above.
  Presentation::Windows::WindowManager::Instance()->Open(Presentation::Windows::WindowType::MissionLosePopup);
}

void Character::Respawn() {
  PlayerHealth = MaxHealth();
  // Listeners get the restored value through the same event that reports damage, so a handler must
  // not take every call for a hit.
  TakeDamageAction->Invoke(static_cast<float>(PlayerHealth));
}

}  // namespace Cordon
