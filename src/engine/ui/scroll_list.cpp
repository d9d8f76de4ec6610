/*
 * Scrolls a content rectangle inside the node's own by shifting its anchoredPosition. Dragging,
 * the wheel, ScrollTo and the glide all work out an offset and pass it to MoveTo, which limits it
 * and reports changes. The offset is read back from the content each time, so there is no second
 * copy to keep in step. Dragging also builds up velocity, which OnLateFrame spends once the finger
 * is gone.
 */
#include "engine/ui/scroll_list.h"

#include <algorithm>
#include <cmath>

#include "engine/core/application.h"
#include "engine/core/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

void ScrollList::OnCreate() {
  if (!GetNode().GetComponent<RectMask>()) GetNode().AddComponent<RectMask>();
}

glm::vec2 ScrollList::Range() const {
  const RectTransform* moving = content.Get();
  const auto* viewport = GetNode().GetComponent<RectTransform>();
  if (!moving || !viewport) return {0.0f, 0.0f};
  return glm::max(moving->Size() - viewport->Size(), glm::vec2(0.0f));
}

// The content's top-left, from the viewport's top-left, is minus the offset.
glm::vec2 ScrollList::Offset() const {
  const RectTransform* moving = content.Get();
  if (!moving) return {0.0f, 0.0f};
  return -moving->LocalRect().Min();
}

void ScrollList::MoveTo(glm::vec2 offset) {
  RectTransform* moving = content.Get();
  if (!moving) return;
  const glm::vec2 range = Range();
  const glm::vec2 now = Offset();
  if (!horizontal) offset.x = now.x;
  if (!vertical) offset.y = now.y;
  offset = glm::clamp(offset, glm::vec2(0.0f), range);
  // The clamp may have changed an axis that isn't allowed to scroll, so its current offset is put
  // back.
  if (!horizontal) offset.x = now.x;
  if (!vertical) offset.y = now.y;
  // The content moves against the offset: going from 40 to 60 shifts it by -20.
  moving->anchoredPosition += now - offset;
  const glm::vec2 position = NormalizedPosition();
  if (position != lastNotified) {
    // Stored before the call, so a listener that scrolls the list again is compared with the new
    // position.
    lastNotified = position;
    onValueChanged.Invoke(position);
  }
}

glm::vec2 ScrollList::NormalizedPosition() const {
  const glm::vec2 range = Range();
  const glm::vec2 offset = Offset();
  // An axis with nothing to scroll reads 0, which also avoids dividing by zero.
  return {range.x > 0.0f ? std::clamp(offset.x / range.x, 0.0f, 1.0f) : 0.0f,
          range.y > 0.0f ? std::clamp(offset.y / range.y, 0.0f, 1.0f) : 0.0f};
}

void ScrollList::SetNormalizedPosition(glm::vec2 position) {
  velocity = {0.0f, 0.0f};
  MoveTo(glm::clamp(position, glm::vec2(0.0f), glm::vec2(1.0f)) * Range());
}

// Moves just far enough to show the child. With a view from 0 to 100 and an item from 120 to 150,
// the offset grows by 50; an item already in view changes nothing.
void ScrollList::ScrollTo(const RectTransform& child) {
  const auto* viewport = GetNode().GetComponent<RectTransform>();
  if (!viewport || !content) return;
  const Rect view = viewport->WorldRect();
  const Rect item = child.WorldRect();
  glm::vec2 offset = Offset();
  if (item.y < view.y) offset.y -= view.y - item.y;
  if (item.y + item.height > view.y + view.height) offset.y += item.y + item.height - view.y - view.height;
  if (item.x < view.x) offset.x -= view.x - item.x;
  if (item.x + item.width > view.x + view.width) offset.x += item.x + item.width - view.x - view.width;
  velocity = {0.0f, 0.0f};
  MoveTo(offset);
}

void ScrollList::OnBeginDrag(PointerEventData& data) {
  // The row the finger went down on no longer looks pressed once the list moves.
  if (Node* pressed = data.pressed.Get(); pressed && pressed != &GetNode()) SendPointerUp(*pressed, data);
  dragging = true;
  velocity = {0.0f, 0.0f};
  lastDragPosition = ScreenToCanvas(GetNode(), data.position);
  lastDragTime = Application::Current().GetTime().RealTime();
}

void ScrollList::OnDrag(PointerEventData& data) {
  const glm::vec2 at = ScreenToCanvas(GetNode(), data.position);
  const glm::vec2 moved = at - lastDragPosition;
  lastDragPosition = at;
  // The content follows the finger, so the offset goes the other way.
  MoveTo(Offset() - moved);
  // The glide's speed follows the last moves, smoothed over a few frames.
  const double now = Application::Current().GetTime().RealTime();
  const float elapsed = static_cast<float>(now - lastDragTime);
  lastDragTime = now;
  // Two moves at the same instant would divide by zero. Otherwise half the new speed is blended
  // in: from rest, a move of -6 in 0.02 s measures 300 units per second and sets 150.
  if (elapsed > 0.0f) velocity = glm::mix(velocity, -moved / elapsed, 0.5f);
}

void ScrollList::OnEndDrag(PointerEventData&) {
  // OnLateFrame leaves the list alone while this is set, so clearing it lets the glide begin.
  dragging = false;
  // A finger that rested before lifting throws nothing.
  if (Application::Current().GetTime().RealTime() - lastDragTime > 0.1) velocity = {0.0f, 0.0f};
  if (!inertia) velocity = {0.0f, 0.0f};
}

void ScrollList::OnScroll(PointerEventData&, glm::vec2 delta) {
  velocity = {0.0f, 0.0f};
  // The wheel's up scrolls toward the start; a list that only moves sideways takes it sideways.
  glm::vec2 step{delta.x, -delta.y};
  // With only sideways scrolling, MoveTo would drop the vertical step, so it is moved to x unless
  // the wheel already gave one.
  if (!vertical && horizontal && step.x == 0.0f) step.x = step.y;
  MoveTo(Offset() + step * wheelStep);
}

void ScrollList::OnLateFrame() {
  if (dragging || !content) return;
  if (glm::length(velocity) < 1.0f) {
    velocity = {0.0f, 0.0f};
    MoveTo(Offset());  // content that shrank is brought back in range
    return;
  }
  const float dt = static_cast<float>(Application::Current().GetTime().UnscaledDeltaTime());
  const glm::vec2 before = Offset();
  MoveTo(before + velocity * dt);
  // Raising the rate to the elapsed time makes the slowdown independent of the frame rate: a rate
  // of 0.25 halves the speed in half a second, however many frames that takes.
  velocity *= std::pow(decelerationRate, dt);
  // Stopped by an end: no speed pushes against it.
  const glm::vec2 after = Offset();
  // MoveTo limits the offset, so an axis that didn't move is at an end or isn't allowed to scroll.
  if (after.x == before.x) velocity.x = 0.0f;
  if (after.y == before.y) velocity.y = 0.0f;
}

}  // namespace Engine
