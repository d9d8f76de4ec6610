#include "presentation/widgets/self_drag.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "presentation/widgets/object_receive_animation.h"

namespace Presentation::Widgets {

void SelfDrag::OnBeginDrag(Engine::PointerEventData&) {
  if (auto* button = GetNode().GetComponent<Engine::Selectable>()) button->SetInteractable(false);
}

void SelfDrag::OnDrag(Engine::PointerEventData& data) {
  auto* rect = GetNode().GetComponent<Engine::RectTransform>();
  Engine::RectTransform* parent = rect ? rect->ParentRect() : nullptr;
  if (!rect || !parent) return;
  glm::vec2 pointer = Engine::ScreenToCanvas(GetNode(), data.position);
  glm::vec3 now = UiWorldPosition(*rect);
  glm::vec2 move = pointer - glm::vec2(now);
  // Keep the corners inside the parent: the move may take each edge at most to the parent's edge.
  Engine::Rect own = rect->WorldRect();
  Engine::Rect bounds = parent->WorldRect();
  glm::vec2 lowest = bounds.Min() - own.Min();
  glm::vec2 highest = (bounds.Min() + bounds.Size()) - (own.Min() + own.Size());
  for (int axis = 0; axis < 2; ++axis) {
    // A node larger than its parent cannot fit: it stays where it is on that axis.
    if (lowest[axis] > highest[axis])
      move[axis] = 0;
    else
      move[axis] = std::clamp(move[axis], lowest[axis], highest[axis]);
  }
  SetUiWorldPosition(*rect, now + glm::vec3(move, 0.0f));
}

void SelfDrag::OnEndDrag(Engine::PointerEventData&) {
  if (auto* button = GetNode().GetComponent<Engine::Selectable>()) button->SetInteractable(true);
}

}  // namespace Presentation::Widgets
