/*
 * Checks coroutine tasks: when they run, how results and failures reach those who wait, and how
 * routines end with their node. A task runs at once up to its first unfinished wait, and the
 * application's frames carry it on from there. The tests step those frames by hand, so they can
 * tell exactly when a task should be done.
 */
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "support/log_capture.h"

using namespace Engine;

namespace {

// With zero frames it never waits and is done before the caller gets the task.
Task<int> AddAfterFrames(int a, int b, int frames) {
  for (int i = 0; i < frames; ++i) {
    auto wait = NextFrame();
    co_await wait;
  }
  co_return a + b;
}

Task<> Fail() {
  auto wait = NextFrame();
  co_await wait;
  throw std::runtime_error("broken");
}

// Counts once before the first wait, so the counter has moved as soon as the routine is started.
// The pointer must stay valid as long as the routine runs.
Task<> CountForever(int* counter) {
  for (;;) {
    ++*counter;
    auto wait = NextFrame();
    co_await wait;
  }
}

class Looper : public Component {
 public:
  int counter = 0;
  void Begin() { StartRoutine(&CountForever, &counter).Forget(); }
};

class SelfDestroyingRoutine : public Component {
 public:
  bool reached = false;
  // Self is a parameter, kept in the coroutine's own frame. It dangles after DestroyImmediate, so
  // nothing may use it below that call.
  static Task<> Run(SelfDestroyingRoutine* self, Task<> gate) {
    co_await gate;
    Application::Current().GetWorld().DestroyImmediate(self->GetNode());
  }
};

}  // namespace

class TaskTest : public ::testing::Test {
 protected:
  Application app{ApplicationOptions{.logToFile = false}};
};

TEST_F(TaskTest, ATaskRunsEagerlyAndEveryAwaiterSeesOneOutcome) {
  Task<int> sum = AddAfterFrames(2, 3, 0);
  ASSERT_TRUE(sum.IsDone());
  EXPECT_EQ(sum.Result(), 5);
  Task<int> later = AddAfterFrames(4, 4, 2);
  // A copy shares the task's state: both finish on the second step with the same result.
  Task<int> copy = later;
  app.Step(0.016);
  EXPECT_FALSE(copy.IsDone());
  app.Step(0.016);
  ASSERT_TRUE(copy.IsDone());
  EXPECT_EQ(later.Result(), 8);
}

TEST_F(TaskTest, AwaitingAFailedTaskRethrowsItsFailure) {
  Task<> failing = Fail();
  // Captures nothing: a coroutine's parameters are copied into its frame, while captures stay in
  // the lambda object.
  auto awaiter = [](Task<> inner, bool* caught) -> Task<> {
    try {
      co_await inner;
    } catch (const std::runtime_error&) {
      *caught = true;
    }
  };
  bool caught = false;
  Task<> outer = awaiter(failing, &caught);
  app.Step(0.016);
  EXPECT_TRUE(outer.IsDone());
  EXPECT_TRUE(caught);
}

TEST_F(TaskTest, AnUnobservedFailureIsLoggedAsAnException) {
  LogCapture log;
  Fail().Forget();
  app.Step(0.016);
  EXPECT_EQ(log.Count(LogLevel::Exception), 1);
}

TEST_F(TaskTest, ARoutineStopsWhenItsNodeIsDeactivatedAndCanRestartLater) {
  Scene& scene = app.GetWorld().CreateScene("S");
  Node& node = scene.CreateRoot("N");
  Looper& looper = node.AddComponent<Looper>();
  looper.Begin();
  app.RunFrames(3);
  int before = looper.counter;
  node.SetActive(false);
  app.RunFrames(3);
  EXPECT_EQ(looper.counter, before);
  node.SetActive(true);
  // The counter is not reset, so a restarted routine must push it beyond the earlier count.
  looper.Begin();
  app.RunFrames(2);
  EXPECT_GT(looper.counter, before);
}

TEST_F(TaskTest, DestroyingANodeFromInsideItsRoutineIsClean) {
  Scene& scene = app.GetWorld().CreateScene("S");
  Node& node = scene.CreateRoot("N");
  auto& comp = node.AddComponent<SelfDestroyingRoutine>();
  TaskSource<> gate;
  Task<> routine = comp.StartRoutine(&SelfDestroyingRoutine::Run, &comp, gate.GetTask());
  // Resumes the routine inside this call, so the node is gone before any frame is stepped.
  gate.SetResult();
  EXPECT_TRUE(scene.GetRoots().empty());
  EXPECT_TRUE(routine.IsDone());
}

TEST_F(TaskTest, WaitUntilChecksFromTheNextFrameAndTimeoutsFail) {
  bool flag = true;
  Task<> wait = WaitUntilTask([&flag] { return flag; });
  // The condition already holds, but it is not looked at until the next frame.
  EXPECT_FALSE(wait.IsDone());
  app.Step(0.016);
  EXPECT_TRUE(wait.IsDone());

  TaskSource<int> never;
  Task<int> timed = WithTimeout(never.GetTask(), 0.1);
  // Ten frames make 0.16 s, past the 0.1 s limit.
  app.RunFrames(10, 0.016);
  ASSERT_TRUE(timed.IsDone());
  EXPECT_THROW(timed.Result(), TimeoutError);
}

TEST_F(TaskTest, DelayedCallsRunOnGameTimeAndStopWithTheirOwner) {
  Scene& scene = app.GetWorld().CreateScene("S");
  Node& node = scene.CreateRoot("N");
  auto& comp = node.AddComponent<Looper>();
  int calls = 0;
  // First after 0.05 s, then every 0.05 s: the 0.12 s run below covers the calls at 0.05 and 0.10.
  // The next one, at 0.15, must not come once the owner is destroyed.
  comp.CallLater(
      0.05, [&calls] { ++calls; }, 0.05);
  app.RunFrames(6, 0.02);
  EXPECT_EQ(calls, 2);
  app.GetWorld().DestroyImmediate(node);
  app.RunFrames(6, 0.02);
  EXPECT_EQ(calls, 2);
}
