/*
 * Each function finds the nearest active handler at or above the target and calls it directly;
 * false means that none was found and nothing was called.
 */
#include "engine/ui/ui_events.h"

namespace Engine {

bool SendPointerDown(Node& target, PointerEventData& data) {
  Node* owner = nullptr;
  auto* handler = FindHandler<PointerDownHandler>(&target, &owner);
  if (!handler) return false;
  // Set before the call, so the handler can read which node took the press; `UiSystem` stores it
  // afterwards as the node to notify on release.
  data.pressed = Ref<Node>(owner);
  handler->OnPointerDown(data);
  return true;
}

bool SendPointerUp(Node& target, PointerEventData& data) {
  auto* handler = FindHandler<PointerUpHandler>(&target);
  if (!handler) return false;
  handler->OnPointerUp(data);
  return true;
}

bool SendPointerClick(Node& target, PointerEventData& data) {
  auto* handler = FindHandler<PointerClickHandler>(&target);
  if (!handler) return false;
  handler->OnPointerClick(data);
  return true;
}

bool SendSubmit(Node& target) {
  auto* handler = FindHandler<SubmitHandler>(&target);
  if (!handler) return false;
  handler->OnSubmit();
  return true;
}

}  // namespace Engine
