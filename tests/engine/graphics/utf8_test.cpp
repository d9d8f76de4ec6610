/*
 * Decodes a table of sound and broken byte strings to code points, then encodes code points back
 * to bytes, with the label of a failing case added to its message.
 */
#include "engine/graphics/utf8.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

struct BrokenCase {
  const char* what;
  std::string bytes;
  std::u32string expected;
};

// A valid but cut-off prefix gives one replacement: F0 9F 98 before C3 gives one. E0 80 AF gives
// three, since 80 may not follow E0.
TEST(Utf8, BrokenBytesShowAsReplacementCharactersAndTheRestSurvives) {
  const char32_t R = kReplacementCharacter;
  const BrokenCase cases[] = {
      {"plain text", "Play", U"Play"},
      {"two, three and four byte forms", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", U"\u00E9\u20AC\U0001F600"},
      {"stray continuation byte", "a\x80z", {U'a', R, U'z'}},
      {"invalid lead bytes", "\xC0\xC1\xF5\xFF", {R, R, R, R}},
      {"sequence cut by the end", "ok\xE2\x82", {U'o', U'k', R}},
      {"sequence cut by an ASCII byte", "\xE2\x82x", {R, U'x'}},
      {"overlong slash", "\xE0\x80\xAF", {R, R, R}},
      {"surrogate half", "\xED\xA0\x80", {R, R, R}},
      {"past U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}},
      {"four-byte cut short, then a good one", "\xF0\x9F\x98\xC3\xA9", {R, U'\u00E9'}},
      {"nul byte kept", std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
  };
  for (const BrokenCase& c : cases) EXPECT_EQ(DecodeUtf8(c.bytes), c.expected) << c.what;
}

TEST(Utf8, EncodingGivesBackTheBytesOfValidText) {
  const std::string text = "Zombies \xE2\x80\x94 \xD0\x97\xD0\xBE\xD0\xBC\xD0\xB1\xD0\xB8 \xF0\x9F\xA7\x9F";
  EXPECT_EQ(EncodeUtf8(DecodeUtf8(text)), text);
  // A surrogate and a value past U+10FFFF each come out as EF BF BD, the encoding of U+FFFD.
  EXPECT_EQ(EncodeUtf8(std::u32string{0xD800, 0x110000}), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
}  // namespace Engine
