#pragma once
/// Canvases, the roots of UI trees. A root canvas covers the screen and scales a reference resolution to it;
/// a nested canvas with `overrideSorting` draws and hit-tests in its own sorting order.

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/graphics/rect.h"

namespace Engine {

class Canvas : public Component {
 public:
  int sortingOrder = 0;
  bool overrideSorting = false;
  glm::vec2 referenceResolution{1920, 1080};
  /// 0 scales by width, 1 by height, between blends the two (in log space).
  float matchWidthOrHeight = 0.5f;
  /// Each control under this root canvas follows its own finger, also while multi-touch is off (the
  /// controls of a level: walk, look and fire at once).
  bool fingerPerControl = false;

  /// The root canvas above (or this one).
  Canvas& RootCanvas();
  /// The order used for drawing and hit tests: the own order when sorting is overridden, else the parent's.
  int EffectiveOrder();
  /// Pixels per canvas unit.
  float ScaleFactor();
  /// The canvas's rectangle in canvas units (the whole screen for a root canvas).
  Rect CanvasRect();

  void OnEnable() override;
  void OnDisable() override;
};

/// Fades a subtree and decides whether it takes input.
class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
};

/// Fits its node to the screen's safe area (notches, rounded corners).
class SafeArea : public Component {
 public:
  void OnEnable() override { Apply(); }
  void OnLateFrame() override { Apply(); }
  void Apply();
};

/// Alpha, interactable and blocking of a node after every group above it.
struct GroupState {
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
};
GroupState ResolveGroups(const Node& node);

}  // namespace Engine

namespace Engine {
/// Clips the drawing and the hit tests of its subtree to its rectangle (scrolling lists).
class RectMask : public Component {};
}  // namespace Engine
