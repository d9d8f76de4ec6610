#pragma once
// A running application with no data folder (an in-memory preference store) and the log captured.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "support/log_capture.h"

class FoundationTest : public ::testing::Test {
 protected:
  /// The lines of the log at `level` that contain `text`.
  int CountLines(const std::string& text, Engine::LogLevel level = Engine::LogLevel::Info) const {
    int count = 0;
    for (auto& line : log.lines)
      if (line.level == level && line.text.find(text) != std::string::npos) ++count;
    return count;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (auto& line : log.lines) texts.push_back(line.text);
    return texts;
  }

  LogCapture log;  // declared first: it outlives the application and sees what the shutdown logs
  std::unique_ptr<Engine::Application> app =
      std::make_unique<Engine::Application>(Engine::ApplicationOptions{.logToFile = false});
};
