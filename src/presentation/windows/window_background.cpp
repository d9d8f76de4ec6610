/*
 * Moves the background's alpha linearly toward a target each frame and changes the canvas order
 * only once that target is reached. Show, Fade and Hide merely set targets; OnFrame does the work
 * and stops when alpha and order have both arrived.
 */
#include "presentation/windows/window_background.h"

#include <algorithm>
#include <cmath>

#include "engine/core/application.h"
#include "engine/core/node.h"
#include "engine/ui/canvas.h"
#include "foundation/helpers/easings.h"
#include "presentation/windows/window_manager.h"

namespace Presentation::Windows {

void WindowBackground::OnCreate() {
  if (!canvas) canvas = Engine::Ref(GetNode().GetComponent<Engine::Canvas>());
  if (!group) group = Engine::Ref(GetNode().GetComponent<Engine::CanvasGroup>());
  currentAlpha = 0;
  if (group) group->alpha = 0;
  ApplyInput();
  WindowManager::Instance()->Register(*this);
}

void WindowBackground::Show(int order) {
  fading = true;
  if (order == currentOrder) {
    targetAlpha = shownTarget;
  } else {
    // From order 9 at alpha 0.7 to order 13, with the default fields: alpha falls to 0.4 in about
    // 0.3 seconds, the order jumps to 13, then alpha climbs back to 0.7.
    targetAlpha = fadedTarget;
    targetOrder = order;
  }
  finalAlpha = shownTarget;
}

void WindowBackground::Fade(int order) {
  fading = true;
  targetAlpha = fadedTarget;
  targetOrder = order;
  finalAlpha = fadedTarget;
}

void WindowBackground::Hide() {
  fading = true;
  finalAlpha = 0;
  targetAlpha = 0;
  // Drops a pending move, so the fade ends at the present order.
  targetOrder = currentOrder;
}

void WindowBackground::ApplyInput() {
  if (!group) return;
  // A pending move keeps input blocked even while alpha is near 0.
  bool takesInput = currentAlpha > 0.01f || currentOrder != targetOrder;
  group->interactable = takesInput;
  group->blocksRaycasts = takesInput;
}

void WindowBackground::OnFrame() {
  if (!fading) return;
  float step = static_cast<float>(Engine::Application::Current().GetTime().DeltaTime()) * animationSpeed;
  float before = currentAlpha;
  if (currentAlpha > targetAlpha) {
    currentAlpha = std::max(currentAlpha - step, targetAlpha);
  } else if (currentAlpha < targetAlpha) {
    currentAlpha = std::min(currentAlpha + step, targetAlpha);
  }
  if (currentAlpha != before && group) group->alpha = Utility::General::Easings::EaseInOutSine(currentAlpha);
  ApplyInput();
  if (std::abs(currentAlpha - targetAlpha) > 0.001f) return;
  if (currentOrder == targetOrder) {
    fading = false;
    return;
  }
  currentOrder = targetOrder;
  if (canvas) canvas->sortingOrder = targetOrder;
  // `fading` stays set, so the next frames go on to the final alpha.
  targetAlpha = finalAlpha;
}

void WindowBackground::OnPointerClick(Engine::PointerEventData& /*data*/) {
  ActionPressed();
}

}  // namespace Presentation::Windows
