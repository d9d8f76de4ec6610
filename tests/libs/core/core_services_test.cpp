/*
 * Covers the services that live as long as the application: singletons, the application event
 * broadcaster and the coroutine runner. A singleton is found in a scene or made in the persistent
 * scene on first request, and the broadcaster is itself one, so its tests also cover duplicates
 * and destruction. Tests that end the application do so by resetting app, which raises the quit
 * event and lets the next application begin with singletons of its own.
 */
#include <gtest/gtest.h>

#include <vector>

#include "libs/core/application_events.h"
#include "libs/core/coroutine_runner.h"
#include "libs/core/singleton.h"
#include "libs/libs_fixture.h"

using Ulvex::ApplicationEvents;
using Ulvex::CoroutineRunner;
using Broadcaster = Ulvex::ApplicationEvents::ApplicationEventBroadcaster;

namespace {

class CoreServices : public ::testing::Test {
 protected:
  std::unique_ptr<Engine::Application> app = libs_test::MakeApp(libs_test::ShippedAssets());
  // Refers into app, so it must not be used once a test has reset app.
  Engine::World& world = app->GetWorld();
};

struct Radio : Ulvex::Singleton<Radio> {};

TEST_F(CoreServices, ASingletonIsMadeOnceAndKeptAcrossSceneLoads) {
  Radio* first = Radio::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetNode().GetName(), "Radio");
  EXPECT_EQ(first->GetNode().GetScene(), &world.PersistentScene());
  Engine::World::RegisterScene("CoreServicesEmpty", [](Engine::Scene&) {});
  auto load = world.LoadScene("CoreServicesEmpty", Engine::LoadMode::Single);
  app->RunUntil([&] { return load.IsDone(); });
  EXPECT_EQ(Radio::Instance(), first);
}

// The component is placed before Instance() is first called; the lookup then returns it and makes
// no node of its own.
TEST_F(CoreServices, ASingletonPlacedInASceneIsFoundInsteadOfMade) {
  Engine::Scene& scene = world.CreateScene("Level");
  Radio& placed = scene.CreateRoot("PlacedRadio").AddComponent<Radio>();
  EXPECT_EQ(Radio::Instance(), &placed);
}

TEST_F(CoreServices, ApplicationPauseFocusAndQuitReachTheirHandlers) {
  std::vector<std::string> seen;
  ApplicationEvents::ApplicationPaused().Subscribe([&](bool p) { seen.push_back(p ? "paused" : "resumed"); });
  ApplicationEvents::ApplicationFocused().Subscribe([&](bool f) { seen.push_back(f ? "focus" : "blur"); });
  ApplicationEvents::ApplicationQuit().Subscribe([&] { seen.push_back("quit"); });
  app->SetPaused(true);
  app->SetPaused(false);
  app->SetFocused(false);
  app.reset();
  EXPECT_EQ(seen, (std::vector<std::string>{"paused", "resumed", "blur", "quit"}));
}

// The duplicate's whole node goes, not just the component, hence the root count of 0. One pause
// must count once: a surviving duplicate could raise it a second time.
TEST_F(CoreServices, ASecondBroadcasterInASceneIsDestroyedAndTheEventsGoOn) {
  int pauses = 0;
  ApplicationEvents::ApplicationPaused().Subscribe([&](bool) { ++pauses; });
  Broadcaster* original = Broadcaster::Instance();
  Engine::Node& duplicate = world.CreateScene("Level").CreateRoot("Duplicate");
  duplicate.AddComponent<Broadcaster>();
  app->Step(1.0 / 60);
  EXPECT_EQ(world.GetScene("Level")->RootCount(), 0u);
  EXPECT_EQ(Broadcaster::Instance(), original);
  app->SetPaused(true);
  EXPECT_EQ(pauses, 1);
}

// Asked twice, because the first null answer must not clear the way for the second call to make a
// new one.
TEST_F(CoreServices, AfterItsNodeIsDestroyedASingletonIsNeverMadeAgain) {
  Broadcaster* broadcaster = Broadcaster::Instance();
  world.DestroyImmediate(broadcaster->GetNode());
  EXPECT_EQ(Broadcaster::Instance(), nullptr);
  EXPECT_EQ(Broadcaster::Instance(), nullptr);
}

// The bar on making a destroyed singleton again ends with its application. The old application is
// reset before the new one is made, so the two never overlap.
TEST_F(CoreServices, TheNextApplicationGetsItsOwnSingletons) {
  world.DestroyImmediate(Radio::Instance()->GetNode());
  ASSERT_EQ(Radio::Instance(), nullptr);
  app.reset();
  app = libs_test::MakeApp(libs_test::ShippedAssets());
  EXPECT_NE(Radio::Instance(), nullptr);
}

// Counts once at the start and once per resumed frame. It has no end of its own, so only
// cancelling stops it.
Engine::Task<> Tick(int* ticks) {
  while (true) {
    ++*ticks;
    auto wait = Engine::NextFrame();
    co_await wait;
  }
}

TEST_F(CoreServices, RoutinesRunWithoutAComponentOfTheirOwnUntilStopped) {
  int ticks = 0;
  Ulvex::RoutineHandle routine = CoroutineRunner::StartCoroutine(Tick, &ticks);
  Engine::World::RegisterScene("CoreServicesEmpty", [](Engine::Scene&) {});
  auto load = world.LoadScene("CoreServicesEmpty", Engine::LoadMode::Single);
  app->RunUntil([&] { return load.IsDone(); });
  const int beforeStop = ticks;
  // More than one tick shows that the routine was resumed after its first run, across the scene
  // load.
  EXPECT_GT(beforeStop, 1);
  CoroutineRunner::StopCoroutine(routine);
  app->RunFrames(3);
  EXPECT_EQ(ticks, beforeStop);
  EXPECT_TRUE(routine.task.IsCancelled());
}

}  // namespace
