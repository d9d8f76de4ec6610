// What the character does: firing, reloading, the knife, holstering and equipping, the permission rules
// and the animation events of the arms' clips.

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/node.h"
#include "engine/render/camera.h"
#include "gameplay/core/gameplay_manager.h"
#include "gameplay/player/character.h"
#include "gameplay/player/inventory.h"
#include "gameplay/player/movement.h"
#include "gameplay/player/weapon.h"
#include "presentation/assets/asset_manager.h"
#include "shooter/attachments/attachments.h"

namespace Cordon {

using State::Game::GameplayManager;

namespace {
// Narrowed to float so that it compares directly with lastShotTime, which starts at -1e9 and so
// lets the first shot pass the rate test at once.
float Now() {
  return static_cast<float>(Engine::Application::Current().GetTime().GameTime());
}
}  // namespace

// TryDetectAim calls this on each frame with a valid target under the ray, right before FireHold,
// so it has to stay cheap and repeatable.
void Character::FireStart() {
  if (GameplayManager::IsPaused.Get()) return;
  holdingButtonFire = true;
  shotsFired = 0;
}

// One pull of the trigger. Permission comes first, then the empty case, then the automatic case,
// so an empty automatic weapon still plays its dry-fire clip here.
void Character::FireHold() {
  if (!CanPlayAnimationFire()) return;
  Weapon* weapon = equippedWeapon.Get();
  if (!weapon) return;
  if (!weapon->HasAmmunition()) {
    // A dry pull is stamped like a shot, so the rate interval also has to pass between it and the
    // next real shot.
    lastShotTime = Now();
    if (characterAnimator) characterAnimator->CrossFade("Fire Empty", 0.05f, layerOverlay, 0);
    return;
  }
  if (weapon->IsAutomatic()) {
    // Its shots come from the per-frame step.
    shotsFired = 0;
    return;
  }
  // Rounds per minute become seconds per round: at 600 the wait is 0.1 s. The floor of 1 keeps a
  // zero rate from dividing by zero and gives a 60 s wait instead.
  if (Now() - lastShotTime > 60.0f / std::max(weapon->GetRateOfFire(), 1.0f)) Fire();
}

void Character::FireFinish() {
  holdingButtonFire = false;
  shotsFired = 0;
}

// Both callers, FireHold and OnFrame, have already tested permission, ammunition and the rate of
// fire. Only the weapon and the pause are tested again here.
void Character::Fire() {
  Weapon* weapon = equippedWeapon.Get();
  if (!weapon) return;
  // A paused level fires nothing, whatever still holds the trigger.
  if (GameplayManager::IsPaused.Get()) return;
  ++shotsFired;
  lastShotTime = Now();
  float spreadFactor = aiming && equippedWeaponScope ? equippedWeaponScope->spreadMultiplier : 1.0f;
  weapon->Fire(spreadFactor);
  if (characterAnimator) characterAnimator->CrossFade("Fire", 0.05f, layerOverlay, 0);
  // Asked after the shot: with no round left the bolt isn't cycled, since bolting would make
  // CanPlayAnimationReload refuse a reload. While set, bolting blocks firing until
  // AnimationEndedBolt.
  if (weapon->IsBoltAction() && weapon->HasAmmunition()) {
    bolting = true;
    if (characterAnimator) characterAnimator->SetBool("Bolt Action", true);
  }
  if (!weapon->HasAmmunition() && weapon->GetAutomaticallyReloadOnEmpty()) {
    // Keeps TryDetectAim from pulling the trigger during the delay, when reloading isn't set yet.
    // AnimationEndedReload lifts it.
    blockReloadFire = true;
    StartRoutine(&Character::AutomaticReloadRoutine, Engine::Ref<Character>(this),
                 weapon->GetAutomaticallyReloadOnEmptyDelay());
  }
}

Engine::Task<> Character::AutomaticReloadRoutine(Engine::Ref<Character> self, float delay) {
  auto wait = Engine::Delay(delay);
  co_await wait;
  // The character may be destroyed during the delay, so the reference is tested after the wait.
  if (self) self->PlayReloadAnimation();
}

void Character::PlayReloadAnimation() {
  Weapon* weapon = equippedWeapon.Get();
  if (!weapon) return;
  // The cycled reload is tested first, so such a weapon uses "Reload Open" with or without rounds
  // left. The other two states depend on whether any ammunition remains.
  const char* state = weapon->HasCycledReload() ? "Reload Open"
                      : weapon->HasAmmunition() ? "Reload"
                                                : "Reload Empty";
  if (characterAnimator) characterAnimator->Play(state, layerActions, 0);
  // Set even without an animator and cleared by AnimationEndedReload, so each reload clip has to
  // raise that event. The animator's own "Reloading" flag is cleared separately, in
  // UpdateAnimator.
  reloading = true;
  if (characterAnimator) characterAnimator->SetBool("Reloading", true);
  weapon->Reload();
}

void Character::ChangeAimingState() {
  holdingButtonAim = !holdingButtonAim;
}

// The attack plays on both arm layers, and meleeing blocks other actions until the clip raises
// AnimationEndedMelee.
void Character::TryMelee() {
  if (GameplayManager::IsPaused.Get() || !CanPlayAnimationMelee()) return;
  meleeing = true;
  if (characterAnimator) {
    characterAnimator->CrossFade("Knife Attack", 0.05f, layerArmLeft, 0);
    characterAnimator->CrossFade("Knife Attack", 0.05f, layerArmRight, 0);
  }
}

// Stores only the request. OnFrame combines it with CanRun each frame, so a run resumes by itself
// once the obstacle is gone.
void Character::SwitchRunState(bool canRun) {
  holdingButtonRun = canRun;
}

void Character::ChangeWeapon(int indexToSet) {
  if (inventory && indexToSet != inventory->GetEquippedIndex() && CanChangeWeapon())
    StartRoutine(&Character::EquipRoutine, Engine::Ref<Character>(this), indexToSet);
  // Covers the case where no weapon is held yet. The cast gives null when the inventory's item
  // isn't a Weapon.
  if (!equippedWeapon && inventory) equippedWeapon = dynamic_cast<Weapon*>(inventory->GetEquipped());
}

// Swaps weapons in three stages: lower the current one, wait for the clip to end, then equip and
// raise the new one. A weapon that is already holstered skips the first two.
Engine::Task<> Character::EquipRoutine(Engine::Ref<Character> self, int index) {
  if (!self->holstered) {
    self->holstering = true;
    self->holstered = true;
    if (self->characterAnimator) self->characterAnimator->SetBool("Holstered", true);
    // AnimationEndedHolster clears holstering and ends the wait. The test for a destroyed
    // character ends it too, as no event could arrive then.
    auto wait = Engine::WaitUntil([self] { return !self || !self->holstering; });
    co_await wait;
    if (!self) co_return;
  }
  self->holstered = false;
  if (self->characterAnimator) {
    self->characterAnimator->SetBool("Holstered", false);
    self->characterAnimator->Play("Unholster", self->layerHolster, 0);
  }
  // Equip has to come before the refresh, so that the setup is rebuilt with the new index already
  // selected.
  if (self->inventory) self->inventory->Equip(index);
  self->RefreshWeaponSetup();
}

// --- permission rules

bool Character::CanAim() const {
  if (holstered || inspecting || meleeing || throwingGrenade || holstering) return false;
  // A reload stops aiming only when the weapon in hand forbids it; with no weapon this line blocks
  // nothing.
  if (reloading && equippedWeapon && !equippedWeapon->CanReloadAimed()) return false;
  return true;
}

bool Character::CanRun() const {
  if (inspecting || bolting || IsCrouching() || meleeing || throwingGrenade || reloading || aiming)
    return false;
  // A held trigger stops the run only while there is something to fire.
  if (holdingButtonFire && equippedWeapon && equippedWeapon->HasAmmunition()) return false;
  if (axisMovement.y <= 0) return false;
  // Refuses a nearly pure sideways push: x = 0.995 lies within 0.01 of 1 and fails, while a
  // diagonal with x = 0.7 passes.
  return std::abs(std::abs(axisMovement.x) - 1) >= 0.01f;
}

// Melee and inspection share this rule. It doesn't look at the pause, so callers test that
// themselves.
bool Character::CanPlayAnimationFire() const {
  return !(holstered || holstering || meleeing || throwingGrenade || reloading || bolting || inspecting);
}

bool Character::CanPlayAnimationReload() const {
  if (GameplayManager::IsPaused.Get() || reloading || meleeing || bolting || throwingGrenade || inspecting)
    return false;
  // With no weapon the rule passes, and PlayReloadAnimation then returns without doing anything.
  if (equippedWeapon && !equippedWeapon->CanReloadWhenFull() && equippedWeapon->IsFull()) return false;
  return true;
}

// The count drops only when the clip raises Grenade; until the throw ends, throwingGrenade makes
// CanPlayAnimationFire refuse a second one.
bool Character::CanPlayAnimationGrenadeThrow() const {
  return CanPlayAnimationFire() && (grenadesUnlimited || grenadeCount > 0);
}

bool Character::CanPlayAnimationHolster() const {
  return !(meleeing || throwingGrenade || reloading || bolting || inspecting);
}

// A holstered weapon may be changed, but not one in transition: a second EquipRoutine must not
// start while the first waits on holstering.
bool Character::CanChangeWeapon() const {
  return !(holstering || meleeing || throwingGrenade || reloading || bolting || inspecting);
}

// --- animation events

void Character::EjectCasing() {
  if (equippedWeapon) equippedWeapon->EjectCasing();
}

void Character::FillAmmunition(int amount) {
  if (equippedWeapon) equippedWeapon->FillAmmunition(amount);
}

// Raised by the throw clip at the moment of release. The early returns come before the count is
// touched, so a grenade that can't be spawned costs nothing.
void Character::Grenade() {
  Engine::Camera* camera = cameraWorld.Get();
  if (grenadePrefab.empty() || !camera) return;
  Engine::Template source = Presentation::Assets::AssetManager::Instance()->GetPrefab(grenadePrefab);
  if (!source) return;
  Engine::Node& cameraNode = camera->GetNode();
  // Using the character's parent keeps the grenade from moving along with the player's body.
  Engine::Node* parent = GetNode().GetParent();
  Engine::Node& grenade = Engine::Application::Current().GetWorld().Instantiate(source, parent);
  grenade.SetPosition(cameraNode.GetPosition() + cameraNode.Forward() * grenadeSpawnOffset);
  grenade.SetRotation(cameraNode.GetRotation());
  if (!grenadesUnlimited) --grenadeCount;
}

void Character::SetActiveMagazine(int active) {
  if (equippedWeaponMagazine) equippedWeaponMagazine->GetNode().SetActive(active != 0);
}

void Character::AnimationEndedBolt() {
  bolting = false;
  if (characterAnimator) characterAnimator->SetBool("Bolt Action", false);
}

// Also lets the automatic aim fire again after a reload on empty.
void Character::AnimationEndedReload() {
  reloading = false;
  blockReloadFire = false;
}

void Character::AnimationEndedGrenadeThrow() {
  throwingGrenade = false;
}

void Character::AnimationEndedMelee() {
  meleeing = false;
}

void Character::AnimationEndedInspect() {
  inspecting = false;
}

// Ends the wait in EquipRoutine and lifts the block that OnTryHolster sets.
void Character::AnimationEndedHolster() {
  holstering = false;
}

void Character::SetSlideBack(int back) {
  if (equippedWeapon) equippedWeapon->SetSlideBack(back);
}

void Character::SetActiveKnife(int active) {
  if (knife) knife->SetActive(active != 0);
}

}  // namespace Cordon
