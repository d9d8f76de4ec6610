/*
 * Builds the popup for a lost mission on the shared result frame, with a description and two
 * actions, menu and retry. KeepUntilActed shuts the other ways out, so these two buttons are the
 * exits built here.
 */
#include "scenes/ui/vocabulary.h"
#include "scenes/windows/result_popup_frame.h"
#include "scenes/windows/result_popups_layout.h"

namespace Scenes {

using namespace Engine;
using namespace Scenes::Ui;
using Presentation::Gameplay::MissionLosePopup;

MissionLosePopup& BuildMissionLosePopup(Node& parent) {
  PopupFrame frame = BuildPopupFrame(parent, "MissionLosePopup", "mission_lose_title", {1100, 560});
  auto& popup = frame.window.AddComponent<MissionLosePopup>();
  SetUpPopup(popup, frame, Presentation::Windows::WindowType::MissionLosePopup);
  KeepUntilActed(popup);

  // The insets leave a text area of 900 by 190 in the 1100 by 560 panel, between title and
  // actions.
  Node& body = Fill(frame.panel, "Description", {100, 170, 100, 200});
  Label(body, Localized("mission_lose_description"), Theme::kBody, Theme::kText);

  Ref<MissionLosePopup> self(popup);
  ActionButton(frame.actions, "Menu", "button_menu", Theme::ButtonLook::Quiet)
      .onClick.Subscribe(frame.window, [self] {
        if (self) self->BackToMenu();
      });
  ActionButton(frame.actions, "Retry", "button_retry", Theme::ButtonLook::Primary)
      .onClick.Subscribe(frame.window, [self] {
        if (self) self->Retry();
      });
  return popup;
}

}  // namespace Scenes
