#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ulvex::GoogleDriveAccess {

enum class FileUpdateStatus { Ready = 0, Queued = 1, Working = 2, Error = 3, Missing = 4 };

std::string_view ToString(FileUpdateStatus status);

/// One sheet: a tab of an online spreadsheet, stored as a file named after `internalName`.
class TSVFile {
 public:
  TSVFile() = default;
  TSVFile(std::string internalName, std::string id, std::string gid);

  std::string ToString() const;

  std::string displayName;
  std::string internalName;
  /// Empty or "uncategorized" means uncategorized.
  std::string category;
  /// Document id; empty means the list's spreadsheetId.
  std::string id;
  std::string gid;
  int descriptorRow = 2;
  std::optional<std::chrono::system_clock::time_point> modifiedDate;
  FileUpdateStatus status = FileUpdateStatus::Ready;
  float progress = 0;
  bool isCached = false;
  bool editorUnfolded = false;
};

/// Whether a sheet name can name a file inside the sheets folder: not empty, no folder separators, no
/// "." or "..", no control characters.
bool IsSafeSheetName(std::string_view name);

/// The sheet list as stored in "tsvcfg.json". Entries keep the order in which they were added or read.
class TSVFileList {
 public:
  using Entry = std::shared_ptr<TSVFile>;

  /// A new list with the one built-in "testfile" sheet of the test spreadsheet.
  explicit TSVFileList(const std::string& testSheetId = "");

  /// The entry, or a warning "[TSVFileList] No file by name: " + name and null.
  Entry operator[](std::string_view name) const;
  bool TryGetValue(std::string_view name, Entry& file) const;
  /// Throws std::invalid_argument when the name is already present.
  void Add(Entry file);
  void Remove(const TSVFile& file);
  std::size_t Count() const { return entries.size(); }
  std::vector<Entry>::const_iterator begin() const { return entries.begin(); }
  std::vector<Entry>::const_iterator end() const { return entries.end(); }

  std::string ToJson() const;
  /// Throws std::runtime_error on text that is not a config.
  static TSVFileList FromJson(const std::string& text);
  void RefreshKeys();
  static std::string GetTag() { return "[TSVFileList] "; }

  std::string editorTSVStorageOverride;
  std::string externalTSVStorageOverride;
  std::string spreadsheetId;

 private:
  struct Empty {};
  explicit TSVFileList(Empty) {}

  // Keyed by the name each entry was added or read under.
  std::vector<std::string> names;
  std::vector<Entry> entries;
};

/// Never read: kept for files that carry it.
struct TSVFileMetadata {
  std::optional<std::chrono::system_clock::time_point> updatedTime;
};

}  // namespace Ulvex::GoogleDriveAccess
