#pragma once
/// The press of a button, felt: the button sinks to 90 % while held and springs back when released.
/// Runs on real time, so it also works in a paused game.

#include <glm/vec3.hpp>

#include "engine/animation/tween.h"
#include "engine/core/component.h"
#include "engine/ui/selectable.h"

namespace Presentation::Widgets {

class ButtonClickAnimation : public Engine::Component, public Engine::PointerExitHandler {
 public:
  /// What scales; the component's own node when unset.
  Engine::Ref<Engine::Node> animObject;

  /// The press and the release of the button, as its state changes show them.
  void OnPointerDown();
  void OnPointerUp();
  /// A finger that slides off the pressed button lets it spring back at once.
  void OnPointerExit(Engine::PointerEventData& data) override;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Node& Target();
  bool Interactable() const;
  void Release();

  glm::vec3 _originalScale{1.0f};
  Engine::Tween _tween;
  Engine::Ref<Engine::Selectable> _button;
};

}  // namespace Presentation::Widgets
