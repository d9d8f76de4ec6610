#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include <glm/vec2.hpp>

#include "engine/platform/frame_limiter.h"

namespace Engine {

/// The platform cannot give us what the game needs (no display, no OpenGL ES 3.0). The text is one
/// line meant for the player.
class PlatformError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct WindowOptions {
  std::string title = "Cordon";
  /// Size in window units (which are pixels unless the desktop scales); ignored in fullscreen.
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  /// For tests and tools: create the window without showing it.
  bool hidden = false;
};

/// The game's one window with its OpenGL ES 3.0 context, current on the creating thread.
///
/// Without a display this throws a `PlatformError`, unless SDL_VIDEODRIVER=offscreen was asked for
/// on purpose: then it draws into an offscreen surface that can be read back.
class Window {
 public:
  explicit Window(const WindowOptions& options = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Size in window units, which pointer positions are not in (see `DrawableSize`).
  glm::ivec2 Size() const;
  /// Size in pixels of what we draw into; larger than `Size` on high-density displays.
  glm::ivec2 DrawableSize() const;
  /// Drawable pixels per window unit.
  float PixelDensity() const;
  /// The display's refresh rate in Hz (60 where the display does not tell).
  int RefreshRate() const { return refreshRate; }
  bool IsOffscreen() const { return offscreen; }
  bool IsFullscreen() const;
  void SetFullscreen(bool fullscreen);
  void SetTitle(const std::string& title);
  /// Hides the mouse and keeps it in the window, reporting only its movement (for looking around
  /// with the mouse on a desktop). False where the platform cannot.
  bool SetMouseCaptured(bool captured);
  bool IsMouseCaptured() const;
  /// Platform id that events carry, so that the event pump keeps to this window.
  std::uint32_t Id() const;

  /// Shows the frame and waits until the next one is due. Swap intervals do not work everywhere
  /// (not under Xvfb, for one), so frames are paced to the display here as well.
  void Present();
  /// Waits as `Present` does without showing anything (while the game is minimised).
  void SkipFrame();
  /// Frames per second that `Present` holds to; 0 lets frames run as fast as they can.
  void SetFrameRateLimit(int framesPerSecond);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl;
  int refreshRate = 60;
  bool offscreen = false;
  FrameLimiter limiter;
  // While the swap interval is on trial: presents so far and when the first one was.
  int vsyncTrialFrames = 0;
  FrameLimiter::Clock::time_point vsyncTrialStart{};
  bool limitChosen = false;
};

}  // namespace Engine
