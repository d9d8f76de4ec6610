#pragma once
/// Every screen and popup of "WindowsScene" beyond the generic popup, built under its root and registered
/// through its anchor.

#include "engine/core/node.h"
#include "presentation/scenes/scene_anchor.h"

namespace Scenes {

void BuildScreens(Engine::Node& root, Presentation::Scenes::SceneAnchor& anchor);

}  // namespace Scenes
