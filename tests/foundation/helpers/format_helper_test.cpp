/*
 * Pins the exact text of shortened counts, countdowns and printed collections, along with the key
 * points of three easing curves. The strings are compared character by character, leading spaces
 * included, so a change of spacing or rounding shows up here.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/helpers/easings.h"
#include "foundation/helpers/enumerable_extensions.h"
#include "foundation/helpers/format_helper.h"

using namespace Utility::General;
using namespace std::chrono_literals;

TEST(Formats, LargeCountsShrinkToThousandsAndMillions) {
  struct Case {
    int quantity;
    int digits;
    const char* text;
  };
  // Below 10,000 in size the number is written in full and the digit count has no effect. Above
  // that the unit is chosen before rounding, so 999999 with two digits becomes "1000 K" and not "1
  // M". Halves round up, as 10050 gives 10.1, and trailing zeros are dropped, as 12000 with three
  // digits gives "12 K".
  const Case cases[] = {
      {9999, 0, "9,999"},       {-12345, 2, "-12,345"}, {10000, 0, "10 K"},         {1234567, 2, "1.23 M"},
      {1234567, 0, "1 M"},      {1500, 3, "1,500"},     {10500, 1, "10.5 K"},       {10050, 1, "10.1 K"},
      {999999, 3, "999.999 K"}, {999999, 2, "1000 K"},  {2147483647, 3, "2.147 B"}, {12000, 3, "12 K"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatHelper::LargeQuantity(c.quantity, c.digits), c.text) << c.quantity;
}

TEST(Formats, LargeCountsRejectADigitCountOutsideZeroToThree) {
  EXPECT_THROW(FormatHelper::LargeQuantity(50000, 4), std::out_of_range);
  // 5 is too small to be shortened, yet the digit count is checked all the same.
  EXPECT_THROW(FormatHelper::LargeQuantity(5, -1), std::out_of_range);
}

TEST(Formats, CountdownsShowTheChosenNonZeroParts) {
  EXPECT_EQ(FormatHelper::TimerToString(24h + 2h + 5s, true, true, true), "1D 2H 5S");
  // The minutes part brings its own leading space, which stays even when no part comes before it.
  EXPECT_EQ(FormatHelper::TimerToString(59min + 59s, true, true, true), " 59M 59S");
  // Hours that are switched off are not carried over into minutes: 3 hours give nothing, and 3
  // hours and 4 minutes give only the 4.
  EXPECT_EQ(FormatHelper::TimerToString(3h, false, true, true), "");
  EXPECT_EQ(FormatHelper::TimerToString(3h + 4min, false, true, true), " 4M");
  EXPECT_EQ(FormatHelper::TimerToString(0s, true, true, true), "");
  EXPECT_EQ(FormatHelper::TimerToString(-(24h + 5s), true, true, true), "");
  // The half second is cut off, and the zero hours, minutes and seconds leave no trace after the
  // days.
  EXPECT_EQ(FormatHelper::TimerToString(48h + 500ms, true, true, true), "2D");
  EXPECT_EQ(FormatHelper::GetAdString(), "<sprite name=\"ad\">");
}

TEST(Formats, EasingCurvesStartAtZeroEndAtOneAndBackOvershoots) {
  for (auto curve :
       {Easings::EaseOutBack<float>, Easings::EaseInOutSine<float>, Easings::EaseInOutQuint<float>}) {
    EXPECT_NEAR(curve(0), 0, 1e-6);
    EXPECT_NEAR(curve(1), 1, 1e-6);
  }
  EXPECT_NEAR(Easings::EaseInOutSine(0.5), 0.5, 1e-12);
  // The first half of the curve is 16 t^5, here 16 / 1024 = 0.015625. The second half mirrors it:
  // at 0.75 the distance to the end gives 1 - 0.5^5 / 2 = 0.984375.
  EXPECT_NEAR(Easings::EaseInOutQuint(0.25f), 16 * std::pow(0.25f, 5.0f), 1e-6);
  EXPECT_NEAR(Easings::EaseInOutQuint(0.75), 1 - std::pow(0.5, 5) / 2, 1e-12);
  EXPECT_GT(Easings::EaseOutBack(0.8f), 1.0f);
}

TEST(Formats, CollectionsPrintOnOneLineOrOneItemALine) {
  using namespace Utility::Extensions::EnumerableExtensions;
  std::vector<int> numbers{1, 2, 3};
  EXPECT_EQ(ToPrintableString(numbers), "{ 1, 2, 3 }");
  EXPECT_EQ(ToPrintableString(numbers, PrintDir::Vertical), "{\n  1,\n  2,\n  3\n}");
  EXPECT_EQ(ToPrintableString(std::vector<int>{}), "{}");
  // A null pointer to a collection prints a marker of its own, distinct from the "{}" of an empty
  // collection.
  const std::vector<int>* missing = nullptr;
  EXPECT_EQ(ToPrintableString(missing), "<nullCollection>");
  // Smart pointers print the value they point to, and null elements print as null instead of being
  // followed.
  std::vector<std::shared_ptr<int>> pointers{std::make_shared<int>(4), nullptr};
  EXPECT_EQ(ToPrintableString(pointers), "{ 4, null }");
  std::vector<const char*> names{"a", nullptr};
  EXPECT_EQ(ToPrintableString(names), "{ a, null }");
  EXPECT_EQ(ToPrintableString(
                numbers, [](int n) { return std::to_string(n * 10); }, PrintDir::Horizontal),
            "{ 10, 20, 30 }");
}
