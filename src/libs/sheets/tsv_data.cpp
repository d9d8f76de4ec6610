/*
 * Turns tab-separated text into a table whose rows look up values by column name. The text is
 * split into lines and cells, giving a matrix as wide as its first line; GetDataFromTSVText then
 * takes the names from the descriptor row, drops unusable columns and copies the remaining cells
 * of the data lines. Parsed rows share the table's key array, and the value at position i belongs
 * to key i, which the lookups in Row rely on. The file variants read the file and then follow the
 * same path.
 */
#include "libs/sheets/tsv_data.h"

#include <fmt/core.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "engine/core/log.h"

namespace Ulvex::GoogleDriveAccess {

const std::vector<std::string> TSVData::newlineChars = {"\r\n", "\n"};

namespace {

// The views point into `text`, which must outlive them. "a\r\nb\n" gives "a", "b" and "".
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t separator = 0;
    for (const std::string& newline : TSVData::newlineChars) {
      if (text.substr(i, newline.size()) == newline) {
        separator = newline.size();
        break;
      }
    }
    if (separator == 0) {
      ++i;
      continue;
    }
    lines.push_back(text.substr(start, i - start));
    i += separator;
    start = i;
  }
  // What follows the last separator is added even when empty, so the result has at least one line
  // and GetMatrixFromTSVText may call front() on it.
  lines.push_back(text.substr(start));
  return lines;
}

// A line with n tabs gives n + 1 cells: "a\t\tb" has three, the middle one empty, and an empty
// line has one empty cell.
std::vector<std::string_view> SplitCells(std::string_view line) {
  std::vector<std::string_view> cells;
  std::size_t start = 0;
  for (std::size_t tab = line.find('\t'); tab != std::string_view::npos; tab = line.find('\t', start)) {
    cells.push_back(line.substr(start, tab - start));
    start = tab + 1;
  }
  cells.push_back(line.substr(start));
  return cells;
}

bool IsUnicodeWhiteSpace(char32_t c) {
  if ((c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680) return true;
  if (c >= 0x2000 && c <= 0x200A) return true;
  return c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Decodes one UTF-8 sequence at `pos` and gives its length, or nothing for a malformed one.
std::optional<std::pair<char32_t, std::size_t>> DecodeAt(std::string_view s, std::size_t pos) {
  const auto lead = static_cast<unsigned char>(s[pos]);
  // The high bits of the first byte give the length: 0xC2 shifted right by 5 is 0x6, so two bytes.
  // A continuation byte in first place matches no pattern and gives 0.
  std::size_t length = lead < 0x80           ? 1
                       : (lead >> 5) == 0x6  ? 2
                       : (lead >> 4) == 0xE  ? 3
                       : (lead >> 3) == 0x1E ? 4
                                             : 0;
  if (length == 0 || pos + length > s.size()) return std::nullopt;
  // The mask strips the length bits. For 0xC2 0xA0 it is 0x7F >> 2 = 0x1F, leaving 0x02; the loop
  // then adds six bits, (0x02 << 6) | 0x20 = 0xA0, the no-break space.
  char32_t c = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(s[pos + k]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (next & 0x3F);
  }
  return std::pair{c, length};
}

std::string TrimUnicodeWhiteSpace(std::string_view s) {
  std::size_t begin = 0;
  while (begin < s.size()) {
    auto decoded = DecodeAt(s, begin);
    // Malformed bytes are not white space, so trimming stops there and keeps them.
    if (!decoded || !IsUnicodeWhiteSpace(decoded->first)) break;
    begin += decoded->second;
  }
  std::size_t end = s.size();
  while (end > begin) {
    // Walks back over continuation bytes to the start of the last character, since UTF-8 can only
    // be decoded from its first byte.
    std::size_t start = end - 1;
    while (start > begin && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) --start;
    auto decoded = DecodeAt(s, start);
    // The decoded character must end exactly at `end`. For a space followed by a stray 0x80 the
    // walk lands on the space, whose length of 1 falls short of `end`, so both bytes stay.
    if (!decoded || start + decoded->second != end || !IsUnicodeWhiteSpace(decoded->first)) break;
    end = start;
  }
  return std::string(s.substr(begin, end - begin));
}

std::string ReadUtf8File(const std::filesystem::path& filePath) {
  std::ifstream in(filePath, std::ios::binary);
  if (!in) {
    // Opening a stream need not set errno, so a zero is reported as "no such file" rather than as
    // success.
    throw std::filesystem::filesystem_error("cannot open file", filePath,
                                            std::error_code(errno ? errno : ENOENT, std::generic_category()));
  }
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    throw std::filesystem::filesystem_error("cannot read file", filePath,
                                            std::make_error_code(std::errc::io_error));
  }
  // Trimming would not remove the mark, so it would stay in the first cell and spoil a column name
  // or a "#IGNORE" marker there.
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  return text;
}

template <typename Strings>
std::string Join(const Strings& items, std::string_view separator) {
  std::string out;
  bool first = true;
  for (const auto& item : items) {
    if (!first) out += separator;
    out += item;
    first = false;
  }
  return out;
}

}  // namespace

// The key array exists even for an empty table, because Keys and GetDebugString dereference it
// without a check.
TSVData::TSVData() : keys(std::make_shared<std::vector<std::string>>()) {}

TSVData::Matrix TSVData::GetMatrixFromTSVText(std::string_view text) {
  const std::vector<std::string_view> lines = SplitLines(text);
  // The first line sets the width even when it lies above the descriptor row. With a width of 3, a
  // line of 5 cells loses its last two and a line of 2 throws. The check also covers lines after
  // "#EOF", as it runs before the markers are looked at.
  const std::size_t width = SplitCells(lines.front()).size();
  Matrix matrix;
  matrix.reserve(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::vector<std::string_view> cells = SplitCells(lines[i]);
    if (cells.size() < width) {
      throw std::out_of_range(fmt::format("{}Line {} has {} cells, fewer than the {} of the first line",
                                          GetTag(), i + 1, cells.size(), width));
    }
    matrix.emplace_back(cells.begin(), cells.begin() + static_cast<std::ptrdiff_t>(width));
  }
  return matrix;
}

TSVData::Matrix TSVData::GetMatrixFromTSVFile(const std::filesystem::path& filePath) {
  return GetMatrixFromTSVText(ReadUtf8File(filePath));
}

TSVData TSVData::GetDataFromTSVText(std::string_view text, int descriptorRowNumber) {
  TSVData table;
  Matrix matrix = GetMatrixFromTSVText(text);
  const auto lineCount = static_cast<long long>(matrix.size());
  // Only -1 selects the default; 0 and other negatives reach the throw below. For 4 lines, row 2
  // takes names from matrix[1] and data from matrix[2] on, row 4 warns "No data" and row 5 "No
  // descriptor row". Both warnings return a table without keys or rows.
  const int d = descriptorRowNumber == -1 ? DefaultDescriptorRowNumber : descriptorRowNumber;
  if (d > lineCount) {
    Engine::Log::Warning(GetTag() + "No descriptor row");
    return table;
  }
  if (d == lineCount) {
    Engine::Log::Warning(GetTag() + "No data");
    return table;
  }
  if (d <= 0)
    throw std::out_of_range(fmt::format("{}Descriptor row {} is before the first line", GetTag(), d));

  std::vector<std::string>& descriptor = matrix[static_cast<std::size_t>(d - 1)];
  for (std::string& cell : descriptor) cell = TrimUnicodeWhiteSpace(cell);

  // The first of several equal names keeps its column. Names "id", "", "name", "id" leave the keys
  // "id" and "name" with source columns 0 and 2, and log a duplicate at 0 and 3. Names are
  // compared after trimming, so " id" also counts as "id".
  std::vector<bool> dropped(descriptor.size(), false);
  std::vector<std::size_t> sourceColumns;
  for (std::size_t j = 0; j < descriptor.size(); ++j) {
    if (dropped[j]) continue;
    if (descriptor[j].empty()) {
      dropped[j] = true;
      continue;
    }
    for (std::size_t i = j + 1; i < descriptor.size(); ++i) {
      if (!dropped[i] && descriptor[i] == descriptor[j]) {
        dropped[i] = true;
        Engine::Log::Error(
            fmt::format("{}Duplicate descriptor: {} at {} and {}", GetTag(), descriptor[j], j, i));
      }
    }
    table.keys->push_back(descriptor[j]);
    sourceColumns.push_back(j);
  }

  // `d` counts from 1, so as an index it already points at the line below the descriptor row.
  for (std::size_t line = static_cast<std::size_t>(d); line < matrix.size(); ++line) {
    const std::vector<std::string>& cells = matrix[line];
    // The markers are matched against the line's first cell, even if that column was dropped for
    // an empty name.
    if (cells.front() == "#IGNORE") continue;
    if (cells.front() == "#EOF") break;
    std::vector<std::string> values;
    values.reserve(sourceColumns.size());
    // Copying in sourceColumns order keeps each value at the position of its key.
    for (std::size_t column : sourceColumns) values.push_back(cells[column]);
    Row row;
    // Sharing ownership of the keys lets a row copied out of the table still find its columns
    // after the table is gone.
    row.Init(table.keys, std::move(values));
    table.Add(std::move(row));
  }
  return table;
}

TSVData TSVData::GetDataFromTSVFile(const std::filesystem::path& filePath, int descriptorRowNumber) {
  return GetDataFromTSVText(ReadUtf8File(filePath), descriptorRowNumber);
}

const TSVData::Row& TSVData::operator[](int rowIndex) const {
  if (rowIndex >= 0 && static_cast<std::size_t>(rowIndex) >= rows.size()) {
    Engine::Log::Error(fmt::format("Trying to access over capacity: {} vs {}", rowIndex, rows.size()));
  }
  if (rowIndex < 0 || static_cast<std::size_t>(rowIndex) >= rows.size()) {
    throw std::out_of_range(
        fmt::format("{}Row {} is outside a table of {}", GetTag(), rowIndex, rows.size()));
  }
  return rows[static_cast<std::size_t>(rowIndex)];
}

void TSVData::Add(Row row) {
  rows.push_back(std::move(row));
}

// The pointer refers to the table's own storage; a later Add may move the rows and leave it
// dangling.
const TSVData::Row* TSVData::FindRow(const std::function<bool(const Row&)>& predicate) const {
  for (const Row& row : rows) {
    if (predicate(row)) return &row;
  }
  return nullptr;
}

std::string TSVData::GetDebugString() const {
  std::string out = Join(*keys, "\t") + "\n";
  for (const Row& row : rows) out += Join(row.values, ", ") + "\n";
  return out;
}

void TSVData::Row::Init(std::shared_ptr<const std::vector<std::string>> newKeys,
                        std::vector<std::string> newValues) {
  keys = std::move(newKeys);
  values = std::move(newValues);
}

std::ptrdiff_t TSVData::Row::IndexOf(std::string_view key) const {
  // A row that was never given keys has no columns, so each lookup on it fails as for an unknown
  // name.
  if (!keys) return -1;
  for (std::size_t i = 0; i < keys->size(); ++i) {
    if ((*keys)[i] == key) return static_cast<std::ptrdiff_t>(i);
  }
  return -1;
}

const std::string& TSVData::Row::operator[](std::string_view key) const {
  const std::ptrdiff_t index = IndexOf(key);
  // Init does not compare the two sizes, so a key may have no value. That counts as an unknown
  // name here and in TryGetValue, while ContainsKey looks at the keys alone.
  if (index < 0 || static_cast<std::size_t>(index) >= values.size()) {
    Engine::Log::Error(fmt::format("No key: {}", key));
    throw std::out_of_range(fmt::format("{}No column named {}", TSVData::GetTag(), key));
  }
  return values[static_cast<std::size_t>(index)];
}

bool TSVData::Row::ContainsKey(std::string_view key) const {
  return IndexOf(key) >= 0;
}

bool TSVData::Row::TryGetValue(std::string_view key, std::string& value) const {
  const std::ptrdiff_t index = IndexOf(key);
  if (index < 0 || static_cast<std::size_t>(index) >= values.size()) {
    value.clear();
    return false;
  }
  value = values[static_cast<std::size_t>(index)];
  return true;
}

std::string TSVData::Row::DebugKeysString() const {
  return keys ? Join(*keys, ", ") : std::string();
}

std::string TSVData::Row::DebugValsString() const {
  return Join(values, ", ");
}

std::string TSVData::Row::ToDebugString() const {
  std::string out = "{";
  for (auto [key, value] : *this) out += "\n\t" + key + ": " + value;
  return out + "\n}";
}

}  // namespace Ulvex::GoogleDriveAccess
