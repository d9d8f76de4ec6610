#include "engine/platform/window.h"

#include "engine/platform/quiet_standard_error.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace Engine {

namespace {

// SDL's messages are meant for developers and sometimes span lines; a player gets one line.
std::string OneLine(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  while (!text.empty() && (text.back() == ' ' || text.back() == '.')) text.pop_back();
  return text;
}

std::string SdlError() {
  const char* error = SDL_GetError();
  return error && *error ? OneLine(error) : std::string("unknown error");
}

// Drivers that draw nowhere a player can see. SDL picks one of them when it finds no display.
bool IsHeadlessDriver(const char* driver) {
  return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

int GlMajorVersion() {
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  if (!version) return 0;
  int major = 0;
  int minor = 0;
  // "OpenGL ES 3.2 Mesa 22.3.6"
  if (std::sscanf(version, "OpenGL ES %d.%d", &major, &minor) == 2) return major;
  return 0;
}

}  // namespace

struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool videoStarted = false;

  ~Impl() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
};

Window::Window(const WindowOptions& options) : impl(std::make_unique<Impl>()) {
  // EGL gives an ES context on X11 as on the phones; fingers stay fingers and the mouse stays the
  // mouse (the event pump makes both pointers); Android's back key comes to us as a key.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");

  int started;
  {
    QuietStandardError quiet;
    started = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
  if (started != 0) throw PlatformError("Cannot open a window: no display is available (" + SdlError() + ")");
  impl->videoStarted = true;

  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  offscreen = IsHeadlessDriver(driver);
  if (offscreen && !(asked && std::strcmp(asked, driver) == 0))
    throw PlatformError("Cannot open a window: no display found (is DISPLAY or WAYLAND_DISPLAY set?)");

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  const int width = std::max(1, options.width);
  const int height = std::max(1, options.height);
  impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  width, height, flags);
  if (!impl->window) throw PlatformError("Cannot open a window: " + SdlError());

  impl->context = SDL_GL_CreateContext(impl->window);
  if (!impl->context)
    throw PlatformError("This device cannot draw the game: OpenGL ES 3.0 is not available (" + SdlError() +
                        ")");
  if (GlMajorVersion() < 3)
    throw PlatformError("This device cannot draw the game: OpenGL ES 3.0 is not available");

  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(impl->window);
  if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 && mode.refresh_rate > 0)
    refreshRate = mode.refresh_rate;

  // Where the swap interval works, the limiter sits a little above the display's rate as a safety
  // net that never fights it; where it fails, the limiter alone paces the frames. Some drivers accept
  // the interval and ignore it (Xvfb): `Present` finds that out from how often frames come.
  const bool vsync = SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
  limiter.SetRate(vsync ? refreshRate * 1.1 : refreshRate);
  limitChosen = !vsync;
}

Window::~Window() = default;

glm::ivec2 Window::Size() const {
  glm::ivec2 size;
  SDL_GetWindowSize(impl->window, &size.x, &size.y);
  return size;
}

glm::ivec2 Window::DrawableSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(impl->window, &size.x, &size.y);
  return size;
}

float Window::PixelDensity() const {
  const glm::ivec2 size = Size();
  return size.x > 0 ? static_cast<float>(DrawableSize().x) / static_cast<float>(size.x) : 1.0f;
}

bool Window::IsFullscreen() const {
  return (SDL_GetWindowFlags(impl->window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::SetFullscreen(bool fullscreen) {
  SDL_SetWindowFullscreen(impl->window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::SetTitle(const std::string& title) {
  SDL_SetWindowTitle(impl->window, title.c_str());
}

bool Window::SetMouseCaptured(bool captured) {
  return SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE) == 0;
}

bool Window::IsMouseCaptured() const {
  return SDL_GetRelativeMouseMode() == SDL_TRUE;
}

std::uint32_t Window::Id() const {
  return SDL_GetWindowID(impl->window);
}

void Window::Present() {
  SDL_GL_SwapWindow(impl->window);
  if (!limitChosen) {
    const auto now = FrameLimiter::Clock::now();
    if (vsyncTrialFrames++ == 0) vsyncTrialStart = now;
    if (vsyncTrialFrames == 31) {
      // With a working swap interval frames come once a refresh; faster means the safety net is all
      // that paces them, so it moves to the display's own rate.
      const double period = std::chrono::duration<double>(now - vsyncTrialStart).count() / 30.0;
      if (period < 0.95 / refreshRate) limiter.SetRate(refreshRate);
      limitChosen = true;
    }
  }
  limiter.Wait();
}

void Window::SkipFrame() {
  limiter.Wait();
}

void Window::SetFrameRateLimit(int framesPerSecond) {
  limiter.SetRate(framesPerSecond);
  limitChosen = true;
}

}  // namespace Engine
