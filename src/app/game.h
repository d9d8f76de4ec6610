#pragma once

#include "app/launch_options.h"

namespace App {

/// Runs the game until the player quits. Returns the process's exit code; problems that stop the game before
/// it can show anything are one line on the terminal and a non-zero code.
int RunGame(const LaunchOptions& options);

}  // namespace App
