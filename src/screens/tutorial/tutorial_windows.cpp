/*
 * Turns what the player does in the replaced screens into finished tutorial steps. The handlers
 * keep no progress of their own: At reads phase and step from TutorialManager, and Complete passes
 * the news to the TutorialController instance, which moves the tutorial on. The OnOpen overrides
 * run the real screen's open first, so a step completes on a screen that is already set up. One
 * phase is spread over several screens: MissionStart is answered by mission select at step 0, the
 * briefing at 2 and 3, the level's HUD at 4, the win popup at 8 and the main menu at 9.
 */
#include "screens/tutorial/tutorial_windows.h"

#include "engine/ui/selectable.h"
#include "screens/tutorial/tutorial_controller.h"
#include "state/currencies/currency_manager.h"
#include "state/tutorial/tutorial_manager.h"
#include "state/weapons/weapon_manager.h"

namespace Screens {

using State::Tutorial::TutorialManager;

namespace TutorialSteps {

bool Running() {
  auto tutorial = TutorialManager::Instance();
  return tutorial && !tutorial->IsFinished();
}

// Step numbers start again in each phase, so both must match: step 0 alone could mean
// WeaponUpgrade, BuyFirstWeapon, NextMission or MissionStart. With no manager, or once the
// tutorial is finished, the answer is false.
bool At(TutorialPhase phase, int step) {
  auto tutorial = TutorialManager::Instance();
  return tutorial && !tutorial->IsFinished() && tutorial->Phase() == phase && tutorial->Step() == step;
}

// Does not look at the step itself, so a caller that may run at other times has to ask At first.
// Without a director the call does nothing.
void Complete() {
  if (Engine::Ref<TutorialController> director = TutorialController::Instance.Get()) director->CompleteStep();
}

}  // namespace TutorialSteps

using TutorialSteps::At;
using TutorialSteps::Complete;

// --- main menu

void TutorialMainMenuWindow::OnOpen() {
  MainMenuWindow::OnOpen();
  TutorialSwitch();
}

void TutorialMainMenuWindow::TutorialSwitch() {
  if (At(TutorialPhase::MissionStart, 9)) Complete();
}

// --- workshop

void TutorialWeaponsWindow::OnOpen() {
  WeaponWindow::OnOpen();
  TutorialSwitch();
}

void TutorialWeaponsWindow::TutorialSwitch() {
  using State::Weapons::WeaponManager;
  // Subscribed on every open, whatever the step, because one visit can run through WeaponUpgrade
  // steps 0, 1 and 2. The window is the owner, which lets OnClose remove both by owner.
  WeaponManager::OpenUpgradePanel->Subscribe(*this, [this] { OnOpenUpgradePanel(); });
  WeaponManager::BuyUpgradeAction->Subscribe(*this, [this] { OnBuyUpgrade(); });
  // The else limits one open to one completion, even if completing a step changes what At would
  // answer next.
  if (At(TutorialPhase::WeaponUpgrade, 0)) {
    CompleteAtEndOfFrame();
  } else if (At(TutorialPhase::BuyFirstWeapon, 0)) {
    Complete();
  }
}

void TutorialWeaponsWindow::OnClose() {
  WeaponWindow::OnClose();
  State::Weapons::WeaponManager::OpenUpgradePanel->UnsubscribeOwner(*this);
  State::Weapons::WeaponManager::BuyUpgradeAction->UnsubscribeOwner(*this);
}

void TutorialWeaponsWindow::Close() {
  Window::Close();
  // The last workshop step of BuyFirstWeapon ends by leaving the window, after the purchase at
  // step 1 and the equipping at step 2.
  if (At(TutorialPhase::BuyFirstWeapon, 3)) Complete();
}

void TutorialWeaponsWindow::OnBuyWeapon(const Workshop::WeaponRef& weapon) {
  RefreshWeapon(weapon);
  if (At(TutorialPhase::BuyFirstWeapon, 1)) Complete();
}

void TutorialWeaponsWindow::OnEquipWeapon(const Workshop::WeaponRef& weapon) {
  RefreshWeapon(weapon);
  if (At(TutorialPhase::BuyFirstWeapon, 2)) Complete();
}

void TutorialWeaponsWindow::OnOpenUpgradePanel() {
  if (At(TutorialPhase::WeaponUpgrade, 1)) Complete();
}

void TutorialWeaponsWindow::OnBuyUpgrade() {
  if (At(TutorialPhase::WeaponUpgrade, 2)) Complete();
}

// --- map and briefing

void TutorialMissionSelectWindow::OnOpen() {
  MissionSelectWindow::OnOpen();
  TutorialSwitch();
}

void TutorialMissionSelectWindow::TutorialSwitch() {
  if (At(TutorialPhase::NextMission, 0)) {
    CompleteAtEndOfFrame();
  } else if (At(TutorialPhase::MissionStart, 0)) {
    Complete();
  }
}

void TutorialMissionStartPopup::OnOpen() {
  MissionStartPopup::OnOpen();
  TutorialSwitch();
}

void TutorialMissionStartPopup::TutorialSwitch() {
  // One popup serves two phases, at step 2 of the first and step 1 of the second.
  if (At(TutorialPhase::MissionStart, 2) || At(TutorialPhase::NextMission, 1)) Complete();
}

void TutorialMissionStartDisplay::PlayMission() {
  // A start refused for lack of fuel leaves the tutorial where it is: the player may come back with fuel.
  bool startable = !missionStarted && currentData && currentData->mission &&
                   State::Currency::CurrencyManager::Instance()->Fuel().CanAfford(fuelCost);
  // A refused start still goes to the real display, which deals with it as usual, but the director
  // is not told and no step completes.
  if (!startable) {
    MissionStartDisplay::PlayMission();
    return;
  }
  // The director acts before the mission starts; the step completes only after the start has gone
  // through.
  if (Engine::Ref<TutorialController> director = TutorialController::Instance.Get())
    director->RemoveInjectMissionStart();
  MissionStartDisplay::PlayMission();
  if (At(TutorialPhase::MissionStart, 3) || At(TutorialPhase::NextMission, 2)) Complete();
}

// --- the level

void TutorialGameHud::OnOpen() {
  GameHud::OnOpen();
  TutorialSwitch();
}

void TutorialGameHud::TutorialSwitch() {
  if (At(TutorialPhase::MissionStart, 4)) Complete();
}

void TutorialGameHud::BackCustomBehaviour() {
  // Replaces the template's handling of the back key, so the held behaviour is not consulted here.
  // During steps 5 to 7 the key does nothing; at other times it opens the settings.
  if (At(TutorialPhase::MissionStart, 5) || At(TutorialPhase::MissionStart, 6) ||
      At(TutorialPhase::MissionStart, 7))
    return;
  OpenSettings();
}

void TutorialMissionWinPopup::OnOpen() {
  MissionWinPopup::OnOpen();
  TutorialSwitch();
}

void TutorialMissionWinPopup::TutorialSwitch() {
  if (At(TutorialPhase::MissionStart, 8)) Complete();
}

void TutorialRewardsPopup::OnOpen() {
  RewardsPopup::OnOpen();
  TutorialSwitch();
}

void TutorialRewardsPopup::TutorialSwitch() {
  if (At(TutorialPhase::WeaponUpgrade, 4)) Complete();
}

void TutorialRewardsPopup::CollectReward() {
  // Only the claim that pays completes: a second tap while the popup closes would skip the next step.
  bool first = !claimed;
  RewardsPopup::CollectReward();
  if (first) Complete();
}

void TutorialSettingsPopup::OnOpen() {
  SettingsPopup::OnOpen();
  // Done after the real open, so nothing that open does to the button can undo the lock.
  if (returnToMainMenuButton) returnToMainMenuButton->SetInteractable(false);
}

}  // namespace Screens
