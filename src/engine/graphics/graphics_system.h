#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/application.h"
#include "engine/graphics/bitmap.h"
#include "engine/platform/window.h"

namespace Engine {

class EventPump;
class Renderer2D;
class SpriteCache;
class FontLibrary;

/// The window in the frame loop: the platform at the start of a frame and the screen at its end.
///
/// - Input stage (before `Input`): platform events go to `Input`; closing the window asks the
///   application to quit, minimising pauses it, focus follows the window; the UI learns the
///   screen's size in pixels.
/// - Draw stage (before the UI): the frame is cleared. The UI and, later, the world draw after it
///   through `Renderer()` and the GL wrapper.
/// - End of frame: requested screenshots are taken, then the frame is shown and paced.
///
/// Without a window none of this exists and everything but drawing still runs.
class GraphicsSystem : public System {
 public:
  explicit GraphicsSystem(const WindowOptions& options = {});
  ~GraphicsSystem() override;

  /// Opens the window and adds the system to `app`. Throws `PlatformError` when there is no display
  /// or no OpenGL ES 3.0.
  static GraphicsSystem& Install(Application& app, const WindowOptions& options = {});
  /// The running application's, or null when it has no window.
  static GraphicsSystem* Current();

  /// Runs frames at real time until a quit is requested.
  static void Run(Application& app);
  /// One turn of a real-time loop: a frame of `seconds` while the game is seen. While it is paused
  /// (minimised or hidden) no frame runs and nothing is drawn: the turn sleeps until the platform has
  /// an event, for at most `idleMilliseconds`, and reads the events (a restore resumes the game). Game
  /// time stands still meanwhile; the wall clock goes on. True when a frame ran.
  bool Turn(Application& app, double seconds, int idleMilliseconds = 100);

  Window& GetWindow() { return *window; }
  EventPump& Events() { return *events; }
  Renderer2D& Renderer() { return *renderer; }
  SpriteCache& Sprites() { return *sprites; }
  FontLibrary& Fonts() { return *fonts; }

  /// What the frame starts as (straight RGBA); the sky's deep blue by default.
  glm::vec4 clearColour{0.114f, 0.145f, 0.251f, 1.0f};

  /// Saves this frame as a PNG once it is drawn, before it is shown. Errors are logged.
  void RequestScreenshot(const std::filesystem::path& path);
  /// What has been drawn so far this frame (call it between the draw stage and the frame's end).
  Bitmap ReadFrame() const;
  /// Waits until the GPU has finished everything drawn so far (for measuring a frame's cost).
  void Finish() const;

  int Order() const override { return -200; }
  void OnInput() override;
  void OnDraw() override;
  void OnEndFrame() override;

 private:
  void ScreenResized();

  std::unique_ptr<Window> window;
  std::unique_ptr<EventPump> events;
  std::unique_ptr<Renderer2D> renderer;
  std::unique_ptr<SpriteCache> sprites;
  std::unique_ptr<FontLibrary> fonts;
  std::vector<std::filesystem::path> screenshots;
  bool drewFrame = false;
  bool mouseCaptured = false;
};

}  // namespace Engine
