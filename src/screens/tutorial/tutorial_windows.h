#pragma once
/// The tutorial's stand-ins for real screens. Each behaves exactly like its screen and in addition tells the
/// tutorial's director what the player did (opened it, bought, equipped, collected) or locks a control.
/// The director registers a stand-in under the real screen's type, so every open of that type shows it,
/// and gives the type back to the real screen when the tutorial no longer needs it.

#include "presentation/windows/window.h"
#include "presentation/windows/window_manager.h"
#include "screens/hud/game_hud.h"
#include "screens/map/mission_select_window.h"
#include "screens/map/mission_start_popup.h"
#include "screens/menu/main_menu_window.h"
#include "screens/results/result_popups.h"
#include "screens/settings/settings_popup.h"
#include "screens/shop/shop_window.h"
#include "screens/workshop/weapon_window.h"
#include "state/tutorial/tutorial_phase.h"

namespace Screens {

using State::Tutorial::TutorialPhase;

/// What every stand-in does to take and give back its screen's place.
class ITutorialWindow {
 public:
  virtual ~ITutorialWindow() = default;
  /// Remembers the screen registered for the own type and registers this one in its place.
  virtual void InjectReference() = 0;
  /// Registers the remembered screen again.
  virtual void RemoveReference() = 0;
};

namespace TutorialSteps {
/// The tutorial runs and stands at `phase` and `step`.
bool At(TutorialPhase phase, int step);
/// The tutorial runs (started and not finished).
bool Running();
/// Tells the director the current step is done.
void Complete();
}  // namespace TutorialSteps

/// A stand-in for the screen `Base`.
template <class Base>
class TutorialWindow : public Base, public ITutorialWindow {
 public:
  Engine::Ref<Base> baseWindow;

  void InjectReference() override {
    auto windows = Presentation::Windows::WindowManager::Instance();
    baseWindow = Engine::Ref<Base>(dynamic_cast<Base&>(windows->GetReferencedWindow(this->windowType)));
    windows->ChangeReferencedWindow(*this);
  }
  void RemoveReference() override {
    if (baseWindow)
      Presentation::Windows::WindowManager::Instance()->ChangeReferencedWindow(*baseWindow.Get());
  }

  /// While a step waits for this screen, neither the back key nor a press beside it closes it (the
  /// tutorial's overlay does not take the back key). Afterwards they act as the layout set them.
  void HoldWhileTutorialRuns() {
    heldBack = this->backBehaviour;
    heldBackground = this->backgroundBehaviour;
    this->backBehaviour = Presentation::Windows::WindowBackBehaviour::Custom;
    this->backgroundBehaviour = Presentation::Windows::WindowBackgroundBehaviour::Custom;
    holding = true;
  }
  void BackCustomBehaviour() override {
    if (!holding) return Base::BackCustomBehaviour();
    if (TutorialSteps::Running()) return;
    using Presentation::Windows::WindowBackBehaviour;
    switch (heldBack) {
      case WindowBackBehaviour::Close:
        this->Close();
        return;
      case WindowBackBehaviour::Switch:
        this->Close();
        Presentation::Windows::WindowManager::Instance()->Open(this->backSwitchWindowType, nullptr, 0);
        return;
      case WindowBackBehaviour::SceneEvent:
        if (this->backSceneEvent) this->backSceneEvent();
        return;
      case WindowBackBehaviour::Custom:
        Base::BackCustomBehaviour();
        return;
      case WindowBackBehaviour::ApplicationQuit:
        Engine::Application::Current().RequestQuit();
        return;
    }
  }
  void BackgroundCustomBehaviour() override {
    if (!holding) return Base::BackgroundCustomBehaviour();
    if (TutorialSteps::Running()) return;
    using Presentation::Windows::WindowBackgroundBehaviour;
    switch (heldBackground) {
      case WindowBackgroundBehaviour::Close:
        this->Close();
        return;
      case WindowBackgroundBehaviour::Ignore:
        return;
      case WindowBackgroundBehaviour::SceneAction:
        if (this->backgroundSceneEvent) this->backgroundSceneEvent();
        return;
      case WindowBackgroundBehaviour::Custom:
        Base::BackgroundCustomBehaviour();
        return;
    }
  }

 protected:
  /// Completes the step at the end of this frame, after all of its layout.
  void CompleteAtEndOfFrame() {
    this->StartRoutine(&CompleteLater, Engine::Ref<Engine::Component>(*this)).Forget();
  }

 private:
  static Engine::Task<> CompleteLater(Engine::Ref<Engine::Component> self) {
    auto wait = Engine::NextFrame(Engine::TaskPoint::EndOfFrame);
    co_await wait;
    if (self) TutorialSteps::Complete();
  }

  bool holding = false;
  Presentation::Windows::WindowBackBehaviour heldBack = Presentation::Windows::WindowBackBehaviour::Close;
  Presentation::Windows::WindowBackgroundBehaviour heldBackground =
      Presentation::Windows::WindowBackgroundBehaviour::Close;
};

class TutorialMainMenuWindow : public TutorialWindow<Presentation::Menu::MainMenuWindow> {
 public:
  void OnOpen() override;
  void TutorialSwitch();
};

class TutorialWeaponsWindow : public TutorialWindow<Workshop::WeaponWindow> {
 public:
  void OnOpen() override;
  void OnClose() override;
  void Close() override;
  void OnBuyWeapon(const Workshop::WeaponRef& weapon) override;
  void OnEquipWeapon(const Workshop::WeaponRef& weapon) override;
  void TutorialSwitch();
  void OnOpenUpgradePanel();
  void OnBuyUpgrade();
};

/// Configured with the director but never put in place.
class TutorialShopWindow : public TutorialWindow<Shop::ShopWindow> {};

class TutorialMissionSelectWindow : public TutorialWindow<MissionSelectWindow> {
 public:
  /// Kept for the layout; nothing reads it.
  Engine::Ref<Engine::RectTransform> rect;
  void OnOpen() override;
  void TutorialSwitch();
};

class TutorialMissionStartPopup : public TutorialWindow<MissionStartPopup> {
 public:
  void OnOpen() override;
  void TutorialSwitch();
};

/// The briefing's display inside the briefing's stand-in.
class TutorialMissionStartDisplay : public MissionStartDisplay {
 public:
  void PlayMission() override;
};

class TutorialGameHud : public TutorialWindow<Presentation::GameHUD::GameHud> {
 public:
  void OnOpen() override;
  void TutorialSwitch();
  /// The settings popup, except while the level's hints wait: closing it would unpause the level.
  void BackCustomBehaviour() override;
};

class TutorialMissionWinPopup : public TutorialWindow<Presentation::Gameplay::MissionWinPopup> {
 public:
  void OnOpen() override;
  void TutorialSwitch();
};

class TutorialRewardsPopup : public TutorialWindow<Presentation::Gameplay::RewardsPopup> {
 public:
  void OnOpen() override;
  void TutorialSwitch();
  void CollectReward() override;
};

class TutorialSettingsPopup : public TutorialWindow<Presentation::Settings::SettingsPopup> {
 public:
  void OnOpen() override;
};

}  // namespace Screens
