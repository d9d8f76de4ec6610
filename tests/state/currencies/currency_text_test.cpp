/*
 * Checks that the four currencies with an icon give their exact sprite tag.
 */
#include <gtest/gtest.h>

#include "state/currencies/currency_text.h"

using State::Currency::CurrencyType;
using Utility::General::FormatHelper::GetCurrencyText;

TEST(CurrencyText, EachCurrencyHasItsIconTagAndOtherValuesNone) {
  EXPECT_EQ(GetCurrencyText(CurrencyType::Hard), "<sprite name=\"hard\">");
  EXPECT_EQ(GetCurrencyText(CurrencyType::Soft), "<sprite name=\"soft\">");
  EXPECT_EQ(GetCurrencyText(CurrencyType::Plastic), "<sprite name=\"plastic\">");
  EXPECT_EQ(GetCurrencyText(CurrencyType::Fuel), "<sprite name=\"fuel\">");
  // The value 7 has no tag of its own, so the text is empty rather than some default tag.
  EXPECT_EQ(GetCurrencyText(static_cast<CurrencyType>(7)), "");
}
