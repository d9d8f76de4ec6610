#include "app/game.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/project_init.h"
#include "engine/audio/audio_system.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/graphics/graphics_system.h"
#include "engine/input/input.h"
#include "engine/render/render_system.h"
#include "engine/storage/data_folder.h"
#include "scenes/scene_registry.h"
#include "screens/debug/debug_window.h"
#include "services/remote_config/local_remote_config.h"
#include "state/remote/analytics_manager.h"

namespace App {

namespace {

std::atomic<bool> stopRequested{false};

void OnStopSignal(int) {
  stopRequested = true;
}

/// The shipped assets: $CORDON_ASSETS; else, for an installed game, the data folder beside the
/// program's own (bin/cordon finds share/cordon); else the source tree the build was made from; else
/// an assets folder next to the program.
std::filesystem::path FindAssets() {
  if (const char* fromEnvironment = std::getenv("CORDON_ASSETS"); fromEnvironment && *fromEnvironment)
    return fromEnvironment;
  std::error_code ec;
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
  auto hasAssets = [&](const std::filesystem::path& folder) {
    return std::filesystem::is_directory(folder / "sprites", ec);
  };
  std::filesystem::path installed = (program / CORDON_INSTALLED_ASSET_DIR).lexically_normal();
  if (!program.empty() && hasAssets(installed)) return installed;
  std::filesystem::path built = CORDON_BUILT_ASSET_DIR;
  if (hasAssets(built)) return built;
  return program / "assets";
}

void Loop(Engine::Application& app, Engine::GraphicsSystem& graphics) {
  using Clock = std::chrono::steady_clock;
  Clock::time_point last = Clock::now();
  while (!app.QuitRequested()) {
    if (stopRequested) app.RequestQuit();
    Clock::time_point now = Clock::now();
    double seconds = std::chrono::duration<double>(now - last).count();
    last = now;
    // Minimised or hidden, the game sleeps until the platform has news (a tenth of a second at most, so
    // that a stop signal is still seen) and draws nothing.
    graphics.Turn(app, seconds);
  }
}

}  // namespace

void StartGame(Engine::Application& app) {
  Scenes::RegisterAll();
  Scenes::RegisterSpriteAliases();
  InstallProjectInit();
  // The first scene's loader starts the start-up at its first frame.
  app.GetWorld().LoadScene("InitialLoader", Engine::LoadMode::Single).done.Forget();
}

int RunGame(const LaunchOptions& options) {
  std::filesystem::path assets = FindAssets();
  std::error_code ec;
  if (!std::filesystem::is_directory(assets / "sprites", ec)) {
    std::fprintf(stderr, "cordon: the game's assets are missing (looked in %s)\n", assets.string().c_str());
    return 1;
  }
  std::filesystem::path dataDir;
  std::shared_ptr<Engine::DataFolderLock> lock;
  try {
    dataDir = Engine::ResolveDataFolder(options.dataDir);
    // Taken before the log opens, so that a refused second copy leaves the first copy's log alone.
    lock = Engine::DataFolderLock::Acquire(dataDir);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "cordon: %s\n", e.what());
    return 1;
  }

  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);

  Engine::ApplicationOptions appOptions;
  appOptions.dataDir = dataDir;
  appOptions.assetDir = assets;
  appOptions.seed = options.seed.value_or(
      static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  Engine::Application app(appOptions);
  Screens::DebugWindow::Enabled = options.debug;
  Engine::Log::Infof("Cordon {} starting; data in {}, assets in {}", CORDON_VERSION, dataDir.string(),
                     assets.string());

  Engine::GraphicsSystem* graphics = nullptr;
  try {
    app.AddSystem(Engine::AudioSystem::Open());
    Engine::WindowOptions window;
    window.width = options.width;
    window.height = options.height;
    window.fullscreen = options.fullscreen;
    graphics = &Engine::GraphicsSystem::Install(app, window);
    Engine::RenderSystem::Install(app);
    Engine::Input::Current().SetMouseIsFinger(options.touch);
  } catch (const std::exception& e) {
    Engine::Log::Errorf("{}", e.what());
    return 1;
  }

  std::optional<std::filesystem::path> remoteConfigFile;
  if (!options.remoteConfig.empty()) remoteConfigFile = options.remoteConfig;
  auto remoteConfig = std::make_shared<Services::LocalRemoteConfig>(remoteConfigFile);
  External::Analytics::AnalyticsManager::RegisterServices(remoteConfig, remoteConfig);

  StartGame(app);
  Loop(app, *graphics);
  Engine::Log::Info("Cordon quits");
  return 0;
}

}  // namespace App
