#pragma once

#include <cstdint>
#include <unordered_map>

#include <glm/vec2.hpp>

#include "engine/graphics/texture_atlas.h"

namespace Engine {

class Font;

/// Glyph images on the GPU, rasterised once per font, glyph and pixel size.
class GlyphCache {
 public:
  struct Glyph {
    AtlasRegion region;  ///< no texture for glyphs without ink (spaces)
    glm::ivec2 bearing{0};
  };

  GlyphCache();
  const Glyph& Get(Font& font, unsigned glyph, int pixelSize);

 private:
  TextureAtlas atlas;
  std::unordered_map<std::uint64_t, Glyph> glyphs;
};

}  // namespace Engine
