#include "engine/graphics/frame_capture.h"

#include <GLES3/gl3.h>

#include <cstring>

namespace Engine {

Bitmap ReadFrame(glm::ivec2 size) {
  if (size.x <= 0 || size.y <= 0) return {};
  Bitmap image(size.x, size.y);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glFinish();
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  // GL rows start at the bottom.
  const size_t row = static_cast<size_t>(size.x) * 4;
  std::vector<std::uint8_t> swap(row);
  for (int y = 0; y < size.y / 2; ++y) {
    std::uint8_t* top = &image.pixels[static_cast<size_t>(y) * row];
    std::uint8_t* bottom = &image.pixels[static_cast<size_t>(size.y - 1 - y) * row];
    std::memcpy(swap.data(), top, row);
    std::memcpy(top, bottom, row);
    std::memcpy(bottom, swap.data(), row);
  }
  // The screen is opaque, whatever alpha blending left in the framebuffer.
  for (size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
  return image;
}

}  // namespace Engine
