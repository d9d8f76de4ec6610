#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace Engine {

class Font;

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

/// A stretch of text, or a box that an inline icon will fill (the caller draws the icon there).
/// An icon sits in the flow like a letter: lines break at spaces around it, not at its sides.
struct TextRun {
  std::string text;
  bool isIcon = false;
  /// The caller's own id for the icon, handed back with its place.
  int iconId = 0;
  /// Icon box in units; a height of 0 takes the font's ascender height. The box is centred on the
  /// line's letters.
  glm::vec2 iconSize{0.0f};

  static TextRun Text(std::string utf8) { return TextRun{std::move(utf8)}; }
  static TextRun Icon(int id, glm::vec2 size) { return TextRun{{}, true, id, size}; }
};

struct TextLayoutOptions {
  /// The font's size in units (an em is this many units).
  float size = 32.0f;
  /// Lines wrap at spaces to stay within this width in units; 0 never wraps (only at '\n').
  float maxWidth = 0.0f;
  TextAlign align = TextAlign::Left;
  /// Multiplies the font's line height.
  float lineSpacing = 1.0f;
  /// Pixels per unit where the text will be drawn: glyphs are measured at that many pixels so that
  /// they land on whole pixels.
  float pixelScale = 1.0f;
};

/// One glyph in place. `position` is the pen on the baseline, in units from the text's top-left.
struct PlacedGlyph {
  Font* font = nullptr;
  unsigned glyph = 0;
  glm::vec2 position{0.0f};
  /// Index of the code point this glyph shows.
  std::size_t source = 0;
};

struct PlacedIcon {
  int id = 0;
  /// (x, y, width, height) in units from the text's top-left.
  glm::vec4 rect{0.0f};
};

struct TextLine {
  float top = 0.0f;
  float baseline = 0.0f;
  float width = 0.0f;
  std::size_t firstGlyph = 0;
  std::size_t glyphCount = 0;
};

/// Text broken into lines and placed, ready to draw or measure.
struct TextBlock {
  std::vector<PlacedGlyph> glyphs;
  std::vector<PlacedIcon> icons;
  std::vector<TextLine> lines;
  /// Width of the widest line (or `maxWidth` when wrapping) and height of all lines, in units.
  glm::vec2 size{0.0f};
  /// The whole pixel size glyphs were measured at; the renderer rasterises them at it.
  int pixelSize = 0;
  float pixelScale = 1.0f;
};

/// Lays out runs of UTF-8 (broken bytes show as replacement characters). Spaces at line ends do
/// not count toward a line's width; a word longer than a line breaks between letters.
TextBlock LayoutText(Font& font, std::span<const TextRun> runs, const TextLayoutOptions& options);
TextBlock LayoutText(Font& font, std::string_view utf8, const TextLayoutOptions& options);

/// Size in units that the text takes.
glm::vec2 MeasureText(Font& font, std::string_view utf8, const TextLayoutOptions& options);

/// The largest size no greater than `options.size` and no smaller than `minSize` at which the text
/// fits `box` (wrapping at the box's width when `options.maxWidth` is not 0). Returns `minSize`
/// when even that does not fit.
float FitTextSize(Font& font, std::span<const TextRun> runs, const TextLayoutOptions& options, glm::vec2 box,
                  float minSize);

}  // namespace Engine
