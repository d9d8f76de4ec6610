#pragma once

#include <functional>
#include <string>
#include <string_view>

// Temporary stand-in for the engine's log until it lands; tests hook the sink.
namespace Ulvex::GoogleDriveAccess::SheetsLog {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

/// Replaces the sink; an empty sink restores the default (standard error). Returns the previous one.
Sink SetSink(Sink sink);

void Write(Level level, std::string_view message);
inline void Info(std::string_view message) {
  Write(Level::Info, message);
}
inline void Warning(std::string_view message) {
  Write(Level::Warning, message);
}
inline void Error(std::string_view message) {
  Write(Level::Error, message);
}

}  // namespace Ulvex::GoogleDriveAccess::SheetsLog
