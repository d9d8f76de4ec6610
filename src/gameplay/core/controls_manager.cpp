/*
 * Turns control presses into calls on the player character, which is looked up anew at each press,
 * so a press without a character does nothing. The component publishes itself through `Instance`
 * when it is created, and the two modifiers return fixed values while their source is absent.
 */
#include "gameplay/core/controls_manager.h"

#include "engine/core/node.h"
#include "engine/ui/controls.h"
#include "gameplay/player/character.h"
#include "state/save/save_manager.h"

namespace Presentation {

namespace {
Cordon::Character* Player() {
  return Cordon::Character::Instance->Get();
}
}  // namespace

void ControlsManager::OnCreate() {
  Instance = Engine::Ref<ControlsManager>(this);
  slider = GetNode().GetComponentInChildren<Engine::Slider>(true);
}

float ControlsManager::LookSensitivityModifier() {
  auto save = State::Core::Save::SaveManager::Instance();
  // The service, its state and the settings are tested in this order because each is reached
  // through the one before.
  if (!save || !save->state || !save->state->settingState) return 1;
  return save->state->settingState->lookSensitivityModifier;
}

float ControlsManager::StickForceModifier() const {
  return stickForceSlider ? stickForceSlider->Value() : 0.0f;
}

void ControlsManager::Shoot() {
  if (Cordon::Character* player = Player()) player->FireStart();
}
void ControlsManager::FireStart() {
  if (Cordon::Character* player = Player()) player->FireStart();
}
void ControlsManager::FireHold() {
  if (Cordon::Character* player = Player()) player->FireHold();
}
void ControlsManager::FireFinish() {
  if (Cordon::Character* player = Player()) player->FireFinish();
}
void ControlsManager::Reload() {
  if (Cordon::Character* player = Player()) player->PlayReloadAnimation();
}
void ControlsManager::Zoom() {
  if (Cordon::Character* player = Player()) player->ChangeAimingState();
}
void ControlsManager::KnifeAttack() {
  if (Cordon::Character* player = Player()) player->TryMelee();
}

void ControlsManager::SprintToggle(bool isEnabled) {
  Cordon::Character* player = Player();
  if (!player) return;
  player->SwitchRunState(isEnabled);
  // Set only after the character has taken the change; without a character `IsSprintOn` keeps its
  // old value.
  isSprintOn = isEnabled;
}

}  // namespace Presentation
