#pragma once

#include <string>
#include <string_view>

namespace Content {

/// Where the import currently reads: table file, line in that file (1-based, 0 when unknown) and column.
/// The table reader sets it before it converts a cell, so that what the conversion logs can be placed.
struct CellLocation {
  std::string file;
  int line = 0;
  std::string column;

  /// The cell being read now.
  static CellLocation& Current();
  /// "file:line: column "name": message", leaving out what is unknown.
  std::string Describe(std::string_view message) const;
};

}  // namespace Content
