/*
 * Gives a graphic its rectangle and decides pointer hits: the point must lie inside, and no
 * enabled filter on the node may refuse it.
 */
#include "engine/ui/graphic.h"

#include "engine/core/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

RectTransform& Graphic::Rect() const {
  // Adds the transform when the node lacks one, despite the const.
  return GetNode().GetOrAddComponent<RectTransform>();
}

bool Graphic::HitTest(glm::vec2 point) const {
  if (!Rect().WorldRect().Contains(point)) return false;
  for (Component* c : GetNode().GetAllComponents()) {
    if (!c->IsEnabled()) continue;
    if (auto* filter = dynamic_cast<HitTestFilter*>(c); filter && !filter->IsHitAllowed(point)) return false;
  }
  return true;
}

}  // namespace Engine
