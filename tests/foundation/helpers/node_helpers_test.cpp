/*
 * Runs the node, behaviour and task helpers inside a real application that is stepped by hand, so
 * delayed effects can be pinned to a frame or a simulated second. Each test calls a helper, checks
 * that nothing has happened too early, then steps on and checks the result.
 */
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/node.h"
#include "foundation/helpers/behaviour_extensions.h"
#include "foundation/helpers/task_extensions.h"
#include "foundation/helpers/transform_extensions.h"

using namespace Utility::Extensions;

namespace {
class NodeHelpers : public ::testing::Test {
 protected:
  Engine::Application app{Engine::ApplicationOptions{.logToFile = false}};
  // Must stay declared after app, because members are initialised in declaration order and this
  // one is obtained from app.
  Engine::Scene& scene = app.GetWorld().CreateScene("Test");
};

class Beacon : public Engine::Component {};

Engine::Task<> PollUntilDone(Engine::Task<> work, int* frames) {
  // A named local lives in the coroutine frame, so the instruction outlasts the suspension.
  auto wait = TaskExtensions::ToYieldInstruction(work);
  co_await wait;
  *frames = static_cast<int>(Engine::Application::Current().GetTime().FrameCount());
}
}  // namespace

TEST_F(NodeHelpers, ClearingAListEmptiesItAtTheEndOfTheFrameOrAtOnce) {
  Engine::Node& list = scene.CreateRoot("List");
  for (const char* name : {"a", "b", "c"}) list.CreateChild(name);
  TransformExtensions::DestroyAllChildren(list);
  EXPECT_EQ(list.ChildCount(), 3u) << "deferred destruction waits for the end of the frame";
  app.Step(0.016);
  EXPECT_EQ(list.ChildCount(), 0u);

  for (const char* name : {"d", "e"}) list.CreateChild(name);
  TransformExtensions::DestroyImmediateAllChildren(list);
  EXPECT_EQ(list.ChildCount(), 0u);
}

TEST_F(NodeHelpers, ReInvokingReplacesThePendingCall) {
  Beacon& beacon = scene.CreateRoot("Beacon").AddComponent<Beacon>();
  int calls = 0;
  uint64_t call = 0;
  BehaviourExtensions::ReInvoke(
      beacon, call, [&] { ++calls; }, 0.5);
  app.RunFrames(20, 0.02);  // 0.4 s
  // Passing the same id drops the call due at 0.5 s; the new one is due at 0.4 + 0.5 = 0.9 s.
  BehaviourExtensions::ReInvoke(
      beacon, call, [&] { calls += 10; }, 0.5);
  app.RunFrames(20, 0.02);  // 0.8 s: the first call would have run by now
  EXPECT_EQ(calls, 0);
  app.RunFrames(10, 0.02);
  EXPECT_EQ(calls, 10);

  BehaviourExtensions::ReInvokeRepeating(
      beacon, call, [&] { ++calls; }, 0.1, 0.1);
  // 26 frames make 0.52 s, one frame past the fifth call, so 10 + 5 = 15.
  app.RunFrames(26, 0.02);  // calls at 0.1, 0.2, 0.3, 0.4, 0.5
  EXPECT_EQ(calls, 15);
  beacon.CancelCall(call);
}

TEST_F(NodeHelpers, AWaitForATaskLastsUntilTheTaskEnds) {
  Engine::TaskSource<> work;
  int frames = -1;
  auto poll = PollUntilDone(work.GetTask(), &frames);
  app.RunFrames(3);
  EXPECT_FALSE(poll.IsDone());
  work.SetException(std::make_exception_ptr(std::runtime_error("lost")));
  // Three frames have passed, so the failure is noticed in the fourth.
  app.RunFrames(1);
  EXPECT_TRUE(poll.IsDone());
  EXPECT_EQ(frames, 4) << "a failed task ends the wait too";
  EXPECT_THROW(work.GetTask().Result(), std::runtime_error);
}
