#include "engine/graphics/sprite.h"

#include <fmt/core.h>

#include "engine/core/log.h"

namespace Engine {

SpriteCache::SpriteCache(int pageSize) : atlas_(pageSize) {}

SpriteCache::~SpriteCache() = default;

const Sprite& SpriteCache::Get(const std::string& path, glm::ivec2 pixelSize) {
  // A '\n' cannot be part of a path we load, so it separates the size from the path in the key.
  const std::string key = fmt::format("{}\n{}x{}", path, pixelSize.x, pixelSize.y);
  auto found = sprites_.find(key);
  if (found != sprites_.end()) return *found->second;
  auto sprite = std::make_unique<Sprite>();
  Image image;
  try {
    image = LoadImage(path, pixelSize);
  } catch (const ImageError& error) {
    Log::Error(error.what());
    image = PlaceholderImage(PlaceholderSize(pixelSize));
    sprite->placeholder = true;
  }
  sprite->region = atlas_.Add(image);
  return *sprites_.emplace(key, std::move(sprite)).first->second;
}

const Sprite& SpriteCache::Add(const std::string& name, const Image& image) {
  auto found = sprites_.find(name);
  if (found != sprites_.end()) return *found->second;
  auto sprite = std::make_unique<Sprite>();
  sprite->region = atlas_.Add(image.Empty() ? PlaceholderImage() : image);
  sprite->placeholder = image.Empty();
  return *sprites_.emplace(name, std::move(sprite)).first->second;
}

const Sprite* SpriteCache::Find(const std::string& name) const {
  auto found = sprites_.find(name);
  return found == sprites_.end() ? nullptr : found->second.get();
}

const Sprite& SpriteCache::White() {
  // Three pixels wide so that sampling its centre never reaches the atlas border.
  return Add("\nwhite", Image(3, 3, {255, 255, 255, 255}));
}

}  // namespace Engine
