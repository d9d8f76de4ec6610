/*
 * Checks that a record's single Visit method serves both to write it as JSON and to read it back.
 * Reading returns an empty optional on success and an error text otherwise, so the tests expect no
 * value when all went well. The sample record nests other records, a map and an enum, so that one
 * text covers them together.
 */
#include <gtest/gtest.h>

#include "engine/core/enum_names.h"
#include "engine/core/record.h"

using namespace Engine;

namespace {
enum class Colour { Red = 0, Green = 1 };

struct Item {
  std::string name;
  int amount = 0;
  void Visit(RecordArchive& a) {
    a.Field("name", name);
    a.Field("amount", amount);
  }
};

struct Store {
  int64_t version = 1;
  float ratio = 0.5f;
  bool open = false;
  Colour colour = Colour::Red;
  std::vector<Item> items;
  std::map<std::string, int> counts;
  // The order of these calls is the order of the keys in the text.
  void Visit(RecordArchive& a) {
    a.Field("version", version);
    a.Field("ratio", ratio);
    a.Field("open", open);
    a.Field("colour", colour);
    a.Field("items", items);
    a.Field("counts", counts);
  }
};
}  // namespace

// Must stand before the first use of the names for Colour.
template <>
struct Engine::EnumNames<Colour> {
  static constexpr std::pair<Colour, const char*> entries[] = {{Colour::Red, "Red"},
                                                               {Colour::Green, "Green"}};
};

TEST(Records, ARecordSurvivesARoundTripInFieldOrder) {
  Store store{7, 0.25f, true, Colour::Green, {{"a", 1}, {"b", 2}}, {{"x", 3}}};
  std::string text = ToJsonText(store);
  // The enum is written as its number, 1, even though it has names. The ratio 0.25 is exact in
  // binary, so its text is too.
  EXPECT_EQ(
      text,
      R"({"version":7,"ratio":0.25,"open":true,"colour":1,"items":[{"name":"a","amount":1},{"name":"b","amount":2}],"counts":{"x":3}})");
  Store read;
  EXPECT_FALSE(FromJsonText(text, read).has_value());
  EXPECT_EQ(read.items.size(), 2u);
  EXPECT_EQ(read.colour, Colour::Green);
  EXPECT_EQ(read.counts["x"], 3);
}

// The version 9 is valid and comes before the bad name, yet the store keeps its 3: a failed read
// must not leave half of itself behind.
TEST(Records, AWrongTypeLeavesTheRecordWhollyUnchanged) {
  Store store;
  store.version = 3;
  auto error = FromJsonText(R"({"version":9,"items":[{"name":5}]})", store);
  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->find("items.0.name"), std::string::npos);
  EXPECT_EQ(store.version, 3);
  EXPECT_TRUE(FromJsonText("not json", store).has_value());
}

TEST(Records, MissingKeysKeepTheirValues) {
  Store store;
  store.ratio = 0.75f;
  EXPECT_FALSE(FromJsonText(R"({"version":2})", store).has_value());
  EXPECT_EQ(store.version, 2);
  EXPECT_FLOAT_EQ(store.ratio, 0.75f);
}

TEST(EnumNames, NamesAndValuesMapBothWays) {
  EXPECT_EQ(EnumName(Colour::Green), "Green");
  EXPECT_EQ(EnumFromName<Colour>("Red"), Colour::Red);
  EXPECT_FALSE(EnumFromName<Colour>("Blue").has_value());
}
