#pragma once
/// The settings popup's layout: three slider rows, the sprint switch in a mission, confirm and the way back.

#include "engine/core/node.h"
#include "scenes/windows/window_maker.h"
#include "screens/settings/settings_popup.h"

namespace Scenes {

Presentation::Settings::SettingsPopup& BuildSettingsPopup(
    Engine::Node& parent, WindowMaker<Presentation::Settings::SettingsPopup> make =
                              &MakeComponent<Presentation::Settings::SettingsPopup>);

}  // namespace Scenes
