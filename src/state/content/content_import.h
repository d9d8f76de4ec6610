#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "state/content/content_scriptable.h"

namespace Content {

/// The outcome of importing every balance table.
struct ImportResult {
  /// The parsed assets in import order; complete only when `errors` is empty.
  std::vector<std::shared_ptr<ContentAsset>> assets;
  /// Each error with its table file and line or column.
  std::vector<std::string> errors;
  bool Ok() const { return errors.empty(); }
};

/// Imports the thirteen tables of `tablesDir` into fresh assets, which become the held instances. Errors
/// that a table tolerates at run time (an unknown name, an unreadable list part) count as failures here.
ImportResult ImportContent(const std::filesystem::path& tablesDir);

/// Imports and, only when every table imported cleanly, writes one "<type>.json" per asset into `outDir`
/// (each replaced whole). On failure nothing in `outDir` changes.
ImportResult ImportContentInto(const std::filesystem::path& tablesDir, const std::filesystem::path& outDir);

}  // namespace Content
