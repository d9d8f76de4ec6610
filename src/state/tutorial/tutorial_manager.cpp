/*
 * Moves the player through phases and steps and starts the tutorial once start-up is over. `Init`
 * shares the save document's own tutorial record, so changes to `state` are saved with the
 * document; it has to run before the methods that read `state`. `Link` launches the waiting task
 * that leads to `StartTutorial`. From there `CompleteStep` moves progress on, while the registered
 * director does the showing.
 */
#include "state/tutorial/tutorial_manager.h"

#include "foundation/init/init_manager.h"
#include "state/save/save_manager.h"
#include "state/tutorial/tutorial_director.h"

namespace State::Tutorial {

using Core::Save::SaveManager;

int TutorialManager::LastStep(TutorialPhase phase) {
  switch (phase) {
    case TutorialPhase::Start:
      return 0;
    case TutorialPhase::BuyFirstWeapon:
      return 3;
    case TutorialPhase::MissionStart:
      return 9;
    case TutorialPhase::WeaponUpgrade:
      return 5;
    case TutorialPhase::NextMission:
      return 2;
    case TutorialPhase::End:
      return 1;
  }
  // Reached only by a value outside the enum.
  return -1;
}

bool TutorialManager::IsRunning() {
  auto tutorial = Instance();
  // `IsFinished` reads `state`, so a manager without one has to be ruled out first.
  if (!tutorial || !tutorial->state) return false;
  return !tutorial->IsFinished() && !tutorial->Skipped();
}

void TutorialManager::Init() {
  Core::Save::SaveState& document = *SaveManager::Instance()->state;
  if (!document.tutorialState) document.tutorialState = std::make_shared<Core::Save::TutorialState>();
  state = document.tutorialState;
}

void TutorialManager::Link() {
  Engine::Unscoped unscoped;
  StartWhenReady(Engine::Ref<TutorialManager>(this)).Forget();
}

Engine::Task<> TutorialManager::StartWhenReady(Engine::Ref<TutorialManager> self) {
  auto completed = Core::Init::InitManager::WaitForEnd(Core::Init::InitPhase::Completed);
  co_await completed;
  // One turn of the frame loop, then the next frame: the menu's director is up by then.
  auto yield = Engine::NextFrame();
  co_await yield;
  auto frame = Engine::NextFrame();
  co_await frame;
  // The manager may have been destroyed during the waits; `self` then tests false and no member is
  // touched.
  if (!self) co_return;
  if (SaveManager::Instance()->state->privacyPolicyAccepted) self->StartTutorial();
}

void TutorialManager::StartTutorial() {
  if (state->finished || isStarted) return;
  if (ITutorialDirector* director = ITutorialDirector::Current()) {
    director->Initialize();
    director->HandleTutorial();
  } else {
    Debug().LogError("The tutorial cannot start: the scene has no tutorial director");
  }
  skipped = false;
  isStarted = true;
}

void TutorialManager::NextPhase() {
  state->phase = static_cast<TutorialPhase>(static_cast<int>(state->phase) + 1);
  SaveManager::Instance()->EnqueueSave();
}

void TutorialManager::CompleteStep() {
  TutorialPhase phase = state->phase;
  // Start has no steps to count, so one completion leaves it.
  if (phase == TutorialPhase::Start) {
    NextPhase();
    return;
  }
  int value = static_cast<int>(phase);
  if (value < static_cast<int>(TutorialPhase::BuyFirstWeapon) || value > static_cast<int>(TutorialPhase::End))
    return;
  // BuyFirstWeapon has last step 3: completions at steps 0, 1 and 2 raise the step, the one at 3
  // resets it to 0 and enters MissionStart.
  if (step >= LastStep(phase)) {
    step = 0;
    NextPhase();
  } else {
    ++step;
  }
}

void TutorialManager::Cleanup() {
  state->finished = true;
  SaveManager::Instance()->EnqueueSave();
}

void TutorialManager::FinishTutorial() {
  state->phase = TutorialPhase::End;
  step = 0;
  // Progress is already at step 0 of End when the director is called.
  if (ITutorialDirector* director = ITutorialDirector::Current()) director->CompleteStep();
}

void TutorialManager::SkipToPhase(TutorialPhase phase) {
  state->phase = phase;
  step = 0;
  state->finished = phase == TutorialPhase::End;
  SaveManager::Instance()->EnqueueSave();
}

}  // namespace State::Tutorial
