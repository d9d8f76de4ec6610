/*
 * Sends each log line to the log file when one is open, to standard error from Error upwards, and
 * then to the listeners. One shared state holds the file, the terminal switch and the listeners,
 * and its mutex guards them all. Exceptions are turned into text first and then take the same path
 * as other lines.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>

namespace Engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::ofstream file;
  bool terminal = true;
  int nextListener = 1;
  std::map<int, std::function<void(const LogLine&)>> listeners;
};

// Built on first use, so that logging from a static initialiser works too.
LogState& State() {
  static LogState state;
  return state;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
    case LogLevel::Exception:
      return "exception";
  }
  return "?";
}

}  // namespace

std::string DescribeException(const std::exception_ptr& error) {
  // Rethrowing a null pointer is undefined, so null is answered before the try.
  if (!error) return "no exception";
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
}

void Log::Write(LogLevel level, std::string_view text) {
  std::map<int, std::function<void(const LogLine&)>> listeners;
  {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.file.is_open()) {
      state.file << '[' << LevelName(level) << "] " << text << '\n';
      // Debug and Info lines may wait in the buffer; from Warning up they are pushed out at once.
      if (level >= LogLevel::Warning) state.file.flush();
    }
    if (state.terminal && level >= LogLevel::Error) {
      std::fprintf(stderr, "cordon: %s: %.*s\n", LevelName(level), static_cast<int>(text.size()),
                   text.data());
    }
    // Copied so that listeners run without the lock: one that logs, or adds or removes a listener,
    // would otherwise deadlock on the mutex.
    listeners = state.listeners;
  }
  LogLine line{level, std::string(text)};
  for (auto& [id, listener] : listeners) listener(line);
}

void Log::Exception(const std::exception_ptr& error, std::string_view context) {
  std::string text = DescribeException(error);
  if (!context.empty()) text = std::string(context) + ": " + text;
  Write(LogLevel::Exception, text);
}

void Log::OpenFile(const std::filesystem::path& folder) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  auto path = folder / "cordon.log";
  if (std::filesystem::exists(path, ec)) std::filesystem::rename(path, folder / "cordon.previous.log", ec);
  // A stream that is still open would refuse the open below.
  state.file.close();
  state.file.open(path, std::ios::out | std::ios::trunc);
}

void Log::CloseFile() {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.file.close();
}

void Log::SetTerminal(bool enabled) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.terminal = enabled;
}

int Log::AddListener(std::function<void(const LogLine&)> listener) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  // Ids are not handed out again after removal, so an old id cannot remove a newer listener.
  int id = state.nextListener++;
  state.listeners[id] = std::move(listener);
  return id;
}

void Log::RemoveListener(int id) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.listeners.erase(id);
}

}  // namespace Engine
