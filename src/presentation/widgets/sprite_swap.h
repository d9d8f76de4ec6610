#pragma once
/// Makes the button on its node show a picture per state on its target image, instead of only a tint:
/// `normalSprite` at rest, the pressed and disabled pictures in those states. An empty state picture keeps
/// the normal one.

#include <string>

#include "engine/core/component.h"
#include "engine/ui/selectable.h"

namespace Presentation::Widgets {

class SpriteSwap : public Engine::Component {
 public:
  std::string normalSprite;
  std::string highlightedSprite;
  std::string pressedSprite;
  std::string disabledSprite;

  /// Shows the picture of the button's current state.
  void Apply();

  void OnCreate() override;
  void OnEnable() override { Apply(); }

 private:
  void Show(Engine::SelectionState state);
};

}  // namespace Presentation::Widgets
