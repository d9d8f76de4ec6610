/*
 * Hands each message to a replaceable sink, or to standard error when none is set; one mutex
 * guards the sink.
 */
#include "libs/sheets/sheets_log.h"

#include <cstdio>
#include <mutex>

namespace Ulvex::GoogleDriveAccess::SheetsLog {
namespace {
std::mutex mutex;
Sink sink;
}  // namespace

Sink SetSink(Sink next) {
  std::lock_guard lock(mutex);
  Sink previous = std::move(sink);
  sink = std::move(next);
  return previous;
}

void Write(Level level, std::string_view message) {
  Sink current;
  {
    // The copy is called after the lock is released, so a sink may itself log or call SetSink
    // without deadlock.
    std::lock_guard lock(mutex);
    current = sink;
  }
  if (current) {
    current(level, message);
    return;
  }
  const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

}  // namespace Ulvex::GoogleDriveAccess::SheetsLog
