#pragma once
/// The mission map and the mission briefing of "WindowsScene".

#include "engine/core/node.h"
#include "screens/map/mission_select_window.h"
#include "screens/map/mission_start_popup.h"

namespace Scenes {

Screens::MissionSelectWindow& BuildMissionSelect(Engine::Node& parent);
Screens::MissionStartPopup& BuildMissionStartPopup(Engine::Node& parent);

}  // namespace Scenes
