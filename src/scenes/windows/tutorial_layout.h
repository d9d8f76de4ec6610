#pragma once
/// The tutorial's director and the templates it spawns: its overlay and the stand-ins of the screens.

#include "engine/core/node.h"
#include "screens/tutorial/tutorial_controller.h"

namespace Scenes {

/// The director, under the windows scene's root; its overlay and stand-ins are spawned there too.
Screens::TutorialController& BuildTutorialDirector(Engine::Node& root);

}  // namespace Scenes
