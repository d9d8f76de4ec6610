/*
 * Binds the live setting to the save document's own record, so a value set here is what a later
 * save writes. `Init` must run before the setter or getter, as both go through `state`.
 */
#include "state/settings/setting_manager.h"

#include "state/remote/remote_config.h"
#include "state/save/save_manager.h"

namespace State::Settings {

using External::Analytics::RemoteConfig;

void SettingManager::Init() {
  Core::Save::SaveState& document = *Core::Save::SaveManager::Instance()->state;
  if (!document.settingState)
    document.settingState =
        std::make_shared<Core::Save::SettingState>(RemoteConfig::SteeringSensitivityDefault());
  state = document.settingState;
  // The remote range may have moved since the save: a stored 3 becomes 2 under a maximum of 2.
  SetSensitivity(state->lookSensitivityModifier);
}

void SettingManager::SetSensitivity(float value) {
  float minimum = RemoteConfig::SteeringSensitivityMin();
  float maximum = RemoteConfig::SteeringSensitivityMax();
  if (value < minimum) {
    value = minimum;
  } else if (value > maximum) {
    value = maximum;
  }
  state->lookSensitivityModifier = value;
  Core::Save::SaveManager::Instance()->EnqueueSave();
}

}  // namespace State::Settings
