#pragma once
/// Something the UI draws. A graphic with `raycastTarget` takes pointer hits inside its rectangle, unless a
/// hit-test filter on its node refuses the point.

#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/graphics/rect.h"

namespace Engine {

class UiPainter;
class RectTransform;

/// Decides, point by point, whether a graphic on the same node takes a hit (a cut-out in an overlay).
struct HitTestFilter {
  virtual ~HitTestFilter() = default;
  /// `point` is in root canvas units.
  virtual bool IsHitAllowed(glm::vec2 point) const = 0;
};

class Graphic : public Component {
 public:
  glm::vec4 color{1, 1, 1, 1};
  bool raycastTarget = true;
  /// Drawn without colour (a disabled control).
  bool grey = false;

  RectTransform& Rect() const;
  /// Draws in the painter's current canvas; `alpha` is the groups' product above.
  virtual void Draw(UiPainter& /*painter*/, float /*alpha*/) {}
  /// Whether `point` (root canvas units) hits this graphic.
  virtual bool HitTest(glm::vec2 point) const;
};

}  // namespace Engine
