/*
 * Listens to the log from construction to destruction and keeps a copy of each line, which tests
 * then count by level or search by text.
 */
#pragma once
// Records what the log says while it lives, and keeps errors off the terminal.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"

class LogCapture {
 public:
  LogCapture() {
    Engine::Log::SetTerminal(false);
    id = Engine::Log::AddListener([this](const Engine::LogLine& line) { lines.push_back(line); });
  }
  ~LogCapture() {
    Engine::Log::RemoveListener(id);
    Engine::Log::SetTerminal(true);
  }
  // The listener holds this object's address and the id is removed once, so a copy would break
  // both.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  int Count(Engine::LogLevel level) const {
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [level](auto& l) { return l.level == level; }));
  }
  // Matches part of a line, case included, at whatever level.
  bool Contains(const std::string& text) const {
    return std::any_of(lines.begin(), lines.end(),
                       [&](auto& l) { return l.text.find(text) != std::string::npos; });
  }
  std::vector<Engine::LogLine> lines;

 private:
  int id = 0;
};
