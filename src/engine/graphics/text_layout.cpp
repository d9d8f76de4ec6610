/*
 * Turns runs of text and icons into glyphs and boxes placed on lines. A flat list of items is
 * built first; line breaking then gives each item a line and a pen position, and LayoutText shifts
 * the lines for alignment and divides the pixel results by the scale to get units. The order
 * matters, since alignment needs the finished line widths. FitTextSize repeats the whole layout at
 * trial sizes.
 */
#include "engine/graphics/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/font.h"
#include "engine/graphics/utf8.h"

namespace Engine {

namespace {

enum class ItemKind { Glyph, Space, Newline, Icon };

// Everything below works in pixels at the layout's pixel size.
struct Item {
  ItemKind kind = ItemKind::Glyph;
  Font* font = nullptr;
  unsigned glyph = 0;
  float advance = 0.0f;
  std::size_t source = 0;
  const TextRun* icon = nullptr;
  float iconHeight = 0.0f;
  // Filled in by line breaking.
  float x = 0.0f;
  std::size_t line = 0;
};

// Source numbers run on across the runs and count dropped control characters too, so they stay
// indexes into the whole decoded text. Icon items point into `runs`, which must outlive them.
std::vector<Item> MakeItems(Font& font, std::span<const TextRun> runs, int pixelSize, float scale) {
  std::vector<Item> items;
  const float ascender = font.Metrics(pixelSize).ascender;
  std::size_t source = 0;
  for (const TextRun& run : runs) {
    if (run.isIcon) {
      Item item;
      item.kind = ItemKind::Icon;
      item.advance = std::round(run.iconSize.x * scale);
      item.iconHeight = run.iconSize.y > 0.0f ? std::round(run.iconSize.y * scale) : std::round(ascender);
      item.icon = &run;
      // An icon is no code point: it takes the number of the next one without using it up. With
      // "ab", an icon and "c", both the icon and c get 2.
      item.source = source;
      items.push_back(item);
      continue;
    }
    const std::u32string text = DecodeUtf8(run.text);
    for (char32_t c : text) {
      Item item;
      item.source = source++;
      if (c == U'\n') {
        item.kind = ItemKind::Newline;
      } else if (c == U'\r' || (c < 0x20 && c != U'\t') || c == 0x7F) {
        continue;  // control characters draw nothing
      } else {
        const bool space = c == U' ' || c == U'\t';
        const auto [owner, glyph] = font.Resolve(space ? U' ' : c);
        item.kind = space ? ItemKind::Space : ItemKind::Glyph;
        item.font = owner;
        item.glyph = glyph;
        // A tab is as wide as four spaces whatever its column; there are no tab stops.
        item.advance = owner->Advance(glyph, pixelSize) * (c == U'\t' ? 4.0f : 1.0f);
        // Kerning pulls a glyph towards the previous one of the same font.
        if (!items.empty() && items.back().kind == ItemKind::Glyph && items.back().font == owner && !space)
          items.back().advance += owner->Kerning(items.back().glyph, glyph, pixelSize);
      }
      items.push_back(item);
    }
  }
  return items;
}

bool IsWordItem(const Item& item) {
  return item.kind == ItemKind::Glyph || item.kind == ItemKind::Icon;
}

// Greedy breaking: a word goes to the next line when it would cross `maxWidth`. Returns the width
// of each line without its trailing spaces.
std::vector<float> BreakLines(std::vector<Item>& items, float maxWidth) {
  // There is at least one line, so empty text still takes one line's height, and a newline at the
  // end opens another, empty line.
  std::vector<float> widths(1, 0.0f);
  std::size_t line = 0;
  float pen = 0.0f;
  bool lineHasWord = false;
  auto newLine = [&] {
    widths.push_back(0.0f);
    ++line;
    pen = 0.0f;
    lineHasWord = false;
  };
  for (std::size_t i = 0; i < items.size();) {
    Item& item = items[i];
    if (item.kind == ItemKind::Newline) {
      item.line = line;
      item.x = pen;
      newLine();
      ++i;
      continue;
    }
    if (item.kind == ItemKind::Space) {
      item.line = line;
      item.x = pen;
      // Only the pen moves here. The width is recorded when a letter or icon lands, so spaces
      // count once something follows them on the same line.
      pen += item.advance;
      ++i;
      continue;
    }
    std::size_t end = i;
    float wordWidth = 0.0f;
    while (end < items.size() && IsWordItem(items[end])) wordWidth += items[end++].advance;
    // With a limit of 100, a pen at 70 and a word of 40, 110 is too far and the word starts the
    // next line at 0. Without a word on the line yet, breaking would only leave a blank line, so
    // leading spaces do not cause one.
    if (maxWidth > 0.0f && lineHasWord && pen + wordWidth > maxWidth) newLine();
    // Five letters of 30 in a limit of 100 land at 0, 30 and 60, then at 0 and 30 of the next
    // line. A letter wider than the limit still gets placed, because a pen at 0 never breaks.
    for (; i < end; ++i) {
      Item& letter = items[i];
      // A word wider than a whole line breaks between its letters.
      if (maxWidth > 0.0f && pen > 0.0f && pen + letter.advance > maxWidth && wordWidth > maxWidth) newLine();
      letter.line = line;
      letter.x = pen;
      pen += letter.advance;
      widths[line] = pen;
      lineHasWord = true;
    }
  }
  return widths;
}

}  // namespace

TextBlock LayoutText(Font& font, std::span<const TextRun> runs, const TextLayoutOptions& options) {
  TextBlock block;
  const float scale = options.pixelScale > 0.0f ? options.pixelScale : 1.0f;
  block.pixelScale = scale;
  block.pixelSize = std::max(1, static_cast<int>(std::lround(options.size * scale)));
  const int pixelSize = block.pixelSize;

  std::vector<Item> items = MakeItems(font, runs, pixelSize, scale);
  const float maxWidth = options.maxWidth > 0.0f ? options.maxWidth * scale : 0.0f;
  const std::vector<float> widths = BreakLines(items, maxWidth);

  const FontMetrics metrics = font.Metrics(pixelSize);
  const float lineHeight = std::round(metrics.lineHeight * std::max(0.0f, options.lineSpacing));
  // Extra line spacing is split evenly above and below the letters. With an ascender of 24 and a
  // line height of 30 stretched to 45, the baseline is at 24 + 7.5, rounded to 32.
  const float baselineOffset = std::round(metrics.ascender + (lineHeight - metrics.lineHeight) * 0.5f);
  // Height of the letters' middle above the baseline: an ascender of 24 and a descender of -8 give
  // 8.
  const float letterMiddle = (metrics.ascender + metrics.descender) * 0.5f;

  float widest = 0.0f;
  for (float width : widths) widest = std::max(widest, width);
  // A wrapped text aligns within the full wrap width, an unwrapped one within its own widest line.
  const float alignWidth = maxWidth > 0.0f ? maxWidth : widest;
  const float alignFactor = options.align == TextAlign::Left     ? 0.0f
                            : options.align == TextAlign::Center ? 0.5f
                                                                 : 1.0f;

  block.lines.resize(widths.size());
  for (std::size_t i = 0; i < widths.size(); ++i) {
    TextLine& line = block.lines[i];
    line.top = static_cast<float>(i) * lineHeight / scale;
    line.baseline = (static_cast<float>(i) * lineHeight + baselineOffset) / scale;
    line.width = widths[i] / scale;
  }
  // Offsets are whole pixels, so that alignment does not blur the glyphs. A line wider than
  // `alignWidth`, such as one oversized letter, gets a negative offset when centred or
  // right-aligned.
  std::vector<float> offsets(widths.size());
  for (std::size_t i = 0; i < widths.size(); ++i)
    offsets[i] = std::round((alignWidth - widths[i]) * alignFactor);

  for (const Item& item : items) {
    const float x = item.x + offsets[item.line];
    const float baseline = static_cast<float>(item.line) * lineHeight + baselineOffset;
    if (item.kind == ItemKind::Glyph) {
      TextLine& line = block.lines[item.line];
      // Items come in line order, so a line's glyphs are contiguous in `block.glyphs`. A line
      // without glyphs keeps a count of 0, and its `firstGlyph` means nothing.
      if (line.glyphCount == 0) line.firstGlyph = block.glyphs.size();
      ++line.glyphCount;
      block.glyphs.push_back({item.font, item.glyph, {x / scale, baseline / scale}, item.source});
    } else if (item.kind == ItemKind::Icon) {
      const float top = std::round(baseline - letterMiddle - item.iconHeight * 0.5f);
      block.icons.push_back({item.icon->iconId, glm::vec4{x, top, item.advance, item.iconHeight} / scale});
    }
  }
  block.size = {alignWidth / scale, static_cast<float>(widths.size()) * lineHeight / scale};
  return block;
}

TextBlock LayoutText(Font& font, std::string_view utf8, const TextLayoutOptions& options) {
  // The run can be a local, since the returned block holds no pointer into it.
  const TextRun run = TextRun::Text(std::string(utf8));
  return LayoutText(font, std::span<const TextRun>(&run, 1), options);
}

glm::vec2 MeasureText(Font& font, std::string_view utf8, const TextLayoutOptions& options) {
  return LayoutText(font, utf8, options).size;
}

float FitTextSize(Font& font, std::span<const TextRun> runs, const TextLayoutOptions& options, glm::vec2 box,
                  float minSize) {
  const float scale = options.pixelScale > 0.0f ? options.pixelScale : 1.0f;
  TextLayoutOptions trial = options;
  if (options.maxWidth > 0.0f) trial.maxWidth = box.x;
  // Half a pixel of slack: sizes are whole pixels and widths are rounded to them.
  const float slack = 0.5f / scale;
  // Measures the lines themselves, because `block.size.x` is the wrap width when wrapping and
  // would hide a letter that sticks out.
  auto fits = [&](int pixels) {
    trial.size = static_cast<float>(pixels) / scale;
    const TextBlock block = LayoutText(font, runs, trial);
    float widest = 0.0f;
    for (const TextLine& line : block.lines) widest = std::max(widest, line.width);
    return widest <= box.x + slack && block.size.y <= box.y + slack;
  };
  int low = std::max(1, static_cast<int>(std::lround(minSize * scale)));
  int high = std::max(low, static_cast<int>(std::lround(options.size * scale)));
  if (fits(high)) return options.size;
  if (!fits(low)) return minSize;
  // fits(low) holds and fits(high) does not.
  while (high - low > 1) {
    // Bisects whole pixel sizes, taking it that a smaller size fits whenever a larger one does.
    // From 10 and 20, with 14 the largest that fits, it tries 15, 12, 13 and 14, then stops at 14.
    const int middle = (low + high) / 2;
    if (fits(middle))
      low = middle;
    else
      high = middle;
  }
  return static_cast<float>(low) / scale;
}

}  // namespace Engine
