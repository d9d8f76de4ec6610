#pragma once
/// The debug window of "WindowsScene" and its open button, which shows only in a debug run.

#include "engine/core/node.h"
#include "screens/debug/debug_window.h"

namespace Scenes {

Screens::DebugWindow& BuildDebugWindow(Engine::Node& parent);

}  // namespace Scenes
