#pragma once
/// A line through points (a path on the map, a chart): solid or dashed, in the node's rectangle.

#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/graphic.h"

namespace Engine {

class Polyline : public Graphic {
 public:
  Polyline() { raycastTarget = false; }

  /// In canvas units from the rectangle's top-left.
  std::vector<glm::vec2> points;
  float thickness = 4.0f;
  /// Dash and gap lengths in canvas units; a dash of 0 draws a solid line.
  float dash = 0.0f;
  float gap = 0.0f;
  /// Moves the dashes along the line (marching dashes).
  float dashOffset = 0.0f;
  bool closed = false;

  void Draw(UiPainter& painter, float alpha) override;
};

}  // namespace Engine
