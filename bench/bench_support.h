#pragma once
/// What the benchmarks share: an application with or without a window on a fixed 60 Hz clock.

#include <filesystem>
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
  explicit BenchApp(bool window, const std::filesystem::path& dataDir = {});
  ~BenchApp();

  Engine::Application& App() { return *app; }
  /// Null without a window.
  Engine::GraphicsSystem* Graphics() const { return graphics; }

  /// One 60 Hz frame; with a window it is drawn and the GPU waited for.
  void Frame();

 private:
  std::unique_ptr<Engine::Application> app;
  Engine::GraphicsSystem* graphics = nullptr;
};

}  // namespace Bench
