#include "offscreen_window.h"

#include <GLES3/gl3.h>

#include <cstdlib>

namespace Engine::Testing {

void OffscreenWindowTest::SetUp() {
  // Asked for on purpose, so that pixels are the same with or without a desktop.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  WindowOptions options;
  options.width = kWidth;
  options.height = kHeight;
  options.hidden = true;
  window = std::make_unique<Window>(options);
  window->SetFrameRateLimit(0);
  Clear();
}

void OffscreenWindowTest::Clear() {
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace Engine::Testing
