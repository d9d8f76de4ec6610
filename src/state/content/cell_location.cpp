#include "state/content/cell_location.h"

#include <fmt/core.h>

namespace Content {

CellLocation& CellLocation::Current() {
  // Per thread: an import runs on one thread, and nothing else reads it.
  thread_local CellLocation location;
  return location;
}

std::string CellLocation::Describe(std::string_view message) const {
  std::string at = file;
  if (line > 0) at += fmt::format(":{}", line);
  if (!column.empty()) at += fmt::format(": column \"{}\"", column);
  return at.empty() ? std::string(message) : at + ": " + std::string(message);
}

}  // namespace Content
