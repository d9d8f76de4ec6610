/*
 * Builds the popup for a won mission on the shared result frame: a subtitle, an empty row for the
 * rewards and one button to collect them. The cell template is registered first, because the
 * popup's rewardDisplay is looked up by its name. KeepUntilActed shuts the other ways out, so
 * collecting is the exit built here.
 */
#include "scenes/ui/vocabulary.h"
#include "scenes/windows/result_popup_frame.h"
#include "scenes/windows/result_popups_layout.h"
#include "screens/tutorial/tutorial_target.h"

namespace Scenes {

using namespace Engine;
using namespace Scenes::Ui;
using Presentation::Gameplay::MissionWinPopup;

MissionWinPopup& BuildMissionWinPopup(Node& parent, WindowMaker<MissionWinPopup> make) {
  RegisterRewardDisplay();
  PopupFrame frame = BuildPopupFrame(parent, "MissionWinPopup", "mission_win_title", {1240, 660});
  auto& popup = make(frame.window);
  SetUpPopup(popup, frame, Presentation::Windows::WindowType::MissionWinPopup);
  KeepUntilActed(popup);

  Label(Place(frame.panel, "Subtitle", {0.5f, 0.0f}, {0, 160}, {1000, 50}), Localized("mission_win_rewards"),
        Theme::kBody, Theme::kQuietText);
  // The row's height of 200 equals that of one reward cell, so a taller cell needs a taller row.
  Node& rewards = Place(frame.panel, "Rewards", {0.5f, 0.0f}, {0, 236}, {1120, 200});
  auto& row = Row(rewards, Theme::kGap);
  row.controlChildWidth = true;
  row.controlChildHeight = true;
  popup.contentReward = Ref<Node>(rewards);
  popup.rewardDisplay = World::FindTemplate(kRewardDisplayTemplate);

  Ref<MissionWinPopup> self(popup);
  Engine::Button& collect =
      ActionButton(frame.actions, "Collect", "button_collect", Theme::ButtonLook::Primary, 440);
  collect.onClick.Subscribe(frame.window, [self] {
    if (self) self->CollectReward();
  });
  collect.GetNode().AddComponent<::Screens::TutorialTarget>().id = "CollectRewards";
  return popup;
}

}  // namespace Scenes
