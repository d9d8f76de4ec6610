/*
 * Checks the queue that carries work from any thread to the main thread. Enqueue, EnqueueAsync and
 * EnqueueRoutine only store the work; stepping the application drains it in posting order. The
 * tests post, confirm that nothing has run yet, step once and look at what ran. They differ mainly
 * in how a failure is handled: a plain action that throws ends the drain for that frame, while an
 * async one keeps the exception in its task.
 */
#include "libs/core/main_thread_runner.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "libs/libs_fixture.h"
#include "support/log_capture.h"

using Ulvex::MainThreadRunner;

namespace {

Engine::Task<> Count(std::vector<int>* ran) {
  ran->push_back(1);
  auto wait = Engine::NextFrame();
  co_await wait;
  ran->push_back(2);
}

class MainThreadRunnerTest : public ::testing::Test {
 protected:
  // Runs after the fixture's members are built, so the application already exists when the runner
  // is initialized.
  void SetUp() override { MainThreadRunner::Initialize(); }
  std::unique_ptr<Engine::Application> app = libs_test::MakeApp(libs_test::ShippedAssets());
  std::vector<int> ran;
};

TEST_F(MainThreadRunnerTest, WorkPostedFromAWorkerRunsOnTheMainThreadNextFrameInOrder) {
  const std::thread::id mainThread = std::this_thread::get_id();
  std::vector<std::thread::id> threads;
  std::thread worker([&] {
    MainThreadRunner::Enqueue([&] {
      ran.push_back(1);
      threads.push_back(std::this_thread::get_id());
    });
    MainThreadRunner::Enqueue([&] {
      ran.push_back(2);
      threads.push_back(std::this_thread::get_id());
    });
  });
  worker.join();
  EXPECT_TRUE(ran.empty());
  app->Step(1.0 / 60);
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  EXPECT_EQ(threads, (std::vector<std::thread::id>{mainThread, mainThread}));
}

// The drain goes on until the queue is empty instead of stopping at the actions present when it
// began, so both numbers appear after one step.
TEST_F(MainThreadRunnerTest, WorkPostedDuringADrainJoinsTheSameDrain) {
  MainThreadRunner::Enqueue([&] {
    ran.push_back(1);
    MainThreadRunner::Enqueue([&] { ran.push_back(2); });
  });
  app->Step(1.0 / 60);
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

// The throw is logged and ends the first frame's drain after 1. The failing action has already
// left the queue, otherwise it would throw again in the second frame and 3 would never be reached.
TEST_F(MainThreadRunnerTest, AFailingActionLeavesTheRestForTheNextFrame) {
  LogCapture log;
  MainThreadRunner::Enqueue([&] { ran.push_back(1); });
  MainThreadRunner::Enqueue([] { throw std::runtime_error("broken action"); });
  MainThreadRunner::Enqueue([&] { ran.push_back(3); });
  app->Step(1.0 / 60);
  EXPECT_EQ(ran, (std::vector<int>{1}));
  EXPECT_TRUE(log.Contains("broken action"));
  app->Step(1.0 / 60);
  EXPECT_EQ(ran, (std::vector<int>{1, 3}));
}

TEST_F(MainThreadRunnerTest, AsyncWorkReportsItsOutcomeAndTheDrainGoesOn) {
  MainThreadRunner::Enqueue(nullptr);  // allowed, does nothing
  Engine::Task<bool> good = MainThreadRunner::EnqueueAsync([&] { ran.push_back(1); });
  // The exception is kept in the task and thrown again by Result(), so the drain carries on and 3
  // still runs in the same step.
  Engine::Task<bool> bad = MainThreadRunner::EnqueueAsync([] { throw std::runtime_error("no fuel"); });
  MainThreadRunner::Enqueue([&] { ran.push_back(3); });
  EXPECT_FALSE(good.IsDone());
  app->Step(1.0 / 60);
  ASSERT_TRUE(good.IsDone());
  EXPECT_TRUE(good.Result());
  ASSERT_TRUE(bad.IsFailed());
  EXPECT_THROW(bad.Result(), std::runtime_error);
  EXPECT_EQ(ran, (std::vector<int>{1, 3}));
}

TEST_F(MainThreadRunnerTest, ARoutinePostedFromAWorkerStartsOnTheMainThread) {
  std::thread worker(
      [&] { MainThreadRunner::EnqueueRoutine([this]() -> Engine::Task<> { return Count(&ran); }); });
  worker.join();
  app->Step(1.0 / 60);
  EXPECT_EQ(ran, (std::vector<int>{1}));
  app->Step(1.0 / 60);
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

// Order is promised per worker only; actions of different workers may interleave. The vectors need
// no lock, because just the drained actions write to them, on the main thread.
TEST_F(MainThreadRunnerTest, ManyWorkersPostingWhileFramesRunLoseNothingAndKeepEachWorkersOrder) {
  constexpr int kWorkers = 4, kEach = 500;
  std::vector<std::vector<int>> seen(kWorkers);
  std::atomic<int> finished{0};
  std::vector<std::thread> workers;
  for (int w = 0; w < kWorkers; ++w)
    workers.emplace_back([&, w] {
      // The worker number and the index are copied, since the action runs after the loop has moved
      // on.
      for (int i = 0; i < kEach; ++i) MainThreadRunner::Enqueue([&, w, i] { seen[w].push_back(i); });
      ++finished;
    });
  while (finished < kWorkers) app->Step(1.0 / 60);
  for (auto& worker : workers) worker.join();
  // The last posts may have arrived after the loop's final drain had finished, so one more step
  // collects them.
  app->Step(1.0 / 60);
  for (int w = 0; w < kWorkers; ++w) {
    ASSERT_EQ(seen[w].size(), static_cast<size_t>(kEach));
    for (int i = 0; i < kEach; ++i) EXPECT_EQ(seen[w][i], i);
  }
}

// The first application ends without a frame after the post, so the action is still queued. It has
// to be dropped with that application, not run by the drains of the second.
TEST(MainThreadRunnerLifetime, WorkLeftWhenTheApplicationEndsDoesNotRunInTheNext) {
  int ran = 0;
  {
    auto first = libs_test::MakeApp(libs_test::ShippedAssets());
    MainThreadRunner::Initialize();
    MainThreadRunner::Enqueue([&] { ++ran; });
  }
  auto second = libs_test::MakeApp(libs_test::ShippedAssets());
  MainThreadRunner::Initialize();
  second->RunFrames(2);
  EXPECT_EQ(ran, 0);
}

}  // namespace
