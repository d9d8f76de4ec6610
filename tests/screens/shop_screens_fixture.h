#pragma once
// The real game on a fixed clock with a data folder of its own, for playing the workshop and the shop by
// touch: it opens a screen, finds its controls by path and taps them; it can restart the game on the same
// data folder and save frames when CORDON_SCREENSHOTS names a folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/game.h"
#include "engine/ui/controls.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "foundation/init/init_manager.h"
#include "presentation/windows/window_manager.h"
#include "services/remote_config/local_remote_config.h"
#include "state/currencies/currency_manager.h"
#include "state/remote/analytics_manager.h"
#include "state/save/save_manager.h"
#include "support/game_driver.h"

/// How the game starts: the screen's size, and whether the remote switches turn the ads on.
struct ScreensStart {
  glm::ivec2 size{1280, 720};
  bool adsOn = false;
};

class ShopScreens : public ::testing::Test {
 protected:
  using WindowManager = Presentation::Windows::WindowManager;
  using WindowType = Presentation::Windows::WindowType;

  void SetUp() override {
    folder = std::filesystem::temp_directory_path() /
             ("cordon-screens-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    game.reset();
    std::filesystem::remove_all(folder);
  }

  /// Starts (or restarts) the game on the test's data folder and waits for the start-up to complete.
  void Launch(ScreensStart start = {}) {
    current = start;
    game.reset();
    std::filesystem::path folderCopy = folder;
    std::optional<std::filesystem::path> remote;
    if (start.adsOn)
      remote = std::filesystem::path(CORDON_TEST_ASSET_DIR) / "examples/remote-config-ads.json";
    game = std::make_unique<GameDriver>(
        GameDriver::Options{.window = true,
                            .size = start.size,
                            .app = {.dataDir = folderCopy, .logToFile = false},
                            .setup = [remote](Engine::Application& app) {
                              auto config = std::make_shared<Services::LocalRemoteConfig>(remote);
                              External::Analytics::AnalyticsManager::RegisterServices(config, config);
                              App::StartGame(app);
                            }});
    ASSERT_TRUE(game->RunUntil(
        [] { return State::Core::Init::InitManager::Last() == State::Core::Init::InitPhase::Completed; },
        30));
    game->Wait(0.5);
  }
  /// Lets the pending save happen, closes the game and starts it again on the same data folder.
  void Restart() {
    game->Wait(State::Core::Save::SaveManager::kSaveDelay + 1.0);
    Launch(current);
  }

  void Open(WindowType type) {
    WindowManager::Instance()->Open(type);
    ASSERT_TRUE(game->RunUntil([type] { return WindowManager::Instance()->IsOpen(type); }, 3));
    game->Wait(0.6);
  }
  void Tap(const std::string& path) {
    Engine::Node& node = game->Get(path);
    ASSERT_TRUE(game->IsTappable(node)) << path << " is covered or off the screen";
    game->Tap(game->ScreenCentre(node));
    game->Wait(0.3);
  }
  Engine::Button& ButtonAt(const std::string& path) { return game->Component<Engine::Button>(path); }
  bool Shown(const std::string& path) { return game->Find(path) != nullptr; }
  std::string TextAt(const std::string& path) { return game->Component<Engine::Text>(path).text; }

  /// Saves the frame as <name>.png in the folder CORDON_SCREENSHOTS names, if any.
  void Shot(const std::string& name) {
    const char* dir = std::getenv("CORDON_SCREENSHOTS");
    if (!dir) return;
    std::filesystem::create_directories(dir);
    game->SaveFrame(std::filesystem::path(dir) / (name + ".png"));
  }

  State::Currency::CurrencyManager& Currencies() { return *State::Currency::CurrencyManager::Instance(); }

  std::filesystem::path folder;
  ScreensStart current;
  std::unique_ptr<GameDriver> game;
};
