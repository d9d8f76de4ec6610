/*
 * Builds an empty popup frame whose title, text and buttons are filled in later. The popup
 * component gets refs to the two labels, the close button and the button row, together with a
 * template from which action buttons can be made. The template is registered first, because the
 * popup looks it up while it is being built.
 */
#include "scenes/windows/generic_popup_layout.h"

#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "presentation/widgets/action_button.h"
#include "presentation/widgets/rich_text_label_display.h"
#include "presentation/widgets/sprite_swap.h"
#include "scenes/ui/vocabulary.h"

namespace Scenes {

using namespace Engine;
using namespace Scenes::Ui;
using Presentation::Windows::GenericPopupWindow;
using Presentation::Windows::PopupLabel;

namespace {

const char* kButtonTemplate = "Windows/GenericPopupButton";

void BuildPopupButton(Node& root) {
  root.AddComponent<RectTransform>().sizeDelta = {360, Theme::kTouchTarget};
  // The caption stays empty and no click action is given here; the components added below belong
  // to each button made from the template.
  Button(root, "", Theme::ButtonLook::Quiet);
  root.GetComponent<LayoutElement>()->preferredWidth = 360;
  // The registry's button styles give the face a picture per state.
  root.AddComponent<Presentation::Widgets::SpriteSwap>();
  // Relies on Button having created this child, so it must come after that call.
  Node& label = *root.Find("Label");
  label.AddComponent<Presentation::Widgets::RichTextLabelDisplay>();
  auto& caption = label.AddComponent<Ulvex::Localization::RichTextLocalizedLabel>();
  caption.MatchReferenceSizeToCurrent();
  root.AddComponent<Presentation::Widgets::ActionButton>();
}

}  // namespace

GenericPopupWindow& BuildGenericPopup(Node& parent) {
  World::RegisterTemplate(kButtonTemplate, &BuildPopupButton);

  Node& window = ScreenCanvas(parent, "GenericPopup", 0);
  window.SetActive(false);
  auto& popup = window.AddComponent<GenericPopupWindow>();
  popup.windowType = Presentation::Windows::WindowType::GenericPopup;
  popup.canvas = Ref<Canvas>(*window.GetComponent<Canvas>());
  popup.buttonPrefab = World::FindTemplate(kButtonTemplate);

  Node& panel = Panel(Place(window, "Panel", {0.5f, 0.5f}, {0, 0}, {1160, 660}));
  Node& title = Place(panel, "Title", {0.5f, 0.0f}, {0, 92}, {940, 90});
  Heading(title, "", Theme::kHeading);
  // Sits on the same node as the heading's text.
  popup.titleLabel = Ref<PopupLabel>(title.AddComponent<PopupLabel>());

  // The insets leave 660 - 170 - 200 = 290 for the text, between the title and the buttons; a
  // longer text shrinks to stay inside.
  Node& body = Fill(panel, "Description", {90, 170, 90, 200});
  Text& text = Label(body, "", Theme::kBody, Theme::kText);
  text.shrinkToFit = true;
  popup.descriptionLabel = Ref<PopupLabel>(body.AddComponent<PopupLabel>());

  auto& closeButton = CloseButton(panel, {1.0f, 0.0f}, {-70, 70});
  Node& close = closeButton.GetNode();
  Ref<GenericPopupWindow> popupRef(popup);
  closeButton.onClick.Subscribe(close, [popupRef] {
    if (popupRef) popupRef->Close();
  });
  popup.closeButton = Ref<Node>(close);

  // Two buttons of 360 with the gap of 40 take 760 of these 1000, centred in the row.
  Node& buttons = Place(panel, "Buttons", {0.5f, 1.0f}, {0, -110}, {1000, Theme::kTouchTarget});
  auto& row = Row(buttons, 40);
  row.controlChildWidth = true;
  row.controlChildHeight = true;
  row.childAlignment = {0.5f, 0.5f};
  popup.buttonParent = Ref<RectTransform>(*buttons.GetComponent<RectTransform>());
  return popup;
}

}  // namespace Scenes
