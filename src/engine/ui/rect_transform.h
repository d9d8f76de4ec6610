#pragma once
/// A UI node's rectangle, relative to its parent's: anchors and pivot in 0..1 of the parent (origin at the
/// top left, y down), the pivot's offset from its anchor point, and the size beyond the anchors' span. Units
/// are canvas units (the canvas scales them to pixels).

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/graphics/rect.h"

namespace Engine {

class Canvas;

class RectTransform : public Component {
 public:
  glm::vec2 anchorMin{0.5f, 0.5f};
  glm::vec2 anchorMax{0.5f, 0.5f};
  glm::vec2 pivot{0.5f, 0.5f};
  glm::vec2 anchoredPosition{0, 0};
  glm::vec2 sizeDelta{100, 100};
  /// Moves what is drawn of this subtree without moving where it takes hits (a pressed button sinks).
  glm::vec2 visualOffset{0, 0};

  /// Anchors to the parent's whole rectangle with the given insets (left, top, right, bottom).
  void Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);
  /// Anchors and pivots at one point of the parent (0..1), at `offset` from it, with a fixed size.
  void Place(glm::vec2 anchor, glm::vec2 offset, glm::vec2 size);

  /// The rectangle in the parent's space before scale (canvas units).
  Rect LocalRect() const;
  /// The rectangle in canvas units, with the scale of this node and its ancestors applied around pivots.
  Rect WorldRect() const;
  /// Where the subtree is drawn: the world rectangle moved by the visual offsets of this node and above.
  Rect DrawRect() const;
  /// The size shown (after anchors, before scale).
  glm::vec2 Size() const { return LocalRect().Size(); }
  void SetSize(glm::vec2 size);

  /// The nearest canvas at or above this node.
  Canvas* GetCanvas() const;
  /// The RectTransform of the parent node, or null at a canvas root.
  RectTransform* ParentRect() const;
};

}  // namespace Engine
