/*
 * Gives a tab its selected or unselected look, by sprite when one is set and by colour otherwise.
 * SetActiveStatus stores the state and draws it once; OnLateFrame then repeats the selected tab's
 * image colour each frame, over the button's own tint.
 */
#include "presentation/widgets/tab_switcher.h"

namespace Presentation::Widgets {

void TabSwitcher::SetActiveStatus(bool active) {
  // The flag is inverted: active means pressable, so passing false marks this tab as the current
  // one.
  selected = !active;
  statusSet = true;
  if (tabSwitcherButton) tabSwitcherButton->SetInteractable(active);
  ShowLook();
}

void TabSwitcher::ShowLook() {
  if (titleText) titleText->color = selected ? selectedColor : unselectedColor;
  if (!buttonImage) return;
  const std::string& sprite = selected ? selectedSprite : unselectedSprite;
  if (!sprite.empty()) {
    buttonImage->sprite = sprite;
    return;
  }
  glm::vec4 colour = selected ? selectedSpriteColor : unselectedSpriteColor;
  buttonImage->color = colour;
  // A button tints its target image every frame: the tab's colour is the button's resting tint.
  if (tabSwitcherButton && tabSwitcherButton->targetGraphic.Get() == buttonImage.Get())
    tabSwitcherButton->normalColor = colour;
}

void TabSwitcher::OnLateFrame() {
  if (!statusSet || !selected || !buttonImage || !tabSwitcherButton) return;
  if (tabSwitcherButton->targetGraphic.Get() != buttonImage.Get()) return;
  buttonImage->grey = false;
  buttonImage->color = selectedSprite.empty() ? selectedSpriteColor : glm::vec4(1, 1, 1, 1);
}

}  // namespace Presentation::Widgets
