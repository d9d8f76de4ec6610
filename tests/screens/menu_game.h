#pragma once
// The real game started in a test, with a data folder of its own so that a second start finds the first
// one's save, and the helpers the menu's tests share.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "app/game.h"
#include "engine/core/application.h"
#include "engine/core/enum_names.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "foundation/init/init_manager.h"
#include "presentation/windows/window_manager.h"
#include "support/game_driver.h"

namespace MenuTesting {

using Presentation::Windows::WindowLayer;
using Presentation::Windows::WindowManager;
using Presentation::Windows::WindowType;

/// An empty folder named after the process and the running test.
inline std::filesystem::path FreshDataFolder() {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(test->test_suite_name()) + "-" + test->name();
  for (char& c : name)
    if (c == '/') c = '_';
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("cordon-menu-" + std::to_string(::getpid()) + "-" + name);
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

struct StartOptions {
  std::filesystem::path dataDir;
  bool window = false;
  glm::ivec2 size{1280, 720};
  /// Pixels cut from the left and the right by a notch or rounded corners; 0 for none.
  int notch = 0;
};

/// Starts the game and runs it until the start-up is complete.
inline std::unique_ptr<GameDriver> StartGame(const StartOptions& start) {
  GameDriver::Options options;
  options.window = start.window;
  options.size = start.size;
  options.app.dataDir = start.dataDir;
  options.app.logToFile = false;
  options.setup = [](Engine::Application& app) { App::StartGame(app); };
  auto game = std::make_unique<GameDriver>(options);
  if (start.notch > 0)
    Engine::UiSystem::Current().SetSafeArea({static_cast<float>(start.notch), 0,
                                             static_cast<float>(start.size.x - 2 * start.notch),
                                             static_cast<float>(start.size.y)});
  using State::Core::Init::InitManager;
  using State::Core::Init::InitPhase;
  EXPECT_TRUE(game->RunUntil([] { return InitManager::Last() == InitPhase::Completed; }, 30));
  return game;
}

/// The registered window of `type`, or a plain stand-in registered for it while the real screen is not there.
inline Presentation::Windows::Window& ScreenFor(GameDriver& game, WindowType type,
                                                WindowLayer layer = WindowLayer::Top) {
  auto windows = WindowManager::Instance();
  try {
    return windows->GetReferencedWindow(type);
  } catch (const std::out_of_range&) {
  }
  Engine::Node& node = game.Root("StandIn" + Engine::EnumName(type));
  auto& window = node.AddComponent<Presentation::Windows::Window>();
  window.windowType = type;
  window.windowLayer = layer;
  window.isAnimated = false;
  window.SetUseBackgroundBlend(false);
  window.canvas = Engine::Ref<Engine::Canvas>(*node.GetComponent<Engine::Canvas>());
  windows->Register(window);
  return window;
}

inline bool IsOpen(WindowType type) {
  return WindowManager::Instance()->IsOpen(type);
}

/// Runs until the window manager has nothing left to do.
inline void Settle(GameDriver& game) {
  game.Wait(0.1);
  game.RunUntil([] { return !WindowManager::Instance()->IsBusy(); }, 5);
  game.Wait(0.1);
}

/// Saves the frame under CORDON_SCREENSHOTS, when it is set.
inline void Screenshot(GameDriver& game, const std::string& name) {
  if (const char* folder = std::getenv("CORDON_SCREENSHOTS"))
    game.SaveFrame(std::filesystem::path(folder) / (name + ".png"));
}

}  // namespace MenuTesting
