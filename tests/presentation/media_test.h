#pragma once
// Pools, assets and sound: a running application over an asset folder (the shipped one unless a test makes
// its own), with an in-memory preference store and the log captured.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "support/log_capture.h"

/// The shipped asset folder, as the test runner passes it.
inline std::filesystem::path ShippedAssets() {
  const char* dir = std::getenv("CORDON_ASSETS");
  // Run by hand, the program finds the folder it was built with.
  return dir ? std::filesystem::path(dir) : std::filesystem::path(CORDON_TEST_ASSET_DIR);
}

/// A fresh asset folder for one test, removed afterwards.
class ScratchAssets {
 public:
  ScratchAssets() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root = std::filesystem::temp_directory_path() /
           ("cordon-presentation-" + std::string(info->test_suite_name()) + "-" + info->name());
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
  }
  ~ScratchAssets() {
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
  ScratchAssets(const ScratchAssets&) = delete;
  ScratchAssets& operator=(const ScratchAssets&) = delete;

  /// Writes `text` to `relative` under the folder.
  void Write(const std::string& relative, const std::string& text) const {
    std::filesystem::path path = root / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }

  std::filesystem::path root;
};

class MediaTest : public ::testing::Test {
 protected:
  /// The lines of the log at `level` that contain `text`.
  int CountLines(const std::string& text, Engine::LogLevel level) const {
    int count = 0;
    for (auto& line : log.lines)
      if (line.level == level && line.text.find(text) != std::string::npos) ++count;
    return count;
  }
  void StartApplication(const std::filesystem::path& assets) {
    app = std::make_unique<Engine::Application>(
        Engine::ApplicationOptions{.assetDir = assets, .logToFile = false});
  }

  LogCapture log;  // declared first: it outlives the application and sees what the shutdown logs
  std::unique_ptr<Engine::Application> app;
};
