/*
 * Gives the import typed access to the rows of a tab-separated table and ties errors to a file,
 * line and column. The constructor lets the TSV reader parse the text, then goes over the same
 * lines again to note the line number of each data row. Row hands out a light view, whose Int,
 * Float, Bool and list readers all go through Text. Text records the current cell in shared state
 * before it looks the value up.
 */
#include "state/content/content_table.h"

#include <fmt/core.h>

namespace Content {

namespace {

// The lines of a text as the reader cuts them: at "\r\n" or "\n", keeping empty lines.
std::vector<std::string_view> CutLines(std::string_view text) {
  std::vector<std::string_view> result;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') {
      // The guard keeps the look back inside the current line and the text. "a\r\n\nb" gives "a",
      // "" and "b".
      std::size_t end = (i > start && text[i - 1] == '\r') ? i - 1 : i;
      result.push_back(text.substr(start, end - start));
      start = i + 1;
    }
  }
  // A text that ends in a line break therefore yields one more, empty line.
  result.push_back(text.substr(start));
  return result;
}

std::string_view FirstCell(std::string_view line) {
  return line.substr(0, line.find('\t'));
}

}  // namespace

// The base class is built first, from copies of file and column, so moving them into the members
// afterwards is fine.
ContentImportError::ContentImportError(std::string file, int line, std::string column,
                                       const std::string& message)
    : std::runtime_error(CellLocation{file, line, column}.Describe(message)),
      file(std::move(file)),
      line(line),
      column(std::move(column)),
      reason(message) {}

ContentTable::ContentTable(std::string fileName, std::string_view text, int descriptorRow, int first)
    : file(std::move(fileName)), firstLine(first) {
  CellLocation::Current() = {file, 0, ""};  // what the reader logs belongs to this table
  try {
    data = Ulvex::GoogleDriveAccess::TSVData::GetDataFromTSVText(text, descriptorRow);
  } catch (const std::out_of_range& error) {
    std::string reason = error.what();
    if (firstLine != 1) reason += fmt::format(" (lines counted from line {} of the file)", firstLine);
    throw ContentImportError(file, 0, "", reason);
  }
  // Data rows follow the descriptor; "#IGNORE" lines are skipped and "#EOF" ends the table.
  std::vector<std::string_view> all = CutLines(text);
  int d = descriptorRow == -1 ? Ulvex::GoogleDriveAccess::TSVData::DefaultDescriptorRowNumber : descriptorRow;
  for (std::size_t i = static_cast<std::size_t>(d); i < all.size(); ++i) {
    std::string_view cell = FirstCell(all[i]);
    if (cell == "#IGNORE") continue;
    if (cell == "#EOF") break;
    lines.push_back(static_cast<int>(i) + firstLine);
  }
}

// Gives 0 for a row without a known line instead of throwing, since error reports call it.
int ContentTable::LineOf(int index) const {
  return index >= 0 && index < static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(index)] : 0;
}

ContentRow ContentTable::Row(int index) const {
  if (index < 0 || index >= Count()) {
    throw ContentImportError(
        file, 0, "",
        fmt::format("Trying to access over capacity: {} vs {} (the table has no data row {})", index, Count(),
                    index + 1));
  }
  return {*this, index};
}

// Keeps a pointer to the table, so a row must not outlive it.
ContentRow::ContentRow(const ContentTable& table, int index) : table(&table), index(index) {}

const Ulvex::GoogleDriveAccess::TSVData::Row& ContentRow::Raw() const {
  return table->Data()[index];
}

int ContentRow::Line() const {
  return table->LineOf(index);
}

void ContentRow::Fail(std::string_view column, const std::string& message) const {
  throw ContentImportError(table->File(), Line(), std::string(column), message);
}

const std::string& ContentRow::Text(std::string_view column) const {
  // Set before the lookup, and still in place when Int or Float converts the text, so that a
  // conversion problem can be traced to this cell.
  CellLocation::Current() = {table->File(), Line(), std::string(column)};
  try {
    return Raw()[column];
  } catch (const std::out_of_range&) {
    // Fail throws in every case, so no return is needed after it.
    Fail(column, "No key: " + std::string(column));
  }
}

namespace Strings = Utility::Extensions::StringExtensions;

std::int32_t ContentRow::Int(std::string_view column) const {
  return Strings::ToInt(Text(column));
}

float ContentRow::Float(std::string_view column) const {
  return Strings::ToFloat(Text(column));
}

bool ContentRow::Bool(std::string_view column) const {
  return Strings::ToBool(Text(column));
}

std::vector<std::int32_t> ContentRow::IntList(std::string_view column) const {
  return Strings::ToList<int>(Text(column), ';');
}

std::vector<float> ContentRow::FloatList(std::string_view column) const {
  return Strings::ToList<float>(Text(column), ';');
}

std::vector<std::string> ContentRow::TextList(std::string_view column) const {
  return Strings::ToList<std::string>(Text(column), ';');
}

}  // namespace Content
