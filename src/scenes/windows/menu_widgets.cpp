/*
 * Dresses nodes that the caller has already placed with the menu's shared controls, and returns
 * the new component or node so that the caller can wire it up. The two button builders end in
 * ClickSound, so their presses sound alike; the slider gets no sound. No handler for a press or a
 * changed value is attached here.
 */
#include "scenes/windows/menu_widgets.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "presentation/sound/sound_button.h"
#include "scenes/ui/vocabulary.h"

namespace Scenes::MenuWidgets {

using namespace Engine;
using namespace Scenes::Ui;

Node& SafeFrame(Node& canvas) {
  Node& frame = Fill(canvas, "Safe");
  frame.AddComponent<Engine::SafeArea>();
  return frame;
}

void ClickSound(Node& node) {
  node.AddComponent<Presentation::Sound::SoundButton>().soundId = "Click";
}

Engine::Button& CaptionButton(Node& node, const std::string& id, Theme::ButtonLook look, float size) {
  // Ui::Button must run first, because it makes the "Label" child that is looked up next. The
  // colour it gave the label is read and passed on to Caption, so the caption keeps it.
  Engine::Button& button = Ui::Button(node, "", look);
  Node& labelNode = *node.Find("Label");
  glm::vec4 colour = labelNode.GetComponent<Text>()->color;
  Caption(labelNode, id, size, colour, true);
  ClickSound(node);
  return button;
}

Engine::Button& IconButton(Node& node, const std::string& sprite, bool panel) {
  Node& icon = Fill(node, "Icon", {18, 18, 18, 18});
  Image& picture = Picture(icon, sprite);
  auto& button = node.AddComponent<Engine::Button>();
  if (panel) {
    Panel(node);
    Image& face = *node.GetComponent<Image>();
    face.raycastTarget = true;
    button.targetGraphic = Ref<Graphic>(face);
  } else {
    // A bare icon: an invisible face takes the press and the icon shows the state.
    Block(node, Theme::Rgb(0x000000, 0.0f));
    button.targetGraphic = Ref<Graphic>(picture);
  }
  ClickSound(node);
  return button;
}

Engine::Slider& SliderControl(Node& node) {
  // The track is thinner than the control, so the whole control height takes the finger.
  Block(node, Theme::Rgb(0x000000, 0.0f));
  Node& track = Place(node, "Track", {0.5f, 0.5f}, {0, 0}, {100, 36});
  auto* trackRect = track.GetComponent<RectTransform>();
  trackRect->anchorMin = {0, 0.5f};
  trackRect->anchorMax = {1, 0.5f};
  // The anchors span the node's width, so this x is added to that width: a node 600 wide gets a
  // track of 552, with 24 free at each end.
  trackRect->sizeDelta = {-48, 36};
  track.AddComponent<Image>().SetSliced("BarBackground", 16);
  track.GetComponent<Image>()->raycastTarget = false;
  Node& fill = Fill(track, "Fill");
  fill.AddComponent<Image>().SetSliced("SliderFill", 12);
  fill.GetComponent<Image>()->raycastTarget = false;
  Node& handleArea = Fill(track, "HandleArea");
  Node& handle = Place(handleArea, "Handle", {0.5f, 0.5f}, {0, 0}, {80, 80});
  auto* handleRect = handle.GetComponent<RectTransform>();
  handleRect->anchorMin = {0, 0.5f};
  handleRect->anchorMax = {0, 0.5f};
  handleRect->sizeDelta = {80, 44};  // 80 high over the 36 of the track
  handleRect->anchoredPosition = {0, 0};
  Picture(handle, "SliderHandle");

  auto& slider = node.AddComponent<Engine::Slider>();
  // The slider gets the rects of the fill and the knob, so both nodes have to exist before this
  // point.
  slider.fillRect = Ref<RectTransform>(*fill.GetComponent<RectTransform>());
  slider.handleRect = Ref<RectTransform>(*handleRect);
  slider.targetGraphic = Ref<Graphic>(*handle.GetComponent<Image>());
  return slider;
}

}  // namespace Scenes::MenuWidgets
