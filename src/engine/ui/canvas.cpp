/*
 * Works out a canvas's order, scale and rectangle from its place in the node tree, and a node's
 * group state from the groups above it. Nothing is cached: each call walks the parents or asks for
 * the screen size again, so a moved node or a resized screen counts from the next call.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/core/node.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace Engine {

Canvas& Canvas::RootCanvas() {
  Canvas* root = this;
  for (Node* n = GetNode().GetParent(); n; n = n->GetParent())
    if (Canvas* c = n->GetComponent<Canvas>()) root = c;
  return *root;
}

int Canvas::EffectiveOrder() {
  if (overrideSorting || &RootCanvas() == this) return sortingOrder;
  Node* parent = GetNode().GetParent();
  // The search starts at the parent node, or this canvas would find itself and recurse without
  // end.
  Canvas* above = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
  return above ? above->EffectiveOrder() : sortingOrder;
}

float Canvas::ScaleFactor() {
  Canvas& root = RootCanvas();
  if (&root != this) return root.ScaleFactor();
  glm::vec2 screen = UiSystem::Current().ScreenSize();
  float logWidth = std::log2(screen.x / referenceResolution.x);
  float logHeight = std::log2(screen.y / referenceResolution.y);
  // A 3840x1080 screen on a 1920x1080 reference has logs 1 and 0; a match of 0.5 gives 2^0.5,
  // about 1.41.
  return std::exp2(logWidth + (logHeight - logWidth) * matchWidthOrHeight);
}

Rect Canvas::CanvasRect() {
  if (&RootCanvas() == this) {
    glm::vec2 size = UiSystem::Current().ScreenSize() / ScaleFactor();
    return {0, 0, size.x, size.y};
  }
  if (auto* rect = GetNode().GetComponent<RectTransform>()) return rect->WorldRect();
  return {};
}

void Canvas::OnEnable() {
  UiSystem::Current().RegisterCanvas(*this);
}
void Canvas::OnDisable() {
  // Skipped once the application is no longer running, so that shutdown does not ask for the UI
  // system.
  if (Application::IsRunning()) UiSystem::Current().UnregisterCanvas(*this);
}

void SafeArea::Apply() {
  auto* rect = GetNode().GetComponent<RectTransform>();
  Canvas* canvas = GetNode().GetComponentInParent<Canvas>();
  if (!rect || !canvas) return;
  float scale = canvas->ScaleFactor();
  Rect area = UiSystem::Current().SafeArea();
  glm::vec2 screen = UiSystem::Current().ScreenSize();
  rect->Stretch(area.x / scale, area.y / scale, (screen.x - area.x - area.width) / scale,
                (screen.y - area.y - area.height) / scale);
}

GroupState ResolveGroups(const Node& node) {
  GroupState state;
  for (const Node* n = &node; n; n = n->GetParent()) {
    auto* group = n->GetComponent<CanvasGroup>();
    if (!group || !group->IsEnabled()) continue;
    state.alpha *= group->alpha;
    state.interactable = state.interactable && group->interactable;
    state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
    // The group that ignores its parents still counts itself; only those above it are left out.
    if (group->ignoreParentGroups) break;
  }
  return state;
}

}  // namespace Engine
