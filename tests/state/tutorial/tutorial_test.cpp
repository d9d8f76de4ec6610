/*
 * Checks when the tutorial starts, how steps lead from phase to phase, and what a save keeps of
 * it. The progress lives in TutorialManager, which drives a registered director; a fake one here
 * records the calls in order. Start's callback runs before the start-up, so the director and any
 * stored save have to be put in place there.
 */
#include <gtest/gtest.h>

#include "foundation/preferences/prefs_manager.h"
#include "state/save/state_fixture.h"
#include "state/tutorial/tutorial_director.h"

using namespace StateTesting;
using State::Tutorial::ITutorialDirector;
using State::Tutorial::TutorialManager;
using State::Tutorial::TutorialPhase;

namespace {

/// Notes what the progress asks of it.
class FakeDirector : public Engine::Component, public ITutorialDirector {
 public:
  // Registers on creation, so the progress finds this director as soon as the component has been
  // added.
  void OnCreate() override { ITutorialDirector::Register(*this, *this); }
  void Initialize() override { calls.push_back("Initialize"); }
  void HandleTutorial() override { calls.push_back("HandleTutorial"); }
  void CompleteStep() override { calls.push_back("CompleteStep"); }
  std::vector<std::string> calls;
};

class Tutorial : public StateFixture {
 protected:
  FakeDirector& Director() {
    // Created once, on first use, under the persistent scene. Later calls return the same object,
    // so reading its calls in a check never starts a new list.
    if (!director)
      director = Engine::Ref<FakeDirector>(
          app->GetWorld().PersistentScene().CreateRoot("Director").AddComponent<FakeDirector>());
    return *director;
  }
  static TutorialManager& Progress() { return *TutorialManager::Instance(); }
  Engine::Ref<FakeDirector> director;
};

const char* kAccepted = R"({"privacyPolicyAccepted":true})";

}  // namespace

TEST_F(Tutorial, StartsAFrameAfterTheStartUpOnceThePrivacyPolicyIsAccepted) {
  Start([this] {
    Director();
    State::Core::Save::PrefsManager::SetString("savestate", kAccepted);
  });
  // Start alone is not enough: the two calls arrive only once frames have run.
  EXPECT_TRUE(Director().calls.empty());
  Play(0.5);
  EXPECT_EQ(Director().calls, (std::vector<std::string>{"Initialize", "HandleTutorial"}));
  Progress().StartTutorial();  // a second start in the same run does nothing
  EXPECT_EQ(Director().calls.size(), 2u);
}

TEST_F(Tutorial, WaitsForTheAgePopupWhenThePrivacyPolicyIsNotAccepted) {
  Start([this] { Director(); });
  Play(0.5);
  EXPECT_TRUE(Director().calls.empty());
  // An explicit start works without the stored acceptance and reaches the director at once, with
  // no frame in between.
  Progress().StartTutorial();
  EXPECT_EQ(Director().calls.size(), 2u);
}

TEST_F(Tutorial, AFinishedTutorialNeverStartsAgain) {
  Start([this] {
    Director();
    State::Core::Save::PrefsManager::SetString(
        "savestate", R"({"privacyPolicyAccepted":true,"tutorialState":{"phase":6,"finished":true}})");
  });
  Play(0.5);
  Progress().StartTutorial();
  EXPECT_TRUE(Director().calls.empty());
}

TEST_F(Tutorial, StepsAdvanceWithinAPhaseAndItsLastStepMovesOn) {
  Start();
  Play(2.5);
  // A single completion leaves the first phase. No director was created here, so the progress
  // moves on without one.
  Progress().CompleteStep();
  EXPECT_EQ(Progress().Phase(), TutorialPhase::BuyFirstWeapon);
  Progress().SkipToPhase(TutorialPhase::MissionStart);
  // Lets the save of the skip be written, so that the queue checked below is empty unless the
  // steps fill it.
  Play(2.5);
  for (int i = 0; i < 9; ++i) Progress().CompleteStep();
  EXPECT_EQ(Progress().Phase(), TutorialPhase::MissionStart);
  EXPECT_EQ(Progress().Step(), 9);
  EXPECT_FALSE(State::Core::Save::SaveManager::Instance()->IsSaveQueued())
      << "steps within a phase are not saved";
  // MissionStart has ten steps, numbered 0 to 9. Nine completions stop at step 9, and the tenth
  // opens the next phase at step 0 and asks for a save.
  Progress().CompleteStep();
  EXPECT_EQ(Progress().Phase(), TutorialPhase::WeaponUpgrade);
  EXPECT_EQ(Progress().Step(), 0);
  EXPECT_TRUE(State::Core::Save::SaveManager::Instance()->IsSaveQueued());

  // A restart resumes the saved phase at its first step.
  for (int i = 0; i < 3; ++i) Progress().CompleteStep();
  EXPECT_EQ(Progress().Step(), 3);
  Restart();
  EXPECT_EQ(Progress().Phase(), TutorialPhase::WeaponUpgrade);
  EXPECT_EQ(Progress().Step(), 0);
}

TEST_F(Tutorial, SkippingToAPhaseMarksTheEndAsFinished) {
  Start([this] { Director(); });
  Progress().SkipToPhase(TutorialPhase::End);
  EXPECT_TRUE(Progress().IsFinished());
  // Going back to an earlier phase clears the finished mark that skipping to End had set.
  Progress().SkipToPhase(TutorialPhase::NextMission);
  EXPECT_FALSE(Progress().IsFinished());
  // Moves to End without marking the tutorial as finished, unlike a skip to the same phase.
  Progress().FinishTutorial();
  EXPECT_EQ(Progress().Phase(), TutorialPhase::End);
  // The two skips and the finish together reach the director as one call.
  EXPECT_EQ(Director().calls, std::vector<std::string>{"CompleteStep"});
  // Completing the End phase's last step goes past it; only the clean-up marks the end.
  Progress().CompleteStep();
  Progress().CompleteStep();
  EXPECT_EQ(static_cast<int>(Progress().Phase()), 6);
  EXPECT_FALSE(Progress().IsFinished());
  // Once past End, further completions leave the phase where it is.
  Progress().CompleteStep();
  EXPECT_EQ(static_cast<int>(Progress().Phase()), 6);
  Progress().Cleanup();
  EXPECT_TRUE(Progress().IsFinished());
}
