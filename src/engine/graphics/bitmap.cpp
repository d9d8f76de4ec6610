/*
 * Loads image files through SDL into tightly packed RGBA bitmaps, draws a substitute tile when
 * that fails, and writes bitmaps out as PNG. LoadImage reports failures by throwing ImageError,
 * which LoadImageOrPlaceholder turns into a log entry and a generated picture. ReadSvgSize
 * bypasses SDL and only scans the start of the file as text. The pixel array holds width * height
 * * 4 bytes without row padding, and pixel access, row copies and saving all depend on that.
 */
#include "engine/graphics/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>

#include "engine/core/log.h"

namespace Engine {

namespace {

// Lets SurfacePtr free the surface on every exit, including the throws in LoadImage and SavePng.
struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

bool EndsWithSvg(const std::string& path) {
  if (path.size() < 4) return false;
  std::string tail = path.substr(path.size() - 4);
  // Taking `unsigned char` matters, since `tolower` is undefined for negative values. "ICON.SVG"
  // counts as an SVG too.
  std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
  return tail == ".svg";
}

std::string Reason() {
  const char* error = SDL_GetError();
  return error && *error ? error : "unknown error";
}

}  // namespace

// Negative sides become 0 and give an empty bitmap. The sides are widened before multiplying, so
// large images do not overflow int.
Bitmap::Bitmap(int w, int h, glm::u8vec4 fill) : width(std::max(0, w)), height(std::max(0, h)) {
  pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  for (size_t i = 0; i < pixels.size(); i += 4) {
    pixels[i] = fill.r;
    pixels[i + 1] = fill.g;
    pixels[i + 2] = fill.b;
    pixels[i + 3] = fill.a;
  }
}

glm::u8vec4 Bitmap::At(int x, int y) const {
  // Coordinates are not checked; the caller must keep them inside the bitmap. At width 10, pixel
  // (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
  const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
  return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
}

void Bitmap::Set(int x, int y, glm::u8vec4 colour) {
  const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
  pixels[i] = colour.r;
  pixels[i + 1] = colour.g;
  pixels[i + 2] = colour.b;
  pixels[i + 3] = colour.a;
}

Bitmap LoadImage(const std::string& path, glm::ivec2 size) {
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (!file) throw ImageError("cannot open image " + path + ": " + Reason());
  SurfacePtr loaded;
  if (EndsWithSvg(path)) {
    // Without a size the SVG's own width and height apply.
    loaded.reset(IMG_LoadSizedSVG_RW(file, std::max(0, size.x), std::max(0, size.y)));
    // The SVG loader leaves the stream open, whereas IMG_Load_RW below closes it itself because of
    // its second argument, even on failure.
    SDL_RWclose(file);
  } else {
    loaded.reset(IMG_Load_RW(file, 1));
  }
  if (!loaded) throw ImageError("cannot read image " + path + ": " + Reason());
  // RGBA32 means the byte order R, G, B, A on any endianness, which is the layout of Bitmap.
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) throw ImageError("cannot convert image " + path + ": " + Reason());
  if (rgba->w <= 0 || rgba->h <= 0) throw ImageError("image " + path + " is empty");

  Bitmap image(rgba->w, rgba->h);
  if (SDL_MUSTLOCK(rgba.get())) SDL_LockSurface(rgba.get());
  const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
  // Copied row by row because the surface's pitch may be larger than width * 4.
  for (int y = 0; y < image.height; ++y)
    std::memcpy(&image.pixels[static_cast<size_t>(y) * static_cast<size_t>(image.width) * 4],
                source + static_cast<ptrdiff_t>(y) * rgba->pitch, static_cast<size_t>(image.width) * 4);
  if (SDL_MUSTLOCK(rgba.get())) SDL_UnlockSurface(rgba.get());
  return image;
}

namespace {

/// "24" or "24px" as 24; anything else (other units, percentages, junk) as nothing.
std::optional<float> PixelNumber(std::string value) {
  if (value.size() > 2 && value.compare(value.size() - 2, 2, "px") == 0) value.resize(value.size() - 2);
  float number = 0;
  const auto [rest, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  // The whole text must be consumed, which turns away "50%" and "2em". Writing the test as
  // `!(number > 0)` also rejects NaN.
  if (error != std::errc() || rest != value.data() + value.size() || !(number > 0)) return std::nullopt;
  return number;
}

}  // namespace

std::optional<glm::ivec2> ReadSvgSize(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  // The root element comes first, after at most a declaration and a comment or two.
  std::string head(4096, '\0');
  file.read(head.data(), static_cast<std::streamsize>(head.size()));
  // A file shorter than the buffer leaves the rest unread, so the text is cut to what arrived.
  head.resize(static_cast<size_t>(file.gcount()));
  const size_t open = head.find("<svg");
  if (open == std::string::npos) return std::nullopt;
  const size_t close = head.find('>', open);
  if (close == std::string::npos) return std::nullopt;
  const std::string root = head.substr(open, close - open);
  auto attribute = [&](const char* name) -> std::optional<float> {
    for (const char quote : {'"', '\''}) {
      // The leading space keeps "width" from matching inside "stroke-width". Both quote styles are
      // tried, double quotes first.
      const std::string key = std::string(" ") + name + "=" + quote;
      const size_t at = root.find(key);
      if (at == std::string::npos) continue;
      const size_t start = at + key.size();
      const size_t end = root.find(quote, start);
      if (end == std::string::npos) return std::nullopt;
      return PixelNumber(root.substr(start, end - start));
    }
    return std::nullopt;
  };
  const auto width = attribute("width");
  const auto height = attribute("height");
  if (!width || !height) return std::nullopt;
  // Fractions round up, so 23.2 becomes 24.
  return glm::ivec2(static_cast<int>(std::ceil(*width)), static_cast<int>(std::ceil(*height)));
}

Bitmap LoadImageOrPlaceholder(const std::string& path, glm::ivec2 size) {
  try {
    return LoadImage(path, size);
  } catch (const ImageError& error) {
    Log::Error(error.what());
    return PlaceholderImage(PlaceholderSize(size));
  }
}

glm::ivec2 PlaceholderSize(glm::ivec2 size) {
  const int side = std::max(size.x, size.y);
  // {0, 48} becomes {48, 48}, and {0, 0} becomes {64, 64}. Negative sides are treated like 0.
  const int fallback = side > 0 ? side : 64;
  return {size.x > 0 ? size.x : fallback, size.y > 0 ? size.y : fallback};
}

Bitmap PlaceholderImage(glm::ivec2 size) {
  const int w = std::max(1, size.x);
  const int h = std::max(1, size.y);
  const glm::u8vec4 fill{110, 114, 120, 255};
  const glm::u8vec4 mark{70, 73, 78, 255};
  Bitmap image(w, h, fill);
  // A sixteenth of the shorter side, so 4 pixels for a 64 pixel tile, but at least 1 so that tiny
  // tiles keep a frame.
  const int edge = std::max(1, std::min(w, h) / 16);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const bool frame = x < edge || y < edge || x >= w - edge || y >= h - edge;
      // The two diagonals, as thick as the frame.
      const float fx = static_cast<float>(x) / static_cast<float>(w);
      // Positions are scaled to 0..1 so that the diagonals run corner to corner in tiles that are
      // not square. At 64 by 64 the limit is 0.0625 * 0.7 = 0.04375, which marks pixels up to 2
      // columns from the diagonal.
      const float fy = static_cast<float>(y) / static_cast<float>(h);
      const float thickness = static_cast<float>(edge) / static_cast<float>(std::min(w, h));
      const bool cross = std::abs(fx - fy) < thickness * 0.7f || std::abs(fx + fy - 1.0f) < thickness * 0.7f;
      if (frame || cross) image.Set(x, y, mark);
    }
  }
  return image;
}

void SavePng(const Bitmap& image, const std::string& path) {
  if (image.Empty()) throw ImageError("cannot save an empty image as " + path);
  // The surface borrows the bitmap's memory instead of copying it, so the image must outlive it.
  // The cast is needed because SDL takes a non-const pointer; saving only reads the pixels.
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()),
                                                        image.width, image.height, 32, image.width * 4,
                                                        SDL_PIXELFORMAT_RGBA32));
  if (!surface) throw ImageError("cannot save image " + path + ": " + Reason());
  if (IMG_SavePNG(surface.get(), path.c_str()) != 0)
    throw ImageError("cannot save image " + path + ": " + Reason());
}

// Works in place and must run once per image, as a second call would darken translucent pixels
// again. Adding 127 rounds to nearest: 101 at alpha 128 gives 13055 / 255 = 51, where plain
// division would give 50. Opaque pixels stay unchanged.
void Premultiply(Bitmap& image) {
  for (size_t i = 0; i < image.pixels.size(); i += 4) {
    const unsigned alpha = image.pixels[i + 3];
    for (size_t c = 0; c < 3; ++c)
      image.pixels[i + c] = static_cast<std::uint8_t>((image.pixels[i + c] * alpha + 127) / 255);
  }
}

}  // namespace Engine
