#pragma once
/// The settings popup: one slider per setting (music volume, effect volume, look sensitivity) whose moves
/// take effect only on confirm. Opened from the level it pauses the mission while open and offers a way
/// back to the menu.

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/enum_names.h"
#include "presentation/windows/window.h"

namespace Engine {
class Button;
class Slider;
class Text;
}  // namespace Engine

namespace Presentation::Settings {

enum class SettingType : int32_t { MusicVolume = 0, EffectVolume = 1, Sensitivity = 2 };

/// One setting's row: its title, its slider and the value shown beside it.
class SettingElement : public Engine::Component {
 public:
  SettingType settingType = SettingType::MusicVolume;
  Engine::Ref<Engine::Text> titleText;
  /// Shows the slider's value (a percentage for the volumes); may be absent.
  Engine::Ref<Engine::Text> valueText;
  Engine::Ref<Engine::Slider> settingSlider;
  /// The slider's last value; saving reads the slider itself.
  float valueToSet = 0.0f;

  void OnEnable() override;

  /// The slider's range for the setting.
  void SetSliderRanges();
  /// The slider shows the setting's current value.
  void InitState();
  void SetOptionText();
  /// A slider move.
  void SetState();
  /// Applies the slider's value to the setting.
  void SaveState();
  void SetCurrentValue();
  void PreperaValueToSet();
};

class SettingsPopup : public Windows::Window {
 public:
  struct Data : Window::IData {
    /// Opened from a level: pauses it and offers the way back to the menu.
    bool isMissionSettings = false;
  };

  std::vector<Engine::Ref<SettingElement>> settings;
  Engine::Ref<Engine::Button> returnToMainMenuButton;
  /// Rows that only a mission has (the level's control switches); shown exactly in mission mode.
  std::vector<Engine::Ref<Engine::Node>> missionControls;
  std::shared_ptr<Data> currentData = std::make_shared<Data>();

  /// Data of another type throws `std::bad_cast`; none opens the popup in menu mode.
  void SetData(DataRef data) override;
  void OnOpen() override;
  void Close() override;

  /// The confirm button: applies every slider and closes.
  void ConfirmSettings();
  /// The return button: applies, closes the level's screens and switches back to the menu scene.
  void ReturnToMainMenu();

 private:
  /// Set by the first return of an open, so a second tap during the close does not switch twice.
  bool returning = false;
};

}  // namespace Presentation::Settings

template <>
struct Engine::EnumNames<Presentation::Settings::SettingType> {
  using E = Presentation::Settings::SettingType;
  static constexpr std::pair<E, const char*> entries[] = {
      {E::MusicVolume, "MusicVolume"}, {E::EffectVolume, "EffectVolume"}, {E::Sensitivity, "Sensitivity"}};
};
