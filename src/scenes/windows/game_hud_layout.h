#pragma once

#include "engine/core/node.h"
#include "scenes/windows/window_maker.h"
#include "screens/hud/game_hud.h"

namespace Scenes {

/// The level HUD: tasks upper left, the bomb clock top centre, settings upper right, and health, weapon
/// and rounds bottom centre. The middle and the lower corners stay clear for the aim and the controls.
Presentation::GameHUD::GameHud& BuildGameHud(
    Engine::Node& parent,
    WindowMaker<Presentation::GameHUD::GameHud> make = &MakeComponent<Presentation::GameHUD::GameHud>);

}  // namespace Scenes
