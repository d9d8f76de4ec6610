/*
 * Builds the popup that offers fuel for watching an ad, on the shared result frame. KeepUntilActed
 * is not called here, so the back key and a press beside the panel keep the window's own
 * behaviour, and a close button is added as well.
 */
#include "scenes/ui/vocabulary.h"
#include "scenes/windows/result_popup_frame.h"
#include "scenes/windows/result_popups_layout.h"

namespace Scenes {

using namespace Engine;
using namespace Scenes::Ui;
using Presentation::Gameplay::OutOfFuelPopup;

OutOfFuelPopup& BuildOutOfFuelPopup(Node& parent) {
  PopupFrame frame = BuildPopupFrame(parent, "OutOfFuelPopup", "out_of_fuel_title", {1100, 660});
  auto& popup = frame.window.AddComponent<OutOfFuelPopup>();
  SetUpPopup(popup, frame, Presentation::Windows::WindowType::OutOfFuelPopup);

  Label(Place(frame.panel, "Description", {0.5f, 0.0f}, {0, 160}, {900, 110}),
        Localized("out_of_fuel_description"), Theme::kBody, Theme::kText);
  Node& reward = Place(frame.panel, "Fuel", {0.5f, 0.0f}, {0, 290}, {420, 120});
  Picture(Place(reward, "Icon", {0.0f, 0.5f}, {40, 0}, {120, 120}), "CurrencyFuelBig");
  // The text is a starting value; fuelAmountText gives the popup access to replace it.
  Text& amount =
      Heading(Place(reward, "Amount", {1.0f, 0.5f}, {-20, 4}, {220, 110}), "+0", Theme::kHeading + 16);
  amount.align = TextAlign::Left;
  popup.fuelAmountText = Ref<Text>(amount);

  Engine::Button& closeButton = CloseButton(frame.panel, {1.0f, 0.0f}, {-40, 40});
  Ref<OutOfFuelPopup> self(popup);
  closeButton.onClick.Subscribe(closeButton.GetNode(), [self] {
    if (self) self->Close();
  });

  Engine::Button& watch =
      ActionButton(frame.actions, "WatchAd", "button_watch_ad", Theme::ButtonLook::Primary, 480);
  watch.onClick.Subscribe(frame.window, [self] {
    if (self) self->TryWatchAdd();
  });
  // The popup gets the button's whole node, and its caption separately. The caption lookup is
  // dereferenced at once, so the button must contain a Text.
  popup.watchAdButton = Ref<Node>(watch.GetNode());
  popup.watchAdText = Ref<Text>(*watch.GetNode().GetComponentInChildren<Text>(true));
  return popup;
}

}  // namespace Scenes
