#pragma once
/// The engine's log: every line goes to cordon.log in the data folder, errors also to the terminal.
/// Safe to call from any thread.

#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace Engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Exception = 4 };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static void Write(LogLevel level, std::string_view text);
  static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  /// Logs an exception with its message; the frame goes on.
  static void Exception(const std::exception_ptr& error, std::string_view context = {});

  template <class... Args>
  static void Infof(fmt::format_string<Args...> format, Args&&... args) {
    Info(fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warningf(fmt::format_string<Args...> format, Args&&... args) {
    Warning(fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Errorf(fmt::format_string<Args...> format, Args&&... args) {
    Error(fmt::format(format, std::forward<Args>(args)...));
  }

  /// Opens `folder/cordon.log` anew; the previous one is kept as cordon.previous.log.
  static void OpenFile(const std::filesystem::path& folder);
  static void CloseFile();
  /// Whether errors also go to standard error (on by default; tests turn it off).
  static void SetTerminal(bool enabled);

  /// A listener sees every line (tests use it to assert on messages). Returns an id for removal.
  static int AddListener(std::function<void(const LogLine&)> listener);
  static void RemoveListener(int id);
};

/// The text of an exception_ptr, for messages.
std::string DescribeException(const std::exception_ptr& error);

}  // namespace Engine
