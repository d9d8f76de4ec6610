#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Ulvex::GoogleDriveAccess {

/// A tab-separated table whose values are addressed by column name.
///
/// One line of the text, the descriptor row, names the columns; lines above it are ignored and lines below
/// it are data. A data line whose first cell is exactly "#IGNORE" is skipped and one whose first cell is
/// exactly "#EOF" ends the table. Values are kept as they stand: nothing is unquoted, unescaped, trimmed or
/// converted. Every line must have at least as many cells as the first line of the text, otherwise the
/// parse fails with std::out_of_range (also for a final line break, which leaves an empty last line).
class TSVData {
 public:
  /// The descriptor row used when a caller passes -1 (lines count from 1).
  static constexpr int DefaultDescriptorRowNumber = 2;
  /// The line separators, tried in this order at each position. A lone "\r" stays inside its cell.
  static const std::vector<std::string> newlineChars;

  using Matrix = std::vector<std::vector<std::string>>;

  /// One data line. `keys` is the table's own key array, shared by all of its rows.
  class Row {
   public:
    using Pair = std::pair<const std::string&, const std::string&>;

    class Iterator {
     public:
      Iterator(const Row& row, std::size_t index) : row(&row), index(index) {}
      Pair operator*() const { return {(*row->keys)[index], row->values[index]}; }
      Iterator& operator++() {
        ++index;
        return *this;
      }
      bool operator==(const Iterator& other) const { return index == other.index; }

     private:
      const Row* row;
      std::size_t index;
    };

    /// The value of the named column (exact, case-sensitive match). An unknown name logs "No key: " + name
    /// and throws std::out_of_range.
    const std::string& operator[](std::string_view key) const;
    bool ContainsKey(std::string_view key) const;
    /// True and the value, or false and an empty `value`; never logs.
    bool TryGetValue(std::string_view key, std::string& value) const;
    std::size_t Count() const { return values.size(); }
    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, values.size()}; }

    void Init(std::shared_ptr<const std::vector<std::string>> keys, std::vector<std::string> values);

    std::string DebugKeysString() const;
    std::string DebugValsString() const;
    std::string ToDebugString() const;

    std::shared_ptr<const std::vector<std::string>> keys;
    std::vector<std::string> values;

   private:
    std::ptrdiff_t IndexOf(std::string_view key) const;
  };

  TSVData();

  static TSVData GetDataFromTSVText(std::string_view text, int descriptorRowNumber = -1);
  /// Reads the file as UTF-8 (a leading byte-order mark is skipped). A missing or unreadable file throws
  /// std::filesystem::filesystem_error.
  static TSVData GetDataFromTSVFile(const std::filesystem::path& filePath, int descriptorRowNumber = -1);
  static Matrix GetMatrixFromTSVText(std::string_view text);
  static Matrix GetMatrixFromTSVFile(const std::filesystem::path& filePath);
  static std::string GetTag() { return "[TSVData] "; }

  const std::vector<std::string>& Keys() const { return *keys; }
  std::size_t Count() const { return rows.size(); }
  /// The row at that position. At or past Count it logs "Trying to access over capacity: " + index + " vs "
  /// + Count; both then and for a negative index it throws std::out_of_range.
  const Row& operator[](int rowIndex) const;
  std::vector<Row>::const_iterator begin() const { return rows.begin(); }
  std::vector<Row>::const_iterator end() const { return rows.end(); }

  void Add(Row row);
  /// The first row, in file order, that the predicate accepts, or null.
  const Row* FindRow(const std::function<bool(const Row&)>& predicate) const;
  /// The keys joined by a tab, then each row's values joined by ", "; one line each, each line ending in
  /// a line break.
  std::string GetDebugString() const;

 private:
  std::shared_ptr<std::vector<std::string>> keys;
  std::vector<Row> rows;
};

}  // namespace Ulvex::GoogleDriveAccess
