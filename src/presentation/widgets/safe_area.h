#pragma once
/// Fits a panel to the screen's safe area (notches, rounded corners), or only part of the way: each flagged
/// side moves from where the layout put it toward the safe area's edge by `adjustStrength`, so a panel
/// need not give up a whole notch's width. Applied once, when the panel is made.

#include <glm/vec2.hpp>

#include "engine/core/component.h"

namespace Presentation::Widgets {

class SafeArea : public Engine::Component {
 public:
  /// 0 keeps the layout's edge, 1 takes the safe area's.
  float adjustStrength = 0.7f;
  bool adjustTop = true;
  bool adjustBot = true;
  bool adjustLeft = true;
  bool adjustRight = true;

  void OnCreate() override;
  /// Sets the anchors from those the panel had when it was made.
  void Apply();

 private:
  glm::vec2 initialMin{0.0f};
  glm::vec2 initialMax{1.0f};
};

}  // namespace Presentation::Widgets
