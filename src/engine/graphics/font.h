#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include <glm/vec2.hpp>

#include "engine/graphics/bitmap.h"

namespace Engine {

class FontError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class FontWeight { Regular, Bold };

/// Vertical measures in pixels at one pixel size; y up from the baseline, so `descender` < 0.
struct FontMetrics {
  float ascender = 0.0f;
  float descender = 0.0f;
  /// Baseline to baseline.
  float lineHeight = 0.0f;
};

/// A glyph's coverage as a white image whose alpha is the coverage, and where it sits: `bearing`
/// goes from the pen on the baseline to the image's top-left corner, x right and y up.
struct GlyphBitmap {
  Bitmap image;
  glm::ivec2 bearing{0};
};

/// One font file, measured and rasterised at whole pixel sizes (so text is drawn at the size it is
/// shown and stays sharp at any scale). Needs no window: layout and measuring run headless.
class Font {
 public:
  /// Opens a font file; throws `FontError` naming it when it cannot.
  explicit Font(const std::string& path, int faceIndex = 0);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& Path() const;
  std::string FamilyName() const;
  /// Unique among the fonts of this process; glyph caches key on it.
  std::uint32_t Id() const { return id; }

  FontMetrics Metrics(int pixelSize);
  /// 0 where the font has no glyph for the code point.
  unsigned GlyphIndex(char32_t codepoint) const;
  /// Horizontal advance in pixels, hinted for the size.
  float Advance(unsigned glyph, int pixelSize);
  /// Kerning adjustment in pixels between two glyphs of this font.
  float Kerning(unsigned left, unsigned right, int pixelSize);
  GlyphBitmap Rasterise(unsigned glyph, int pixelSize);

  /// The font to ask for characters this one lacks; fonts are asked in a chain.
  void SetFallback(std::shared_ptr<Font> next) { fallback = std::move(next); }
  /// The font and glyph that show a code point: this font, else the first fallback that has it,
  /// else this font's missing-glyph box.
  std::pair<Font*, unsigned> Resolve(char32_t codepoint);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl;
  std::shared_ptr<Font> fallback;
  std::uint32_t id;
};

/// The fonts installed on the system, found by family name through the system's font matching.
/// Unknown names get the system's default face (DejaVu Sans on Debian), never nothing; every font
/// falls back to that face for characters it lacks.
class FontLibrary {
 public:
  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  /// Cached per name and weight. Throws `FontError` only when the system has no font at all.
  std::shared_ptr<Font> Get(const std::string& family, FontWeight weight = FontWeight::Regular);
  /// The file the system picks for a family, or "" when it has none.
  static std::string FindFile(const std::string& family, FontWeight weight, int* faceIndex = nullptr);

 private:
  std::map<std::pair<std::string, FontWeight>, std::shared_ptr<Font>> fonts;
  std::shared_ptr<Font> fallback;
};

}  // namespace Engine
