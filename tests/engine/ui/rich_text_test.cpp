/*
 * Checks how markup is cut into spans and how hex colours are read. Each parsed span is turned
 * into a short string by Describe, so a whole result compares as a list and a failure prints
 * readably.
 */
#include "engine/ui/rich_text.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

struct Case {
  const char* markup;
  // Spans as "text", "[icon]" or "{#rrggbb}text".
  std::vector<std::string> spans;
};

// An icon is tested for first, then a colour, so a span with both would show only its icon. Alpha
// is left out, which is why #ff000080 is expected as #ff0000.
std::string Describe(const RichSpan& span) {
  if (!span.icon.empty()) return "[" + span.icon + "]";
  if (span.colour) {
    // Exactly enough for '#', six digits and the terminating null.
    char hex[8];
    // Adding 0.5 rounds to the nearest byte; the cast alone would turn a 244.99 into 244 and print
    // f4 for f5.
    std::snprintf(hex, sizeof hex, "#%02x%02x%02x", static_cast<int>(span.colour->r * 255 + 0.5f),
                  static_cast<int>(span.colour->g * 255 + 0.5f),
                  static_cast<int>(span.colour->b * 255 + 0.5f));
    return std::string("{") + hex + "}" + span.text;
  }
  return span.text;
}

TEST(RichText, TagsBecomeIconsAndColoursAndBrokenOnesStayText) {
  const Case cases[] = {
      {"Plain words", {"Plain words"}},
      {"Get <sprite name=\"CurrencySoft\"> 250", {"Get ", "[CurrencySoft]", " 250"}},
      {"<sprite name=CurrencyHard/>x2", {"[CurrencyHard]", "x2"}},
      {"a <color=#f5a623>warm</color> b", {"a ", "{#f5a623}warm", " b"}},
      {"<color=#ff000080>half", {"{#ff0000}half"}},
      // Broken or unknown tags are shown as typed.
      {"Get <sprite name=\"CurrencySoft\" 250", {"Get <sprite name=\"CurrencySoft\" 250"}},
      {"<sprite name=\"\">", {"<sprite name=\"\">"}},
      {"<sprite>", {"<sprite>"}},
      {"<b>bold</b>", {"<b>bold</b>"}},
      {"1 < 2 > 0", {"1 < 2 > 0"}},
      {"<color=#12345>x", {"<color=#12345>x"}},
      {"stray </color> end", {"stray </color> end"}},
      {"a <<sprite name=X>", {"a <", "[X]"}},
      // Bytes that are not UTF-8 pass through for the layout to show as replacement characters.
      {"bad \xff\xfe bytes", {"bad \xff\xfe bytes"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> got;
    for (const RichSpan& span : ParseRichText(c.markup)) got.push_back(Describe(span));
    EXPECT_EQ(got, c.spans) << c.markup;
  }
}

TEST(RichText, HexColoursReadWithOrWithoutAlpha) {
  EXPECT_EQ(ParseHexColour("#ffffff"), glm::vec4(1.0f));
  const auto half = ParseHexColour("#00FF0080");
  // Stops the test on an empty result, which the lines below would otherwise dereference.
  ASSERT_TRUE(half);
  EXPECT_FLOAT_EQ(half->g, 1.0f);
  // 0x80 is 128 / 255 = 0.502, hence the tolerance.
  EXPECT_NEAR(half->a, 0.5f, 0.01f);
  EXPECT_FALSE(ParseHexColour("ffffff"));
  EXPECT_FALSE(ParseHexColour("#ggffff"));
  EXPECT_FALSE(ParseHexColour("#fff"));
}

}  // namespace
}  // namespace Engine
