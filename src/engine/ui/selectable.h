#pragma once
/// Controls that can be pressed: their look follows their state, and a disabled or covered one does nothing.

#include <glm/vec4.hpp>

#include "engine/core/event.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_events.h"

namespace Engine {

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  bool interactable = true;
  /// The graphic that shows the state (tinted, or greyed when disabled).
  Ref<Graphic> targetGraphic;
  glm::vec4 normalColor{1, 1, 1, 1};
  glm::vec4 pressedColor{0.82f, 0.82f, 0.82f, 1};
  glm::vec4 disabledColor{0.6f, 0.6f, 0.6f, 0.7f};
  /// How far the control's content moves down while pressed, in canvas units.
  float pressedDrop = 4.0f;

  /// Interactable, and no canvas group above forbids it.
  bool IsInteractable() const;
  SelectionState State() const;
  void SetInteractable(bool value) { interactable = value; }

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnLateFrame() override;
  void OnDisable() override;

  /// Raised when the state changes (sound buttons, press effects).
  Event<SelectionState> stateChanged;

 protected:
  bool pressed = false;
  SelectionState shown = SelectionState::Normal;
};

class Button : public Selectable, public PointerClickHandler, public SubmitHandler {
 public:
  Event<> onClick;
  void OnPointerClick(PointerEventData& data) override;
  /// Submit on a disabled or inactive button does nothing.
  void OnSubmit() override;
};

}  // namespace Engine
