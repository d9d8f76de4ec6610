#include "engine/graphics/sprite.h"

#include <iterator>

#include <fmt/core.h>

#include "engine/core/log.h"

namespace Engine {

SpriteCache::SpriteCache(int pageSize) : atlas(pageSize) {}

SpriteCache::~SpriteCache() = default;

const Sprite& SpriteCache::Get(const std::string& path, glm::ivec2 pixelSize) {
  // A '\n' cannot be part of a path we load, so it separates the size from the path in the key.
  keyScratch.clear();
  fmt::format_to(std::back_inserter(keyScratch), "{}\n{}x{}", path, pixelSize.x, pixelSize.y);
  const std::string& key = keyScratch;
  auto found = sprites.find(key);
  if (found != sprites.end()) return *found->second;
  auto sprite = std::make_unique<Sprite>();
  Bitmap image;
  try {
    image = LoadImage(path, pixelSize);
  } catch (const ImageError& error) {
    Log::Error(error.what());
    image = PlaceholderImage(PlaceholderSize(pixelSize));
    sprite->placeholder = true;
  }
  sprite->region = atlas.Add(image);
  return *sprites.emplace(key, std::move(sprite)).first->second;
}

const Sprite& SpriteCache::Add(const std::string& name, const Bitmap& image) {
  auto found = sprites.find(name);
  if (found != sprites.end()) return *found->second;
  auto sprite = std::make_unique<Sprite>();
  sprite->region = atlas.Add(image.Empty() ? PlaceholderImage() : image);
  sprite->placeholder = image.Empty();
  return *sprites.emplace(name, std::move(sprite)).first->second;
}

const Sprite* SpriteCache::Find(const std::string& name) const {
  auto found = sprites.find(name);
  return found == sprites.end() ? nullptr : found->second.get();
}

const Sprite& SpriteCache::White() {
  // Three pixels wide so that sampling its centre never reaches the atlas border.
  if (!white) white = &Add("\nwhite", Bitmap(3, 3, {255, 255, 255, 255}));
  return *white;
}

}  // namespace Engine
