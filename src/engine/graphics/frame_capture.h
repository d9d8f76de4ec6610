#pragma once

#include <glm/vec2.hpp>

#include "engine/graphics/bitmap.h"

namespace Engine {

/// Reads back what has been drawn into the current framebuffer (call it before presenting), as an
/// opaque image with rows from the top. Save it with `SavePng`.
Bitmap ReadFrame(glm::ivec2 framebufferSize);

}  // namespace Engine
