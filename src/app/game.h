#pragma once

#include "app/launch_options.h"

namespace Engine {
class Application;
}

namespace App {

/// Starts the game in a running application: registers its scenes, hands over the start-up body and loads
/// the first scene, whose loader starts the start-up. The window, if any, must exist already.
void StartGame(Engine::Application& app);

/// Runs the game until the player quits. Returns the process's exit code; problems that stop the game before
/// it can show anything are one line on the terminal and a non-zero code.
int RunGame(const LaunchOptions& options);

}  // namespace App
