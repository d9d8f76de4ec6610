/*
 * Lays out short texts with installed fonts and checks the resulting block: line breaks, widths,
 * glyph positions, icon boxes and fitted sizes. No window is needed, as nothing is drawn. Glyphs
 * refer back to the text by character index, which lets the tests rebuild the lines and prove that
 * no word was lost. Expected widths come from measuring with the same fonts, so the tests mostly
 * compare layouts with each other instead of fixed numbers.
 */
#include "engine/graphics/text_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/graphics/font.h"
#include "engine/graphics/utf8.h"

namespace Engine {
namespace {

class TextLayoutTest : public ::testing::Test {
 protected:
  // One library for all tests in the process, made on first use, so a font found by one test is
  // reused by the next.
  static FontLibrary& Fonts() {
    static FontLibrary fonts;
    return fonts;
  }
  Font& Body() { return *Fonts().Get("Roboto"); }

  // The text of each line, rebuilt from the glyphs' sources.
  static std::vector<std::string> Lines(const TextBlock& block, const std::u32string& text) {
    std::vector<std::string> lines;
    for (const TextLine& line : block.lines) {
      std::u32string part;
      for (size_t i = line.firstGlyph; i < line.firstGlyph + line.glyphCount; ++i) {
        const size_t source = block.glyphs[i].source;
        // Spaces have no glyphs of their own, so one is put back when the character before this
        // glyph is a space. In "Hold the" the t has source 5 and text[4] is the space. An empty
        // part gets none, so a line never starts with the space it was broken at.
        if (!part.empty() && source > 0 && text[source - 1] == U' ' && part.back() != U' ')
          part.push_back(U' ');
        part.push_back(text[source]);
      }
      lines.push_back(EncodeUtf8(part));
    }
    return lines;
  }
};

TEST_F(TextLayoutTest, FontsComeFromTheSystemByFamilyName) {
  EXPECT_EQ(Fonts().Get("Bebas Neue")->FamilyName(), "Bebas Neue");
  EXPECT_NE(Fonts().Get("Bebas Neue")->Path().find("Regular"), std::string::npos)
      << "not the light or book cut";
  EXPECT_EQ(Fonts().Get("Roboto")->FamilyName(), "Roboto");
  EXPECT_NE(Fonts().Get("Roboto", FontWeight::Bold)->Path(), Fonts().Get("Roboto")->Path());
  // An unknown family yields a usable fallback font, not null.
  EXPECT_EQ(Fonts().Get("No Such Family")->FamilyName(), "DejaVu Sans");
  EXPECT_EQ(Fonts().Get("Roboto").get(), Fonts().Get("Roboto").get()) << "cached";
}

TEST_F(TextLayoutTest, WordsWrapAtSpacesWithinTheWidth) {
  const std::string text = "Hold the square for ninety seconds and get out";
  TextLayoutOptions options;
  options.size = 20;
  options.maxWidth = 150;
  const TextBlock block = LayoutText(Body(), text, options);
  ASSERT_GT(block.lines.size(), 2u);
  const auto lines = Lines(block, DecodeUtf8(text));
  std::string joined;
  for (const std::string& line : lines) {
    // The pointer difference is the line's index, which finds the same line in the block.
    EXPECT_LE(block.lines[&line - &lines[0]].width, 150.0f) << line;
    joined += (joined.empty() ? "" : " ") + line;
  }
  EXPECT_EQ(joined, text) << "no word is split or lost";
  // Each line is as full as it can be: its next word would not have fitted.
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    // When the next line is a single word, find returns npos and substr takes the whole line.
    const std::string nextWord = lines[i + 1].substr(0, lines[i + 1].find(' '));
    EXPECT_GT(MeasureText(Body(), lines[i] + " " + nextWord, {.size = 20}).x, 150.0f) << lines[i];
  }
}

TEST_F(TextLayoutTest, NewlinesBreakAndAWordLongerThanALineBreaksBetweenLetters) {
  TextLayoutOptions options;
  options.size = 20;
  options.maxWidth = 60;
  const std::string text = "a\nSupercalifragilistic";
  const TextBlock block = LayoutText(Body(), text, options);
  ASSERT_GE(block.lines.size(), 3u);
  EXPECT_EQ(Lines(block, DecodeUtf8(text))[0], "a");
  size_t letters = 0;
  for (const TextLine& line : block.lines) {
    EXPECT_LE(line.width, 60.0f);
    letters += line.glyphCount;
  }
  // One letter from "a" and 20 from the long word: the newline makes no glyph, and breaking inside
  // a word adds no hyphen.
  EXPECT_EQ(letters, 21u);
}

TEST_F(TextLayoutTest, TrailingSpacesDoNotWidenALineAndAlignmentUsesTheBox) {
  TextLayoutOptions options;
  options.size = 20;
  const float plain = LayoutText(Body(), "Shop", options).lines[0].width;
  EXPECT_FLOAT_EQ(LayoutText(Body(), "Shop   ", options).lines[0].width, plain);

  options.maxWidth = 300;
  options.align = TextAlign::Center;
  const TextBlock centred = LayoutText(Body(), "Shop", options);
  // Centring leaves half of the free width on the left; right alignment below leaves all of it.
  EXPECT_NEAR(centred.glyphs.front().position.x, (300.0f - plain) / 2.0f, 1.0f);
  options.align = TextAlign::Right;
  const TextBlock right = LayoutText(Body(), "Shop", options);
  EXPECT_NEAR(right.glyphs.front().position.x, 300.0f - plain, 1.0f);
}

TEST_F(TextLayoutTest, GlyphsLandOnWholePixelsAtAnyScale) {
  for (float scale : {1.0f, 0.6667f, 1.5f, 2.25f}) {
    TextLayoutOptions options;
    options.size = 26;
    options.pixelScale = scale;
    const TextBlock block = LayoutText(Body(), "Reward: 1 250", options);
    // Glyphs are made at a whole pixel size: 26 * 0.6667 = 17.33 gives 17, and 26 * 2.25 = 58.5
    // gives 59.
    EXPECT_EQ(block.pixelSize, static_cast<int>(std::lround(26 * scale)));
    for (const TextLine& line : block.lines) {
      // Positions are in layout units, so only after scaling must the baseline be a whole number.
      const float pixels = line.baseline * scale;
      EXPECT_NEAR(pixels, std::round(pixels), 1e-3f) << "baseline off the pixel grid at scale " << scale;
    }
  }
}

TEST_F(TextLayoutTest, IconBoxesTakeTheirWidthInTheFlowAndSitOnTheLine) {
  const TextRun runs[] = {TextRun::Text("Get 50 "), TextRun::Icon(7, {24, 24}), TextRun::Text(" now")};
  TextLayoutOptions options;
  options.size = 24;
  const TextBlock block = LayoutText(Body(), runs, options);
  ASSERT_EQ(block.icons.size(), 1u);
  const PlacedIcon& icon = block.icons[0];
  EXPECT_EQ(icon.id, 7);
  // An icon's rect holds x, y, width and height, so z is the width asked for.
  EXPECT_FLOAT_EQ(icon.rect.z, 24.0f);
  // Where a letter typed in its place would start.
  const float before = LayoutText(Body(), "Get 50 x", options).glyphs.back().position.x;
  EXPECT_NEAR(icon.rect.x, before, 1.0f);
  // The text after it starts past the icon.
  const PlacedGlyph& n = *std::find_if(block.glyphs.begin(), block.glyphs.end(),
                                       [](const PlacedGlyph& g) { return g.source == 8; });
  // Source 8 is the n: the first run fills 0 to 6 and the space after the icon is 7, as the icon
  // takes no index.
  EXPECT_GT(n.position.x, icon.rect.x + icon.rect.z);
  // Vertically within the line.
  EXPECT_GE(icon.rect.y, block.lines[0].top - 1.0f);
  EXPECT_LE(icon.rect.y + icon.rect.w, block.lines[0].top + block.size.y + 1.0f);

  // In a narrow box the icon moves to the next line with its word.
  options.maxWidth = MeasureText(Body(), "Get 50", options).x + 10;
  // No space separates the x from the icon, so they form one word and must wrap together.
  const TextRun glued[] = {TextRun::Text("Get 50 x"), TextRun::Icon(7, {24, 24})};
  const TextBlock wrapped = LayoutText(Body(), glued, options);
  ASSERT_EQ(wrapped.lines.size(), 2u);
  EXPECT_GT(wrapped.icons[0].rect.y, wrapped.lines[0].baseline);
}

TEST_F(TextLayoutTest, BrokenUtf8LaysOutWithVisibleReplacementGlyphs) {
  const TextBlock block = LayoutText(Body(), "ok \xFF\xE2\x82", {.size = 20});
  // The o, the k and two replacements: FF alone is one, the cut-off E2 82 another, and the space
  // has no glyph.
  ASSERT_EQ(block.glyphs.size(), 4u);
  for (size_t i = 2; i < 4; ++i) {
    // Glyph 0 is a font's missing-glyph box, so any other number means some font really has the
    // character.
    EXPECT_NE(block.glyphs[i].glyph, 0u) << "shown by a fallback font, not as a missing-glyph box";
    EXPECT_FALSE(block.glyphs[i].font->Rasterise(block.glyphs[i].glyph, 20).image.Empty());
  }
}

TEST_F(TextLayoutTest, ShrinkToFitFindsTheLargestSizeThatFits) {
  const TextRun run = TextRun::Text("SHRINK THIS LONG BUTTON LABEL");
  Font& heading = *Fonts().Get("Bebas Neue");
  TextLayoutOptions options;
  options.size = 60;
  const glm::vec2 box{200, 60};
  const float size = FitTextSize(heading, std::span(&run, 1), options, box, 10);
  EXPECT_LT(size, 60.0f);
  EXPECT_GT(size, 10.0f);
  EXPECT_LE(MeasureText(heading, run.text, {.size = size}).x, box.x + 0.5f);
  // One size larger no longer fits, so the answer is within 1 of the best size.
  EXPECT_GT(MeasureText(heading, run.text, {.size = size + 1}).x, box.x);
  // Text that fits keeps its size; text that never fits gets the smallest.
  const TextRun shortRun = TextRun::Text("OK");
  EXPECT_FLOAT_EQ(FitTextSize(heading, std::span(&shortRun, 1), options, box, 10), 60.0f);
  // Even size 10 is too wide for 20 units: the minimum wins over the box, and the text may
  // overflow.
  EXPECT_FLOAT_EQ(FitTextSize(heading, std::span(&run, 1), options, {20, 60}, 10), 10.0f);
}

}  // namespace
}  // namespace Engine
