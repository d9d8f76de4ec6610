/*
 * Connects the window to the application's frame stages. OnInput turns platform events into
 * application state and feeds them to Input, OnDraw clears the screen, and OnEndFrame saves
 * screenshots and presents. Run drives this in real time through Turn, which waits for events
 * instead of stepping while the application is paused.
 */
#include "engine/graphics/graphics_system.h"

#include <GLES3/gl3.h>

#include <chrono>

#include "engine/core/log.h"
#include "engine/graphics/font.h"
#include "engine/graphics/frame_capture.h"
#include "engine/graphics/renderer_2d.h"
#include "engine/graphics/sprite.h"
#include "engine/input/input.h"
#include "engine/platform/event_pump.h"
#include "engine/ui/ui_painter.h"
#include "engine/ui/ui_system.h"

namespace Engine {

// Members are built in declaration order and destroyed in reverse, so the window exists before the
// event pump that refers to it and outlives everything else here.
GraphicsSystem::GraphicsSystem(const WindowOptions& options)
    : window(std::make_unique<Window>(options)),
      events(std::make_unique<EventPump>(*window)),
      renderer(std::make_unique<Renderer2D>()),
      sprites(std::make_unique<SpriteCache>()),
      fonts(std::make_unique<FontLibrary>()) {
  const glm::ivec2 size = window->DrawableSize();
  Log::Infof("window {}x{} pixels at density {:.2f}, {} Hz{}", size.x, size.y, window->PixelDensity(),
             window->RefreshRate(), window->IsOffscreen() ? ", offscreen" : "");
}

GraphicsSystem::~GraphicsSystem() = default;

GraphicsSystem& GraphicsSystem::Install(Application& app, const WindowOptions& options) {
  auto system = std::make_shared<GraphicsSystem>(options);
  // Taken before the move below, which leaves the pointer empty.
  GraphicsSystem& ref = *system;
  app.AddSystem(std::move(system));
  ref.ScreenResized();
  // The UI draws after the frame is cleared (this system's draw stage comes first).
  UiSystem::Current().SetPainter(std::make_shared<UiPainter>(ref.Renderer(), ref.Sprites(), ref.Fonts()));
  return ref;
}

GraphicsSystem* GraphicsSystem::Current() {
  if (!Application::IsRunning()) return nullptr;
  return Application::Current().FindSystem<GraphicsSystem>();
}

void GraphicsSystem::Run(Application& app) {
  using Clock = std::chrono::steady_clock;
  GraphicsSystem* graphics = app.FindSystem<GraphicsSystem>();
  Clock::time_point last = Clock::now();
  while (!app.QuitRequested()) {
    const Clock::time_point now = Clock::now();
    const double seconds = std::chrono::duration<double>(now - last).count();
    // Updated on paused turns too, so a long pause does not arrive as one huge step: the first
    // frame after it gets only the last turn's time.
    last = now;
    if (graphics)
      graphics->Turn(app, seconds);
    else
      app.Step(seconds);
  }
}

bool GraphicsSystem::Turn(Application& app, double seconds, int idleMilliseconds) {
  if (!app.IsPaused()) {
    app.Step(seconds);
    return true;
  }
  events->WaitForEvent(idleMilliseconds);
  // No frame runs to call this while paused, so it is called here; otherwise the event that
  // resumes the game would never be read.
  OnInput();
  return false;
}

void GraphicsSystem::ScreenResized() {
  UiSystem::Current().SetScreenSize(glm::vec2(window->DrawableSize()));
}

void GraphicsSystem::OnInput() {
  Application& app = Application::Current();
  Input& input = Input::Current();
  // The mouse is captured while the game asks for it and the window has the focus (as of the last
  // input stage; a focus change this frame takes effect on the next).
  if (const bool capture = input.IsCursorCaptured(); capture != mouseCaptured) {
    if (!window->SetMouseCaptured(capture) && capture) Log::Warning("the mouse cannot be captured here");
    // Records the request even when capturing failed, so the warning appears once per request and
    // not on every frame.
    mouseCaptured = capture;
  }
  std::vector<InputEvent> polled;
  events->Poll(polled);
  for (InputEvent& event : polled) {
    if (const auto* change = std::get_if<WindowEvent>(&event)) {
      switch (change->kind) {
        case WindowEventKind::CloseRequested:
          app.RequestQuit();
          break;
        case WindowEventKind::Paused:
          app.SetPaused(true);
          break;
        case WindowEventKind::Resumed:
          app.SetPaused(false);
          break;
        case WindowEventKind::FocusLost:
          app.SetFocused(false);
          break;
        case WindowEventKind::FocusGained:
          app.SetFocused(true);
          break;
        case WindowEventKind::Resized:
          ScreenResized();
          break;
      }
    }
    // Window events are passed on as well. The move comes last because change points into the
    // event.
    input.Feed(std::move(event));
  }
}

void GraphicsSystem::OnDraw() {
  // Nothing is seen while minimised; the frame loop still runs, paced, to keep timers honest.
  drewFrame = !Application::Current().IsPaused();
  if (!drewFrame) return;
  const glm::ivec2 size = window->DrawableSize();
  glViewport(0, 0, size.x, size.y);
  // A scissor rectangle left enabled would limit the clear to its area.
  glDisable(GL_SCISSOR_TEST);
  const glm::vec4 c = clearColour;
  // The colour is multiplied by its alpha: (1, 0.5, 0) at alpha 0.5 clears to (0.5, 0.25, 0, 0.5).
  glClearColor(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// Only queues the path. Requests made while frames are being skipped wait for the next drawn one.
void GraphicsSystem::RequestScreenshot(const std::filesystem::path& path) {
  screenshots.push_back(path);
}

Bitmap GraphicsSystem::ReadFrame() const {
  // The qualifier is needed: the plain name would find this method, which hides the free function.
  return Engine::ReadFrame(window->DrawableSize());
}

void GraphicsSystem::Finish() const {
  glFinish();
}

void GraphicsSystem::OnEndFrame() {
  if (!drewFrame) {
    window->SkipFrame();
    return;
  }
  // Must happen before Present, after which the back buffer's content is no longer reliable. One
  // readback serves all queued paths.
  if (!screenshots.empty()) {
    const Bitmap frame = ReadFrame();
    for (const std::filesystem::path& path : screenshots) {
      try {
        SavePng(frame, path.string());
        Log::Infof("screenshot saved as {}", path.string());
      } catch (const ImageError& error) {
        Log::Error(error.what());
      }
    }
    screenshots.clear();
  }
  window->Present();
}

}  // namespace Engine
