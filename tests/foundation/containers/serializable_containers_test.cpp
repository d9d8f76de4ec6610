/*
 * Round-trips the dictionary, the hash set and the reorderable array through JSON text and checks
 * their ordinary container behaviour. A record lists its fields once in Visit, and the same
 * function serves for writing and for reading back. The dictionary is written as two parallel
 * arrays, m_keys and m_values, while the set uses m_keys alone; the cases on odd input feed such
 * text in by hand. FromJsonText returns an optional error, so has_value() being false means that
 * the text was read.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/containers/reorderable_array.h"
#include "foundation/containers/serializable_dictionary.h"
#include "foundation/containers/serializable_hash_set.h"

using Utility::Attributes::Reorderable::ReorderableArray;
using Utility::Serialization::Dictionary::SerializableDictionary;
using Utility::Serialization::Dictionary::Storage;
using Utility::Serialization::HashSet::SerializableHashSet;

namespace {

// The defaulted comparison lets a test compare a whole stack read back from the archive with the
// one written.
struct LayerStack {
  std::vector<std::string> windows;
  void Visit(Engine::RecordArchive& archive) { archive.Field("windows", windows); }
  bool operator==(const LayerStack&) const = default;
};

// Adds no members of its own. Used as the third argument of a dictionary, it makes each value be
// written as an object with a "data" field instead of as the bare value.
struct NameStorage : Storage<std::string> {};

/// A record that holds the containers as its fields.
struct Layout {
  SerializableDictionary<int, LayerStack> stacks;
  SerializableDictionary<int, std::string, NameStorage> names;
  SerializableHashSet<int> open;
  ReorderableArray<std::string> order;
  void Visit(Engine::RecordArchive& archive) {
    archive.Field("stacks", stacks);
    archive.Field("names", names);
    archive.Field("open", open);
    archive.Field("order", order);
  }
};

}  // namespace

TEST(SerializableContainers, WindowStacksSurviveARoundTripThroughTheArchive) {
  Layout layout;
  // Indexing with a key that is not there creates the entry, which is then assigned.
  layout.stacks[0] = {{"MainMenu"}};
  layout.stacks[10] = {{"Shop", "Popup"}};
  layout.names.Add(3, "Top");
  layout.open.Add(10);
  layout.open.Add(20);
  layout.order.AddRange(std::vector<std::string>{"b", "a"});
  std::string text = Engine::ToJsonText(layout);
  // Pins the exact text for the wrapped values, because a round trip alone would also pass if the
  // writer and the reader changed their format together.
  EXPECT_NE(text.find(R"("names":{"m_keys":[3],"m_values":[{"data":"Top"}]})"), std::string::npos) << text;

  Layout read;
  ASSERT_FALSE(Engine::FromJsonText(text, read).has_value());
  EXPECT_EQ(read.stacks.Count(), 2u);
  EXPECT_EQ(read.stacks.At(10), (LayerStack{{"Shop", "Popup"}}));
  EXPECT_EQ(read.names.At(3), "Top");
  // A set has no order to keep, so the values are given in reverse here, while the array below
  // must come back in its original order.
  EXPECT_TRUE(read.open.SetEquals(std::vector<int>{20, 10}));
  EXPECT_EQ(read.order.ToArray(), (std::vector<std::string>{"b", "a"}));
}

TEST(SerializableContainers, ArraysOfDifferentLengthsLeaveTheMapAsItWas) {
  SerializableDictionary<int, std::string> map;
  map.Add(1, "kept");
  // Two keys against one value is not reported as an error. The call succeeds and the old entry
  // stays, with nothing taken over from the arrays.
  ASSERT_FALSE(Engine::FromJsonText(R"({"m_keys":[1,2],"m_values":["a"]})", map).has_value());
  EXPECT_EQ(map.Count(), 1u);
  EXPECT_EQ(map.At(1), "kept");
  ASSERT_FALSE(Engine::FromJsonText(R"({"m_keys":[5]})", map).has_value());
  EXPECT_EQ(map.At(1), "kept") << "a missing values array changes nothing";
}

TEST(SerializableContainers, ARepeatedKeyKeepsItsLastValue) {
  SerializableDictionary<std::string, int> map;
  // "a" stands at positions 0 and 2, so its 1 is overwritten by 3, and "b" makes the second entry.
  ASSERT_FALSE(Engine::FromJsonText(R"({"m_keys":["a","b","a"],"m_values":[1,2,3]})", map).has_value());
  EXPECT_EQ(map.Count(), 2u);
  EXPECT_EQ(map.At("a"), 3);

  SerializableHashSet<int> set;
  ASSERT_FALSE(Engine::FromJsonText(R"({"m_keys":[4,4,5]})", set).has_value());
  EXPECT_EQ(set.Count(), 2u);
}

TEST(SerializableContainers, TheMapBehavesAsAnOrdinaryMap) {
  SerializableDictionary<int, std::string> map;
  map.Add(1, "one");
  // Add refuses a key that is taken, unlike reading from an archive or CopyFrom, where the later
  // value wins.
  EXPECT_THROW(map.Add(1, "again"), std::invalid_argument);
  std::string value;
  EXPECT_TRUE(map.TryGetValue(1, value));
  EXPECT_EQ(value, "one");
  EXPECT_FALSE(map.TryGetValue(2, value));
  EXPECT_FALSE(map.Remove(2));
  EXPECT_TRUE(map.Remove(1));
  // The map is empty by now, so the two entries come from this list alone: the second pair for key
  // 1 replaces "a" with "c".
  map.CopyFrom(std::vector<std::pair<int, std::string>>{{1, "a"}, {2, "b"}, {1, "c"}});
  EXPECT_EQ(map.Count(), 2u);
  EXPECT_EQ(map.At(1), "c");
  std::vector<int> keys = map.Keys();
  // The test does not rely on the order in which keys are returned, so it sorts them before
  // comparing.
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(keys, (std::vector<int>{1, 2}));
  std::vector<std::pair<int, std::string>> copy(3);
  // Two entries fit into slots 1 and 2 of the three. Starting at 2 would need a slot 3, so the
  // next call throws.
  map.CopyTo(copy, 1);
  EXPECT_THROW(map.CopyTo(copy, 2), std::out_of_range);
}

TEST(SerializableContainers, TheSetAnswersSetQuestions) {
  SerializableHashSet<int> set;
  set.CopyFrom(std::vector<int>{1, 2, 3});
  EXPECT_FALSE(set.Add(2));
  EXPECT_TRUE(set.IsSubsetOf(std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(set.IsProperSubsetOf(std::vector<int>{1, 2, 3}));
  // Repeats in the argument count once: {1, 1, 3} is the set {1, 3}, which is smaller than {1, 2,
  // 3}. Comparing raw lengths would find three against three and wrongly say no.
  EXPECT_TRUE(set.IsProperSupersetOf(std::vector<int>{1, 1, 3}));
  EXPECT_TRUE(set.Overlaps(std::vector<int>{9, 3}));
  // 3 is in both and drops out, 4 is new and goes in. The second 4 must not take it out again, as
  // flipping membership for each item would do.
  set.SymmetricExceptWith(std::vector<int>{3, 4, 4});
  EXPECT_TRUE(set.SetEquals(std::vector<int>{1, 2, 4}));
  // Leaves {2, 4}, from which the next call takes 4.
  set.IntersectWith(std::vector<int>{2, 4, 7});
  set.ExceptWith(std::vector<int>{4});
  EXPECT_TRUE(set.SetEquals(std::vector<int>{2}));
}

TEST(SerializableContainers, AReorderableListEditsInPlace) {
  // The 4 given here adds no elements: the list holds only what is added below.
  ReorderableArray<int> list(4);
  list.AddRange(std::vector<int>{5, 6, 7, 6});
  list.Insert(0, 4);
  EXPECT_EQ(list.IndexOf(6), 2);
  EXPECT_EQ(list.IndexOf(9), -1);
  // The list is 4, 5, 6, 7, 6 and only the first 6 goes. That leaves 7 and the last 6 for
  // RemoveAll, hence its count of 2.
  EXPECT_TRUE(list.Remove(6));
  EXPECT_EQ(list.RemoveAll([](int v) { return v > 5; }), 2u);
  EXPECT_EQ(list.ToArray(), (std::vector<int>{4, 5}));
  // Two elements are left, so index 2 is the first one past the end.
  EXPECT_THROW(list.RemoveAt(2), std::out_of_range);
  std::vector<int> clone = list.Clone();
  list.Clear();
  // The clone has its own storage and keeps both elements after the list is cleared.
  EXPECT_EQ(clone.size(), 2u);
  EXPECT_EQ(list.Length(), 0u);
}
