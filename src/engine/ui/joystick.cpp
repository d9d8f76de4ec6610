#include "engine/ui/joystick.h"

#include <glm/geometric.hpp>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

namespace {

/// Pixels per canvas unit of the canvas the node is on (1 without one).
float ScaleOf(const Node& node) {
  const auto* rect = node.GetComponent<RectTransform>();
  Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
  const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
  return scale > 0 ? scale : 1.0f;
}

glm::vec2 ClampLength(glm::vec2 v, float limit) {
  const float length = glm::length(v);
  return length > limit ? v * (limit / length) : v;
}

}  // namespace

void Joystick::SetExternalInput(glm::vec2 input) {
  external = ClampLength(input, 1);
}

void Joystick::OnPointerDown(PointerEventData& data) {
  // The first finger in the area owns the stick until it lifts; others pass by.
  if (held) return;
  held = true;
  pointerId = data.pointerId;
  origin = data.position / ScaleOf(GetNode());
  if (background) {
    backgroundRest = background->anchoredPosition;
    CentreAt(*background, origin);
  }
  if (handle) {
    handleRest = handle->anchoredPosition;
    CentreAt(*handle, origin);
  }
  Follow(data.position);
}

void Joystick::OnPointerUp(PointerEventData& data) {
  if (held && data.pointerId == pointerId) Release();
}

void Joystick::OnFrame() {
  if (held) {
    // The finger is followed from the input state, so that the stick moves from the first pixel and
    // a finger that vanished (cancelled, focus lost) lets go.
    const auto& pointers = Input::Current().Pointers();
    const auto found = pointers.find(pointerId);
    if (found == pointers.end() || !found->second.down) {
      Release();
    } else {
      Follow(found->second.position);
      return;
    }
  }
  glm::vec2 keys{0};
  if (followsMovementKeys) keys = Input::Current().MovementKeys();
  value = keys != glm::vec2(0) ? keys : external;
}

void Joystick::OnDisable() {
  if (held) Release();
  value = {0, 0};
}

void Joystick::Follow(glm::vec2 screenPosition) {
  const float range = handleRange > 0 ? handleRange : 1;
  const glm::vec2 offset = ClampLength(screenPosition / ScaleOf(GetNode()) - origin, range);
  if (handle) CentreAt(*handle, origin + offset);
  // Screen y grows downwards; the stick reads up as positive.
  glm::vec2 deflection = glm::vec2(offset.x, -offset.y) / range;
  if (glm::length(deflection) < deadZone) deflection = {0, 0};
  value = deflection;
}

void Joystick::Release() {
  held = false;
  pointerId = -1;
  value = {0, 0};
  if (background) background->anchoredPosition = backgroundRest;
  if (handle) handle->anchoredPosition = handleRest;
}

void Joystick::CentreAt(RectTransform& rect, glm::vec2 centre) {
  rect.anchoredPosition += centre - rect.WorldRect().Centre();
}

}  // namespace Engine
