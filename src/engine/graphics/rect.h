#pragma once

#include <algorithm>

#include <glm/vec2.hpp>

namespace Engine {

/// An axis-aligned rectangle: top-left corner and size, y down.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  glm::vec2 Min() const { return {x, y}; }
  glm::vec2 Max() const { return {x + width, y + height}; }
  glm::vec2 Size() const { return {width, height}; }
  glm::vec2 Centre() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool Empty() const { return width <= 0.0f || height <= 0.0f; }
  bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }

  /// The overlap of two rectangles; empty (zero size) when they do not meet.
  Rect Intersect(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float top = std::max(y, other.y);
    const float right = std::min(x + width, other.x + other.width);
    const float bottom = std::min(y + height, other.y + other.height);
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
  }
};

}  // namespace Engine
