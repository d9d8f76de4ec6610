/*
 * Pins down how text cells turn into numbers, booleans, enumeration values and lists. Two styles
 * of reading are contrasted: the lenient number readers give 0 in silence, while the enumeration
 * and list readers give a fallback value and log an error. The log capture therefore matters as
 * much as the returned values, and its counts add up through a test.
 */
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "foundation/helpers/string_extensions.h"
#include "support/log_capture.h"

using namespace Utility::Extensions::StringExtensions;

namespace {
enum class Tier { Common = 2, Rare = 5, Epic = 9 };
enum class Flags { None = 0, Fire = 1, Ice = 2, Poison = 4 };
}  // namespace

template <>
struct Engine::EnumNames<Tier> {
  // The table is deliberately out of numeric order: Rare comes first but Common has the lowest
  // value, so the two possible fallbacks can be told apart.
  static constexpr std::pair<Tier, const char*> entries[] = {
      {Tier::Rare, "Rare"}, {Tier::Common, "Common"}, {Tier::Epic, "Epic"}};
};
template <>
struct Engine::EnumNames<Flags> {
  static constexpr std::pair<Flags, const char*> entries[] = {
      {Flags::None, "None"}, {Flags::Fire, "Fire"}, {Flags::Ice, "Ice"}, {Flags::Poison, "Poison"}};
};

namespace {

class TextCells : public ::testing::Test {
 protected:
  Engine::Application app{Engine::ApplicationOptions{.logToFile = false}};
  LogCapture log;
};

struct NumberCase {
  const char* text;
  float asFloat;
  int asInt;
};

}  // namespace

TEST_F(TextCells, NumbersReadFromTableCellsTheWayTheContentImportExpects) {
  // Commas are dropped as thousands separators, so "1,5" is 15, but a leading comma acts as a
  // decimal point. ToInt does not truncate: "1.5" gives 0, while "2.0" and "1.5e1" are whole and
  // give 2 and 15. Parentheses or a trailing minus negate. A whole number too big for int, such as
  // 3000000000, gives 0.
  const NumberCase cases[] = {
      {"1.5", 1.5f, 0},
      {"2.0", 2, 2},
      {"1,5", 15, 15},
      {",5", 0.5f, 0},
      {"  7  ", 7, 7},
      {"1e3", 1000, 1000},
      {"", 0, 0},
      {"abc", 0, 0},
      {"-3", -3, -3},
      {"3-", -3, -3},
      {"(4)", -4, -4},
      {"1,234.5", 1234.5f, 0},
      {"12,000", 12000, 12000},
      {"3000000000", 3e9f, 0},
      {"1.5e1", 15, 15},
      {"1e", 0, 0},
      {"- 3", 0, 0},
      {"(4", 0, 0},
      {".5", 0.5f, 0},
      {"0.50", 0.5f, 0},
  };
  for (const NumberCase& c : cases) {
    EXPECT_FLOAT_EQ(ToFloat(c.text), c.asFloat) << c.text;
    EXPECT_EQ(ToInt(c.text), c.asInt) << c.text;
  }
  EXPECT_DOUBLE_EQ(ToDouble("0,25"), 25);
  EXPECT_DOUBLE_EQ(ToDouble(",25"), 0.25);
  EXPECT_EQ(ToDecimal("12.5"), 12.5L);
  EXPECT_EQ(log.lines.size(), 0u) << "unreadable numbers are not logged";
}

TEST_F(TextCells, OnlyTheTextOneIsTrue) {
  EXPECT_TRUE(ToBool("1"));
  // The text is not trimmed here, so " 1" is false, whereas ToEnum below accepts " Epic ".
  for (const char* text : {"true", "0", "", " 1", "True"}) EXPECT_FALSE(ToBool(text)) << text;
  EXPECT_TRUE(HasValue("x"));
  EXPECT_FALSE(HasValue(""));
  EXPECT_TRUE(IsNullOrEmpty(""));
  EXPECT_TRUE(IsEmptyOrEqual("", "a"));
  EXPECT_TRUE(IsEmptyOrEqual("a", "a"));
  EXPECT_FALSE(IsEmptyOrEqual("b", "a"));
}

TEST_F(TextCells, EnumerationNamesAreCaseSensitiveAndNumbersAreTakenAsTheyStand) {
  EXPECT_EQ(ToEnum<Tier>(" Epic "), Tier::Epic);
  // A number needs no matching entry: 7 passes through without an error.
  EXPECT_EQ(ToEnum<Tier>("7"), static_cast<Tier>(7));
  // Names separated by commas are combined: 1 | 4 = 5.
  EXPECT_EQ(ToEnum<Flags>("Fire, Poison"), static_cast<Flags>(5));
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);

  // A failure gives the lowest value, not the first entry of the table.
  EXPECT_EQ(ToEnum<Tier>("epic"), Tier::Common);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("Couldn't parse epic to enum of type"));
  EXPECT_TRUE(log.Contains("Tier: Requested value 'epic' was not found."));
  EXPECT_EQ(ToEnum<Tier>(""), Tier::Common);
  // One unknown name spoils the whole text; Fire is not kept.
  EXPECT_EQ(ToEnum<Flags>("Fire, Smoke"), Flags::None);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 3);
}

TEST_F(TextCells, ListsKeepEmptyPartsAndReadEachPartOnItsOwn) {
  // An empty text is a list without parts, not a list with one empty part.
  EXPECT_TRUE(ToList<int>("", ';').empty());
  EXPECT_EQ(ToList<int>("5", ';'), std::vector<int>{5});
  EXPECT_EQ(log.lines.size(), 0u);

  // The trailing separator makes a third, empty part, which cannot be read as int, so it becomes 0
  // and logs one error.
  EXPECT_EQ(ToList<int>("1;2;", ';'), (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
  EXPECT_EQ(ToList<int>("1;;2", ';'), (std::vector<int>{1, 0, 2}));
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2);
  EXPECT_TRUE(log.Contains("Couldn't parse  to type int: Input string was not in a correct format."));

  // A list part is read strictly: an int has no decimals or separators; a float reads "," as thousands.
  EXPECT_EQ(ToList<int>(" 3 ;1.0", ';'), (std::vector<int>{3, 0}));
  EXPECT_EQ(ToList<float>("1,5;0.25;-2", ';'), (std::vector<float>{15, 0.25f, -2}));
  EXPECT_EQ(ToList<std::string>(" a ;b;", ';'), (std::vector<std::string>{" a ", "b", ""}));
  // For an optional an empty part is a legitimate absence, so it logs nothing.
  EXPECT_EQ(ToList<std::optional<int>>("4;", ';'), (std::vector<std::optional<int>>{4, std::nullopt}));
  EXPECT_EQ(ToEnumList<Tier>("Rare;Epic;x", ';'), (std::vector<Tier>{Tier::Rare, Tier::Epic, Tier::Common}));
  // The two errors added since the last count come from "1.0" and "x"; the float, string and
  // optional lists add none.
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 4);
}

TEST_F(TextCells, AnIntegerBeyondRangeIsReportedAsSuch) {
  EXPECT_EQ(ToPrimitive<int>("99999999999"), 0);
  EXPECT_TRUE(log.Contains("too large or too small"));
  EXPECT_EQ(ToCustom("abc", [](std::string_view t) { return t.size(); }), 3u);
}
