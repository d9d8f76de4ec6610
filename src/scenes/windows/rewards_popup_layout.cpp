/*
 * Builds the rewards popup on the shared result frame, with a description, an empty row and one
 * claim button. The cell template is registered before it is looked up, whether or not another
 * popup has registered it already. KeepUntilActed shuts the other ways out, so claiming is the
 * exit built here.
 */
#include "scenes/ui/vocabulary.h"
#include "scenes/windows/result_popup_frame.h"
#include "scenes/windows/result_popups_layout.h"
#include "screens/tutorial/tutorial_target.h"

namespace Scenes {

using namespace Engine;
using namespace Scenes::Ui;
using Presentation::Gameplay::RewardsPopup;

RewardsPopup& BuildRewardsPopup(Node& parent, WindowMaker<RewardsPopup> make) {
  RegisterRewardDisplay();
  PopupFrame frame = BuildPopupFrame(parent, "RewardsPopup", "rewards_title", {1400, 660});
  auto& popup = make(frame.window);
  SetUpPopup(popup, frame, Presentation::Windows::WindowType::RewardsPopup);
  KeepUntilActed(popup);

  Label(Place(frame.panel, "Subtitle", {0.5f, 0.0f}, {0, 160}, {1200, 50}), Localized("rewards_description"),
        Theme::kBody, Theme::kQuietText);
  // The row is 1300 wide in a panel of 1400, and as high as one reward cell, 200.
  Node& rewards = Place(frame.panel, "Rewards", {0.5f, 0.0f}, {0, 236}, {1300, 200});
  auto& row = Row(rewards, Theme::kGap);
  row.controlChildWidth = true;
  row.controlChildHeight = true;
  popup.rewardsContent = Ref<Node>(rewards);
  popup.rewardsPrefab = World::FindTemplate(kRewardDisplayTemplate);

  // The handler tests this Ref at the press, so it does nothing once the popup is gone.
  Ref<RewardsPopup> self(popup);
  Engine::Button& claim =
      ActionButton(frame.actions, "Claim", "button_claim", Theme::ButtonLook::Primary, 440);
  claim.onClick.Subscribe(frame.window, [self] {
    if (self) self->CollectReward();
  });
  claim.GetNode().AddComponent<::Screens::TutorialTarget>().id = "ClaimTutorialRewards";
  return popup;
}

}  // namespace Scenes
