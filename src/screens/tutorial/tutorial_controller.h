#pragma once
/// The tutorial's director on the screen side: it turns the tutorial's phase and step into what the player
/// sees (the overlay's cut-out, arrow and advisor, the level's hints) and puts the tutorial's stand-ins in
/// place of real screens. The stand-ins and the tutorial's own buttons report the player's actions back as
/// completed steps; each completion advances the tutorial and sets up the next step at once.

#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "presentation/windows/window_types.h"
#include "state/tutorial/tutorial_director.h"

namespace Engine {
class Node;
class RectTransform;
}  // namespace Engine

namespace Presentation::Windows {
class Window;
}

namespace Screens {

class TutorialOverlay;
struct TutorialArrowInfo;

class TutorialController : public Engine::Component, public State::Tutorial::ITutorialDirector {
 public:
  using WindowType = Presentation::Windows::WindowType;

  /// The director; set when it is created and kept.
  inline static Engine::AppStatic<Engine::Ref<TutorialController>> Instance;

  Engine::Ref<TutorialOverlay> overlay;
  Engine::Ref<Engine::Node> overlayParent;
  Engine::Template overlayPrefab;
  Engine::Template tutorialMainMenu;
  Engine::Template tutorialWeaponsWindow;
  /// Configured, never put in place.
  Engine::Template tutorialShopWindow;
  Engine::Template tutorialMissionSelectWindow;
  Engine::Template tutorialMissionStartPopup;
  Engine::Template tutorialGameHud;
  Engine::Template tutorialMissionWinPopup;
  Engine::Template tutorialSettingsPopup;
  Engine::Template tutorialRewardsPopup;
  /// Every type put in place so far, once per injection; never cleared.
  std::vector<WindowType> injectedWindowsTypes;

  void OnCreate() override;

  // --- what the tutorial's progress calls
  void Initialize() override;
  void HandleTutorial() override;
  void CompleteStep() override;
  void InjectMainMenu() override;

  void InjectWindow(WindowType type, const Engine::Template& source);
  void RemoveWindow(WindowType type);
  void RemoveInjectMainMenu();
  void RemoveInjectMissionStart();
  void RemoveAllInjectedReferences();
  /// The first control carrying the target `id` among the windows' nodes, inactive ones included.
  Engine::Node* GetTarget(const std::string& id) const;
  void CompleteTutorial();

  void HandleTutorialStart();
  void HandleTutorialBuyFirstWeapon();
  void HandleTutorialMissionStart();
  void HandleTutorialWeaponUpgrade();
  void HandleTutorialNextMission();
  void HandleEndTutorial();
  void CompleteStepStart() {}
  void CompleteStepBuyFirstWeapon() {}
  void CompleteStepMissionStart() {}
  void CompleteStepWeaponUpgrade() {}
  void CompleteStepNextMission() {}
  void CompleteStepMission() {}
  void CompleteTutorialEnd();

  /// Shows the current step unless the tutorial is finished.
  void SessionStarted();
  /// Presses `rect`'s control for a tenth of a second.
  void FocusPressedCallback(Engine::RectTransform& rect);
  /// Flies hard currency from the overlay to its counter, then completes the step.
  void CompleteStepWithCurrencyAnim();

  /// The arrow's defaults for a pointing step: the middle of the control's top edge, pointing down.
  static TutorialArrowInfo DefaultArrow(Engine::RectTransform& target);

 private:
  /// Points at `control`: arrow, advisor (none when `advisorId` is empty), padding, cut-out.
  void Point(Engine::RectTransform* control, const TutorialArrowInfo& arrow, const std::string& advisorId,
             bool rightAdvisor, bool setPadding = true);
  void PointAt(const std::string& targetId, const std::string& advisorId, bool rightAdvisor);
  void PointAtMainPin();
  /// The continue advice in the middle (or at the right), which completes the step.
  void AdviceWithContinue(const std::string& textId, bool right = false);
  void ClearGuide();
  void SetStepPadding();
  TutorialOverlay* Overlay() const;
  static Engine::Task<> ReleaseLater(Engine::Ref<Engine::Node> target);
};

}  // namespace Screens
