#include "presentation/widgets/safe_area.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace Presentation::Widgets {

void SafeArea::OnCreate() {
  if (auto* rect = GetNode().GetComponent<Engine::RectTransform>()) {
    initialMin = rect->anchorMin;
    initialMax = rect->anchorMax;
  }
  Apply();
}

void SafeArea::Apply() {
  auto* rect = GetNode().GetComponent<Engine::RectTransform>();
  if (!rect) return;
  glm::vec2 screen = Engine::UiSystem::Current().ScreenSize();
  // No screen yet (a headless start): nothing to fit to.
  if (screen.x <= 0 || screen.y <= 0) return;
  Engine::Rect area = Engine::UiSystem::Current().SafeArea();
  glm::vec2 safeMin = area.Min() / screen;
  glm::vec2 safeMax = (area.Min() + area.Size()) / screen;
  float strength = std::clamp(adjustStrength, 0.0f, 1.0f);
  auto side = [strength](bool adjust, float initial, float safe) {
    return adjust ? initial + (safe - initial) * strength : safe;
  };
  // Anchors run from the top left, y down: min.y is the top edge.
  rect->anchorMin = {side(adjustLeft, initialMin.x, safeMin.x), side(adjustTop, initialMin.y, safeMin.y)};
  rect->anchorMax = {side(adjustRight, initialMax.x, safeMax.x), side(adjustBot, initialMax.y, safeMax.y)};
}

}  // namespace Presentation::Widgets
