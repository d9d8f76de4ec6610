/*
 * Builds the application that the benchmarks measure and steps it at a fixed rate. The
 * constructor's order matters: the environment and options come first, then the audio system, the
 * window with its graphics and render systems, and last the game, which needs its services
 * registered. Frame advances the clock and then waits for the GPU, so a timed frame includes its
 * drawing.
 */
#include "bench_support.h"

#include <cstdlib>

#include <memory>

#include "app/game.h"
#include "engine/audio/audio_system.h"
#include "engine/graphics/graphics_system.h"
#include "engine/platform/window.h"
#include "engine/render/render_system.h"
#include "engine/ui/ui_system.h"
#include "presentation/windows/window_manager.h"
#include "screens/hud/game_hud.h"
#include "screens/settings/settings_popup.h"
#include "services/remote_config/local_remote_config.h"
#include "state/remote/analytics_manager.h"

namespace Bench {

namespace {

Engine::ApplicationOptions Options(const std::filesystem::path& dataDir) {
  // Without a display the window is drawn offscreen; no sound device is opened.
  setenv("SDL_VIDEODRIVER", std::getenv("DISPLAY") ? "x11" : "offscreen", 0);
  // The final 0 leaves a variable that is already set alone, so a driver named in the environment
  // wins over both of these defaults.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  Engine::ApplicationOptions options;
  options.logToFile = false;
  options.dataDir = dataDir;
  const char* assets = std::getenv("CORDON_ASSETS");
  options.assetDir = assets ? assets : CORDON_BENCH_ASSET_DIR;
  return options;
}

}  // namespace

BenchApp::BenchApp(bool window, const std::filesystem::path& dataDir, bool game)
    : app(std::make_unique<Engine::Application>(Options(dataDir))) {
  if (game) app->AddSystem(Engine::AudioSystem::Open());
  if (window) {
    Engine::WindowOptions options;
    options.width = 1280;
    options.height = 720;
    graphics = &Engine::GraphicsSystem::Install(*app, options);
    graphics->GetWindow().SetFrameRateLimit(0);
    Engine::RenderSystem::Install(*app);
  } else {
    // There is no window to take a size from, so the UI is laid out for the size the window would
    // have had.
    Engine::UiSystem::Current().SetScreenSize({1280, 720});
  }
  if (game) {
    auto remoteConfig = std::make_shared<Services::LocalRemoteConfig>(std::nullopt);
    External::Analytics::AnalyticsManager::RegisterServices(remoteConfig, remoteConfig);
    App::StartGame(*app);
  }
}

BenchApp::~BenchApp() = default;

void BenchApp::Frame() {
  app->Step(1.0 / 60.0);
  Finish();
}

void BenchApp::Finish() {
  if (graphics) graphics->Finish();
}

bool BenchApp::RunUntil(const std::function<bool()>& done, int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    if (done()) return true;
    Frame();
  }
  // The loop tests before each frame, so the outcome of the last frame still needs this look.
  return done();
}

void LeaveMission() {
  using Presentation::Windows::WindowType;
  auto windows = Presentation::Windows::WindowManager::Instance();
  // The casts are unchecked: the window registered under each type must really be of that class.
  static_cast<Presentation::GameHUD::GameHud&>(windows->GetReferencedWindow(WindowType::GameHud))
      .OpenSettings();
  static_cast<Presentation::Settings::SettingsPopup&>(windows->GetReferencedWindow(WindowType::SettingsPopup))
      .ReturnToMainMenu();
}

}  // namespace Bench
