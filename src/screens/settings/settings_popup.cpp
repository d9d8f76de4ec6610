/*
 * Moves values between the sliders and the sound and setting managers in two separate steps.
 * Opening or enabling copies the managers' values into the sliders; dragging only updates the
 * row's text and `valueToSet`; confirming reads each slider and writes it back. The popup pauses
 * the mission through `PauseAction` on open and releases it on close, but only when its data says
 * it was opened from a mission. Leaving for the menu runs through the confirm path first, so
 * slider moves are kept.
 */
#include "screens/settings/settings_popup.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/core/node.h"
#include "engine/ui/controls.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "gameplay/core/game_controller.h"
#include "gameplay/core/gameplay_manager.h"
#include "gameplay/spawners/enemy_spawners_controller.h"
#include "libs/localization/localization_manager.h"
#include "presentation/sound/sound_manager.h"
#include "screens/results/result_popups.h"
#include "state/remote/remote_config.h"
#include "state/settings/setting_manager.h"

namespace Presentation::Settings {

using Sound::SoundManager;
using State::Game::GameplayManager;
using State::Settings::SettingManager;

namespace {

[[noreturn]] void UnknownSetting() {
  throw std::out_of_range("settingType: not a setting of the settings popup");
}

// Doubles as the type check: SaveState and PreperaValueToSet call it only for the throw on a value
// outside the enum and drop the returned id.
const char* TitleId(SettingType type) {
  switch (type) {
    case SettingType::MusicVolume:
      return "settings_music_vol";
    case SettingType::EffectVolume:
      return "settings_sfx_vol";
    case SettingType::Sensitivity:
      return "settings_sensitivity";
  }
  UnknownSetting();
}

}  // namespace

void SettingElement::OnEnable() {
  // The range comes first, so that the value is set against this setting's limits and not against
  // those the slider had before.
  SetSliderRanges();
  InitState();
  SetOptionText();
  if (!settingSlider) return;
  // OnEnable can run many times, and clearing first keeps the handlers from piling up. It also
  // drops handlers that other code put on this event.
  settingSlider->onValueChanged.Clear();
  settingSlider->onValueChanged.Subscribe(*this, [this](float) { SetState(); });
}

void SettingElement::SetSliderRanges() {
  if (!settingSlider) return;
  switch (settingType) {
    case SettingType::MusicVolume:
    case SettingType::EffectVolume:
      settingSlider->minValue = 0.0f;
      settingSlider->maxValue = 1.0f;
      return;
    case SettingType::Sensitivity:
      settingSlider->minValue = External::Analytics::RemoteConfig::SteeringSensitivityMin();
      settingSlider->maxValue = External::Analytics::RemoteConfig::SteeringSensitivityMax();
      return;
  }
  UnknownSetting();
}

void SettingElement::InitState() {
  float value = 0.0f;
  switch (settingType) {
    case SettingType::MusicVolume:
      value = SoundManager::Instance()->GetMusicVolume();
      break;
    case SettingType::EffectVolume:
      value = SoundManager::Instance()->GetEffectVolume();
      break;
    case SettingType::Sensitivity:
      value = SettingManager::Instance()->Sensitivity();
      break;
    default:
      UnknownSetting();
  }
  if (settingSlider) settingSlider->SetValue(value);
}

void SettingElement::SetOptionText() {
  const char* id = TitleId(settingType);
  if (titleText) titleText->text = Ulvex::Localization::LocalizationManager::GetText(id);
  if (!valueText || !settingSlider) return;
  float value = settingSlider->Value();
  // Volumes run from 0 to 1 and show as a rounded percentage: 0.456 becomes 45.6, then 46, shown
  // as "46%". Sensitivity is rounded to a whole number for display only; SaveState passes on the
  // slider's unrounded value.
  valueText->text = settingType == SettingType::Sensitivity
                        ? std::to_string(static_cast<int>(std::lround(value)))
                        : std::to_string(static_cast<int>(std::lround(value * 100.0f))) + "%";
}

void SettingElement::SetState() {
  if (settingSlider) valueToSet = settingSlider->Value();
  SetOptionText();
}

void SettingElement::SaveState() {
  TitleId(settingType);  // refuses a type outside the table before anything changes
  if (!settingSlider) return;
  float value = settingSlider->Value();
  switch (settingType) {
    case SettingType::MusicVolume:
      SoundManager::Instance()->SetMusicVolume(value);
      return;
    case SettingType::EffectVolume:
      SoundManager::Instance()->SetEffectVolume(value);
      return;
    case SettingType::Sensitivity:
      SettingManager::Instance()->SetSensitivity(value);
      return;
  }
}

void SettingElement::SetCurrentValue() {
  InitState();
  SetOptionText();
}

void SettingElement::PreperaValueToSet() {
  TitleId(settingType);
  if (settingSlider) valueToSet = settingSlider->Value();
}

void SettingsPopup::SetData(DataRef data) {
  if (!data) {
    // OnOpen, Close and ConfirmSettings read `currentData` without a check, so missing data
    // becomes a default record and never a null pointer.
    currentData = std::make_shared<Data>();
    return;
  }
  auto own = std::dynamic_pointer_cast<Data>(data);
  if (!own) throw std::bad_cast();
  currentData = std::move(own);
}

void SettingsPopup::OnOpen() {
  Window::OnOpen();
  returning = false;
  for (const auto& element : settings) {
    if (!element) continue;
    // Loading from the managers again discards slider moves that were not confirmed before the
    // last close.
    element->InitState();
    element->SetOptionText();
  }
  if (returnToMainMenuButton) returnToMainMenuButton->GetNode().SetActive(currentData->isMissionSettings);
  for (const auto& node : missionControls)
    if (node) node->SetActive(currentData->isMissionSettings);
  if (currentData->isMissionSettings) GameplayManager::PauseAction->Invoke(true);
}

void SettingsPopup::Close() {
  Window::Close();
  if (currentData->isMissionSettings) GameplayManager::PauseAction->Invoke(false);
}

void SettingsPopup::ConfirmSettings() {
  for (const auto& element : settings)
    if (element) element->SaveState();
  Close();
  if (currentData->isMissionSettings) GameplayManager::PauseAction->Invoke(false);
}

void SettingsPopup::ReturnToMainMenu() {
  if (returning) return;
  returning = true;
  ConfirmSettings();
  Gameplay::CloseHud();
  Gameplay::SwitchToMenuScene();
  // SwitchToMenuScene does not wait for the unload, so the level's controller can still be there
  // to take the enemies back; without one the step is skipped.
  if (Engine::Ref<Presentation::Core::GameController> level =
          Presentation::Core::GameController::Instance.Get()) {
    if (level->enemySpawnersController) level->enemySpawnersController->ReturnAllEnemiesToPool();
  }
  Gameplay::MaybeShowInterstitial();
}

}  // namespace Presentation::Settings
