/*
 * Packs bitmaps into shared texture pages and reports where each one landed. The packer keeps a
 * skyline, a left-to-right list of segments that covers the full width without gaps, and places
 * each rectangle as low in `y` as it can. The atlas pads and premultiplies an image, offers it to
 * the existing pages in order, and opens a new page when none has room. Space is not given back
 * one image at a time.
 */
#include "engine/graphics/texture_atlas.h"

#include <algorithm>
#include <limits>

namespace Engine {

RectPacker::RectPacker(int width, int height) : areaWidth(width), areaHeight(height) {
  Clear();
}

void RectPacker::Clear() {
  skyline.assign(1, Segment{0, 0, areaWidth});
}

std::optional<glm::ivec2> RectPacker::Insert(int width, int height) {
  // Anything that passes here is no larger than the area, though it may still find no room.
  if (width <= 0 || height <= 0 || width > areaWidth || height > areaHeight) return std::nullopt;
  int bestIndex = -1;
  int bestY = std::numeric_limits<int>::max();
  int bestWidth = std::numeric_limits<int>::max();
  for (size_t i = 0; i < skyline.size(); ++i) {
    const int x = skyline[i].x;
    // Segments are sorted by x, so the ones further right would stick out as well.
    if (x + width > areaWidth) break;
    // The rectangle rests on the highest segment it spans.
    int y = 0;
    int spanned = 0;
    for (size_t j = i; j < skyline.size() && spanned < width; ++j) {
      y = std::max(y, skyline[j].y);
      spanned += skyline[j].width;
    }
    if (y + height > areaHeight) continue;
    // The lowest place wins; between equals, the narrower segment does, which leaves wide ones for
    // wide rectangles.
    if (y < bestY || (y == bestY && skyline[i].width < bestWidth)) {
      bestIndex = static_cast<int>(i);
      bestY = y;
      bestWidth = skyline[i].width;
    }
  }
  if (bestIndex < 0) return std::nullopt;

  const int x = skyline[static_cast<size_t>(bestIndex)].x;
  const Segment placed{x, bestY + height, width};
  // The list overlaps itself until the loop below trims it. A 30 x 20 rectangle in an empty area
  // 100 wide gives {0, 20, 30} before {0, 0, 100}, and the latter becomes {30, 0, 70}.
  skyline.insert(skyline.begin() + bestIndex, placed);
  // Shorten or drop the segments that the new one covers.
  for (size_t i = static_cast<size_t>(bestIndex) + 1; i < skyline.size();) {
    Segment& segment = skyline[i];
    const int coveredTo = placed.x + placed.width;
    if (segment.x >= coveredTo) break;
    const int overlap = coveredTo - segment.x;
    if (overlap >= segment.width) {
      skyline.erase(skyline.begin() + static_cast<ptrdiff_t>(i));
      continue;
    }
    segment.x += overlap;
    segment.width -= overlap;
    break;
  }
  // Join neighbours of equal height.
  for (size_t i = 0; i + 1 < skyline.size();) {
    // The index stays put after a join, so a run of several equal heights collapses into one
    // segment.
    if (skyline[i].y == skyline[i + 1].y) {
      skyline[i].width += skyline[i + 1].width;
      skyline.erase(skyline.begin() + static_cast<ptrdiff_t>(i) + 1);
    } else {
      ++i;
    }
  }
  return glm::ivec2{x, bestY};
}

// The packer and the texture share one size, so a packed place is also a texel position.
struct TextureAtlas::Page {
  Page(int width, int height, Gl::TextureFilter filter)
      : packer(width, height), texture(width, height, nullptr, filter) {}
  RectPacker packer;
  Gl::Texture texture;
};

TextureAtlas::TextureAtlas(int pageSize, Gl::TextureFilter filter) : pageSize(pageSize), filter(filter) {}

TextureAtlas::~TextureAtlas() = default;

TextureAtlas::Page& TextureAtlas::NewPage(int width, int height) {
  // Pages are held by pointer, so the texture addresses handed out in regions stay valid when the
  // vector grows.
  pages.push_back(std::make_unique<Page>(width, height, filter));
  return *pages.back();
}

AtlasRegion TextureAtlas::Add(const Bitmap& source) {
  // An empty image takes no space; its region has a null texture and page -1.
  if (source.Empty()) return {};
  // The image with its edges repeated one pixel outwards, premultiplied.
  const int w = source.width + 2;
  const int h = source.height + 2;
  Bitmap padded(w, h);
  for (int y = 0; y < h; ++y) {
    const int sy = std::clamp(y - 1, 0, source.height - 1);
    // Clamping repeats the edges: columns 0 and 1 of the padded image both read source column 0.
    for (int x = 0; x < w; ++x) padded.Set(x, y, source.At(std::clamp(x - 1, 0, source.width - 1), sy));
  }
  Premultiply(padded);

  Page* page = nullptr;
  std::optional<glm::ivec2> place;
  for (auto& candidate : pages) {
    place = candidate->packer.Insert(w, h);
    if (place) {
      page = candidate.get();
      break;
    }
  }
  if (!place) {
    // The border counts towards the limit, so a 2048 page holds images up to 2046 pixels a side.
    // Either way the new page is empty and large enough, so the insertion below succeeds.
    page = (w > pageSize || h > pageSize) ? &NewPage(w, h) : &NewPage(pageSize, pageSize);
    place = page->packer.Insert(w, h);
  }
  page->texture.Update(place->x, place->y, w, h, padded.pixels.data());

  const glm::vec2 pagePixels = page->texture.Size();
  AtlasRegion region;
  region.texture = &page->texture;
  region.size = source.Size();
  // The uv leaves the border out: an image 62 wide placed at x 0 on a 2048 page spans 1/2048 to
  // 63/2048.
  region.uv = {(place->x + 1) / pagePixels.x, (place->y + 1) / pagePixels.y,
               (place->x + 1 + source.width) / pagePixels.x, (place->y + 1 + source.height) / pagePixels.y};
  for (size_t i = 0; i < pages.size(); ++i)
    if (pages[i].get() == page) region.page = static_cast<int>(i);
  return region;
}

}  // namespace Engine
