/*
 * Pointer events only set a flag; the late frame combines it with the interactable check into one
 * state and shows that through the graphic, the node's offset and an event. Disabled outranks
 * pressed. Button's click and submit run the interactable check themselves, so they do not depend
 * on the state last shown.
 */
#include "engine/ui/selectable.h"

#include "engine/core/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

bool Selectable::IsInteractable() const {
  return interactable && ResolveGroups(GetNode()).interactable;
}

SelectionState Selectable::State() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  return pressed ? SelectionState::Pressed : SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (IsInteractable()) pressed = true;
}

void Selectable::OnPointerUp(PointerEventData&) {
  pressed = false;
}

// Drops a press in progress and its offset without raising `stateChanged`, so listeners are not
// told about this return to Normal.
void Selectable::OnDisable() {
  pressed = false;
  if (auto* rect = GetNode().GetComponent<RectTransform>()) rect->visualOffset = {0, 0};
  shown = SelectionState::Normal;
}

void Selectable::OnLateFrame() {
  SelectionState state = State();
  if (Graphic* graphic = targetGraphic.Get()) {
    graphic->grey = state == SelectionState::Disabled;
    switch (state) {
      case SelectionState::Pressed:
        graphic->color = pressedColor;
        break;
      case SelectionState::Disabled:
        graphic->color = disabledColor;
        break;
      default:
        graphic->color = normalColor;
        break;
    }
  }
  // The colour above is rewritten each late frame, so a tint set from outside does not last; the
  // offset and the event wait for a change.
  if (state == shown) return;
  if (auto* rect = GetNode().GetComponent<RectTransform>())
    rect->visualOffset = state == SelectionState::Pressed ? glm::vec2(0, pressedDrop) : glm::vec2(0, 0);
  shown = state;
  stateChanged.Invoke(state);
}

void Button::OnPointerClick(PointerEventData&) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

void Button::OnSubmit() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace Engine
