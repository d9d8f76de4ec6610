/*
 * Computes rectangles on demand by walking up the parents. LocalRect resolves anchors against the
 * parent's size, WorldRect adds scale and position from the ancestors, and DrawRect adds the
 * visual offsets. Nothing is cached, so a changed field shows in the next call, which layout code
 * depends on when it writes a parent and then reads its children.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/node.h"
#include "engine/ui/canvas.h"

namespace Engine {

void RectTransform::Stretch(float left, float top, float right, float bottom) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5f, 0.5f};
  // With insets of 10 left and 30 right in a parent 200 wide, the position is -10 and sizeDelta
  // -40: the width is 160, centred on 90, so it runs from 10 to 170.
  anchoredPosition = {(left - right) * 0.5f, (top - bottom) * 0.5f};
  sizeDelta = {-(left + right), -(top + bottom)};
}

void RectTransform::Place(glm::vec2 anchor, glm::vec2 offset, glm::vec2 size) {
  // Sharing one point makes the offset an inset from that edge or corner: anchor (1, 1) with
  // offset (-10, -10) puts the bottom right corner 10 units inside the parent's.
  anchorMin = anchorMax = pivot = anchor;
  anchoredPosition = offset;
  sizeDelta = size;
}

RectTransform* RectTransform::ParentRect() const {
  if (GetNode().GetComponent<Canvas>() && !GetNode().GetParent()) return nullptr;
  Node* parent = GetNode().GetParent();
  return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::GetCanvas() const {
  return GetNode().GetComponentInParent<Canvas>();
}

namespace {
Rect ParentSpace(const RectTransform& rect) {
  if (RectTransform* parent = rect.ParentRect()) return parent->LocalRect();
  if (Canvas* canvas = rect.GetNode().GetComponent<Canvas>()) return canvas->CanvasRect();
  return {};
}
Rect Layout(const RectTransform& rect, const Rect& parent) {
  glm::vec2 min = parent.Min() + rect.anchorMin * parent.Size();
  glm::vec2 max = parent.Min() + rect.anchorMax * parent.Size();
  glm::vec2 size = (max - min) + rect.sizeDelta;
  glm::vec2 pivotPoint = min + (max - min) * rect.pivot + rect.anchoredPosition;
  glm::vec2 topLeft = pivotPoint - size * rect.pivot;
  return {topLeft.x, topLeft.y, size.x, size.y};
}
}  // namespace

Rect RectTransform::LocalRect() const {
  // A canvas root covers its canvas; everything else lays out in its parent's rectangle.
  if (Canvas* canvas = GetNode().GetComponent<Canvas>(); canvas && !ParentRect()) return canvas->CanvasRect();
  Rect parent = ParentSpace(*this);
  // Only the size of the parent matters here: positions are relative to its top-left.
  return Layout(*this, {0, 0, parent.width, parent.height});
}

Rect RectTransform::WorldRect() const {
  RectTransform* parent = ParentRect();
  if (!parent) return LocalRect();
  Rect outer = parent->WorldRect();
  Rect parentLocal = parent->LocalRect();
  // Shown size over local size gives the combined scale of all ancestors up to the root. A parent
  // without area counts as scale 1, which avoids a division by zero.
  glm::vec2 parentScale = parentLocal.width > 0 && parentLocal.height > 0
                              ? glm::vec2(outer.width / parentLocal.width, outer.height / parentLocal.height)
                              : glm::vec2(1, 1);
  Rect own = LocalRect();
  glm::vec3 nodeScale = GetNode().GetLocalScale();
  glm::vec3 nodeOffset = GetNode().GetLocalPosition();
  glm::vec2 size = own.Size() * glm::vec2(nodeScale);
  // Scale about the pivot, then place in the parent's scaled rectangle.
  glm::vec2 pivotPoint = own.Min() + own.Size() * pivot + glm::vec2(nodeOffset);
  // A 100 wide node at 0 with pivot 0.5 and scale 2 keeps its pivot at 50 and starts at -50.
  glm::vec2 topLeft = pivotPoint - size * pivot;
  glm::vec2 world = outer.Min() + topLeft * parentScale;
  return {world.x, world.y, size.x * parentScale.x, size.y * parentScale.y};
}

Rect RectTransform::DrawRect() const {
  Rect rect = WorldRect();
  for (const RectTransform* r = this; r; r = r->ParentRect()) {
    rect.x += r->visualOffset.x;
    rect.y += r->visualOffset.y;
  }
  return rect;
}

// Solves Layout's size formula for sizeDelta. Anchors and anchoredPosition stay, so the node grows
// or shrinks about its pivot.
void RectTransform::SetSize(glm::vec2 size) {
  Rect parent = ParentSpace(*this);
  glm::vec2 span = (anchorMax - anchorMin) * parent.Size();
  sizeDelta = size - span;
}

}  // namespace Engine
