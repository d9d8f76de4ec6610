#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/helpers/string_extensions.h"
#include "libs/sheets/tsv_data.h"
#include "state/content/cell_location.h"

namespace Content {

/// An import that cannot go on: names the table file, the line (0 when the whole table is at fault) and
/// the column where it stopped.
class ContentImportError : public std::runtime_error {
 public:
  ContentImportError(std::string file, int line, std::string column, const std::string& message);

  const std::string& File() const { return file; }
  int Line() const { return line; }
  const std::string& Column() const { return column; }
  /// The reason without the location.
  const std::string& Reason() const { return reason; }

 private:
  std::string file;
  int line;
  std::string column;
  std::string reason;
};

class ContentTable;

/// One data row of a balance table, read by column name with the text helpers (lists split on ';'). A
/// missing column ends the import with the row's line and the column's name.
class ContentRow {
 public:
  ContentRow(const ContentTable& table, int index);

  const std::string& Text(std::string_view column) const;
  std::int32_t Int(std::string_view column) const;
  float Float(std::string_view column) const;
  bool Bool(std::string_view column) const;
  std::vector<std::int32_t> IntList(std::string_view column) const;
  std::vector<float> FloatList(std::string_view column) const;
  std::vector<std::string> TextList(std::string_view column) const;
  template <typename E>
  E Enum(std::string_view column) const {
    const std::string& text = Text(column);
    return Utility::Extensions::StringExtensions::ToEnum<E>(text);
  }
  template <typename E>
  std::vector<E> EnumList(std::string_view column) const {
    const std::string& text = Text(column);
    return Utility::Extensions::StringExtensions::ToEnumList<E>(text, ';');
  }

  /// The (column, value) pairs in column order.
  const Ulvex::GoogleDriveAccess::TSVData::Row& Raw() const;
  int Line() const;
  /// Throws a `ContentImportError` at this row.
  [[noreturn]] void Fail(std::string_view column, const std::string& message) const;

 private:
  const ContentTable* table;
  int index;
};

/// A balance table with the line of each data row, so that errors can say where they are.
class ContentTable {
 public:
  /// Parses `text`, the contents of `file` from its line `firstLine` on, with the descriptor on the text's
  /// line `descriptorRow`. A malformed table throws `ContentImportError`.
  ContentTable(std::string file, std::string_view text, int descriptorRow, int firstLine = 1);

  int Count() const { return static_cast<int>(data.Count()); }
  /// The row at that position; past the end it fails like the reader does, with the table's name.
  ContentRow Row(int index) const;
  const std::string& File() const { return file; }
  int LineOf(int index) const;
  const Ulvex::GoogleDriveAccess::TSVData& Data() const { return data; }

 private:
  std::string file;
  int firstLine;
  Ulvex::GoogleDriveAccess::TSVData data;
  std::vector<int> lines;  // file line of each data row
};

}  // namespace Content
