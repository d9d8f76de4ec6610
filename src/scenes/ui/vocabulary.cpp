/*
 * Makes and styles interface nodes, so that a screen can be written as nested calls. ScreenCanvas,
 * Fill, Place and CloseButton create a child, while the others dress the node they are given. The
 * dressing helpers mostly get or add their component, so several can be applied to one node and a
 * later call overrides the values it shares with an earlier one. Button and Caption are built from
 * the simpler helpers.
 */
#include "scenes/ui/vocabulary.h"

#include "engine/ui/canvas.h"
#include "libs/localization/labels/rich_text_labels.h"
#include "presentation/widgets/rich_text_label_display.h"

namespace Scenes::Ui {

using namespace Engine;

Node& ScreenCanvas(Node& parent, const std::string& name, int sortingOrder) {
  Node& node = parent.CreateChild(name);
  auto& canvas = node.AddComponent<Canvas>();
  canvas.sortingOrder = sortingOrder;
  node.AddComponent<RectTransform>();
  return node;
}

Node& Fill(Node& parent, const std::string& name, glm::vec4 insets) {
  Node& node = parent.CreateChild(name);
  node.AddComponent<RectTransform>().Stretch(insets.x, insets.y, insets.z, insets.w);
  return node;
}

Node& Place(Node& parent, const std::string& name, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size) {
  Node& node = parent.CreateChild(name);
  node.AddComponent<RectTransform>().Place(anchor, offset, size);
  return node;
}

// Sets the size twice on purpose: sizeDelta serves a node that stands alone, the preferred size
// one that a row or column lays out.
Node& Sized(Node& node, glm::vec2 size) {
  node.GetOrAddComponent<RectTransform>().sizeDelta = size;
  auto& layout = node.GetOrAddComponent<LayoutElement>();
  layout.preferredWidth = size.x;
  layout.preferredHeight = size.y;
  return node;
}

Node& Panel(Node& node) {
  // The sprite carries the panel's face and its thin edge; its corners keep their size.
  node.GetOrAddComponent<Image>().SetSliced("Panel", 24);
  return node;
}

Image& Picture(Node& node, const std::string& sprite, bool preserveAspect) {
  Image& image = node.GetOrAddComponent<Image>();
  image.sprite = sprite;
  image.preserveAspect = preserveAspect;
  // Pictures are decoration, so a tap goes through to the control beneath. A picture that must
  // take the press itself has to turn this back on, as CloseButton does.
  image.raycastTarget = false;
  return image;
}

// Unlike Picture, this leaves raycastTarget as it was, so a block can serve as the face of a
// button, even a transparent one.
Image& Block(Node& node, glm::vec4 colour) {
  Image& image = node.GetOrAddComponent<Image>();
  image.color = colour;
  return image;
}

Text& Label(Node& node, const std::string& text, float size, glm::vec4 colour, TextAlign align) {
  Text& label = node.GetOrAddComponent<Text>();
  label.text = text;
  label.fontSize = size;
  label.color = colour;
  label.align = align;
  label.shrinkToFit = true;
  // Long text shrinks down to 28 - 2 = 26 units, the smallest size the theme allows.
  label.minSize = Theme::kSmall - 2;
  return label;
}

Text& Heading(Node& node, const std::string& text, float size) {
  Text& label = Label(node, text, size);
  label.font = kHeadingFont;
  return label;
}

// The engine's type is written out in full because this function has the same name; Column and
// Button do likewise.
Engine::Row& Row(Node& node, float spacing) {
  auto& row = node.GetOrAddComponent<Engine::Row>();
  row.spacing = spacing;
  row.childAlignment = {0.5f, 0.5f};
  return row;
}

Engine::Column& Column(Node& node, float spacing) {
  auto& column = node.GetOrAddComponent<Engine::Column>();
  column.spacing = spacing;
  // Centred across, but packed from the top.
  column.childAlignment = {0.5f, 0.0f};
  return column;
}

Engine::Button& Button(Node& node, const std::string& text, Theme::ButtonLook look,
                       std::function<void()> onClick) {
  // Quiet has no test of its own and takes the last branch.
  const char* sprite = look == Theme::ButtonLook::Primary  ? "ButtonMain"
                       : look == Theme::ButtonLook::Danger ? "ButtonRed"
                                                           : "ButtonBlue";
  Image& face = node.GetOrAddComponent<Image>();
  face.SetSliced(sprite, 32);
  auto& button = node.GetOrAddComponent<Engine::Button>();
  button.targetGraphic = Ref<Graphic>(face);
  // The bottom inset is 4 larger than the top one, which lifts the text 2 units above the middle
  // of the face.
  Node& labelNode = Fill(node, "Label", {16, 8, 16, 12});
  Text& label = Label(labelNode, text, Theme::kTitle,
                      look == Theme::ButtonLook::Primary ? Theme::Rgb(0x1a1408) : Theme::kText);
  label.font = kHeadingFont;
  if (onClick) button.onClick.Subscribe(std::move(onClick));
  // A node that already has a layout element keeps its size, so call Sized before Button to choose
  // one. Otherwise the height becomes the touch size and the width is left open.
  if (auto* element = node.GetComponent<LayoutElement>(); !element) {
    auto& layout = node.AddComponent<LayoutElement>();
    layout.minHeight = Theme::kTouchTarget;
    layout.preferredHeight = Theme::kTouchTarget;
  }
  return button;
}

// Call it once for each node: the display and the localized label are added, not looked up first.
// The text starts empty, since the string comes from `id`.
Text& Caption(Node& node, const std::string& id, float size, glm::vec4 colour, bool heading,
              TextAlign align) {
  Text& text = heading ? Heading(node, "", size) : Label(node, "", size, colour, align);
  // Heading accepts neither colour nor alignment, so both are set again here for either branch.
  text.color = colour;
  text.align = align;
  node.AddComponent<Presentation::Widgets::RichTextLabelDisplay>();
  auto& label = node.AddComponent<Ulvex::Localization::RichTextLocalizedLabel>();
  label.localizationId = id;
  // Comes after the font size is set, because the current size is what it takes as the reference.
  label.MatchReferenceSizeToCurrent();
  return text;
}

// No click handler is attached; the caller subscribes to the button it gets back.
Engine::Button& CloseButton(Node& parent, glm::vec2 anchor, glm::vec2 offset) {
  Node& close = Place(parent, "Close", anchor, offset, {Theme::kTouchTarget, Theme::kTouchTarget});
  Image& face = Picture(close, "IconClose");
  face.raycastTarget = true;
  auto& button = close.AddComponent<Engine::Button>();
  button.targetGraphic = Ref<Graphic>(face);
  return button;
}

}  // namespace Scenes::Ui
