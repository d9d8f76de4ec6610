/*
 * Shows the rewards of a won mission and pays them out once, either when the player collects them
 * or when the application quits with the popup still open. Both routes share the `collected` flag,
 * which OnOpen resets. The free functions for closing the HUD, returning to the menu scene and
 * showing an ad also serve the lose popup.
 */
#include <typeinfo>

#include "engine/core/node.h"
#include "foundation/helpers/transform_extensions.h"
#include "foundation/singletons/creation_helper.h"
#include "presentation/scenes/scene_manager.h"
#include "presentation/windows/window_manager.h"
#include "screens/results/result_popups.h"
#include "screens/results/reward_display.h"
#include "state/ads/ad_manager.h"
#include "state/currencies/currency_manager.h"
#include "state/review/rater_controller.h"
#include "state/save/save_manager.h"
#include "state/tutorial/tutorial_manager.h"

namespace Presentation::Gameplay {

using Presentation::Windows::WindowManager;
using Presentation::Windows::WindowType;

namespace {

bool IsRegistered(WindowType type) {
  auto manager = WindowManager::Instance();
  if (!manager) return false;
  try {
    manager->GetReferencedWindow(type);
    return true;
  } catch (const std::out_of_range&) {
    return false;
  }
}

}  // namespace

void CloseHud() {
  // Closing the HUD by type when it was never registered would stop the window manager's queue.
  if (IsRegistered(WindowType::GameHud)) WindowManager::Instance()->CloseTop(WindowType::GameHud);
}

void SwitchToMenuScene() {
  auto scenes = Scenes::SceneManager::Instance();
  if (!scenes) return;
  // The menu is requested additively before the level's unload is requested, so the load itself
  // does not replace the level scene.
  scenes->LoadSceneAsync(Scenes::SceneManager::kMenu, Engine::LoadMode::Additive, true);
  scenes->UnloadSceneAsync(Scenes::SceneManager::kLevel);
}

void MaybeShowInterstitial() {
  auto ads = External::AdManager::Instance();
  if (ads && ads->CanShowInterstitialAd()) ads->TryToShowInterstitialAd();
}

void RequestSave() {
  if (auto save = State::Core::Save::SaveManager::Instance()) save->EnqueueSave();
}

void MissionWinPopup::SetData(DataRef data) {
  if (!data) {
    currentData = nullptr;
    return;
  }
  auto own = std::dynamic_pointer_cast<Data>(data);
  if (!own) throw std::bad_cast();
  currentData = std::move(own);
}

void MissionWinPopup::OnOpen() {
  Window::OnOpen();
  collected = false;
  if (!contentReward) return;
  // Old rows are cleared before the data check, so an open without data shows an empty list and
  // not the previous rewards.
  Utility::Extensions::TransformExtensions::DestroyAllChildren(*contentReward);
  if (!currentData) return;
  const auto& rewards = currentData->missionRewards;
  for (size_t i = 0; i < rewards.prizeItems.size() && i < rewards.prizeAmounts.size(); ++i) {
    auto* row =
        Utility::General::CreationHelper::Spawn<RewardDisplay>(rewardDisplay, contentReward.Get(), "Reward");
    if (row) row->Init(rewards.prizeItems[i], rewards.prizeAmounts[i]);
  }
}

void MissionWinPopup::PayRewards() {
  if (!currentData) return;
  auto currencies = State::Currency::CurrencyManager::Instance();
  if (!currencies) return;
  const auto& rewards = currentData->missionRewards;
  // Stops at the shorter list, just as OnOpen does, so the amounts paid match the rows shown: an
  // item without an amount is neither listed nor paid.
  for (size_t i = 0; i < rewards.prizeItems.size() && i < rewards.prizeAmounts.size(); ++i)
    currencies->Handle(rewards.prizeItems[i]).ChangeAmount(rewards.prizeAmounts[i]);
}

void MissionWinPopup::CollectReward() {
  if (collected) return;
  // Set before anything else so that a second tap, or a quit during the steps below, cannot pay
  // again.
  collected = true;
  Close();
  CloseHud();
  // Payment comes before the save request so that the new balances can be part of that save, and
  // both come before the scene change.
  PayRewards();
  RequestSave();
  SwitchToMenuScene();
  MaybeShowInterstitial();
  Ulvex::RaterRedux::RaterController::Instance().TryLaunchInAppReview();
}

void MissionWinPopup::OnApplicationQuit() {
  if (collected || State::Tutorial::TutorialManager::IsRunning()) return;
  auto windows = WindowManager::Instance();
  // A quit pays only while this popup is open. Without this check, a popup that was never opened
  // would also get here, because `collected` alone does not tell the two apart.
  if (!windows || !windows->IsOpen(*this)) return;
  collected = true;
  PayRewards();
  // The save manager may already have written its pending save for this quit: write this one now.
  if (auto save = State::Core::Save::SaveManager::Instance()) {
    save->EnqueueSave();
    save->DequeueSave();
  }
}

}  // namespace Presentation::Gameplay
