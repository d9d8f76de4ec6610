#pragma once
/// What the benchmarks share: an application with or without a window on a fixed 60 Hz clock.

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/core/application.h"

namespace Engine {
class GraphicsSystem;
}

namespace Bench {

class BenchApp {
 public:
  /// `window`: open a 1280x720 window and install the graphics and render systems. `dataDir`: where the
  /// game keeps its files (none when empty).
  /// `game`: also open the sound device (the dummy driver), hand the game its local remote configuration
  /// and start the game, as the program does.
  explicit BenchApp(bool window, const std::filesystem::path& dataDir = {}, bool game = false);
  ~BenchApp();

  Engine::Application& App() { return *app; }
  /// Null without a window.
  Engine::GraphicsSystem* Graphics() const { return graphics; }

  /// One 60 Hz frame; with a window it is drawn and the GPU waited for.
  void Frame();
  /// Waits for the GPU (nothing without a window).
  void Finish();
  /// Runs 60 Hz frames until `done` holds, for at most `frames`; true when it held.
  bool RunUntil(const std::function<bool()>& done, int frames);

 private:
  std::unique_ptr<Engine::Application> app;
  Engine::GraphicsSystem* graphics = nullptr;
};

/// Leaves the running mission the way its settings do: the HUD opens them and they return to the menu.
void LeaveMission();

}  // namespace Bench
