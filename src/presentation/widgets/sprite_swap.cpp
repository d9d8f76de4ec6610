/*
 * Picks one of four sprites for the button's target image from the button's selection state.
 * OnCreate takes the image's own picture as the normal one if none is set, then subscribes to
 * state changes; the subscription and Apply both end in Show, which does the choosing.
 */
#include "presentation/widgets/sprite_swap.h"

#include "engine/core/node.h"
#include "engine/ui/image.h"

namespace Presentation::Widgets {

void SpriteSwap::OnCreate() {
  auto* button = GetNode().GetComponent<Engine::Selectable>();
  if (!button) return;
  // Taken before subscribing: Show overwrites the image's sprite, so a later capture could keep a
  // state's picture as the normal one.
  if (normalSprite.empty())
    if (auto* image = dynamic_cast<Engine::Image*>(button->targetGraphic.Get())) normalSprite = image->sprite;
  button->stateChanged.Subscribe(*this, [this](Engine::SelectionState state) { Show(state); });
}

void SpriteSwap::Apply() {
  if (auto* button = GetNode().GetComponent<Engine::Selectable>()) Show(button->State());
}

void SpriteSwap::Show(Engine::SelectionState state) {
  auto* button = GetNode().GetComponent<Engine::Selectable>();
  auto* image = button ? dynamic_cast<Engine::Image*>(button->targetGraphic.Get()) : nullptr;
  if (!image) return;
  const std::string* shown = &normalSprite;
  switch (state) {
    case Engine::SelectionState::Pressed:
      shown = &pressedSprite;
      break;
    case Engine::SelectionState::Disabled:
      shown = &disabledSprite;
      break;
    case Engine::SelectionState::Highlighted:
      shown = &highlightedSprite;
      break;
    default:
      break;
  }
  image->sprite = shown->empty() ? normalSprite : *shown;
}

}  // namespace Presentation::Widgets
