#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/graphics/bitmap.h"
#include "engine/graphics/frame_capture.h"
#include "engine/platform/window.h"

namespace Engine::Testing {

/// A hidden window on the offscreen video driver, cleared to black, whose pixels a test reads back.
class OffscreenWindowTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 240;

  void SetUp() override;
  Bitmap Frame() const { return ReadFrame(window->DrawableSize()); }
  static void Clear();

  std::unique_ptr<Window> window;
};

}  // namespace Engine::Testing
