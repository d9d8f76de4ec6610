#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/graphics/bitmap.h"
#include "engine/graphics/gl/texture.h"

namespace Engine {

/// Packs rectangles into a fixed area, lowest skyline first. Pure bookkeeping, no GPU.
class RectPacker {
 public:
  RectPacker(int width, int height);

  /// Top-left corner of a free `width` x `height` place, or nothing when none is left.
  std::optional<glm::ivec2> Insert(int width, int height);
  void Clear();
  glm::ivec2 Size() const { return {areaWidth, areaHeight}; }

 private:
  struct Segment {
    int x;
    int y;
    int width;
  };
  int areaWidth;
  int areaHeight;
  std::vector<Segment> skyline;
};

/// Where an image ended up: the page texture and its part of it. `uv` is (u0, v0, u1, v1) with v0
/// at the top of the image.
struct AtlasRegion {
  const Gl::Texture* texture = nullptr;
  glm::vec4 uv{0.0f, 0.0f, 1.0f, 1.0f};
  glm::ivec2 size{0};
  int page = -1;
};

/// Square texture pages that images are copied into, so that a UI of many small pictures draws in
/// few batches. Each image keeps a one-pixel border of its own edge colours so that filtering never
/// picks up a neighbour. Pages live as long as the atlas; needs a current GL context.
class TextureAtlas {
 public:
  explicit TextureAtlas(int pageSize = 2048, Gl::TextureFilter filter = Gl::TextureFilter::Linear);
  ~TextureAtlas();
  TextureAtlas(const TextureAtlas&) = delete;
  TextureAtlas& operator=(const TextureAtlas&) = delete;

  /// Copies an image (straight alpha; it is premultiplied on the way in). An image larger than a
  /// page gets a page of its own.
  AtlasRegion Add(const Bitmap& image);
  int PageCount() const { return static_cast<int>(pages.size()); }
  int PageSize() const { return pageSize; }

 private:
  struct Page;
  Page& NewPage(int width, int height);

  int pageSize;
  Gl::TextureFilter filter;
  std::vector<std::unique_ptr<Page>> pages;
};

}  // namespace Engine
