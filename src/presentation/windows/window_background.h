#pragma once
/// The one dimming background of the windows: a full-screen node with its own canvas, placed just under
/// the highest window that uses it. A move to another window first fades to `fadedTarget` at the old
/// order, then jumps to the new order and goes on to its final alpha; hiding fades to 0 where it is.

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/ui_events.h"

namespace Engine {
class Canvas;
class CanvasGroup;
}  // namespace Engine

namespace Presentation::Windows {

class WindowBackground : public Engine::Component, public Engine::PointerClickHandler {
 public:
  /// Raised by a press on the background.
  Engine::Event<> Pressed;
  Engine::Ref<Engine::Canvas> canvas;
  Engine::Ref<Engine::CanvasGroup> group;
  /// Alpha under a window while no operation is pending.
  float shownTarget = 0.7f;
  /// Alpha while operations are pending, and the alpha at which the background changes its order.
  float fadedTarget = 0.4f;
  /// Alpha per second.
  float animationSpeed = 1.0f;

  // --- run-time
  float currentAlpha = 0;
  int currentOrder = 0;
  float finalAlpha = 0;
  float targetAlpha = 0;
  int targetOrder = 0;

  /// Under the window at `order` + 1, at full alpha.
  void Show(int order);
  /// Under the window at `order` + 1, faded while operations are pending.
  void Fade(int order);
  void Hide();
  void ActionPressed() { Pressed.Invoke(); }
  bool IsFading() const { return fading; }

  void OnCreate() override;
  void OnFrame() override;
  void OnPointerClick(Engine::PointerEventData& data) override;

 private:
  void ApplyInput();

  bool fading = false;
};

}  // namespace Presentation::Windows
