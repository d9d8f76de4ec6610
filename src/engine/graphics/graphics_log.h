#pragma once

// Private to engine/graphics: where drawing problems that do not stop the game are reported.

#include <string>

namespace Engine::GraphicsLog {

void Error(const std::string& message);

}  // namespace Engine::GraphicsLog
