/*
 * Turns pointer, submit and text events into value changes, and shows the result in the graphics
 * in `OnLateFrame`. Because the graphics follow the stored state, a value set from code shows up
 * without a further call. The plain setters raise their event only on a real change, and the
 * `WithoutNotify` ones store silently. While focused, the text field reads the frame's raw input
 * events itself. The dropdown builds its list as a temporary node tree under the root canvas and
 * has to destroy it again.
 */
#include "engine/ui/controls.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/core/node.h"
#include "engine/graphics/graphics_system.h"
#include "engine/graphics/utf8.h"
#include "engine/input/input.h"
#include "engine/platform/event_pump.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace Engine {

glm::vec2 ScreenToCanvas(const Node& node, glm::vec2 screen) {
  Canvas* canvas = node.GetComponentInParent<Canvas>();
  const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
  // At a scale of 2, pixel (300, 100) becomes (150, 50). Without a canvas, or with a scale that is
  // not positive, the point is returned unscaled.
  return screen / (scale > 0.0f ? scale : 1.0f);
}

// --- Toggle

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn = on;
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn) return;
  // Stored before the event, so a listener that reads `isOn` sees the new state and one that sets
  // the same state again stops at the check above.
  isOn = on;
  onValueChanged.Invoke(isOn);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn);
}

void Toggle::OnSubmit() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn);
}

void Toggle::OnLateFrame() {
  Selectable::OnLateFrame();
  if (Graphic* mark = checkmark.Get(); mark && mark->IsEnabled() != isOn) mark->SetEnabled(isOn);
}

// --- Slider

float Slider::Clamp(float v) const {
  // The ends may be given in reverse, but `std::clamp` needs the lower one first.
  const float low = std::min(minValue, maxValue);
  const float high = std::max(minValue, maxValue);
  v = std::clamp(v, low, high);
  return wholeNumbers ? std::round(v) : v;
}

// Works for reversed ends too: from 10 down to 0, a value of 4 gives (4 - 10) / (0 - 10) = 0.6.
// Equal ends would divide by zero, so they give 0.
float Slider::NormalizedValue() const {
  if (maxValue == minValue) return 0.0f;
  return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetValueWithoutNotify(float newValue) {
  value = Clamp(newValue);
}

void Slider::SetValue(float newValue) {
  const float clamped = Clamp(newValue);
  // Compared after clamping, so a drag beyond the end stays quiet: on 0 to 1 with the value at 1,
  // a request for 1.7 clamps to 1 and stops here.
  if (clamped == value) return;
  value = clamped;
  onValueChanged.Invoke(value);
}

void Slider::SetFromPointer(glm::vec2 screen) {
  if (!IsInteractable()) return;
  // The track is the handle's parent (or the fill's), else the slider itself.
  const RectTransform* track = nullptr;
  if (RectTransform* handle = handleRect.Get()) track = handle->ParentRect();
  if (!track)
    if (RectTransform* fill = fillRect.Get()) track = fill->ParentRect();
  if (!track) track = GetNode().GetComponent<RectTransform>();
  if (!track) return;
  const Rect area = track->WorldRect();
  if (area.width <= 0.0f) return;
  // A track at x 100 and 400 wide, touched at canvas x 200, gives t = 0.25; on a range of 0 to 10
  // that is 2.5. A finger beside the track is held to its ends.
  const float t = std::clamp((ScreenToCanvas(GetNode(), screen).x - area.x) / area.width, 0.0f, 1.0f);
  SetValue(minValue + (maxValue - minValue) * t);
}

void Slider::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  SetFromPointer(data.position);
}

void Slider::OnBeginDrag(PointerEventData& data) {
  SetFromPointer(data.position);
}

void Slider::OnDrag(PointerEventData& data) {
  SetFromPointer(data.position);
}

void Slider::OnLateFrame() {
  Selectable::OnLateFrame();
  const float t = NormalizedValue();
  // The fill spans its parent from 0 to t through the anchors alone, so the offsets are zeroed for
  // it to end exactly at the value.
  if (RectTransform* fill = fillRect.Get()) {
    fill->anchorMin = {0.0f, 0.0f};
    fill->anchorMax = {t, 1.0f};
    fill->sizeDelta = {0.0f, 0.0f};
    fill->anchoredPosition = {0.0f, 0.0f};
  }
  if (RectTransform* handle = handleRect.Get()) {
    handle->anchorMin = {t, 0.0f};
    handle->anchorMax = {t, 1.0f};
    // Only x is reset; a vertical offset given to the handle stays.
    handle->anchoredPosition.x = 0.0f;
  }
}

// --- InputField

namespace {
void SetTextInput(bool enabled) {
  if (GraphicsSystem* graphics = GraphicsSystem::Current()) graphics->Events().SetTextInput(enabled);
}
// The node counts as within itself, and a null node is within nothing, so a tap that hits no node
// is outside.
bool IsWithin(const Node* node, const Node& ancestor) {
  for (; node; node = node->GetParent())
    if (node == &ancestor) return true;
  return false;
}
}  // namespace

// The limit counts code points, not bytes, so the cut cannot split a UTF-8 sequence: with a limit
// of 3, "años" becomes "año", which is 4 bytes. Typing into a full field yields the same text and
// raises no event.
void InputField::SetText(std::string value) {
  if (characterLimit > 0) {
    std::u32string points = DecodeUtf8(value);
    if (points.size() > static_cast<size_t>(characterLimit)) {
      points.resize(static_cast<size_t>(characterLimit));
      value = EncodeUtf8(points);
    }
  }
  if (value == text) return;
  text = std::move(value);
  onValueChanged.Invoke(text);
}

void InputField::Focus() {
  if (focused || !IsActiveAndEnabled() || !IsInteractable()) return;
  focused = true;
  focusTime = Application::Current().GetTime().RealTime();
  SetTextInput(true);
}

void InputField::EndEdit() {
  if (!focused) return;
  // Cleared before the event, so a listener that calls `EndEdit` or disables the field does not
  // raise `onEndEdit` twice.
  focused = false;
  SetTextInput(false);
  onEndEdit.Invoke(text);
}

void InputField::OnPointerClick(PointerEventData&) {
  Focus();
}

// The first submit only starts editing; the next one raises `onSubmit` and then, through
// `EndEdit`, `onEndEdit`.
void InputField::OnSubmit() {
  if (!focused) {
    Focus();
    return;
  }
  onSubmit.Invoke(text);
  EndEdit();
}

void InputField::Type(const std::string& typed) {
  std::string clean;
  // One line: line breaks and other control characters are not typed.
  for (char32_t c : DecodeUtf8(typed))
    if (c >= 0x20 && c != 0x7F) AppendUtf8(clean, c);
  // Typed text goes at the end and through `SetText`, so the character limit and the change event
  // apply to it.
  if (!clean.empty()) SetText(text + clean);
}

void InputField::OnFrame() {
  if (!focused) return;
  // A field that stops being interactable during an edit closes it, which also turns the
  // platform's text input off.
  if (!IsInteractable()) {
    EndEdit();
    return;
  }
  for (const InputEvent& event : Input::Current().FrameEvents()) {
    // An earlier event of the same frame, or a listener it called, may have ended the edit; the
    // remaining ones are then not typed.
    if (!focused) break;
    if (const auto* typed = std::get_if<TextInputEvent>(&event)) {
      Type(typed->text);
    } else if (const auto* key = std::get_if<KeyEvent>(&event); key && key->down) {
      if (key->scancode == Keys::Backspace && !text.empty()) {
        // Removes a whole code point, so a two-byte "é" goes with one press. The check for empty
        // text above matters, since `pop_back` on an empty string is undefined.
        std::u32string points = DecodeUtf8(text);
        points.pop_back();
        SetText(EncodeUtf8(points));
      } else if (key->scancode == Keys::Return) {
        onSubmit.Invoke(text);
        EndEdit();
      } else if (key->scancode == Keys::Escape) {
        EndEdit();
      }
    } else if (const auto* pointer = std::get_if<PointerEvent>(&event);
               pointer && pointer->phase == PointerPhase::Down) {
      // A hit on a child, such as the text or the caret, still counts as inside the field.
      if (!IsWithin(UiSystem::Current().Raycast(pointer->position), GetNode())) EndEdit();
    }
  }
}

void InputField::OnLateFrame() {
  Selectable::OnLateFrame();
  if (Text* shown = textComponent.Get()) shown->text = text;
  if (Text* hint = placeholder.Get(); hint && hint->IsEnabled() != text.empty())
    hint->SetEnabled(text.empty());
  Graphic* mark = caret.Get();
  if (!mark) return;
  // Shown for half a second, hidden for half a second, from the moment editing starts.
  const double since = Application::Current().GetTime().RealTime() - focusTime;
  const bool visible = focused && std::fmod(since, 1.0) < 0.5;
  if (mark->IsEnabled() != visible) mark->SetEnabled(visible);
  if (!visible) return;
  Text* shown = textComponent.Get();
  RectTransform& rect = mark->Rect();
  RectTransform* parent = rect.ParentRect();
  if (!shown || !parent) return;
  // The caret's parent is this field or the text: place it in that rectangle's space.
  const Rect area = parent->WorldRect();
  const Rect local = parent->LocalRect();
  // Turns world distances into the parent's own units: a parent 300 wide locally and 600 in the
  // world has a zoom of 2.
  const float zoom = local.width > 0.0f ? area.width / local.width : 1.0f;
  glm::vec2 end = shown->EndPosition();
  // With no text the caret stands where the first character would go, which depends on the
  // alignment.
  if (text.empty()) {
    const Rect box = shown->Rect().WorldRect();
    end = {shown->align == TextAlign::Left     ? box.x
           : shown->align == TextAlign::Center ? box.Centre().x
                                               : box.x + box.width,
           box.Centre().y};
  }
  rect.anchorMin = rect.anchorMax = {0.0f, 0.0f};
  rect.pivot = {0.0f, 0.5f};
  // Measured from the parent's corner, where both anchors sit: an end at x 340 in an area starting
  // at 100, with zoom 2, gives 120, plus a gap of 2.
  rect.anchoredPosition = (end - area.Min()) / zoom + glm::vec2(2.0f, 0.0f);
  rect.sizeDelta = {4.0f, shown->ShownSize() * 1.1f};
}

void InputField::OnDisable() {
  // Ends the edit first, so that a field disabled while focused still raises `onEndEdit` and does
  // not leave text input on.
  EndEdit();
  Selectable::OnDisable();
}

// --- Dropdown

void Dropdown::SetValueWithoutNotify(int index) {
  // An empty list is handled apart because the upper bound would be -1, below the lower one, which
  // `std::clamp` does not allow.
  if (options.empty()) {
    value = 0;
    return;
  }
  value = std::clamp(index, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::SetValue(int index) {
  const int before = value;
  SetValueWithoutNotify(index);
  // Compares the clamped value: with three options and 2 chosen, index 9 clamps to 2 and raises
  // nothing.
  if (value != before) onValueChanged.Invoke(value);
}

void Dropdown::OnPointerClick(PointerEventData&) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  if (IsExpanded())
    Hide();
  else
    Show();
}

void Dropdown::OnSubmit() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  if (!IsExpanded()) Show();
}

// Builds the list anew from `options` each time it opens, so changes to them while it is open show
// only at the next opening.
void Dropdown::Show() {
  if (IsExpanded() || options.empty()) return;
  Canvas* canvas = GetNode().GetComponentInParent<Canvas>();
  RectTransform* own = GetNode().GetComponent<RectTransform>();
  if (!canvas || !own) return;
  Canvas& root = canvas->RootCanvas();
  // Over everything on the screen: a catcher that closes the list on a tap beside it, and the list.
  Node& cover = root.GetNode().CreateChild("Dropdown List");
  auto& layer = cover.AddComponent<Canvas>();
  layer.overrideSorting = true;
  layer.sortingOrder = 30000;
  cover.AddComponent<RectTransform>().Stretch();
  auto& catcher = cover.AddComponent<Image>();
  // Invisible, but still a raycast target, which is what lets it catch the taps beside the list.
  catcher.color = {0.0f, 0.0f, 0.0f, 0.0f};
  auto& close = cover.AddComponent<Button>();
  close.onClick.Subscribe(*this, [this] { Hide(); });

  const Rect at = own->WorldRect();
  // The extra 16 is a margin of 8 above the first row and 8 below the last: five rows of 96 need
  // 496.
  const float height = itemHeight * static_cast<float>(options.size()) + 16.0f;
  const Rect screen = root.CanvasRect();
  // Below the control, or above it when the screen ends first.
  float top = at.y + at.height;
  // With a screen 1080 high and a control at y 900, 80 high, a list of 496 would end at 1476, so
  // it moves up to 404. When it fits on neither side it stays below.
  if (top + height > screen.height && at.y - height >= 0.0f) top = at.y - height;
  Node& panel = cover.CreateChild("Options");
  panel.AddComponent<RectTransform>().Place({0.0f, 0.0f}, {at.x, top}, {at.width, height});
  // The panel's picture lets a little through; the list is read against a solid backing.
  Node& backing = panel.CreateChild("Backing");
  backing.AddComponent<RectTransform>().Stretch(6.0f, 6.0f, 6.0f, 6.0f);
  backing.AddComponent<Image>().color = backingColour;
  auto& background = panel.AddComponent<Image>();
  background.SetSliced(listSprite, listBorder);
  background.borderScale = 0.5f;
  for (size_t i = 0; i < options.size(); ++i) {
    Node& item = panel.CreateChild("Option " + std::to_string(i));
    item.AddComponent<RectTransform>().Place({0.5f, 0.0f}, {0.0f, 8.0f + itemHeight * static_cast<float>(i)},
                                             {at.width - 16.0f, itemHeight});
    auto& hit = item.AddComponent<Image>();
    hit.color = {1.0f, 1.0f, 1.0f, static_cast<int>(i) == value ? 0.06f : 0.0f};
    auto& choose = item.AddComponent<Button>();
    choose.targetGraphic = Ref<Graphic>(hit);
    choose.normalColor = hit.color;
    choose.pressedColor = {1.0f, 1.0f, 1.0f, 0.14f};
    // A copy for each row, captured by value, because the handler runs after the loop has ended.
    const int index = static_cast<int>(i);
    choose.onClick.Subscribe(*this, [this, index] {
      SetValue(index);
      // Closes the list also when the current option is tapped again, where `SetValue` raises no
      // event.
      Hide();
    });
    Node& label = item.CreateChild("Label");
    label.AddComponent<RectTransform>().Stretch(24.0f, 0.0f, 24.0f, 0.0f);
    auto& words = label.AddComponent<Text>();
    words.text = options[i];
    words.font = font;
    words.fontSize = fontSize;
    words.wrap = false;
    words.shrinkToFit = true;
    // Keeps the smallest size from exceeding the normal one: a font size of 20 gives a minimum of
    // 20, not 26.
    words.minSize = std::min(fontSize, 26.0f);
    words.color = static_cast<int>(i) == value ? chosenColour : textColour;
  }
  list = Ref<Node>(cover);
}

// May be called when no list is open: the reference is then empty and nothing is destroyed.
void Dropdown::Hide() {
  if (Node* shown = list.Get()) Application::Current().GetWorld().Destroy(*shown);
  list.Reset();
}

void Dropdown::OnLateFrame() {
  Selectable::OnLateFrame();
  // `options` is public and can shrink after the value was set; the caption then keeps its last
  // text instead of reading past the end.
  if (Text* caption = captionText.Get(); caption && value >= 0 && value < static_cast<int>(options.size()))
    caption->text = options[static_cast<size_t>(value)];
}

void Dropdown::OnDisable() {
  // The list hangs under the root canvas, not under this node, so it would stay on the screen if
  // it were not removed here.
  Hide();
  Selectable::OnDisable();
}

}  // namespace Engine
