/*
 * Writes drawing errors to standard error, one line each.
 */
#include "engine/graphics/graphics_log.h"

#include <cstdio>

namespace Engine::GraphicsLog {

void Error(const std::string& message) {
  std::fprintf(stderr, "error: %s\n", message.c_str());
}

}  // namespace Engine::GraphicsLog
