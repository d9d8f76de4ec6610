/*
 * Scales a node in answer to its button's state changes. Each press or release kills the running
 * tween before starting its own, so a single tween drives the scale. All targets derive from the
 * scale read in OnCreate, so quick repeated presses do not add up.
 */
#include "presentation/widgets/button_click_animation.h"

#include "engine/core/node.h"

namespace Presentation::Widgets {

Engine::Node& ButtonClickAnimation::Target() {
  return animObject ? *animObject : GetNode();
}

bool ButtonClickAnimation::Interactable() const {
  return _button && _button->IsInteractable();
}

void ButtonClickAnimation::OnCreate() {
  if (!animObject) animObject = Engine::Ref<Engine::Node>(GetNode());
  _originalScale = Target().GetLocalScale();
  auto* button = GetNode().GetComponent<Engine::Selectable>();
  if (!button) return;
  _button = Engine::Ref<Engine::Selectable>(*button);
  // The button takes the finger's events itself; its state changes tell this animation about them. A
  // release while disabled shows as a change to Disabled and is not a release.
  button->stateChanged.Subscribe(
      *this, [this, last = Engine::SelectionState::Normal](Engine::SelectionState state) mutable {
        if (state == Engine::SelectionState::Pressed)
          OnPointerDown();
        else if (last == Engine::SelectionState::Pressed && state == Engine::SelectionState::Normal)
          OnPointerUp();
        last = state;
      });
}

void ButtonClickAnimation::OnPointerDown() {
  if (!Interactable()) return;
  _tween.Kill();
  // A node resting at scale 2 shrinks to 1.8 within 0.1 s.
  _tween = Engine::ScaleTo(Target(), _originalScale * 0.9f, 0.1f).SetEase(Engine::Ease::Linear).SetUnscaled();
}

void ButtonClickAnimation::OnPointerUp() {
  if (!Interactable()) return;
  Release();
}

void ButtonClickAnimation::OnPointerExit(Engine::PointerEventData& /*data*/) {
  // Without a tween there is no press to undo, so a pointer merely passing over starts no spring.
  if (!Interactable() || !_tween.GetState()) return;
  Release();
}

void ButtonClickAnimation::Release() {
  _tween.Kill();
  _tween = Engine::ScaleTo(Target(), _originalScale, 0.2f).SetEase(Engine::Ease::OutBack).SetUnscaled();
  _tween.OnComplete([self = Engine::Ref<ButtonClickAnimation>(*this)] {
    if (self) self->_tween = {};
  });
}

void ButtonClickAnimation::OnEnable() {
  // Restores the resting scale in case the node was disabled in mid-press.
  if (animObject) animObject->SetLocalScale(_originalScale);
}

void ButtonClickAnimation::OnDisable() {
  _tween.Kill(true);
  _tween = {};
}

}  // namespace Presentation::Widgets
