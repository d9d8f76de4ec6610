/*
 * Builds one screen holding each kind of widget, along with small helpers that other tests use to
 * place single widgets. Box makes a node at a fixed place, Label fills its parent with text, and
 * PrimaryButton combines the two; Build assembles the rest from them. Composite widgets are wired
 * by hand: child nodes are created first, then handed to the control as Refs. Node names matter,
 * because tests find widgets by paths such as Screen/Panel/Settings/Name.
 */
#pragma once
// A screen of every widget in the game's look, for pixel tests and for looking at.

#include <string>

#include "engine/core/node.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/polyline.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/text.h"

namespace Gallery {

// Channels are the hex bytes divided by 255: 0xf2 is 242 / 255 = 0.949.
inline constexpr glm::vec4 kText{0.949f, 0.937f, 0.910f, 1.0f};   // #f2efe8
inline constexpr glm::vec4 kQuiet{0.604f, 0.639f, 0.678f, 1.0f};  // #9aa3ad
inline constexpr glm::vec4 kAmber{0.961f, 0.651f, 0.137f, 1.0f};  // #f5a623
inline constexpr glm::vec4 kInk{0.090f, 0.106f, 0.133f, 1.0f};    // dark text on amber

// The text node stretches over its whole parent, so the parent decides its size; callers wanting
// margins call Stretch again with insets. The Text is returned for further styling, and its node
// is reached through GetNode().
inline Engine::Text& Label(Engine::Node& parent, const std::string& name, const std::string& words,
                           float size, const char* font = Engine::kBodyFont) {
  Engine::Node& node = parent.CreateChild(name);
  node.AddComponent<Engine::RectTransform>().Stretch();
  auto& text = node.AddComponent<Engine::Text>();
  text.text = words;
  text.font = font;
  text.fontSize = size;
  text.color = kText;
  return text;
}

// Anchors the node to the parent's top left corner, so topLeft is an offset from there with y
// growing downwards. Under a Column the offset is given as zero, because the column sets the
// position.
inline Engine::Node& Box(Engine::Node& parent, const std::string& name, glm::vec2 topLeft, glm::vec2 size) {
  Engine::Node& node = parent.CreateChild(name);
  node.AddComponent<Engine::RectTransform>().Place({0, 0}, topLeft, size);
  return node;
}

inline Engine::Button& PrimaryButton(Engine::Node& parent, const std::string& name, const std::string& words,
                                     glm::vec2 topLeft, glm::vec2 size) {
  Engine::Node& node = Box(parent, name, topLeft, size);
  auto& image = node.AddComponent<Engine::Image>();
  image.SetSliced("ButtonMain", 32);
  auto& button = node.AddComponent<Engine::Button>();
  // The button acts on its background image, not on the label, so a disabled button has its image
  // drawn grey.
  button.targetGraphic = Engine::Ref<Engine::Graphic>(image);
  auto& label = Label(node, "Label", words, 52, Engine::kHeadingFont);
  label.align = Engine::TextAlign::Center;
  label.color = kInk;
  label.wrap = false;
  // With wrapping off, long words are fitted by reducing the size from 52, but not below 30.
  label.shrinkToFit = true;
  label.minSize = 30;
  label.GetNode().GetComponent<Engine::RectTransform>()->Stretch(24, 8, 24, 14);
  return button;
}

/// The whole screen, on a canvas root.
inline void Build(Engine::Node& root) {
  using namespace Engine;
  Node& panel = Box(root, "Panel", {0, 0}, {1240, 900});
  auto* panelRect = panel.GetComponent<RectTransform>();
  // Replaces the corner placement that Box gave with one centred on the screen, keeping the size.
  panelRect->Place({0.5f, 0.5f}, {0, 0}, {1240, 900});
  panel.AddComponent<Image>().SetSliced("Panel", 24);

  Text& title = Label(Box(panel, "Title", {60, 36}, {1120, 90}), "Text", "SUPPLY DEPOT", 80, kHeadingFont);
  title.align = TextAlign::Center;
  Text& body = Label(Box(panel, "Body", {60, 130}, {560, 150}), "Text",
                     "Clear the depot and bring back <sprite name=\"CurrencySoft\"> 250 and "
                     "<color=#f5a623>two fuel cans</color> before the horde wakes.",
                     30);
  body.verticalAlign = TextVerticalAlign::Top;

  // Settings on the left.
  Node& settings = Box(panel, "Settings", {60, 300}, {560, 440});
  auto& column = settings.AddComponent<Column>();
  column.spacing = 24;
  // The column sets the width of the rows but not their height, so each row keeps the 96 units it
  // is given.
  column.controlChildWidth = true;
  column.expandChildWidth = true;

  Node& toggleRow = Box(settings, "Music", {0, 0}, {560, 96});
  toggleRow.AddComponent<Image>().color = {0, 0, 0, 0};  // the whole row takes the tap
  auto& toggle = toggleRow.AddComponent<Toggle>();
  Node& box = Box(toggleRow, "Box", {0, 8}, {80, 80});
  auto& boxImage = box.AddComponent<Image>();
  boxImage.SetSliced("PanelInset", 16);
  // The tap area is the full row, while the visible response is on the small box.
  toggle.targetGraphic = Ref<Graphic>(boxImage);
  Node& check = Box(box, "Check", {8, 8}, {64, 64});
  auto& checkImage = check.AddComponent<Image>();
  checkImage.sprite = "IconCheck";
  checkImage.preserveAspect = true;
  toggle.checkmark = Ref<Graphic>(checkImage);
  toggle.isOn = true;
  Text& musicLabel = Label(Box(toggleRow, "Caption", {110, 0}, {450, 96}), "Text", "Music", 36);
  musicLabel.wrap = false;

  Node& sliderRow = Box(settings, "Volume", {0, 0}, {560, 96});
  auto& slider = sliderRow.AddComponent<Slider>();
  Node& track = Box(sliderRow, "Track", {0, 34}, {560, 28});
  auto& trackImage = track.AddComponent<Image>();
  trackImage.SetSliced("BarBackground", 16);
  trackImage.borderScale = 0.8f;
  slider.targetGraphic = Ref<Graphic>(trackImage);
  // No place or size is given for the fill here; the slider receives its rectangle through
  // fillRect.
  Node& fill = track.CreateChild("Fill");
  fill.AddComponent<RectTransform>();
  auto& fillImage = fill.AddComponent<Image>();
  fillImage.SetSliced("BarFill", 12);
  fillImage.borderScale = 0.8f;
  slider.fillRect = Ref<RectTransform>(*fill.GetComponent<RectTransform>());
  Node& handle = track.CreateChild("Handle");
  handle.AddComponent<RectTransform>().sizeDelta = {56, 28};
  auto& handleImage = handle.AddComponent<Image>();
  handleImage.SetSliced("ButtonMain", 32);
  handleImage.borderScale = 0.5f;
  slider.handleRect = Ref<RectTransform>(*handle.GetComponent<RectTransform>());
  // Set after both rectangles are assigned, and without raising a change event.
  slider.SetValueWithoutNotify(0.6f);

  Node& field = Box(settings, "Name", {0, 0}, {560, 96});
  auto& fieldImage = field.AddComponent<Image>();
  fieldImage.SetSliced("PanelInset", 16);
  auto& input = field.AddComponent<InputField>();
  input.targetGraphic = Ref<Graphic>(fieldImage);
  Text& typed = Label(field, "Text", "", 34);
  typed.wrap = false;
  // The same insets are used for the placeholder, so the hint and the typed text start at the same
  // spot.
  typed.GetNode().GetComponent<RectTransform>()->Stretch(24, 0, 24, 0);
  Text& hint = Label(field, "Placeholder", "Callsign", 34);
  hint.color = kQuiet;
  hint.wrap = false;
  hint.GetNode().GetComponent<RectTransform>()->Stretch(24, 0, 24, 0);
  input.textComponent = Ref<Text>(typed);
  input.placeholder = Ref<Text>(hint);
  // A child of the typed text's node, so its position is relative to where the text starts and not
  // to the field.
  Node& caret = Box(typed.GetNode(), "Caret", {0, 0}, {4, 40});
  auto& caretImage = caret.AddComponent<Image>();
  caretImage.color = kAmber;
  // Keeps the caret out of hit tests, so a tap on it reaches the field behind.
  caretImage.raycastTarget = false;
  input.caret = Ref<Graphic>(caretImage);

  Node& choice = Box(settings, "Quality", {0, 0}, {560, 96});
  auto& choiceImage = choice.AddComponent<Image>();
  choiceImage.SetSliced("PanelInset", 16);
  auto& dropdown = choice.AddComponent<Dropdown>();
  dropdown.targetGraphic = Ref<Graphic>(choiceImage);
  dropdown.options = {"Low", "Medium", "High"};
  // Index 2 is "High", the same word the caption below starts with; change them together.
  dropdown.SetValueWithoutNotify(2);
  Text& caption = Label(choice, "Caption", "High", 34);
  caption.GetNode().GetComponent<RectTransform>()->Stretch(24, 0, 24, 0);
  dropdown.captionText = Ref<Text>(caption);

  // A scrolling list on the right.
  Node& view = Box(panel, "Missions", {660, 130}, {520, 610});
  view.AddComponent<Image>().SetSliced("PanelInset", 16);
  auto& scroll = view.AddComponent<ScrollList>();
  Node& content = view.CreateChild("Content");
  auto& contentRect = content.AddComponent<RectTransform>();
  // Anchored across the full width of the view's top edge with a top pivot, so the content matches
  // the view's width and grows downwards from the top.
  contentRect.anchorMin = {0, 0};
  contentRect.anchorMax = {1, 0};
  contentRect.pivot = {0.5f, 0};
  contentRect.sizeDelta = {0, 0};
  auto& rows = content.AddComponent<Column>();
  rows.padding = {16, 16, 16, 16};
  rows.spacing = 12;
  rows.controlChildWidth = true;
  rows.expandChildWidth = true;
  // Takes the height from the column: ten rows of 100, nine gaps of 12 and 32 of padding make 1140
  // units, more than the 610 of the view, so the list has something to scroll.
  content.AddComponent<ContentSizeFitter>().verticalFit = FitMode::PreferredSize;
  scroll.content = Ref<RectTransform>(contentRect);
  const char* names[] = {"Main street", "Houses",     "Depot",   "Square",      "Checkpoint",
                         "Rooftops",    "Old market", "Station", "Water works", "The fence"};
  for (int i = 0; i < 10; ++i) {
    Node& row = Box(content, "Row " + std::to_string(i), {0, 0}, {488, 100});
    auto& rowImage = row.AddComponent<Image>();
    rowImage.color = {1, 1, 1, 0.05f};
    auto& rowButton = row.AddComponent<Button>();
    rowButton.targetGraphic = Ref<Graphic>(rowImage);
    // Copied from the image so that the resting tint stays the faint white set above.
    rowButton.normalColor = rowImage.color;
    rowButton.pressedColor = {1, 1, 1, 0.12f};
    Text& rowText = Label(row, "Text", names[i], 36);
    rowText.wrap = false;
    rowText.GetNode().GetComponent<RectTransform>()->Stretch(24, 0, 24, 0);
  }

  // The route between two pins, dashed, and a timer ring.
  Node& route = Box(panel, "Route", {60, 760}, {420, 100});
  auto& line = route.AddComponent<Polyline>();
  // Points are relative to the Route box, in canvas units.
  line.points = {{10, 80}, {140, 20}, {280, 70}, {410, 20}};
  line.thickness = 6;
  line.dash = 24;
  line.gap = 14;
  line.color = kAmber;
  Node& ring = Box(panel, "Timer", {500, 770}, {80, 80});
  auto& ringImage = ring.AddComponent<Image>();
  ringImage.sprite = "CrosshairRing";
  ringImage.type = ImageType::Filled;
  ringImage.fillAmount = 0.65f;
  ringImage.color = kAmber;

  // The look test samples bare panel at half its width and 95% of its height, which is (620, 855)
  // here. That lies between the ring, ending at x 580, and this button, starting at 780, so keep
  // the strip empty.
  PrimaryButton(panel, "Play", "Deploy", {780, 764}, {400, 112});
}

}  // namespace Gallery
