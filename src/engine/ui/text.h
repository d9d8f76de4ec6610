#pragma once
/// Words on the UI: plain or rich (inline sprite icons, coloured stretches), wrapped, aligned, and optionally
/// shrunk to fit its rectangle. Text is rasterised at the pixel size it is shown, so it stays sharp at any
/// screen size. Measuring works without a window.

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/graphics/font.h"
#include "engine/graphics/text_layout.h"
#include "engine/ui/graphic.h"

namespace Engine {

/// The families of the game's type: headings and buttons, and everything else.
inline constexpr const char* kHeadingFont = "Bebas Neue";
inline constexpr const char* kBodyFont = "Roboto";

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }

  std::string text;
  std::string font = kBodyFont;
  FontWeight weight = FontWeight::Regular;
  /// In canvas units; the largest size when shrinking to fit.
  float fontSize = 36.0f;
  /// Reads `<sprite name="...">` and `<color=#...>` tags; off shows them as typed.
  bool richText = true;
  bool wrap = true;
  TextAlign align = TextAlign::Left;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
  /// Shrinks the text from `fontSize` down to `minSize` until it fits the rectangle.
  bool shrinkToFit = false;
  float minSize = 26.0f;
  float lineSpacing = 1.0f;
  /// Inline icons as a share of the font size.
  float iconScale = 1.1f;
  /// Placed in the 3D world (labels over things) rather than on a canvas; the world's renderer draws it.
  bool worldSpace = false;

  void SetText(std::string value) { text = std::move(value); }

  /// The size the text is shown at in its current rectangle (below `fontSize` when it had to shrink).
  float ShownSize() const;
  /// The size the text takes at `fontSize`: unwrapped, or wrapped at `width` when that is above 0.
  glm::vec2 PreferredSize(float width = 0.0f) const;
  /// The end of the text (after its last character) in canvas units, for a caret.
  glm::vec2 EndPosition() const;

  void Draw(UiPainter& painter, float alpha) override;

 private:
  struct Prepared {
    std::vector<TextRun> runs;
    /// Code point ranges [begin, end) and their colours.
    struct Colour {
      size_t begin, end;
      glm::vec4 colour;
    };
    std::vector<Colour> colours;
    std::vector<std::string> icons;
  };
  Prepared Prepare(float size) const;
  Font& GetFont() const;
  float PixelScale() const;
  TextLayoutOptions Options(float size, float width) const;
  struct Cache;
  /// Laid out in the rectangle: the (cached) layout and where its top-left goes.
  const Cache& Layout(glm::vec2& topLeft, float& zoom) const;

  /// The last layout and what it was made from: most texts change rarely, and shrinking to fit lays the
  /// text out several times.
  struct Cache {
    std::string text, font;
    FontWeight weight = FontWeight::Regular;
    float fontSize = 0, minSize = 0, lineSpacing = 0, iconScale = 0, pixelScale = 0;
    bool richText = false, wrap = false, shrinkToFit = false;
    TextAlign align = TextAlign::Left;
    glm::vec2 box{-1.0f};
    float shownSize = 0;
    Prepared prepared;
    TextBlock block;
  };
  const Cache& Laid() const;
  mutable Cache cache;
};

}  // namespace Engine
