#pragma once
/// The popups that close a piece of play: the win popup lists the mission's rewards and pays them when the
/// player collects; the lose popup offers a retry or the way back to the menu; the out-of-fuel popup offers
/// fuel for a rewarded ad; the rewards popup grants the tutorial's fixed prizes.
///
/// None of them closes by the back key or by a press beside the panel (their layouts set that). Each of
/// their actions runs at most once per open, however often its button is tapped.

#include <memory>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "gameplay/core/window_data.h"
#include "presentation/windows/window.h"

namespace Engine {
class Node;
class Text;
}  // namespace Engine

namespace Presentation::Gameplay {

class MissionWinPopup : public Windows::Window {
 public:
  using Data = MissionWinPopupData;

  /// One row per reward.
  Engine::Template rewardDisplay;
  Engine::Ref<Engine::Node> contentReward;
  /// The last open data; none when the popup was opened without data.
  std::shared_ptr<Data> currentData;

  /// Keeps the data as the popup's own record; any other record fails with `std::bad_cast`.
  void SetData(DataRef data) override;
  /// Lists the rewards of the open data, in their order.
  void OnOpen() override;
  /// The collect button: closes the popup and the HUD, pays the rewards, requests a save and goes back to
  /// the menu; then an interstitial may show and the review prompt may start.
  virtual void CollectReward();
  /// Doubling the rewards is not offered; the layout has no button for it.
  void DoubleRewards() {}

  /// A player who quits while the popup is open keeps the rewards, except in the tutorial (which plays
  /// the mission again at the next start).
  void OnApplicationQuit() override;

  std::string TypeName() const override { return "MissionWinPopup"; }

 protected:
  /// Adds every reward of the open data to its currency, unbounded.
  void PayRewards();
  /// Set by the first collect of an open.
  bool collected = false;
};

class MissionLosePopup : public Windows::Window {
 public:
  void OnOpen() override;
  /// Closes the popup and the HUD and goes back to the menu; an interstitial may show.
  virtual void BackToMenu();
  /// Closes the popup, sends every live zombie back to its pool, restarts the mission and unpauses.
  virtual void Retry();

  std::string TypeName() const override { return "MissionLosePopup"; }

 protected:
  /// Set by the first retry or return of an open.
  bool acted = false;
};

class OutOfFuelPopup : public Windows::Window {
 public:
  Engine::Ref<Engine::Text> fuelAmountText;
  /// The watch button's caption; the layout sets it.
  Engine::Ref<Engine::Text> watchAdText;
  /// The node of the watch button; shown only while rewarded ads are enabled.
  Engine::Ref<Engine::Node> watchAdButton;

  void OnOpen() override;
  /// The watch button: shows the fuel ad when the ad rules allow it; otherwise nothing.
  void TryWatchAdd();
  /// The ad's reward: the ad's fuel (also above the tank's capacity), a save request, and the popup closes.
  void WatchAdReward();

  std::string TypeName() const override { return "OutOfFuelPopup"; }
};

class RewardsPopup : public Windows::Window {
 public:
  Engine::Template rewardsPrefab;
  Engine::Ref<Engine::Node> rewardsContent;

  /// Lists the tutorial's prizes.
  void OnOpen() override;
  /// The claim button: closes the popup, adds every tutorial prize to its currency and requests a save.
  virtual void CollectReward();

  std::string TypeName() const override { return "RewardsPopup"; }

 protected:
  /// Set by the first claim of an open.
  bool claimed = false;
};

/// Closes the HUD (when it is registered).
void CloseHud();
/// Loads "Menu" as the active scene and unloads "Level1", both without waiting.
void SwitchToMenuScene();
/// Shows an interstitial when the ad rules allow one now.
void MaybeShowInterstitial();
/// Requests a save of the document.
void RequestSave();

}  // namespace Presentation::Gameplay
