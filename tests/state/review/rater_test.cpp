/*
 * Drives the review prompt from counted wins to the end of its flow and across restarts.
 * TriggerRaterCounter raises a counter kept in the preferences, and TryLaunchInAppReview opens the
 * flow once that counter has reached four and the saved raterShown flag is not set. The flow
 * requests, launches, looks for the overlay and raises EventReviewDone, which the fixture counts
 * in done. The counter and the flag are stored separately, so a restart can keep one and lose the
 * other.
 */
#include <gtest/gtest.h>

#include "foundation/preferences/prefs_manager.h"
#include "state/review/rater_controller.h"
#include "state/review/top_view_checker.h"
#include "state/save/state_fixture.h"

using namespace StateTesting;
using State::Core::Save::PrefsManager;
using Ulvex::RaterRedux::RaterController;

namespace {

/// A review service that refuses the request; the launch then fails too.
class RefusingReview : public Services::IReviewService {
 public:
  Engine::Task<Services::ReviewRequest> RequestFlow() override {
    co_return Services::ReviewRequest{Services::ReviewError::Unavailable, nullptr};
  }
  Engine::Task<Services::ReviewError> LaunchFlow(std::shared_ptr<Services::ReviewTicket> ticket) override {
    launchedWithTicket = ticket != nullptr;
    ++launches;
    co_return Services::ReviewError::NoFlow;
  }
  int launches = 0;
  // Starts as true, so a false value later proves that LaunchFlow ran and was given no ticket.
  bool launchedWithTicket = true;
};

class ReviewPrompt : public StateFixture {
 protected:
  void SetUp() override {
    StateFixture::SetUp();
    Start();
    RaterController::EventReviewDone->Subscribe([this] { ++done; });
  }
  static void Win(int times) {
    for (int i = 0; i < times; ++i) RaterController::Instance().TriggerRaterCounter();
  }
  std::vector<std::string> RaterLines() const {
    std::vector<std::string> lines;
    // rfind with position 0 can match only at the start, so this keeps the lines that begin with
    // the tag.
    for (const auto& line : log.lines)
      if (line.text.rfind(RaterController::LogTag, 0) == 0) lines.push_back(line.text);
    return lines;
  }
  int done = 0;
};

}  // namespace

TEST_F(ReviewPrompt, OpensAfterTheFourthWinOnceAndIsKeptWithTheNextSave) {
  Win(3);
  RaterController::Instance().TryLaunchInAppReview();
  EXPECT_EQ(PrefsManager::GetInt("rater_counter", 0), 3);
  EXPECT_FALSE(Document().raterShown);
  EXPECT_TRUE(RaterLines().empty());

  Win(1);
  Play(2.5);  // nothing else pending
  RaterController::Instance().TryLaunchInAppReview();
  // The flag is set within the call, before any further frame of the flow has run.
  EXPECT_TRUE(Document().raterShown);
  EXPECT_FALSE(State::Core::Save::SaveManager::Instance()->IsSaveQueued()) << "the flag asks for no save";
  Play(0.5);
  EXPECT_EQ(RaterLines(),
            (std::vector<std::string>{"[Rater] StartAppReview", "[Rater] RequestFlowOperation",
                                      "[Rater] LaunchFlowOperation", "[Rater] appReviewFound : 1 : False",
                                      "[Rater] appReviewFound : 2 : False"}));
  EXPECT_EQ(done, 1);
  Win(2);
  // Without that stop the two extra wins would bring the counter to 6.
  EXPECT_EQ(PrefsManager::GetInt("rater_counter", 0), 4) << "counting stops once the review started";

  // Since the flag queues no save itself, this one stands in for the game's next save and carries
  // the flag to storage.
  State::Core::Save::SaveManager::Instance()->EnqueueSave();
  Play(2.5);
  Restart();
  EXPECT_TRUE(Document().raterShown);
  RaterController::Instance().TryLaunchInAppReview();
  Play(0.5);
  // The log covers both runs, so a count of 1 means that the restarted game did not open the
  // review again.
  EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                          [](const auto& l) { return l.text == "[Rater] StartAppReview"; }),
            1);
}

TEST_F(ReviewPrompt, AsksAgainAfterARestartThatCameBeforeAnySave) {
  Win(4);
  // Finishes the pending saves first; one still waiting could write the flag along and the restart
  // would then find it set.
  Play(2.5);
  RaterController::Instance().TryLaunchInAppReview();
  Play(0.5);
  Restart();
  EXPECT_FALSE(Document().raterShown);
  EXPECT_EQ(PrefsManager::GetInt("rater_counter", 0), 4);
  RaterController::Instance().TryLaunchInAppReview();
  EXPECT_TRUE(Document().raterShown);
}

TEST_F(ReviewPrompt, AServiceErrorIsLoggedAndTheFlowStillEnds) {
  auto service = std::make_shared<RefusingReview>();
  RaterController::SetService(service);
  Win(4);
  RaterController::Instance().TryLaunchInAppReview();
  Play(0.5);
  EXPECT_EQ(service->launches, 1);
  // The launch is still attempted after the refused request, with a null ticket, so a service must
  // accept one.
  EXPECT_FALSE(service->launchedWithTicket);
  EXPECT_TRUE(log.Contains("[Rater] Unavailable"));
  EXPECT_TRUE(log.Contains("[Rater] NoFlow"));
  // The overlay check ends after its first look at most, and the done event still comes once.
  EXPECT_FALSE(log.Contains("[Rater] appReviewFound : 2"));
  EXPECT_TRUE(log.Contains("Overlay check stopped"));
  EXPECT_EQ(done, 1);
}

TEST_F(ReviewPrompt, TheControllerIsMadeOnceOnANodeOfItsOwn) {
  RaterController& controller = RaterController::Instance();
  // Compares addresses, so both calls must give the same object and not an equal copy.
  EXPECT_EQ(&RaterController::Instance(), &controller);
  EXPECT_EQ(controller.GetNode().GetName(), "RaterController");
}
