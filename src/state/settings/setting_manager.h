#pragma once
/// The player's look sensitivity, kept within the range that the remote configuration gives.

#include <memory>

#include "foundation/singletons/mono_manager.h"
#include "state/save/save_state.h"

namespace State::Settings {

class SettingManager : public State::Core::MonoManager<SettingManager> {
 public:
  /// Stores `value` clamped to the remote range (the minimum is tested first) and asks for a save.
  void SetSensitivity(float value);
  float Sensitivity() const { return state->lookSensitivityModifier; }

  std::shared_ptr<Core::Save::SettingState> state;

  /// Takes the stored setting, or a new one at the remote default, and clamps it to today's range.
  void Init() override;
  void Link() override {}
};

}  // namespace State::Settings
