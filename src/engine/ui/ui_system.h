#pragma once
/// The UI's place in the frame: it routes pointer events to controls by hit testing, lays canvases out, and
/// draws them in sorting order. Works without a window: hit tests and layout run headless.

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/application.h"
#include "engine/graphics/rect.h"
#include "engine/ui/ui_events.h"

namespace Engine {

class Canvas;
class Graphic;
class UiPainter;

/// One graphic in draw order, with what limits it.
struct UiDrawItem {
  Graphic* graphic = nullptr;
  Canvas* rootCanvas = nullptr;
  Rect clip;  // root canvas units; empty size means no clip
  bool clipped = false;
  float alpha = 1.0f;
  bool blocksRaycasts = true;
};

class UiSystem : public System {
 public:
  /// The UI of the running application (added on first use).
  static UiSystem& Current();

  /// The screen in pixels, and its safe area (pixels, from the top left).
  glm::vec2 ScreenSize() const { return screenSize; }
  void SetScreenSize(glm::vec2 pixels);
  Rect SafeArea() const { return safeArea; }
  void SetSafeArea(Rect pixels) { safeArea = pixels; }

  /// Movement in pixels beyond which a press becomes a drag and no longer clicks.
  float dragThreshold = 14.0f;

  /// Graphics in draw order (first drawn first).
  std::vector<UiDrawItem> CollectDrawItems();
  /// The same into `items` (cleared first), whose storage is kept from call to call.
  void CollectDrawItems(std::vector<UiDrawItem>& items);
  /// The node of the topmost graphic that takes a hit at `screen` (pixels), or null.
  Node* Raycast(glm::vec2 screen);

  /// Draws through `painter` when drawing is available (the platform sets it).
  void SetPainter(std::shared_ptr<UiPainter> painter) { this->painter = std::move(painter); }
  UiPainter* Painter() const { return painter.get(); }

  void RegisterCanvas(Canvas& canvas);
  void UnregisterCanvas(Canvas& canvas);

  void OnInput() override;
  /// Runs rows, columns and fitters of every canvas.
  void OnLayout() override;
  void OnDraw() override;
  int Order() const override { return -50; }

 private:
  struct PointerTrack {
    PointerEventData data;
    Ref<Node> downTarget;   // received OnPointerDown
    Ref<Node> clickTarget;  // would receive the click
    Ref<Node> dragTarget;   // would receive the drag
    Ref<Node> hovered;
  };
  void HandlePointer(const struct PointerEvent& event);
  void DrawItems(const std::vector<UiDrawItem>& items);
  void Release(PointerTrack& track, bool cancelled, glm::vec2 position);

  glm::vec2 screenSize{1280, 720};
  Rect safeArea{0, 0, 1280, 720};
  bool safeAreaFollowsScreen = true;
  std::vector<Ref<Canvas>> canvases;
  // Storage kept from frame to frame.
  struct CanvasEntry {
    Canvas* canvas;
    int order;
    size_t index;
  };
  std::vector<CanvasEntry> canvasScratch;
  std::vector<UiDrawItem> drawScratch;
  std::vector<Ref<Canvas>> layoutScratch;
  std::map<int64_t, PointerTrack> tracks;
  std::shared_ptr<UiPainter> painter;
};

}  // namespace Engine
