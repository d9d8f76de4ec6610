#include "bench_support.h"

#include <cstdlib>

#include "engine/graphics/graphics_system.h"
#include "engine/platform/window.h"
#include "engine/render/render_system.h"
#include "engine/ui/ui_system.h"

namespace Bench {

namespace {

Engine::ApplicationOptions Options(const std::filesystem::path& dataDir) {
  // Without a display the window is drawn offscreen; no sound device is opened.
  setenv("SDL_VIDEODRIVER", std::getenv("DISPLAY") ? "x11" : "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  Engine::ApplicationOptions options;
  options.logToFile = false;
  options.dataDir = dataDir;
  const char* assets = std::getenv("CORDON_ASSETS");
  options.assetDir = assets ? assets : CORDON_BENCH_ASSET_DIR;
  return options;
}

}  // namespace

BenchApp::BenchApp(bool window, const std::filesystem::path& dataDir)
    : app(std::make_unique<Engine::Application>(Options(dataDir))) {
  if (window) {
    Engine::WindowOptions options;
    options.width = 1280;
    options.height = 720;
    graphics = &Engine::GraphicsSystem::Install(*app, options);
    graphics->GetWindow().SetFrameRateLimit(0);
    Engine::RenderSystem::Install(*app);
  } else {
    Engine::UiSystem::Current().SetScreenSize({1280, 720});
  }
}

BenchApp::~BenchApp() = default;

void BenchApp::Frame() {
  app->Step(1.0 / 60.0);
  if (graphics) graphics->Finish();
}

}  // namespace Bench
