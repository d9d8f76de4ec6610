/*
 * Pins down how text cells become numbers, lists and enumeration members, and which bad cells are
 * reported. Single numbers fall back to 0 in silence, while unreadable whole numbers in lists and
 * unknown enumeration names fall back and send a message, which Collect gathers in place of the
 * normal sink.
 */
#include <gtest/gtest.h>

#include "state/content/content_cells.h"
#include "state/content/content_enums.h"

namespace {

using Content::Cells::ToFloat;
using Content::Cells::ToInt;
using Presentation::Core::Missions::MissionGoal;
using State::Currency::CurrencyType;

// The sink holds this object's address, so an instance must stay where it was built until its
// destructor puts the former sink back.
struct Collect {
  Collect() {
    previous = Content::Diagnostics::SetSink(
        [this](const Content::CellLocation&, std::string_view m) { messages.emplace_back(m); });
  }
  ~Collect() { Content::Diagnostics::SetSink(std::move(previous)); }
  std::vector<std::string> messages;
  Content::DiagnosticSink previous;
};

}  // namespace

TEST(TableCells, ReadNumbersLooselyAndNeverFailLoudly) {
  struct Case {
    const char* text;
    float asFloat;
    int asInt;
  };
  // Whole numbers are not truncated: 1.5 reads as 0, but 2.0 as 2. A comma between digits is
  // dropped, a trailing minus or parentheses negate, and 3000000000 gives 0 because it exceeds the
  // int range.
  const Case cases[] = {
      {"1.5", 1.5f, 0},        {"2.0", 2, 2},       {"1,5", 15, 15}, {",5", 0.5f, 0},
      {"  7 ", 7, 7},          {"1e3", 1000, 1000}, {"", 0, 0},      {"abc", 0, 0},
      {"-12", -12, -12},       {"12-", -12, -12},   {"(3)", -3, -3}, {"1,000.25", 1000.25f, 0},
      {"3000000000", 3e9f, 0}, {"1.5.2", 0, 0}};
  Collect collect;
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(ToFloat(c.text), c.asFloat) << c.text;
    EXPECT_EQ(ToInt(c.text), c.asInt) << c.text;
  }
  EXPECT_TRUE(collect.messages.empty());
  EXPECT_TRUE(Content::Cells::ToBool("1"));
  for (const char* no : {"true", "0", "", " 1"}) EXPECT_FALSE(Content::Cells::ToBool(no)) << no;
}

TEST(TableCells, ListsKeepEmptyPartsAndReportWhatTheyCannotRead) {
  Collect collect;
  EXPECT_TRUE(Content::Cells::ToIntList("").empty());
  EXPECT_EQ(Content::Cells::ToIntList("5"), std::vector<int>{5});
  EXPECT_EQ(Content::Cells::ToIntList("1;;2"), (std::vector<int>{1, 0, 2}));
  // The empty middle part is the one fault so far, which explains the double blank in the message.
  ASSERT_EQ(collect.messages.size(), 1u);
  EXPECT_EQ(collect.messages[0].rfind("Couldn't parse  to type int", 0), 0u) << collect.messages[0];
  EXPECT_EQ(Content::Cells::ToIntList("3;"), (std::vector<int>{3, 0}));
  EXPECT_EQ(Content::Cells::ToIntList("1.0"), std::vector<int>{0}) << "list elements read strictly";
  EXPECT_EQ(Content::Cells::ToFloatList("1,5;2.5"), (std::vector<float>{15, 2.5f}));
  EXPECT_EQ(Content::Cells::ToTextList(" a;b "), (std::vector<std::string>{" a", "b "}));
}

TEST(TableCells, EnumerationsByNameOrValueWithTheLowestMemberOnError) {
  Collect collect;
  EXPECT_EQ(Content::Cells::ToEnum<MissionGoal>(" Hack "), MissionGoal::Hack);
  EXPECT_EQ(Content::Cells::ToEnum<MissionGoal>("99"), MissionGoal::ComingSoon);
  EXPECT_EQ(static_cast<int>(Content::Cells::ToEnum<MissionGoal>("7")), 7) << "a number is taken as it is";
  EXPECT_TRUE(collect.messages.empty());
  // Blanks around a name are trimmed, but case counts, so this one fails and supplies message 0;
  // Wod supplies message 1.
  EXPECT_EQ(Content::Cells::ToEnum<MissionGoal>("hack"), MissionGoal::Find);
  EXPECT_EQ(Content::Cells::ToEnum<CurrencyType>("Wod"), CurrencyType::Hard);
  ASSERT_EQ(collect.messages.size(), 2u);
  EXPECT_EQ(collect.messages[1],
            "Couldn't parse Wod to enum of type State::Currency::CurrencyType: Requested value 'Wod' was not "
            "found.");
  EXPECT_EQ(Content::Cells::ToEnumList<CurrencyType>("Soft;Metal"),
            (std::vector<CurrencyType>{CurrencyType::Soft, CurrencyType::Metal}));
}
