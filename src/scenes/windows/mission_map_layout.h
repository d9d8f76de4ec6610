#pragma once
/// The mission map and the mission briefing of "WindowsScene".

#include "engine/core/node.h"
#include "scenes/windows/window_maker.h"
#include "screens/map/mission_select_window.h"
#include "screens/map/mission_start_popup.h"

namespace Scenes {

Screens::MissionSelectWindow& BuildMissionSelect(
    Engine::Node& parent,
    WindowMaker<Screens::MissionSelectWindow> make = &MakeComponent<Screens::MissionSelectWindow>);
/// `makeMain` makes the main mission's display.
Screens::MissionStartPopup& BuildMissionStartPopup(
    Engine::Node& parent,
    WindowMaker<Screens::MissionStartPopup> make = &MakeComponent<Screens::MissionStartPopup>,
    WindowMaker<Screens::MissionStartDisplay> makeMain = &MakeComponent<Screens::MissionStartDisplay>);

}  // namespace Scenes
