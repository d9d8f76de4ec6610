#include "libs/sheets/tsv_data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "libs/sheets/log_lines.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Ulvex::GoogleDriveAccess::TSVData;

namespace {

// Goes through the table's own iteration, so skipped rows and dropped columns are missing here
// too, and a whole table can be compared in one expectation.
std::vector<std::vector<std::string>> Values(const TSVData& table) {
  std::vector<std::vector<std::string>> out;
  for (const TSVData::Row& row : table) out.push_back(row.values);
  return out;
}

}  // namespace

TEST(BalanceTable, ReadsColumnsByNameBelowTheDescriptorRow) {
  LogCapture log;
  // The title line ends in two tabs because it sets the width: three cells, as many as there are
  // columns. The #IGNORE line leaves no gap, so runner is row 1, not row 2.
  TSVData table = TSVData::GetDataFromTSVText(
      "Zombie stats, edited by "
      "design\t\t\nid\thealth\tspeed\nwalker\t100\t1.5\n#IGNORE\tjunk\t\nrunner\t60\t4");
  EXPECT_THAT(table.Keys(), ElementsAre("id", "health", "speed"));
  ASSERT_EQ(table.Count(), 2u);
  EXPECT_EQ(table[0]["health"], "100");
  EXPECT_EQ(table[1]["speed"], "4");
  // Compares the pointers, not the names: a copy of the keys for each row would fail here.
  EXPECT_EQ(table[1].keys.get(), table[0].keys.get()) << "rows share the table's key array";
  EXPECT_THAT(AllLines(log), IsEmpty());

  const TSVData::Row* runner = table.FindRow([](const TSVData::Row& row) { return row["id"] == "runner"; });
  ASSERT_NE(runner, nullptr);
  EXPECT_EQ((*runner)["health"], "60");
  EXPECT_EQ(table.FindRow([](const TSVData::Row& row) { return row["id"] == "boss"; }), nullptr);
}

TEST(BalanceTable, TwoLineTextHasDataOnlyWithTheFirstLineAsDescriptor) {
  LogCapture log;
  TSVData first = TSVData::GetDataFromTSVText("a\tb\n1\t2", 1);
  EXPECT_THAT(first.Keys(), ElementsAre("a", "b"));
  EXPECT_THAT(Values(first), ElementsAre(ElementsAre("1", "2")));

  // With the default, the second line is the descriptor row and nothing is left below it. The
  // table then has no keys either, and the only trace is a warning, not an exception.
  TSVData byDefault = TSVData::GetDataFromTSVText("a\tb\n1\t2");
  EXPECT_THAT(byDefault.Keys(), IsEmpty());
  EXPECT_EQ(byDefault.Count(), 0u);
  EXPECT_THAT(Warnings(log), ElementsAre("[TSVData] No data"));
}

TEST(BalanceTable, EmptyTextHasNoDescriptorRowOrNoData) {
  LogCapture log;
  EXPECT_EQ(TSVData::GetDataFromTSVText("").Count(), 0u);
  EXPECT_EQ(TSVData::GetDataFromTSVText("", 1).Count(), 0u);
  EXPECT_THAT(Warnings(log), ElementsAre("[TSVData] No descriptor row", "[TSVData] No data"));
}

TEST(BalanceTable, ShortLineFailsTheWholeParseNamingLineAndCellCounts) {
  struct Case {
    const char* text;
    const char* message;
  };
  // In the first case the final line break opens a third line with one empty cell, and 1 is fewer
  // than 2. The second shows that lines after #EOF are still measured, the fourth that an #IGNORE
  // line needs its full width too.
  const Case cases[] = {
      {"a\tb\n1\t2\n", "Line 3 has 1 cells, fewer than the 2"},  // a final line break
      {"title\tx\na\tb\n1\t2\n#EOF\tx\nshort", "Line 5 has 1 cells, fewer than the 2"},
      {"title\tx\nshort above\na\tb\n1\t2", "Line 2 has 1 cells"},
      {"a\tb\n#IGNORE\n1\t2", "Line 2 has 1 cells"},
  };
  for (const Case& c : cases) {
    LogCapture log;
    try {
      TSVData::GetDataFromTSVText(c.text, 1);
      // Reached only when nothing was thrown; it records the failure and lets the remaining cases
      // run.
      ADD_FAILURE() << "parsed: " << c.text;
    } catch (const std::out_of_range& e) {
      EXPECT_THAT(e.what(), HasSubstr(c.message)) << c.text;
    }
    EXPECT_THAT(AllLines(log), IsEmpty());
  }
}

TEST(BalanceTable, OneColumnTextWithFinalLineBreakHasAnEmptyLastRow) {
  // The line after the final break again has one empty cell, but here the width is 1, so it passes
  // and becomes a row.
  TSVData table = TSVData::GetDataFromTSVText("a\n1\n", 1);
  EXPECT_THAT(table.Keys(), ElementsAre("a"));
  EXPECT_THAT(Values(table), ElementsAre(ElementsAre("1"), ElementsAre("")));
}

TEST(BalanceTable, CellsBeyondTheFirstLineWidthAreDropped) {
  // The first line has two cells, so the third name and the values 3 and 4 are cut off. The matrix
  // is cut to the same width.
  TSVData table = TSVData::GetDataFromTSVText("x\ty\na\tb\tc\n1\t2\t3\t4", 2);
  EXPECT_THAT(table.Keys(), ElementsAre("a", "b"));
  EXPECT_THAT(Values(table), ElementsAre(ElementsAre("1", "2")));
  EXPECT_THAT(TSVData::GetMatrixFromTSVText("x\ty\na\tb\tc"),
              ElementsAre(ElementsAre("x", "y"), ElementsAre("a", "b")));
}

TEST(BalanceTable, DescriptorNamesAreTrimmedButValuesAreNot) {
  LogCapture log;
  // U+00A0 and U+3000 are white space too.
  TSVData table = TSVData::GetDataFromTSVText(" id \t\xC2\xA0id\t\xE3\x80\x80name\n  walker \t2\t Bob ", 1);
  // Once trimmed, the first two names are both id, so the second column goes, along with its value
  // 2. The logged positions count from 0.
  EXPECT_THAT(table.Keys(), ElementsAre("id", "name"));
  EXPECT_THAT(Values(table), ElementsAre(ElementsAre("  walker ", " Bob ")));
  EXPECT_THAT(Errors(log), ElementsAre("[TSVData] Duplicate descriptor: id at 0 and 1"));
}

TEST(BalanceTable, FirstOfRepeatedColumnNamesWinsAndEmptyNamesAreDropped) {
  LogCapture log;
  // Each value equals its column number in the first row, so 0 and 3 show which columns stay.
  // Column 1 has no name and goes without a log line, while columns 2 and 4 are each reported
  // against column 0.
  TSVData table = TSVData::GetDataFromTSVText("a\t\ta\tb\ta\n0\t1\t2\t3\t4\n5\t6\t7\t8\t9", 1);
  EXPECT_THAT(table.Keys(), ElementsAre("a", "b"));
  EXPECT_THAT(Values(table), ElementsAre(ElementsAre("0", "3"), ElementsAre("5", "8")));
  EXPECT_THAT(Errors(log), ElementsAre("[TSVData] Duplicate descriptor: a at 0 and 2",
                                       "[TSVData] Duplicate descriptor: a at 0 and 4"));
}

TEST(BalanceTable, MarkersMatchOnlyTheExactFirstCell) {
  // Another case or a leading space makes a marker ordinary data, and so does #EOF in the second
  // cell. In the first cell it ends the table, so the row named after is missing.
  TSVData table = TSVData::GetDataFromTSVText(
      "id\tv\n#IGNORE\tskipped\n#ignore\tkept\n #IGNORE\tkept\nx\t#EOF\n#EOF\t\nafter\t1", 1);
  EXPECT_THAT(Values(table), ElementsAre(ElementsAre("#ignore", "kept"), ElementsAre(" #IGNORE", "kept"),
                                         ElementsAre("x", "#EOF")));
}

TEST(BalanceTable, LoneCarriageReturnStaysInsideItsCell) {
  // The pair \r\n ends a line and leaves nothing in the key b; a lone \r neither splits the line
  // nor gets removed.
  TSVData table = TSVData::GetDataFromTSVText("a\tb\r\n1\r2\t3", 1);
  EXPECT_THAT(table.Keys(), ElementsAre("a", "b"));
  EXPECT_THAT(Values(table), ElementsAre(ElementsAre("1\r2", "3")));
}

TEST(BalanceTable, DescriptorRowBeforeTheFirstLineFails) {
  // Numbers below 1 throw, unlike a descriptor row past the end of the text, which only logs a
  // warning.
  EXPECT_THROW(TSVData::GetDataFromTSVText("a\n1", 0), std::out_of_range);
  EXPECT_THROW(TSVData::GetDataFromTSVText("a\n1", -2), std::out_of_range);
}

TEST(BalanceTable, ColumnNamesAreCaseSensitive) {
  LogCapture log;
  TSVData table = TSVData::GetDataFromTSVText("Id\n7", 1);
  const TSVData::Row& row = table[0];
  // Starts non-empty to show that a failed lookup clears the output instead of leaving it alone.
  std::string value = "stale";
  EXPECT_FALSE(row.TryGetValue("id", value));
  EXPECT_EQ(value, "");
  EXPECT_FALSE(row.ContainsKey("id"));
  // Has to come before the next lookup: TryGetValue and ContainsKey miss silently, whereas the
  // index operator logs an error and throws.
  EXPECT_THAT(AllLines(log), IsEmpty());
  EXPECT_THROW(row["id"], std::out_of_range);
  EXPECT_THAT(Errors(log), ElementsAre("No key: id"));
  EXPECT_TRUE(row.TryGetValue("Id", value));
  EXPECT_EQ(value, "7");
}

TEST(BalanceTable, RowLookupOutsideTheTableFails) {
  LogCapture log;
  TSVData table = TSVData::GetDataFromTSVText("a\n1\n2", 1);
  EXPECT_THROW(table[2], std::out_of_range);
  EXPECT_THROW(table[-1], std::out_of_range);
  // Only index 2 logs this line, with the index and then the row count; -1 throws without it.
  EXPECT_THAT(Errors(log), ElementsAre("Trying to access over capacity: 2 vs 2"));

  LogCapture emptyLog;
  TSVData empty = TSVData::GetDataFromTSVText("a\tb\n1\t2");
  EXPECT_THROW(empty[0], std::out_of_range);
}

TEST(BalanceTable, DebugTextsListKeysAndValues) {
  TSVData table = TSVData::GetDataFromTSVText("a\tb\n1\t2\n3\t4", 1);
  EXPECT_EQ(table.GetDebugString(), "a\tb\n1, 2\n3, 4\n");
  EXPECT_EQ(table[0].ToDebugString(), "{\n\ta: 1\n\tb: 2\n}");
  EXPECT_EQ(table[0].DebugKeysString(), "a, b");
  EXPECT_EQ(table[1].DebugValsString(), "3, 4");
  std::vector<std::string> pairs;
  // Iterating a row yields key and value pairs in column order.
  for (auto [key, value] : table[1]) pairs.push_back(key + "=" + value);
  EXPECT_THAT(pairs, ElementsAre("a=3", "b=4"));
}

TEST(BalanceTable, FileIsReadWithoutItsByteOrderMark) {
  const std::filesystem::path path = std::filesystem::path(testing::TempDir()) / "bom_table.txt";
  {
    // The inner scope closes the stream, so the bytes are on disk before the read. Binary mode
    // keeps \r\n as written on every platform.
    std::ofstream out(path, std::ios::binary);
    out << "\xEF\xBB\xBFid\tv\r\nwalker\t1";
  }
  TSVData table = TSVData::GetDataFromTSVFile(path, 1);
  // If the mark stayed, it would be part of the first key and the lookup of id below would throw.
  EXPECT_THAT(table.Keys(), ElementsAre("id", "v"));
  EXPECT_EQ(table[0]["id"], "walker");
  EXPECT_THAT(TSVData::GetMatrixFromTSVFile(path)[0], ElementsAre("id", "v"));
  std::filesystem::remove(path);
  EXPECT_THROW(TSVData::GetDataFromTSVFile(path), std::filesystem::filesystem_error);
}
