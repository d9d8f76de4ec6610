/*
 * Checks the timer service against a device clock that stands still until a test moves it.
 * Advancing the clock alone changes what a timer answers about itself, while firing also needs a
 * frame, because the service checks ends at its update. End handlers append labels to a shared
 * list, so its contents show both which timers fired and in what order. The one-second tick is
 * separate: it starts with Init and follows frame time, so its tests run frames and leave the
 * clock alone.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "foundation/foundation_test.h"
#include "foundation/time/time_manager.h"

using namespace State::Core::Time;
using namespace std::chrono_literals;

namespace {

/// The time service on a device clock that the test moves by hand; frames do not move it.
class Clock : public FoundationTest {
 protected:
  void SetUp() override {
    // The lambda reads the member at each call, so a test can change `now` directly and query a
    // timer without firing it.
    app->GetTime().SetWallClock([this] { return now; });
    service = TimeManager::Instance().Get();
  }
  /// Moves the device clock and runs one frame, whose update point checks the timers.
  void Jump(TimeSpan by) {
    now += by;
    app->Step(1.0 / 60);
  }
  /// Subscribes a note of `label` to the timer's end.
  void Note(const std::shared_ptr<Timer>& timer, std::string label) {
    // The label is captured by value because the handler runs long after this call has returned.
    timer->OnEndEvent.Subscribe([this, label] { fired.push_back(label); });
  }

  // 56 years of 365 days after the default date, which leaves ample room for the tests to go back
  // from `now`.
  DateTime now = DateTime{} + std::chrono::hours(24 * 365 * 56);
  TimeManager* service = nullptr;
  std::vector<std::string> fired;
};

}  // namespace

TEST_F(Clock, TimersWithOneEndFireInOnePassInCreationOrder) {
  auto a = service->CreateTimer("OfferA", 10s);
  auto late = service->CreateTimer("FreeHard", 20s);
  // Given by start and end instead of duration, yet it ends at the same moment as "OfferA".
  // "FreeHard" was created in between and does not hold it back.
  auto b = service->CreateTimer("OfferB", now, now + 10s);
  Note(a, "a");
  Note(b, "b");
  Note(late, "late");
  Jump(9s);
  EXPECT_TRUE(fired.empty());
  // Exactly ten seconds have passed now: a timer is due at its end, not only after it.
  Jump(1s);
  EXPECT_EQ(fired, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(service->ActiveTimers(), std::vector<std::shared_ptr<Timer>>{late});
  EXPECT_TRUE(service->IsWaiting());
  Jump(60s);
  EXPECT_EQ(fired, (std::vector<std::string>{"a", "b", "late"}));
  Jump(60s);
  EXPECT_EQ(fired.size(), 3u) << "a fired timer never fires again";
  EXPECT_EQ(CountLines("[TimeManager]: Starting timer OfferA"), 1);
  EXPECT_EQ(CountLines("[TimeManager]: Ending timer OfferB"), 1);
}

TEST_F(Clock, AnEndNotAfterTheStartGivesAOneMillisecondTimer) {
  auto timer = service->CreateTimer("Resource1", now, now - 5s);
  EXPECT_EQ(timer->duration, TimeSpan(1ms));
  // The end is kept and the start is moved: the end stays at now - 5s and the start falls one
  // millisecond before it.
  EXPECT_EQ(timer->start, now - 5s - 1ms);
  Note(timer, "past");
  EXPECT_TRUE(fired.empty()) << "the first check is at the next update";
  app->Step(1.0 / 60);
  EXPECT_EQ(fired, std::vector<std::string>{"past"});
}

TEST_F(Clock, RestartingMovesTheEndAndKeepsTheSubscribers) {
  auto offer = service->CreateTimer("Offer3", 10s);
  Note(offer, "offer");
  auto same = service->TryRestartTimer("Offer3", now, now + 30s);
  EXPECT_EQ(same, offer);
  // Fifteen seconds is past the old end at 10 s but before the new one at 30 s.
  Jump(15s);
  EXPECT_TRUE(fired.empty()) << "the old end has no timer any more";
  EXPECT_EQ(service->TryRestartTimer("Offer3", now - 20s, now + 2s), offer);
  // The restart put the start 20 s back and the end 2 s ahead, so 20 of 22 seconds have passed.
  EXPECT_FLOAT_EQ(offer->GetProgress(), 20.0f / 22);
  Jump(2s);
  EXPECT_EQ(fired, std::vector<std::string>{"offer"});
  EXPECT_EQ(CountLines("Starting timer Offer3"), 1) << "a restart writes no line";

  auto fresh = service->TryRestartTimer("Offer3", now, now + 5s);
  EXPECT_NE(fresh, offer) << "a fired timer is no longer active, so its name makes a new one";
  EXPECT_EQ(CountLines("Starting timer Offer3"), 2);
}

TEST_F(Clock, ATimerAnswersFromItsDatesBeforeDuringAndAfter) {
  // Starts 10 s from now and lasts 10 s, so 20 s remain until its end.
  auto timer = service->CreateTimer("Resource2", now + 10s, 10s);
  EXPECT_FLOAT_EQ(timer->GetProgress(), 0);
  EXPECT_EQ(timer->GetTimeToEnd(), TimeSpan(20s));
  EXPECT_FALSE(timer->IsDone());
  // Five of its ten seconds have passed. No frame runs in this test, so the answers come from the
  // dates, not from the service's checks.
  now += 15s;
  EXPECT_FLOAT_EQ(timer->GetProgress(), 0.5f);
  now += 10s;
  EXPECT_FLOAT_EQ(timer->GetProgress(), 1);
  // Five seconds past the end the remaining time stays at zero instead of turning negative, just
  // as progress stays at 1.
  EXPECT_EQ(timer->GetTimeToEnd(), TimeSpan::zero());
  EXPECT_TRUE(timer->IsDone());

  Timer direct("Direct", now, now);
  EXPECT_FLOAT_EQ(direct.GetProgress(), 1) << "no duration: over once its end has come";
}

TEST_F(Clock, InvokingTheEndEventEarlyKeepsTheTimerScheduled) {
  auto timer = service->CreateTimer("FreeHard", 5s);
  Note(timer, "end");
  // Raising the event by hand leaves the timer active, so its subscriber hears it again at the
  // real end.
  timer->InvokeEndEvent();
  EXPECT_EQ(fired.size(), 1u);
  Jump(5s);
  EXPECT_EQ(fired.size(), 2u);
}

TEST_F(Clock, WithoutTimersNoWaitIsPending) {
  EXPECT_FALSE(service->IsWaiting());
  service->CreateTimer("Offer1", 1s);
  EXPECT_TRUE(service->IsWaiting());
  EXPECT_EQ(service->NextEnd(), now + 1s);
  Jump(2s);
  // The extra second separates the possible answers: the timer ended at 1 s, the pass that fired
  // ran at 2 s and the clock now shows 3 s. NextEnd still gives 2 s.
  Jump(1s);
  EXPECT_FALSE(service->IsWaiting());
  EXPECT_EQ(service->NextEnd(), now - 1s) << "the time of the last re-arm, in the pass that fired";
}

TEST_F(Clock, AHandlerMayCreateAndRestartTimersWhileTheyFire) {
  auto first = service->CreateTimer("Chain", 5s);
  std::shared_ptr<Timer> restarted;
  first->OnEndEvent.Subscribe([&] {
    fired.push_back("first");
    // Due at once: fires in this same pass.
    Note(service->CreateTimer("Due", now - 1s, now), "due");
    // "Chain" has already left the active timers when its handler runs, so this makes a new timer,
    // without the old subscribers.
    restarted = service->TryRestartTimer("Chain", now, now + 5s);
  });
  Jump(5s);
  EXPECT_EQ(fired, (std::vector<std::string>{"first", "due"}));
  ASSERT_TRUE(restarted);
  EXPECT_NE(restarted, first);
  Note(restarted, "again");
  Jump(5s);
  EXPECT_EQ(fired.back(), "again");
}

TEST_F(Clock, AFailingEndHandlerCutsThePassShortUntilTheNextRestart) {
  auto broken = service->CreateTimer("Broken", 5s);
  auto sibling = service->CreateTimer("Sibling", now, now + 5s);
  auto later = service->CreateTimer("Later", 10s);
  // "Broken" was created before "Sibling" and shares its end, so it throws before the sibling's
  // turn.
  broken->OnEndEvent.Subscribe([] { throw std::runtime_error("shop record missing"); });
  Note(sibling, "sibling");
  Note(later, "later");
  Jump(5s);
  EXPECT_EQ(log.Count(Engine::LogLevel::Exception), 1);
  EXPECT_TRUE(log.Contains("shop record missing"));
  EXPECT_FALSE(service->IsWaiting());
  Jump(10s);
  EXPECT_TRUE(fired.empty()) << "no wait is pending until a timer is created or restarted";

  EXPECT_EQ(service->TryRestartTimer("Sibling", now, now + 1s), sibling) << "still active, so found";
  Jump(1s);
  // The restarted sibling ends at 16 s and "Later" at 10 s. Both are due in this pass, and the
  // earlier end goes first although "Sibling" was created first.
  EXPECT_EQ(fired, (std::vector<std::string>{"later", "sibling"}));
}

TEST_F(Clock, TheTickStartsWithInitAndFollowsAboutEverySecond) {
  const double frame = 0.0625;  // exact in binary, so a second is exactly sixteen frames
  int early = 0;
  TimeManager::EverySecondEvent->Subscribe([&] { ++early; });
  service->Init();
  EXPECT_EQ(early, 1) << "the first tick is raised inside Init";
  // Fifteen frames make 0.9375 s, just short of the second tick; the next frame completes the
  // second.
  app->RunFrames(15, frame);
  EXPECT_EQ(early, 1);
  app->RunFrames(1, frame);
  EXPECT_EQ(early, 2);

  int late = 0;
  TimeManager::EverySecondEvent->Subscribe([&] { ++late; });
  app->RunFrames(16, frame);
  EXPECT_EQ(late, 1) << "a later subscriber hears within a second";
  app->RunFrames(80, frame);
  // One tick from Init, two from the first 32 frames and five from these 80. The late subscriber
  // missed the first two.
  EXPECT_EQ(early, 8);
  EXPECT_EQ(late, 6);
}

TEST_F(Clock, ATickSubscriberThatThrowsEndsTheTick) {
  int after = 0;
  TimeManager::EverySecondEvent->Subscribe([] { throw std::runtime_error("countdown label gone"); });
  TimeManager::EverySecondEvent->Subscribe([&] { ++after; });
  service->Init();
  app->RunFrames(300);
  EXPECT_EQ(after, 0);
  // The first tick, inside Init, throws. A single logged exception after 300 more frames shows
  // that no tick followed.
  EXPECT_EQ(log.Count(Engine::LogLevel::Exception), 1);
  EXPECT_TRUE(log.Contains("countdown label gone"));
}

TEST_F(Clock, NothingFiresOrTicksOnceTheServiceIsDestroyed) {
  int ticks = 0;
  TimeManager::EverySecondEvent->Subscribe([&] { ++ticks; });
  service->Init();
  Note(service->CreateTimer("Offer9", 1s), "offer");
  // `service` points to a destroyed object from here on, so the checks below use only the notes
  // and Instance().
  app->GetWorld().DestroyImmediate(service->GetNode());
  Jump(5s);
  app->RunFrames(120);
  EXPECT_EQ(ticks, 1);
  EXPECT_TRUE(fired.empty());
  EXPECT_FALSE(TimeManager::Instance()) << "a destroyed service is not made again";
}
