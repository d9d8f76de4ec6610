#pragma once
/// The guided tutorial's progress: the saved phase and finished flag, and the step within the phase, which
/// is not saved (a restart resumes the phase at step 0). The tutorial starts a frame after the start-up has
/// completed, once the privacy policy is accepted.

#include "engine/core/task.h"
#include "foundation/singletons/mono_manager.h"
#include "state/save/save_state.h"
#include "state/tutorial/tutorial_phase.h"

namespace State::Tutorial {

class TutorialManager : public State::Core::MonoManager<TutorialManager> {
 public:
  /// Index of the phase's last step; its completion moves to the next phase. Start has none.
  static int LastStep(TutorialPhase phase);

  TutorialPhase Phase() const { return state->phase; }
  int Step() const { return step; }
  void SetStep(int value) { step = value; }
  bool IsFinished() const { return state->finished; }
  /// The ad rules and the currency bar treat a skipped tutorial as finished; nothing sets it yet.
  bool Skipped() const { return skipped; }
  /// The tutorial gate of the ad rules and the result popups: the tutorial's manager is up, and its
  /// tutorial is neither finished nor skipped.
  static bool IsRunning();

  /// Starts the tutorial unless it is finished or already started in this run.
  void StartTutorial();
  void CompleteStep();
  void GoToStep(int value) { step = value; }
  /// Marks the tutorial finished.
  void Cleanup();
  void InitializeTutorialSteps() {}

  /// Debug: jumps to the end and lets the director finish.
  void FinishTutorial();
  /// Debug: phase set at step 0; End marks the tutorial finished, any other phase clears that.
  void SkipToPhase(TutorialPhase phase);

  std::shared_ptr<Core::Save::TutorialState> state;

  void Init() override;
  void Link() override;

 private:
  static Engine::Task<> StartWhenReady(Engine::Ref<TutorialManager> self);
  void NextPhase();

  int step = 0;
  bool skipped = false;
  bool isStarted = false;
};

}  // namespace State::Tutorial
