#include "engine/graphics/texture_atlas.h"

#include <algorithm>
#include <limits>

namespace Engine {

RectPacker::RectPacker(int width, int height) : width_(width), height_(height) {
  Clear();
}

void RectPacker::Clear() {
  skyline_.assign(1, Segment{0, 0, width_});
}

std::optional<glm::ivec2> RectPacker::Insert(int width, int height) {
  if (width <= 0 || height <= 0 || width > width_ || height > height_) return std::nullopt;
  int bestIndex = -1;
  int bestY = std::numeric_limits<int>::max();
  int bestWidth = std::numeric_limits<int>::max();
  for (size_t i = 0; i < skyline_.size(); ++i) {
    const int x = skyline_[i].x;
    if (x + width > width_) break;
    // The rectangle rests on the highest segment it spans.
    int y = 0;
    int spanned = 0;
    for (size_t j = i; j < skyline_.size() && spanned < width; ++j) {
      y = std::max(y, skyline_[j].y);
      spanned += skyline_[j].width;
    }
    if (y + height > height_) continue;
    if (y < bestY || (y == bestY && skyline_[i].width < bestWidth)) {
      bestIndex = static_cast<int>(i);
      bestY = y;
      bestWidth = skyline_[i].width;
    }
  }
  if (bestIndex < 0) return std::nullopt;

  const int x = skyline_[static_cast<size_t>(bestIndex)].x;
  const Segment placed{x, bestY + height, width};
  skyline_.insert(skyline_.begin() + bestIndex, placed);
  // Shorten or drop the segments that the new one covers.
  for (size_t i = static_cast<size_t>(bestIndex) + 1; i < skyline_.size();) {
    Segment& segment = skyline_[i];
    const int coveredTo = placed.x + placed.width;
    if (segment.x >= coveredTo) break;
    const int overlap = coveredTo - segment.x;
    if (overlap >= segment.width) {
      skyline_.erase(skyline_.begin() + static_cast<ptrdiff_t>(i));
      continue;
    }
    segment.x += overlap;
    segment.width -= overlap;
    break;
  }
  // Join neighbours of equal height.
  for (size_t i = 0; i + 1 < skyline_.size();) {
    if (skyline_[i].y == skyline_[i + 1].y) {
      skyline_[i].width += skyline_[i + 1].width;
      skyline_.erase(skyline_.begin() + static_cast<ptrdiff_t>(i) + 1);
    } else {
      ++i;
    }
  }
  return glm::ivec2{x, bestY};
}

struct TextureAtlas::Page {
  Page(int width, int height, Gl::TextureFilter filter)
      : packer(width, height), texture(width, height, nullptr, filter) {}
  RectPacker packer;
  Gl::Texture texture;
};

TextureAtlas::TextureAtlas(int pageSize, Gl::TextureFilter filter) : pageSize_(pageSize), filter_(filter) {}

TextureAtlas::~TextureAtlas() = default;

TextureAtlas::Page& TextureAtlas::NewPage(int width, int height) {
  pages_.push_back(std::make_unique<Page>(width, height, filter_));
  return *pages_.back();
}

AtlasRegion TextureAtlas::Add(const Image& source) {
  if (source.Empty()) return {};
  // The image with its edges repeated one pixel outwards, premultiplied.
  const int w = source.width + 2;
  const int h = source.height + 2;
  Image padded(w, h);
  for (int y = 0; y < h; ++y) {
    const int sy = std::clamp(y - 1, 0, source.height - 1);
    for (int x = 0; x < w; ++x) padded.Set(x, y, source.At(std::clamp(x - 1, 0, source.width - 1), sy));
  }
  Premultiply(padded);

  Page* page = nullptr;
  std::optional<glm::ivec2> place;
  for (auto& candidate : pages_) {
    place = candidate->packer.Insert(w, h);
    if (place) {
      page = candidate.get();
      break;
    }
  }
  if (!place) {
    page = (w > pageSize_ || h > pageSize_) ? &NewPage(w, h) : &NewPage(pageSize_, pageSize_);
    place = page->packer.Insert(w, h);
  }
  page->texture.Update(place->x, place->y, w, h, padded.pixels.data());

  const glm::vec2 pageSize = page->texture.Size();
  AtlasRegion region;
  region.texture = &page->texture;
  region.size = source.Size();
  region.uv = {(place->x + 1) / pageSize.x, (place->y + 1) / pageSize.y,
               (place->x + 1 + source.width) / pageSize.x, (place->y + 1 + source.height) / pageSize.y};
  for (size_t i = 0; i < pages_.size(); ++i)
    if (pages_[i].get() == page) region.page = static_cast<int>(i);
  return region;
}

}  // namespace Engine
