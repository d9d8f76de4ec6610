#pragma once

#include <map>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/graphics/bitmap.h"
#include "engine/graphics/texture_atlas.h"

namespace Engine {

/// A picture in an atlas, ready to draw. `region.size` is its size in pixels as rasterised.
struct Sprite {
  AtlasRegion region;
  /// True when the file was missing or broken and this is the placeholder standing in for it.
  bool placeholder = false;

  glm::vec2 Size() const { return region.size; }
};

/// Loads pictures once and keeps them in its atlas. SVGs are rasterised at the pixel size asked
/// for, so a caller asks for the size a picture is shown at and each size is kept apart. A missing
/// or broken file is logged once and gets a placeholder of the size asked for.
///
/// References returned stay valid as long as the cache.
class SpriteCache {
 public:
  explicit SpriteCache(int pageSize = 2048);
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  /// A PNG or SVG file. `pixelSize` applies to SVGs; a side of 0 keeps the aspect, {0, 0} the
  /// SVG's own size.
  const Sprite& Get(const std::string& path, glm::ivec2 pixelSize = {0, 0});
  /// Pixels made by the program (a gradient, a generated icon), kept under `name`; replaces
  /// nothing: the first image given under a name stays.
  const Sprite& Add(const std::string& name, const Bitmap& image);
  /// The sprite kept under a name by `Add`, or null.
  const Sprite* Find(const std::string& name) const;
  /// A one-pixel white sprite for solid shapes.
  const Sprite& White();

  TextureAtlas& Atlas() { return atlas; }

 private:
  TextureAtlas atlas;
  std::map<std::string, std::unique_ptr<Sprite>> sprites;
  std::string keyScratch;  // the last key looked up; its storage is reused
  const Sprite* white = nullptr;
};

}  // namespace Engine
