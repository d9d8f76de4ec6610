/*
 * Draws the points as one line, mapped from the node's own units into the rectangle where the node
 * is shown, including its scale and visual offsets.
 */
#include "engine/ui/polyline.h"

#include "engine/core/node.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_painter.h"

namespace Engine {

void Polyline::Draw(UiPainter& painter, float alpha) {
  if (points.size() < 2) return;
  const Engine::Rect shown = Rect().DrawRect();
  const Engine::Rect local = Rect().LocalRect();
  // A scaled node scales its line: the points are in its own units.
  const glm::vec2 zoom{local.width > 0.0f ? shown.width / local.width : 1.0f,
                       local.height > 0.0f ? shown.height / local.height : 1.0f};
  std::vector<glm::vec2> placed;
  placed.reserve(points.size());
  for (glm::vec2 p : points) placed.push_back(shown.Min() + p * zoom);
  LineStyle style;
  // Thickness and dashes have a single scale, so uneven zooms are averaged: 2 by 1 gives 1.5, and
  // a thickness of 4 becomes 6.
  const float scale = (zoom.x + zoom.y) * 0.5f;
  style.thickness = thickness * scale;
  style.colour = {color.r, color.g, color.b, color.a * alpha};
  if (grey) {
    // The weights add up to 1, so white stays white; the faded alpha is kept.
    const float luminance = color.r * 0.299f + color.g * 0.587f + color.b * 0.114f;
    style.colour = {luminance, luminance, luminance, style.colour.a};
  }
  style.dash = dash * scale;
  style.gap = gap * scale;
  style.dashOffset = dashOffset * scale;
  style.closed = closed;
  painter.Renderer().DrawPolyline(placed, style);
}

}  // namespace Engine
