#pragma once
/// An on-screen stick that follows one finger: it appears where the finger lands inside its area, and
/// reports the finger's offset from there as -1..1 on both axes. Several sticks work at once, each with
/// its own finger.

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/ui_events.h"

namespace Engine {

class RectTransform;

/// The node's own rectangle is the area that takes touches; it needs a graphic that takes hits.
class Joystick : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  /// The offset (in the canvas's units) that reads as full deflection.
  float handleRange = 120;
  /// Deflections shorter than this fraction read as 0.
  float deadZone = 0.05f;
  /// Where the stick rests between touches (its background and handle).
  Ref<RectTransform> background;
  Ref<RectTransform> handle;

  float Horizontal() const { return value.x; }
  float Vertical() const { return value.y; }
  glm::vec2 Direction() const { return value; }
  /// Set by the platform layer's keys (W A S D) while no finger holds the stick; cleared with (0, 0).
  void SetExternalInput(glm::vec2 input);
  /// Reads W A S D itself while no finger holds the stick (the movement stick on a desktop).
  bool followsMovementKeys = false;
  /// Whether a finger holds the stick now.
  bool IsHeld() const { return held; }

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnFrame() override;
  void OnDisable() override;
  std::string TypeName() const override { return "Joystick"; }

 private:
  void Follow(glm::vec2 screenPosition);
  void Release();
  /// Moves `rect` so that its centre is at `centre` (canvas units).
  static void CentreAt(RectTransform& rect, glm::vec2 centre);

  glm::vec2 value{0};
  glm::vec2 external{0};
  int64_t pointerId = -1;
  bool held = false;
  glm::vec2 origin{0};  // where the finger landed, canvas units
  glm::vec2 backgroundRest{0};
  glm::vec2 handleRest{0};
};

}  // namespace Engine
