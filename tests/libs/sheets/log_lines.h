/*
 * Copies the texts of captured log lines into vectors, in the order they were recorded, so a test
 * can compare a complete list of messages at once; LinesOf keeps the lines of exactly one level,
 * and Warnings and Errors build on it.
 */
#pragma once
// Filters what a LogCapture recorded, for asserting on exact messages.

#include <string>
#include <vector>

#include "support/log_capture.h"

inline std::vector<std::string> LinesOf(const LogCapture& log, Engine::LogLevel level) {
  std::vector<std::string> texts;
  for (const Engine::LogLine& line : log.lines) {
    if (line.level == level) texts.push_back(line.text);
  }
  return texts;
}
inline std::vector<std::string> Warnings(const LogCapture& log) {
  return LinesOf(log, Engine::LogLevel::Warning);
}
inline std::vector<std::string> Errors(const LogCapture& log) {
  return LinesOf(log, Engine::LogLevel::Error);
}
inline std::vector<std::string> AllLines(const LogCapture& log) {
  std::vector<std::string> texts;
  for (const Engine::LogLine& line : log.lines) texts.push_back(line.text);
  return texts;
}
