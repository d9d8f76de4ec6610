/*
 * Rasterises a glyph on first request, packs it into the atlas and returns the stored entry
 * afterwards.
 */
#include "engine/graphics/glyph_cache.h"

#include "engine/graphics/font.h"

namespace Engine {

GlyphCache::GlyphCache() : atlas(1024, Gl::TextureFilter::Linear) {}

const GlyphCache::Glyph& GlyphCache::Get(Font& font, unsigned glyph, int pixelSize) {
  // Font id from bit 44, size in bits 24 to 43, glyph in the low 24, so the fields do not overlap.
  const std::uint64_t key = (static_cast<std::uint64_t>(font.Id()) << 44) ^
                            (static_cast<std::uint64_t>(pixelSize & 0xFFFFF) << 24) ^ (glyph & 0xFFFFFFu);
  auto found = glyphs.find(key);
  if (found != glyphs.end()) return found->second;
  const GlyphBitmap bitmap = font.Rasterise(glyph, pixelSize);
  Glyph entry;
  entry.bearing = bitmap.bearing;
  if (!bitmap.image.Empty()) entry.region = atlas.Add(bitmap.image);
  return glyphs.emplace(key, entry).first->second;
}

}  // namespace Engine
