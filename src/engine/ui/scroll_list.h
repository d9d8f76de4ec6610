#pragma once
/// A list that scrolls: its node is the viewport (clipped by a `RectMask`), `content` moves inside it. A drag
/// scrolls and does not click the row under the finger; let go, it glides on and slows down; the mouse wheel
/// scrolls too. The content stays within its bounds.

#include <glm/vec2.hpp>

#include "engine/core/event.h"
#include "engine/ui/ui_events.h"

namespace Engine {

class RectTransform;

class ScrollList : public Component, public DragHandler, public ScrollHandler {
 public:
  /// Moves inside the viewport; anchor it at the top left (a column with a content-size fitter suits).
  Ref<RectTransform> content;
  bool horizontal = false;
  bool vertical = true;
  /// Keeps gliding after a drag.
  bool inertia = true;
  /// Share of the speed left after one second of gliding.
  float decelerationRate = 0.135f;
  /// Canvas units per wheel step.
  float wheelStep = 60.0f;
  /// Raised with the normalised position (0 at the start, 1 at the end) when it changes.
  Event<glm::vec2> onValueChanged;

  glm::vec2 Velocity() const { return velocity; }
  /// 0 at the top (left), 1 at the bottom (right), per axis.
  glm::vec2 NormalizedPosition() const;
  void SetNormalizedPosition(glm::vec2 position);
  /// Scrolls so that a child of the content is in view.
  void ScrollTo(const RectTransform& child);
  void StopMovement() { velocity = {0.0f, 0.0f}; }

  void OnCreate() override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void OnScroll(PointerEventData& data, glm::vec2 delta) override;
  void OnLateFrame() override;

 private:
  /// How far the content may move: from 0 to (content - viewport), per axis, in canvas units.
  glm::vec2 Range() const;
  /// Moves the content to an offset (0 shows its start), kept in range.
  void MoveTo(glm::vec2 offset);
  glm::vec2 Offset() const;

  bool dragging = false;
  glm::vec2 velocity{0.0f};
  glm::vec2 lastDragPosition{0.0f};
  double lastDragTime = 0.0;
  glm::vec2 lastNotified{-1.0f};
};

}  // namespace Engine
