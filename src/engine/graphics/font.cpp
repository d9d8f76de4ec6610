/*
 * Turns installed font files into glyph measurements and coverage images: fontconfig picks the
 * file, FreeType reads it. FontLibrary maps a family and weight to a shared Font and links it to
 * one common fallback; Font::Resolve walks that chain from a code point to a font and glyph index.
 * A glyph index means something only in the font that returned it. A face has one current size,
 * shared by measuring and rasterising, so each of these sets the size it needs before asking
 * FreeType.
 */
#include "engine/graphics/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <fontconfig/fontconfig.h>

#include <atomic>
#include <cmath>
#include <unordered_map>

namespace Engine {

namespace {

// One FreeType library for all fonts; it lives as long as some font does.
struct FreeType {
  FT_Library library = nullptr;
  FreeType() {
    if (FT_Init_FreeType(&library) != 0) throw FontError("cannot start the font rasteriser");
  }
  ~FreeType() { FT_Done_FreeType(library); }
};

// The weak pointer does not keep the library alive: it shuts down with the last font, and the next
// font opened starts a new one.
std::shared_ptr<FreeType> SharedFreeType() {
  static std::weak_ptr<FreeType> shared;
  std::shared_ptr<FreeType> library = shared.lock();
  if (!library) {
    library = std::make_shared<FreeType>();
    shared = library;
  }
  return library;
}

std::atomic<std::uint32_t> nextFontId{1};

// Light hinting snaps vertical stems only, so shapes keep their design widths yet lie crisply on
// the pixel rows.
constexpr FT_Int32 kLoadFlags = FT_LOAD_TARGET_LIGHT;

}  // namespace

struct Font::Impl {
  std::shared_ptr<FreeType> freeType;
  FT_Face face = nullptr;
  std::string path;
  int currentSize = 0;
  std::unordered_map<std::uint64_t, float> advances;

  // This body runs before the members are destroyed, so the face is closed while its library still
  // exists. The face is null when opening it failed.
  ~Impl() {
    if (face) FT_Done_Face(face);
  }

  // Skips the FreeType call when the face already has this size. The width of 0 tells FreeType to
  // use the height for both.
  void SetSize(int pixelSize) {
    if (pixelSize == currentSize) return;
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
    currentSize = pixelSize;
  }
};

// If the body throws, ~Font does not run, but the finished impl member is still destroyed and
// releases the face and the library.
Font::Font(const std::string& path, int faceIndex) : impl(std::make_unique<Impl>()), id(nextFontId++) {
  impl->freeType = SharedFreeType();
  impl->path = path;
  if (FT_New_Face(impl->freeType->library, path.c_str(), faceIndex, &impl->face) != 0)
    throw FontError("cannot open font " + path);
  if (!FT_IS_SCALABLE(impl->face)) throw FontError("font " + path + " cannot be scaled");
  FT_Select_Charmap(impl->face, FT_ENCODING_UNICODE);
}

Font::~Font() = default;

const std::string& Font::Path() const {
  return impl->path;
}

std::string Font::FamilyName() const {
  return impl->face->family_name ? impl->face->family_name : "";
}

FontMetrics Font::Metrics(int pixelSize) {
  impl->SetSize(pixelSize);
  const FT_Size_Metrics& metrics = impl->face->size->metrics;
  // FreeType gives these in 64ths of a pixel: 1216 becomes 19.0.
  return {static_cast<float>(metrics.ascender) / 64.0f, static_cast<float>(metrics.descender) / 64.0f,
          static_cast<float>(metrics.height) / 64.0f};
}

unsigned Font::GlyphIndex(char32_t codepoint) const {
  return FT_Get_Char_Index(impl->face, codepoint);
}

float Font::Advance(unsigned glyph, int pixelSize) {
  // The size takes the low 20 bits and the glyph the bits above: glyph 5 at size 16 gives 5 *
  // 1048576 + 16 = 5242896. Sizes must stay below 1048576 or they would run into the glyph.
  const std::uint64_t key = (static_cast<std::uint64_t>(glyph) << 20) | static_cast<std::uint64_t>(pixelSize);
  auto found = impl->advances.find(key);
  if (found != impl->advances.end()) return found->second;
  impl->SetSize(pixelSize);
  float advance = 0.0f;
  if (FT_Load_Glyph(impl->face, glyph, kLoadFlags) == 0)
    advance = static_cast<float>(impl->face->glyph->advance.x) / 64.0f;
  // A glyph that failed to load is stored as 0 too, so it is not tried again.
  impl->advances.emplace(key, advance);
  return advance;
}

float Font::Kerning(unsigned left, unsigned right, int pixelSize) {
  // Index 0 is the missing-glyph box, which takes no part in kerning.
  if (!FT_HAS_KERNING(impl->face) || left == 0 || right == 0) return 0.0f;
  impl->SetSize(pixelSize);
  FT_Vector delta{};
  if (FT_Get_Kerning(impl->face, left, right, FT_KERNING_DEFAULT, &delta) != 0) return 0.0f;
  return static_cast<float>(delta.x) / 64.0f;
}

GlyphBitmap Font::Rasterise(unsigned glyph, int pixelSize) {
  impl->SetSize(pixelSize);
  GlyphBitmap result;
  if (FT_Load_Glyph(impl->face, glyph, kLoadFlags) != 0) return result;
  FT_GlyphSlot slot = impl->face->glyph;
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return result;
  const FT_Bitmap& bitmap = slot->bitmap;
  // Set before the checks below, so a glyph without ink returns its bearing with an empty image.
  result.bearing = {slot->bitmap_left, slot->bitmap_top};
  if (bitmap.width == 0 || bitmap.rows == 0 || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return result;
  result.image = Bitmap(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
  for (int y = 0; y < result.image.height; ++y) {
    // Rows are pitch bytes apart, which may be more than the width because of padding, so the
    // offset must not use the width.
    const unsigned char* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
    for (int x = 0; x < result.image.width; ++x) result.image.Set(x, y, {255, 255, 255, row[x]});
  }
  return result;
}

// The returned pointer is not owning; a fallback lives only as long as the fonts that hold it.
std::pair<Font*, unsigned> Font::Resolve(char32_t codepoint) {
  for (Font* font = this; font; font = font->fallback.get()) {
    const unsigned glyph = font->GlyphIndex(codepoint);
    if (glyph != 0) return {font, glyph};
  }
  return {this, 0};
}

FontLibrary::FontLibrary() {
  FcInit();
}

FontLibrary::~FontLibrary() = default;

std::string FontLibrary::FindFile(const std::string& family, FontWeight weight, int* faceIndex) {
  FcPattern* pattern = FcPatternCreate();
  // Added as a plain value: parsing the name would read '-' and ':' in it as syntax.
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, weight == FontWeight::Bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  // Families whose files all claim the same weight (Bebas Neue's light and book cuts say "regular")
  // are told apart by the style name alone.
  FcPatternAddString(pattern, FC_STYLE,
                     reinterpret_cast<const FcChar8*>(weight == FontWeight::Bold ? "Bold" : "Regular"));
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  // Configuration rules first, then defaults for whatever is still unset; fontconfig expects both
  // before matching.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  std::string path;
  if (match) {
    FcChar8* file = nullptr;
    // The string belongs to the match, so it is copied into path before the match is destroyed.
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
      path = reinterpret_cast<const char*>(file);
    int index = 0;
    if (FcPatternGetInteger(match, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
    if (faceIndex) *faceIndex = index;
    FcPatternDestroy(match);
  }
  return path;
}

std::shared_ptr<Font> FontLibrary::Get(const std::string& family, FontWeight weight) {
  const auto key = std::make_pair(family, weight);
  auto found = fonts.find(key);
  if (found != fonts.end()) return found->second;

  if (!fallback) {
    int index = 0;
    const std::string path = FindFile("DejaVu Sans", FontWeight::Regular, &index);
    if (path.empty()) throw FontError("no fonts are installed");
    fallback = std::make_shared<Font>(path, index);
  }
  int index = 0;
  const std::string path = FindFile(family, weight, &index);
  std::shared_ptr<Font> font;
  // A name that leads to the fallback's own file shares that object instead of opening the file
  // again and chaining it to itself. The result is cached under the requested name either way.
  if (path.empty() || path == fallback->Path()) {
    font = fallback;
  } else {
    font = std::make_shared<Font>(path, index);
    font->SetFallback(fallback);
  }
  fonts.emplace(key, font);
  return font;
}

}  // namespace Engine
