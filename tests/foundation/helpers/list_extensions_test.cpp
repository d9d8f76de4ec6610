/*
 * Checks random picks, weighted picks, range values and shuffles on lists, with a seeded
 * application as the source of chance. The fixed seed makes a run repeatable, so the checks on
 * frequencies and on the shuffled order do not come and go between runs. The log is captured
 * because unusable weights are reported there and not thrown, except when the list is empty.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

#include "foundation/helpers/list_extensions.h"
#include "support/log_capture.h"

using namespace Utility::Extensions;

namespace {
class RandomPicks : public ::testing::Test {
 protected:
  Engine::Application app{Engine::ApplicationOptions{.seed = 7, .logToFile = false}};
  LogCapture log;
};
}  // namespace

TEST_F(RandomPicks, AUniformPickReachesEveryElementAndAnEmptyListGivesTheDefault) {
  std::vector<int> list{4, 5, 6};
  std::set<int> seen;
  // With three values, 200 picks leave practically no chance of missing one.
  for (int i = 0; i < 200; ++i) seen.insert(ListExtensions::GetRandom(list));
  EXPECT_EQ(seen, (std::set<int>{4, 5, 6}));
  // The default is the element type's own: 0 for int and a null pointer for shared_ptr.
  EXPECT_EQ(ListExtensions::GetRandom(std::vector<int>{}), 0);
  EXPECT_EQ(ListExtensions::GetRandom(std::vector<std::shared_ptr<int>>{}), nullptr);
  std::array<char, 1> array{'z'};
  EXPECT_EQ(ArrayExtensions::GetRandom(array), 'z');
}

TEST_F(RandomPicks, AWeightedPickNeverChoosesAZeroWeightAfterTheFirst) {
  std::vector<char> list{'a', 'b', 'c'};
  for (int i = 0; i < 200; ++i)
    EXPECT_EQ(ListExtensions::GetRandomWeighted(list, std::vector<int>{0, 0, 5}), 'c');
  int b = 0;
  for (int i = 0; i < 1000; ++i)
    b += ListExtensions::GetRandomWeighted(list, std::vector<double>{1, 3, 0}) == 'b';
  // Weights of 1 and 3 give b three picks in four, about 750 of 1000. The spread is near 14, so a
  // margin of 100 either way leaves ample room.
  EXPECT_GT(b, 650);
  EXPECT_LT(b, 850);
  EXPECT_EQ(log.lines.size(), 0u);
}

TEST_F(RandomPicks, BadWeightsAreLoggedAndGiveTheFirstElement) {
  std::vector<char> list{'a', 'b', 'c'};
  EXPECT_EQ(ListExtensions::GetRandomWeighted(list, std::vector<float>{0, 0, 0}), 'a');
  EXPECT_TRUE(log.Contains("Random Weighted: Sum of weights is not positive"));
  // Three elements against two weights: the pick falls back to the first element as for a zero
  // sum, but with its own message. The count below shows that each bad call logs one error.
  EXPECT_EQ(ListExtensions::GetRandomWeighted(list, std::vector<float>{1, 1}), 'a');
  EXPECT_TRUE(log.Contains("Random Weighted: Array and weights have different amount of elements"));
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2);
}

TEST_F(RandomPicks, AWeightedPickFromAnEmptyListThrowsAClearError) {
  std::vector<int> empty;
  // There is no first element to fall back on, so this throws. The empty list is caught whether or
  // not the number of weights matches.
  EXPECT_THROW(ListExtensions::GetRandomWeighted(empty, std::vector<int>{1}), std::invalid_argument);
  EXPECT_THROW(ListExtensions::GetRandomWeighted(empty, std::vector<int>{}), std::invalid_argument);
}

TEST_F(RandomPicks, ARangeListGivesValuesBetweenItsBoundsBothIncluded) {
  EXPECT_EQ(ListExtensions::RandomValueFromRange(std::vector<int>{}), 0);
  EXPECT_EQ(ListExtensions::RandomValueFromRange(std::vector<int>{3}), 3);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i)
    seen.insert(ListExtensions::RandomValueFromRange(std::vector<int>{2, 4, 100}));
  EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
  for (int i = 0; i < 100; ++i) {
    float value = ListExtensions::RandomValueFromRange(std::vector<float>{0.5f, 1.5f});
    EXPECT_GE(value, 0.5f);
    EXPECT_LE(value, 1.5f);
  }
}

TEST_F(RandomPicks, BoundsMayComeInEitherOrder) {
  // The value comes first, then the two bounds in either order, and both bounds count as inside.
  EXPECT_TRUE(ListExtensions::IsBetween(3, 5, 1));
  EXPECT_TRUE(ListExtensions::IsBetween(5, 5, 1));
  EXPECT_TRUE(ListExtensions::IsBetween(1, 1, 5));
  EXPECT_FALSE(ListExtensions::IsBetween(6, 1, 5));
  EXPECT_TRUE(ListExtensions::IsBetween(std::string("b"), std::string("c"), std::string("a")));
}

TEST_F(RandomPicks, AShuffleKeepsTheElementsAndRepeatsWithTheSeed) {
  std::vector<int> list(20);
  for (int i = 0; i < 20; ++i) list[static_cast<size_t>(i)] = i;
  std::vector<int>& same = ListExtensions::Shuffle(list);
  // The shuffle works in place and returns the list it was given, not a copy.
  EXPECT_EQ(&same, &list);
  std::vector<int> sorted = list;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted[0], 0);
  EXPECT_EQ(sorted[19], 19);
  // With a fixed seed this cannot fail by chance on some runs only.
  EXPECT_NE(list, sorted);

  // A second application with the same seed starts the random sequence afresh, so the same 20
  // numbers must end up in the same order.
  Engine::Application again{Engine::ApplicationOptions{.seed = 7, .logToFile = false}};
  std::vector<int> second(20);
  for (int i = 0; i < 20; ++i) second[static_cast<size_t>(i)] = i;
  ListExtensions::Shuffle(second);
  EXPECT_EQ(second, list);
}
