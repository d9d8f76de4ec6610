#include "screens/tutorial/tutorial_controller.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_events.h"
#include "foundation/singletons/creation_helper.h"
#include "foundation/singletons/find_helper.h"
#include "gameplay/core/gameplay_manager.h"
#include "libs/localization/localization_manager.h"
#include "presentation/widgets/object_receive_animation.h"
#include "presentation/windows/window_manager.h"
#include "screens/map/mission_pin.h"
#include "screens/map/mission_select_window.h"
#include "screens/tutorial/tutorial_overlay.h"
#include "screens/tutorial/tutorial_target.h"
#include "screens/tutorial/tutorial_windows.h"
#include "state/currencies/currency_handler.h"
#include "state/currencies/currency_manager.h"
#include "state/missions/missions_manager.h"
#include "state/save/save_manager.h"
#include "state/tutorial/tutorial_manager.h"

namespace Screens {

using Engine::Log;
using Engine::Node;
using Engine::RectTransform;
using Engine::Ref;
using Presentation::Windows::Window;
using Presentation::Windows::WindowManager;
using State::Game::GameplayManager;
using State::Tutorial::TutorialManager;

namespace {

std::string Text(const std::string& id) {
  return Ulvex::Localization::LocalizationManager::GetText(id);
}

TutorialPhase CurrentPhase() {
  return TutorialManager::Instance()->Phase();
}

int CurrentStep() {
  return TutorialManager::Instance()->Step();
}

}  // namespace

// Sets both ways to reach the director: the static reference, and the registration through which
// it is called by its interface.
void TutorialController::OnCreate() {
  Instance = Ref<TutorialController>(*this);
  ITutorialDirector::Register(*this, *this);
}

TutorialOverlay* TutorialController::Overlay() const {
  return overlay.Get();
}

// --- start

void TutorialController::Initialize() {
  // An overlay that is already set is kept, so a repeated call spawns no second one.
  if (!overlay) {
    auto* spawned = Utility::General::CreationHelper::Spawn<TutorialOverlay>(
        overlayPrefab, overlayParent ? overlayParent.Get() : &GetNode(), "TutorialOverlay");
    if (spawned) overlay = Ref<TutorialOverlay>(*spawned);
  }
  InjectWindow(WindowType::MainMenu, tutorialMainMenu);
  WindowManager::Instance()->Open(WindowType::MainMenu, nullptr, 0);
  Log::Warningf("[TUTORIAL] INIT phase: {} step {}", Engine::EnumName(CurrentPhase()), CurrentStep());

  auto& document = *State::Core::Save::SaveManager::Instance()->state;
  // Gives null when the save has no weapon state or no weapon with id 1, so each caller tests the
  // result.
  auto weaponOne = [&document]() -> std::shared_ptr<State::Core::Save::WeaponState::Weapon> {
    if (!document.weaponState) return nullptr;
    for (const auto& weapon : document.weaponState->weapons)
      if (weapon && weapon->id == 1) return weapon;
    return nullptr;
  };
  auto currencies = State::Currency::CurrencyManager::Instance();
  // Puts the save back to what the phase starts from, whatever an interrupted run left behind.
  // Amounts are set, not added: restarting twice in BuyFirstWeapon still leaves 250 soft currency,
  // not 500.
  switch (CurrentPhase()) {
    case TutorialPhase::BuyFirstWeapon:
      if (document.weaponState) document.weaponState->equippedWeaponId = 0;
      if (auto weapon = weaponOne()) weapon->bought = false;
      currencies->Soft().SetAmount(250);
      InjectWindow(WindowType::Weapon, tutorialWeaponsWindow);
      break;
    case TutorialPhase::MissionStart: {
      InjectWindow(WindowType::MissionSelect, tutorialMissionSelectWindow);
      InjectWindow(WindowType::MissionStartPopup, tutorialMissionStartPopup);
      InjectWindow(WindowType::GameHud, tutorialGameHud);
      auto missions = State::Stages::MissionsManager::Instance();
      if (auto& state = missions->state) {
        state->currentStageLevel = 1;
        // The old main mission gives its pin back first: otherwise every restart here holds one more.
        if (state->mainMission) {
          auto& occupied = state->occupiedPinsPos;
          auto it = std::find(occupied.begin(), occupied.end(), state->mainMission->pinId);
          // Only one entry is given back, even if the position is listed more than once: with pin
          // 7, the list 3, 7, 7 becomes 3, 7.
          if (it != occupied.end()) occupied.erase(it);
        }
      }
      missions->GenerateMainMission(1);
      break;
    }
    case TutorialPhase::WeaponUpgrade:
      if (auto weapon = weaponOne()) weapon->RemoveUpgrades();
      // The phase starts with exactly one wood and none of the other three materials.
      currencies->Wood().SetAmount(1);
      currencies->Glass().SetAmount(0);
      currencies->Plastic().SetAmount(0);
      currencies->Metal().SetAmount(0);
      break;
    case TutorialPhase::Start:
    case TutorialPhase::NextMission:
    case TutorialPhase::End:
      break;
  }
}

void TutorialController::SessionStarted() {
  auto tutorial = TutorialManager::Instance();
  if (tutorial && !tutorial->IsFinished()) HandleTutorial();
}

// --- stand-ins

void TutorialController::InjectWindow(WindowType type, const Engine::Template& source) {
  auto windows = WindowManager::Instance();
  // The type must be known to the window manager: an std::out_of_range from this lookup, which
  // RemoveWindow catches, goes on to the caller here.
  Window& current = windows->GetReferencedWindow(type);
  if (dynamic_cast<ITutorialWindow*>(&current)) {
    Log::Warningf("Reinjected tutorial window {}", Engine::EnumName(type));
    return;
  }
  // The stand-in goes before the real screen, so that its controls are the first that carry their ids.
  Node& screen = current.GetNode();
  Node* parent = screen.GetParent();
  auto* spawned = Utility::General::CreationHelper::Spawn<Node>(source, parent, "");
  if (!spawned) return;
  Window* window = spawned->GetComponentInChildren<Window>(true);
  auto* variant = dynamic_cast<ITutorialWindow*>(window);
  // The cast of a null window is null too, so this one test covers a template without a window as
  // well as one whose window is not a tutorial variant.
  if (!variant) throw std::bad_cast();
  Node& made = window->GetNode();
  made.SetActive(false);
  // The layouts build a screen under the node they are given: the screen itself takes the template's
  // place, so that it stands where the real one does and under the same name.
  if (&made != spawned && parent) {
    // The move must come before the destruction: while the screen is still a child of the spawned
    // template root, it would be destroyed along with it.
    made.SetParent(parent);
    Engine::Application::Current().GetWorld().DestroyImmediate(*spawned);
  }
  if (parent) made.SetSiblingIndex(screen.GetSiblingIndex());
  variant->InjectReference();
  injectedWindowsTypes.push_back(type);
}

void TutorialController::RemoveWindow(WindowType type) {
  auto windows = WindowManager::Instance();
  if (!windows) return;
  Window* window = nullptr;
  try {
    // A type the manager does not know has nothing to remove, so the exception ends the call
    // quietly.
    window = &windows->GetReferencedWindow(type);
  } catch (const std::out_of_range&) {
    return;
  }
  auto* variant = dynamic_cast<ITutorialWindow*>(window);
  if (!variant) return;
  // The reference is withdrawn while the window still exists; marking the node for destruction
  // comes after.
  variant->RemoveReference();
  window->MarkForDestroy();
}

void TutorialController::InjectMainMenu() {
  InjectWindow(WindowType::MainMenu, tutorialMainMenu);
}

void TutorialController::RemoveInjectMainMenu() {
  RemoveWindow(WindowType::MainMenu);
}

void TutorialController::RemoveInjectMissionStart() {
  RemoveWindow(WindowType::MissionStartPopup);
}

void TutorialController::RemoveAllInjectedReferences() {
  // A type injected more than once is listed more than once. Once its reference is back at a real
  // screen, a further call does nothing.
  std::vector<WindowType> types = injectedWindowsTypes;
  for (WindowType type : types) RemoveWindow(type);
}

Node* TutorialController::GetTarget(const std::string& id) const {
  std::vector<TutorialTarget*> targets;
  try {
    // A failed search is treated like a missing target, so callers have just one case to handle:
    // null.
    targets = Utility::Core::FindHelper::FindComponentsInScene<TutorialTarget>();
  } catch (const std::runtime_error&) {
    return nullptr;
  }
  // Several controls may carry one id (a pool of rows, a screen and its stand-in): the one on screen wins,
  // else the first in the scene's order, inactive ones included.
  Node* first = nullptr;
  // With three controls of one id, the first inactive and the other two active, the second is
  // returned; with all three inactive, the first is.
  for (TutorialTarget* target : targets) {
    if (target->id != id) continue;
    if (target->GetNode().IsActiveInHierarchy()) return &target->GetNode();
    if (!first) first = &target->GetNode();
  }
  return first;
}

// --- steps

void TutorialController::HandleTutorial() {
  // Showing a step does not advance it, so the current step can be shown again, as SessionStarted
  // does. The End phase is the exception: its handler completes the step at once.
  switch (CurrentPhase()) {
    case TutorialPhase::Start:
      HandleTutorialStart();
      return;
    case TutorialPhase::BuyFirstWeapon:
      HandleTutorialBuyFirstWeapon();
      return;
    case TutorialPhase::MissionStart:
      HandleTutorialMissionStart();
      return;
    case TutorialPhase::WeaponUpgrade:
      HandleTutorialWeaponUpgrade();
      return;
    case TutorialPhase::NextMission:
      HandleTutorialNextMission();
      return;
    case TutorialPhase::End:
      HandleEndTutorial();
      return;
  }
}

void TutorialController::ClearGuide() {
  if (TutorialOverlay* shown = Overlay()) {
    shown->ClearArrows();
    shown->HideOverlay();
    shown->HideAllAdvisors();
  }
}

void TutorialController::CompleteStep() {
  // Read before the manager advances, so that the completion below belongs to the phase that was
  // on screen.
  TutorialPhase phase = CurrentPhase();
  Log::Warningf("[TUTORIAL] Complete step phase: {} step {}", Engine::EnumName(phase), CurrentStep());
  // Has to run before the next step is set up at the end of this method, or it would wipe that
  // step's arrow and advisor.
  ClearGuide();
  switch (phase) {
    case TutorialPhase::Start:
      CompleteStepStart();
      break;
    case TutorialPhase::BuyFirstWeapon:
      CompleteStepBuyFirstWeapon();
      break;
    case TutorialPhase::MissionStart:
      CompleteStepMissionStart();
      break;
    case TutorialPhase::WeaponUpgrade:
      CompleteStepWeaponUpgrade();
      break;
    case TutorialPhase::NextMission:
      CompleteStepNextMission();
      break;
    case TutorialPhase::End:
      CompleteTutorialEnd();
      break;
  }
  // The order matters: the phase's completion above still sees the old step, then the manager
  // moves on, then the handler reads the new state. If MissionStart goes from step 1 to step 2,
  // for example, the arrow now goes to the main pin.
  TutorialManager::Instance()->CompleteStep();
  HandleTutorial();
}

void TutorialController::CompleteTutorialEnd() {
  if (CurrentStep() != 0) return;
  // Happens while the tutorial manager still holds its state; the cleanup comes last.
  RemoveAllInjectedReferences();
  // Ended early (from the debug window) the tutorial must not leave the level paused or the player immune.
  GameplayManager::GodModeStatus(false);
  // The pause action is invoked only when the level is in fact paused, so its listeners get no
  // needless resume.
  if (GameplayManager::IsPaused.Get()) GameplayManager::PauseAction->Invoke(false);
  CompleteTutorial();
}

void TutorialController::CompleteTutorial() {
  TutorialManager::Instance()->Cleanup();
}

TutorialArrowInfo TutorialController::DefaultArrow(RectTransform& target) {
  return {.rotation = -90.0f,
          .target = Ref<RectTransform>(target),
          .targetNormalizedOffset = glm::vec2(0.5f, 1.0f)};
}

void TutorialController::SetStepPadding() {
  TutorialOverlay* shown = Overlay();
  if (!shown) return;
  // The wide variant widens the cut-out by 20 on each side; otherwise the padding is zeroed, so
  // none is left over from an earlier step.
  if (shown->isVariantWide)
    shown->SetFocusPadding(20, 20, 20, 20);
  else
    shown->focusPadding = glm::vec4(0.0f);
}

void TutorialController::Point(RectTransform* control, const TutorialArrowInfo& arrow,
                               const std::string& advisorId, bool rightAdvisor, bool setPadding) {
  TutorialOverlay* shown = Overlay();
  if (!shown) return;
  // Nothing is shown and the step stays current: a missing control neither completes the step nor
  // throws.
  if (!control) {
    Log::Warning("[TUTORIAL] The step's control is not in the windows' scene");
    return;
  }
  shown->SpawnArrow(arrow);
  // An empty id actively hides the advisors. Callers that want a different advisor must therefore
  // show it after this call.
  if (advisorId.empty()) {
    shown->HideAllAdvisors();
  } else if (rightAdvisor) {
    shown->ShowRightAdvisor(Text(advisorId), false, "", nullptr, "Click");
  } else {
    shown->ShowLeftAdvisor(Text(advisorId), false, "", nullptr, "Click");
  }
  // Set before the cut-out is shown, so that it opens with this step's padding and not the
  // previous one's.
  if (setPadding) SetStepPadding();
  shown->ShowFocusOverlay(*control, nullptr, nullptr, true, TutorialFocusMask::Rect);
}

void TutorialController::PointAt(const std::string& targetId, const std::string& advisorId,
                                 bool rightAdvisor) {
  Node* target = GetTarget(targetId);
  RectTransform* rect = target ? target->GetComponent<RectTransform>() : nullptr;
  // Covers both a missing target and a target without a rect, and leaves the overlay as it was.
  if (!rect) {
    Log::Warning("[TUTORIAL] No target " + targetId);
    return;
  }
  Point(rect, DefaultArrow(*rect), advisorId, rightAdvisor);
  // A list built anew destroys the control; the step then points at its successor.
  if (TutorialOverlay* shown = Overlay()) {
    // The overlay keeps the callback for later, so it holds a reference that can be tested instead
    // of a bare `this`.
    Ref<TutorialController> self(*this);
    // Captures the ids and not the control, because the control may be gone by then. The lookup
    // runs again from the start, and the nested PointAt installs a fresh callback, so a list may
    // be rebuilt any number of times. The old arrow is cleared first, since Point would otherwise
    // add a second one.
    shown->refocus = [self, targetId, advisorId, rightAdvisor] {
      if (!self) return;
      if (TutorialOverlay* overlay = self->Overlay()) overlay->ClearArrows();
      self->PointAt(targetId, advisorId, rightAdvisor);
    };
  }
}

void TutorialController::PointAtMainPin() {
  auto windows = WindowManager::Instance();
  // The pin is read from the map window and not looked up by a target id, so the referenced window
  // must be a MissionSelectWindow that has already made its main pin.
  auto* map = dynamic_cast<MissionSelectWindow*>(&windows->GetReferencedWindow(WindowType::MissionSelect));
  RectTransform* rect = nullptr;
  if (map && map->mainMissionPin) rect = map->mainMissionPin->buttonRect.Get();
  if (!rect) {
    Log::Warning("[TUTORIAL] The map shows no main mission pin");
    return;
  }
  Point(rect, DefaultArrow(*rect), "", false);
}

void TutorialController::AdviceWithContinue(const std::string& textId, bool right) {
  TutorialOverlay* shown = Overlay();
  if (!shown) return;
  // The advisor's button may be pressed much later, so the callback checks that the controller
  // still exists.
  Ref<TutorialController> self(*this);
  auto complete = [self] {
    if (self) self->CompleteStep();
  };
  if (right)
    shown->ShowRightAdvisor(Text(textId), true, "", complete, "Click");
  else
    shown->ShowMiddleAdvisor(Text(textId), true, "", complete, "Click");
}

void TutorialController::HandleTutorialStart() {
  TutorialOverlay* shown = Overlay();
  if (!shown || CurrentStep() != 0) return;
  Ref<TutorialController> self(*this);
  // The step can be completed in two ways: through the full overlay's callback or through the
  // advisor's continue button.
  shown->ShowFullOverlay([self] {
    if (self) self->CompleteStep();
  });
  AdviceWithContinue("tutorial_menu_1");
}

void TutorialController::HandleTutorialBuyFirstWeapon() {
  switch (CurrentStep()) {
    case 0:
      PointAt("Workshop", "tutorial_menu_2", true);
      InjectWindow(WindowType::Weapon, tutorialWeaponsWindow);
      return;
    case 1:
      PointAt("Weapon1", "tutorial_menu_3", true);
      return;
    case 2:
      PointAt("Equip", "tutorial_menu_4", false);
      return;
    case 3: {
      Node* target = GetTarget("WeaponClose");
      RectTransform* rect = target ? target->GetComponent<RectTransform>() : nullptr;
      if (!rect) return;
      // The default arrow points down at the top edge; this one is unrotated and sits at the
      // middle of the left edge instead.
      TutorialArrowInfo arrow = DefaultArrow(*rect);
      arrow.rotation = 0.0f;
      arrow.targetNormalizedOffset = glm::vec2(0.0f, 0.5f);
      Point(rect, arrow, "tutorial_menu_5", false);
      return;
    }
    default:
      return;
  }
}

void TutorialController::HandleTutorialMissionStart() {
  TutorialOverlay* shown = Overlay();
  switch (CurrentStep()) {
    case 0:
      PointAt("Play", "tutorial_menu_6", false);
      // Needed when play leads into this phase. After a restart within it, Initialize has already
      // put both in place and these calls change nothing.
      InjectWindow(WindowType::MissionSelect, tutorialMissionSelectWindow);
      InjectWindow(WindowType::MissionStartPopup, tutorialMissionStartPopup);
      return;
    case 1:
      // The overlay gets no callback here, unlike in the opening step, so only the continue button
      // completes this one.
      if (shown) shown->ShowFullOverlay(nullptr);
      AdviceWithContinue("tutorial_menu_7");
      return;
    case 2:
      PointAtMainPin();
      return;
    case 3:
      PointAt("MissionMainPlay", "", false);
      InjectWindow(WindowType::GameHud, tutorialGameHud);
      return;
    case 4:
      InjectWindow(WindowType::SettingsPopup, tutorialSettingsPopup);
      return;
    case 5: {
      // Pause and immunity span several steps: the level stands still until step 8 and the player
      // stays immune until step 9. A change to the step order has to keep each pair together.
      GameplayManager::PauseAction->Invoke(true);
      GameplayManager::GodModeStatus(true);
      if (!shown) return;
      // CompleteStep has already cleared the guide, but SessionStarted can lead here without it.
      shown->ClearArrows();
      shown->HideOverlay();
      Ref<TutorialController> self(*this);
      shown->ShowMovementHint("tutorial_combat_1", [self] {
        if (self) self->CompleteStep();
      });
      return;
    }
    case 6: {
      if (!shown) return;
      shown->ClearArrows();
      shown->HideOverlay();
      Ref<TutorialController> self(*this);
      shown->ShowLookHint("tutorial_combat_2", [self] {
        if (self) self->CompleteStep();
      });
      return;
    }
    case 7: {
      Node* target = GetTarget("MissionTasks");
      RectTransform* rect = target ? target->GetComponent<RectTransform>() : nullptr;
      // When the task list is not found, only the arrow and cut-out are left out; the advice below
      // still appears, so the step can be completed.
      if (rect) {
        TutorialArrowInfo arrow = DefaultArrow(*rect);
        // A half turn and the middle of the right edge: the mirror image of the arrow used for
        // closing the weapon window.
        arrow.rotation = -180.0f;
        arrow.targetNormalizedOffset = glm::vec2(1.0f, 0.5f);
        Point(rect, arrow, "", false);
      }
      // Must follow Point, which hides all advisors because its id is empty; the other way round,
      // the continue button would vanish and the step could not be completed with it.
      AdviceWithContinue("tutorial_combat_3", true);
      return;
    }
    case 8:
      GameplayManager::PauseAction->Invoke(false);
      if (shown) {
        shown->HideAllAdvisors();
        // Drops the padding set for the task list, so that it does not carry over into play.
        shown->ResetFocusPadding();
      }
      InjectWindow(WindowType::MissionWinPopup, tutorialMissionWinPopup);
      return;
    case 9:
      // Immunity outlasts the pause by one step and ends when the rewards are shown to the player.
      GameplayManager::GodModeStatus(false);
      PointAt("CollectRewards", "", false);
      return;
    default:
      return;
  }
}

void TutorialController::HandleTutorialWeaponUpgrade() {
  TutorialOverlay* shown = Overlay();
  switch (CurrentStep()) {
    case 0:
      PointAt("Workshop", "tutorial_menu_8", true);
      InjectWindow(WindowType::Weapon, tutorialWeaponsWindow);
      return;
    case 1:
      PointAt("FireRateTarget", "tutorial_menu_9", true);
      return;
    case 2:
      PointAt("BuyUpgrade", "tutorial_menu_9", true);
      return;
    case 3: {
      if (shown) {
        Ref<TutorialController> self(*this);
        // As in the opening step, either the overlay's callback or the continue button completes
        // this one.
        shown->ShowFullOverlay([self] {
          if (self) self->CompleteStep();
        });
      }
      AdviceWithContinue("tutorial_menu_10");
      return;
    }
    case 4: {
      if (shown) shown->HideOverlay();
      auto windows = WindowManager::Instance();
      windows->CloseSpecific(WindowType::Weapon, 0);
      InjectWindow(WindowType::RewardsPopup, tutorialRewardsPopup);
      windows->Open(WindowType::RewardsPopup, nullptr, 0);
      return;
    }
    case 5: {
      Node* target = GetTarget("ClaimTutorialRewards");
      RectTransform* rect = target ? target->GetComponent<RectTransform>() : nullptr;
      // The last argument leaves the overlay's padding as it is, where the other pointing steps
      // set it anew.
      if (rect) Point(rect, DefaultArrow(*rect), "", false, false);
      return;
    }
    default:
      return;
  }
}

void TutorialController::HandleTutorialNextMission() {
  switch (CurrentStep()) {
    case 0:
      PointAt("Play", "tutorial_menu_11", false);
      InjectWindow(WindowType::MissionSelect, tutorialMissionSelectWindow);
      InjectWindow(WindowType::MissionStartPopup, tutorialMissionStartPopup);
      return;
    case 1:
      PointAtMainPin();
      return;
    case 2:
      PointAt("MissionMainPlay", "", false);
      return;
    default:
      return;
  }
}

void TutorialController::HandleEndTutorial() {
  // CompleteStep ends by calling HandleTutorial, which leads back here while the phase is still
  // End. The step test ends that chain as soon as the manager's step is no longer 0.
  if (CurrentStep() == 0) CompleteStep();
}

// --- for scene bindings

void TutorialController::FocusPressedCallback(RectTransform& rect) {
  // The release comes a tenth of a second later, and the press itself may destroy the control, so
  // the routine is given a reference that can be tested.
  Ref<Node> target(rect.GetNode());
  Engine::PointerEventData data;
  Engine::SendPointerDown(rect.GetNode(), data);
  StartRoutine(&TutorialController::ReleaseLater, target).Forget();
}

Engine::Task<> TutorialController::ReleaseLater(Ref<Node> target) {
  auto wait = Engine::Delay(0.1);
  co_await wait;
  // A control destroyed during the wait gets no release.
  if (!target) co_return;
  Engine::PointerEventData data;
  Engine::SendPointerUp(*target.Get(), data);
}

void TutorialController::CompleteStepWithCurrencyAnim() {
  auto animation = Presentation::Widgets::ObjectReceiveAnimation::Instance.Get();
  // The flight is optional: without an animation or an overlay the step is still completed.
  if (animation && overlay)
    animation->PlayOverlayCamera(overlay->GetNode().GetPosition(), Presentation::Widgets::AnimTarget::HARD);
  CompleteStep();
}

}  // namespace Screens
