#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace Engine {

/// Pixels in memory: RGBA, 8 bits a channel, rows from the top, alpha not premultiplied.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  Bitmap() = default;
  Bitmap(int width, int height, glm::u8vec4 fill = {0, 0, 0, 0});

  bool Empty() const { return width <= 0 || height <= 0; }
  glm::ivec2 Size() const { return {width, height}; }
  glm::u8vec4 At(int x, int y) const;
  void Set(int x, int y, glm::u8vec4 colour);
};

/// An image file that is missing or cannot be decoded. The message names the file.
class ImageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Reads a PNG (or any raster format the image library knows) or an SVG. SVGs are rasterised at
/// `size` pixels; a side of 0 follows the other side's aspect, and {0, 0} takes the SVG's own size.
/// Raster images ignore `size`. Throws `ImageError`.
Bitmap LoadImage(const std::string& path, glm::ivec2 size = {0, 0});

/// An SVG's own size in pixels as `LoadImage` rasterises it without a size, read from the width and height
/// of its root element without drawing it. Empty when they are missing or not plain pixel numbers, or the
/// file cannot be read: then only `LoadImage` can tell.
std::optional<glm::ivec2> ReadSvgSize(const std::string& path);

/// As `LoadImage`, but a missing or broken file logs one error naming it and gives
/// `PlaceholderImage`, so that a screen still shows where the picture belongs.
Bitmap LoadImageOrPlaceholder(const std::string& path, glm::ivec2 size = {0, 0});

/// The size of the placeholder for a picture asked for at `size` (a side of 0 follows the other; 64
/// pixels square when neither is given).
glm::ivec2 PlaceholderSize(glm::ivec2 size);

/// A neutral grey tile with a darker frame and cross: plainly "picture missing", not part of the art.
Bitmap PlaceholderImage(glm::ivec2 size = {64, 64});

/// Writes a PNG; throws `ImageError` naming the file when it cannot.
void SavePng(const Bitmap& image, const std::string& path);

/// Multiplies colour by alpha, as textures for the 2D renderer want.
void Premultiply(Bitmap& image);

}  // namespace Engine
