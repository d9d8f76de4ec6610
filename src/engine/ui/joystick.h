#pragma once
/// An on-screen stick that follows one finger: it appears where the finger lands inside its area, and
/// reports the finger's offset from there as -1..1 on both axes. Several sticks work at once, each with
/// its own finger.

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Engine {

class RectTransform;

class Joystick : public Component {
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

  void OnFrame() override;
  void OnDisable() override;
  std::string TypeName() const override { return "Joystick"; }

 private:
  glm::vec2 value{0};
  glm::vec2 external{0};
  int pointerId = -1;
};

}  // namespace Engine
