#pragma once
/// One tab of a row of tabs: the current tab shows the selected look and cannot be pressed; the others show
/// the unselected look and switch to themselves when pressed.

#include <string>

#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace Presentation::Widgets {

class TabSwitcher : public Engine::Component {
 public:
  Engine::Ref<Engine::Button> tabSwitcherButton;
  Engine::Ref<Engine::Text> titleText;
  Engine::Ref<Engine::Image> buttonImage;
  glm::vec4 selectedColor{1, 1, 1, 1};
  glm::vec4 unselectedColor{1, 1, 1, 1};
  /// Empty: the image keeps its picture and takes the colour below instead.
  std::string selectedSprite;
  std::string unselectedSprite;
  glm::vec4 selectedSpriteColor{1, 1, 1, 1};
  glm::vec4 unselectedSpriteColor{1, 1, 1, 1};

  /// true: another tab is current, so this one looks unselected and can be pressed; false: this tab is the
  /// current one.
  void SetActiveStatus(bool active);
  bool IsSelected() const { return selected; }

  /// A current tab keeps its own look rather than the greyed look of a button that cannot be pressed.
  void OnLateFrame() override;

 private:
  void ShowLook();
  bool selected = false;
  bool statusSet = false;
};

}  // namespace Presentation::Widgets
