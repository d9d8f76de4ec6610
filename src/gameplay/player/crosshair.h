#pragma once
/// The crosshair at the screen's centre, with the radial progress of hold-to-interact elements.

#include "engine/core/application.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "shooter/hud/element.h"

namespace Engine {
class Image;
class Node;
}  // namespace Engine

namespace Cordon {

class Crosshair : public Shooter::CrosshairBehaviour {
 public:
  inline static Engine::AppStatic<Engine::Ref<Crosshair>> Instance;

  Engine::Ref<Engine::Node> radialPanel;
  Engine::Ref<Engine::Image> radialInteractionImage;

  /// The radial panel shows exactly when `currentValue` > 0, filled to currentValue / maxValue.
  void UpdateRadialImage(float currentValue, float maxValue);

  void OnCreate() override;
  std::string TypeName() const override { return "Crosshair"; }
};

}  // namespace Cordon
