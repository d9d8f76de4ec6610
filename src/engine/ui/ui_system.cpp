/*
 * Flattens the active canvases into one list of graphics ordered from back to front, which drawing
 * reads forwards and hit tests read backwards, so what is seen on top is also hit first. Pointer
 * events are followed per pointer id from press to release, and become down, drag, up and click
 * calls on the handlers found at the press. Layout runs separately, once for each active root
 * canvas. Canvases are held by `Ref`, and dead entries are dropped before the list is used for
 * layout or collecting.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_painter.h"

namespace Engine {

UiSystem& UiSystem::Current() {
  Application& app = Application::Current();
  if (UiSystem* found = app.FindSystem<UiSystem>()) return *found;
  auto ui = std::make_shared<UiSystem>();
  // Taken before `ui` is moved into the application, which leaves the local pointer empty.
  UiSystem& ref = *ui;
  app.AddSystem(std::move(ui));
  Input::Current();  // the UI reads the input stage's events
  return ref;
}

void UiSystem::SetScreenSize(glm::vec2 pixels) {
  screenSize = pixels;
  if (safeAreaFollowsScreen) safeArea = {0, 0, pixels.x, pixels.y};
}

// Registering twice changes nothing, and the canvas keeps its place in the list, which settles
// ties between equal sorting orders.
void UiSystem::RegisterCanvas(Canvas& canvas) {
  Ref<Canvas> ref(canvas);
  if (std::find(canvases.begin(), canvases.end(), ref) == canvases.end()) canvases.push_back(ref);
}

void UiSystem::UnregisterCanvas(Canvas& canvas) {
  Ref<Canvas> ref(canvas);
  std::erase(canvases, ref);
}

namespace {

struct Collector {
  std::vector<UiDrawItem>& items;
  Canvas* root;

  // Adds a node's graphics before those of its children, so children and later siblings land on
  // top. `clip` may point to a caller's local rectangle; that holds because the recursion ends
  // before the caller returns, and each item stores a copy.
  void Walk(Node& node, Canvas& owner, const Rect* clip, bool top) {
    if (!node.IsActiveInHierarchy() || node.IsPendingDestroy()) return;
    // A nested canvas that sorts itself is walked as its own entry.
    if (!top) {
      // Skipped for the starting node, since a self-sorting canvas would otherwise reject its own
      // walk.
      if (auto* nested = node.GetComponent<Canvas>();
          nested && nested->IsEnabled() && nested->overrideSorting)
        return;
    }
    Rect ownClip;
    const Rect* childClip = clip;
    if (auto* mask = node.GetComponent<RectMask>(); mask && mask->IsEnabled()) {
      if (auto* rect = node.GetComponent<RectTransform>()) {
        ownClip = rect->WorldRect();
        if (clip) ownClip = ownClip.Intersect(*clip);
        // Applies to the children alone: graphics on the mask's own node still use the clip from
        // above. Nested masks narrow each other through the intersection.
        childClip = &ownClip;
      }
    }
    node.ForEachComponent<Graphic>([&](Graphic& graphic) {
      if (!graphic.IsActiveAndEnabled()) return;
      GroupState groups = ResolveGroups(node);
      UiDrawItem item{&graphic,        root,         clip ? *clip : Rect{},
                      clip != nullptr, groups.alpha, groups.blocksRaycasts};
      items.push_back(item);
    });
    for (size_t i = 0; i < node.ChildCount(); ++i) Walk(node.GetChild(i), owner, childClip, false);
  }
};

}  // namespace

std::vector<UiDrawItem> UiSystem::CollectDrawItems() {
  std::vector<UiDrawItem> items;
  CollectDrawItems(items);
  return items;
}

void UiSystem::CollectDrawItems(std::vector<UiDrawItem>& items) {
  items.clear();
  std::vector<CanvasEntry>& entries = canvasScratch;
  entries.clear();
  std::erase_if(canvases, [](const Ref<Canvas>& c) { return !c; });
  for (size_t i = 0; i < canvases.size(); ++i) {
    Canvas* canvas = canvases[i].Get();
    if (!canvas->IsActiveAndEnabled() || canvas->GetNode().IsPendingDestroy()) continue;
    bool isRoot = &canvas->RootCanvas() == canvas;
    // A nested canvas without its own sorting gets no entry, because the walk of the canvas above
    // it reaches its graphics.
    if (!isRoot && !canvas->overrideSorting) continue;
    entries.push_back({canvas, canvas->EffectiveOrder(), i});
  }
  // By order, then as registered (a stable sort would need a buffer).
  std::sort(entries.begin(), entries.end(), [](const CanvasEntry& a, const CanvasEntry& b) {
    // Registered with orders 0, 10, 0, three canvases are walked first, third, second.
    return a.order != b.order ? a.order < b.order : a.index < b.index;
  });
  for (const CanvasEntry& entry : entries) {
    Collector collector{items, &entry.canvas->RootCanvas()};
    // Starts without a clip, so a self-sorting nested canvas is not cut by masks above it.
    collector.Walk(entry.canvas->GetNode(), *entry.canvas, nullptr, true);
  }
}

// The topmost graphic that accepts the point ends the search even if no handler exists for it.
// Callers look for handlers at that node and its ancestors, so a plain panel covers the controls
// behind it.
Node* UiSystem::Raycast(glm::vec2 screen) {
  std::vector<UiDrawItem> items = CollectDrawItems();
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    if (!it->graphic->raycastTarget || !it->blocksRaycasts) continue;
    // Clips and hit tests are in canvas units, and each root has its own scale: pixel (300, 150)
    // at scale 1.5 is point (200, 100).
    glm::vec2 point = screen / it->rootCanvas->ScaleFactor();
    if (it->clipped && !it->clip.Contains(point)) continue;
    if (it->graphic->HitTest(point)) return &it->graphic->GetNode();
  }
  return nullptr;
}

void UiSystem::OnInput() {
  for (const InputEvent& event : Input::Current().FrameEvents()) {
    if (auto* pointer = std::get_if<PointerEvent>(&event)) HandlePointer(*pointer);
    if (auto* wheel = std::get_if<WheelEvent>(&event)) {
      if (Node* hit = Raycast(wheel->position)) {
        if (auto* handler = FindHandler<ScrollHandler>(hit)) {
          PointerEventData data;
          data.position = wheel->position;
          handler->OnScroll(data, wheel->delta);
        }
      }
    }
  }
}

void UiSystem::HandlePointer(const PointerEvent& event) {
  // Only the left mouse button and fingers press controls.
  if ((event.phase == PointerPhase::Down || event.phase == PointerPhase::Up) && event.id == kMousePointerId &&
      event.button != 1)
    return;
  // A captured mouse looks around and fires; it presses no controls at its hidden position.
  if (event.phase == PointerPhase::Down && event.id == kMousePointerId && Input::Current().IsCursorCaptured())
    return;
  PointerTrack& track = tracks[event.id];
  PointerEventData& data = track.data;
  data.pointerId = event.id;
  // Must come before the position is overwritten: moving from x 100 to 112 gives a delta of 12.
  data.delta = event.position - data.position;
  data.position = event.position;
  switch (event.phase) {
    case PointerPhase::Down: {
      // Starts afresh, since moves before the press may have left a track with an old position and
      // the delta just computed.
      data = PointerEventData{};
      data.pointerId = event.id;
      data.position = data.pressPosition = event.position;
      data.button = event.button;
      Node* hit = Raycast(event.position);
      track.downTarget.Reset();
      track.clickTarget.Reset();
      track.dragTarget.Reset();
      if (!hit) return;
      Node* owner = nullptr;
      // Click, drag and down targets are looked up separately and may be different nodes: pressing
      // a button in a scroll list gives the button the click and the list the drag.
      if (FindHandler<PointerClickHandler>(hit, &owner)) track.clickTarget = Ref<Node>(owner);
      owner = nullptr;
      if (FindHandler<DragHandler>(hit, &owner)) track.dragTarget = Ref<Node>(owner);
      if (SendPointerDown(*hit, data)) track.downTarget = data.pressed;
      break;
    }
    case PointerPhase::Move: {
      // Without a target from a press, as when the mouse merely hovers, a move just updates the
      // tracked position.
      if (!track.downTarget && !track.clickTarget && !track.dragTarget) return;
      // Distance is measured in screen pixels from the press, not from the last move: an offset of
      // (6, 8) counts as 10. The event that crosses the threshold sends both `OnBeginDrag` and the
      // first `OnDrag`.
      if (!data.dragStarted && track.dragTarget &&
          glm::length(event.position - data.pressPosition) > dragThreshold) {
        data.dragStarted = true;
        data.dragging = track.dragTarget;
        if (auto* handler = FindHandler<DragHandler>(track.dragTarget.Get())) handler->OnBeginDrag(data);
      }
      if (data.dragStarted && track.dragTarget) {
        if (auto* handler = FindHandler<DragHandler>(track.dragTarget.Get())) handler->OnDrag(data);
      }
      break;
    }
    case PointerPhase::Up:
    case PointerPhase::Cancel:
      // `track` refers to an entry in `tracks`, so it must be released before it is erased.
      Release(track, event.phase == PointerPhase::Cancel, event.position);
      tracks.erase(event.id);
      break;
  }
}

// The up call comes first and also follows a drag or a cancel, so that a control does not stay
// pressed. A drag then gets its end call, cancelled or not.
void UiSystem::Release(PointerTrack& track, bool cancelled, glm::vec2 position) {
  PointerEventData& data = track.data;
  if (Node* down = track.downTarget.Get()) SendPointerUp(*down, data);
  if (data.dragStarted) {
    if (Node* drag = track.dragTarget.Get())
      if (auto* handler = FindHandler<DragHandler>(drag)) handler->OnEndDrag(data);
    return;  // a drag scrolls and does not click
  }
  if (cancelled) return;
  Node* click = track.clickTarget.Get();
  if (!click) return;
  // The release must land on the control that was pressed (or inside it).
  Node* hit = Raycast(position);
  Node* owner = nullptr;
  // Compares the handlers' nodes rather than the graphics hit, so pressing a button's label and
  // releasing on its background still clicks.
  if (hit && FindHandler<PointerClickHandler>(hit, &owner) && owner == click) SendPointerClick(*click, data);
}

void UiSystem::OnLayout() {
  std::erase_if(canvases, [](const Ref<Canvas>& c) { return !c; });
  // Iterates over a copy, so canvases registered or removed during layout do not disturb the loop;
  // a reference may die on the way, hence the check inside it.
  layoutScratch.assign(canvases.begin(), canvases.end());
  for (const Ref<Canvas>& canvas : layoutScratch) {
    if (!canvas || !canvas->IsActiveAndEnabled()) continue;
    // Nested canvases are laid out with their root.
    if (&canvas->RootCanvas() != canvas.Get()) continue;
    RunLayout(canvas->GetNode());
  }
}

void UiSystem::OnDraw() {
  // Drawing happens only with a painter: the platform layer provides one when there is a window. A
  // minimised game draws nothing.
  if (!painter || Application::Current().IsPaused()) return;
  // The buffer is borrowed and handed back empty: its memory is reused across frames without
  // keeping pointers to graphics that may be gone by the next one.
  std::vector<UiDrawItem> items = std::move(drawScratch);
  CollectDrawItems(items);
  DrawItems(items);
  items.clear();
  drawScratch = std::move(items);
}

// Keeps at most one clip open, because an item's clip is already the intersection of the masks
// above it. Neighbouring items with the same clip share one push.
void UiSystem::DrawItems(const std::vector<UiDrawItem>& items) {
  if (items.empty()) return;
  painter->BeginFrame(glm::ivec2(screenSize));
  bool clipOpen = false;
  Rect openClip;
  for (const UiDrawItem& item : items) {
    const float scale = item.rootCanvas->ScaleFactor();
    if (scale != painter->Scale()) {
      painter->SetScale(scale);  // closes the clips
      // Forgetting the clip here makes a clipped item push its rectangle again at the new scale,
      // and avoids popping one that is already closed.
      clipOpen = false;
    }
    const bool sameClip =
        item.clipped == clipOpen &&
        (!clipOpen || (openClip.x == item.clip.x && openClip.y == item.clip.y &&
                       openClip.width == item.clip.width && openClip.height == item.clip.height));
    if (!sameClip) {
      if (clipOpen) painter->PopClip();
      clipOpen = item.clipped;
      openClip = item.clip;
      if (clipOpen) painter->PushClip(item.clip);
    }
    item.graphic->Draw(*painter, item.alpha);
  }
  painter->EndFrame();
}

}  // namespace Engine
