/*
 * Checks when components receive their callbacks, when destroyed nodes really go away, and how
 * templates and scenes come into the world. Most fixture tests attach recorders that append
 * "label:callback" entries to one list, reached through a global pointer, and compare that list
 * with the expected order. The fixture sets the pointer before each test and clears it afterwards,
 * while its application still exists. Time moves only when a test steps the application, so the
 * entries between two steps belong to a known frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/application.h"
#include "support/log_capture.h"

using namespace Engine;

namespace {

// Null outside a fixture test. Recorders check it because the application is destroyed after
// TearDown, and callbacks sent then must not be written.
std::vector<std::string>* journal = nullptr;

class Recorder : public Component {
 public:
  explicit Recorder(std::string label) : label(std::move(label)) {}
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnFirstFrame() override { Note("first"); }
  void OnFrame() override { Note("frame"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void Note(const char* what) {
    if (journal) journal->push_back(label + ":" + what);
  }
  std::string label;
};

// Its handler destroys the node that owns it while the event is still being invoked. The component
// is gone once DestroyImmediate returns, so the handler must touch nothing of it afterwards.
class SelfDestroyer : public Component {
 public:
  explicit SelfDestroyer(Event<>& event) : event(&event) {}
  Event<>* event;
  void OnEnable() override {
    event->Subscribe(*this, [this] { Application::Current().GetWorld().DestroyImmediate(GetNode()); });
  }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { journal = &lines; }
  void TearDown() override { journal = nullptr; }
  // Declared before the application, so it is destroyed after it.
  std::vector<std::string> lines;
  Application app{ApplicationOptions{.logToFile = false}};
  Scene& scene = app.GetWorld().CreateScene("Test");
};

}  // namespace

// An inactive node's component gets no callback, not even create. The first step then brings
// "first" and "frame", the second just "frame".
TEST_F(LifecycleTest, ComponentsWakeWhenTheirNodeIsFirstActiveAndStartBeforeTheirFirstFrame) {
  Node& node = scene.CreateRoot("A");
  node.SetActive(false);
  node.AddComponent<Recorder>("a");
  EXPECT_TRUE(lines.empty());
  node.SetActive(true);
  app.Step(0.016);
  app.Step(0.016);
  EXPECT_EQ(lines, (std::vector<std::string>{"a:create", "a:enable", "a:first", "a:frame", "a:frame"}));
}

// Destroy marks the node: queries skip it at once, but references stay valid until the step ends.
// After that a reference tests false, and using it throws instead of reaching freed memory.
TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrameAndQueriesSkipTheNode) {
  Node& node = scene.CreateRoot("A");
  node.AddComponent<Recorder>("a");
  Ref<Node> ref(node);
  app.GetWorld().Destroy(node);
  EXPECT_TRUE(ref);
  EXPECT_TRUE(scene.GetRoots().empty());
  app.Step(0.016);
  EXPECT_FALSE(ref);
  EXPECT_EQ(lines.back(), "a:destroy");
  EXPECT_THROW(ref->GetName(), DeadReferenceError);
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheWholeSubtreeInOrder) {
  Node& parent = scene.CreateRoot("P");
  parent.AddComponent<Recorder>("p");
  parent.CreateChild("C").AddComponent<Recorder>("c");
  // Drops the create and enable entries, leaving what the deactivation adds.
  lines.clear();
  parent.SetActive(false);
  EXPECT_EQ(lines, (std::vector<std::string>{"p:disable", "c:disable"}));
  // Nobody called SetActive on the child; it is inactive through its parent.
  EXPECT_FALSE(parent.GetChild(0).IsActiveInHierarchy());
}

TEST_F(LifecycleTest, ATemplateIsBuiltInactiveAndActivatedOnceComplete) {
  World::RegisterTemplate("Pair", [](Node& root) {
    root.AddComponent<Recorder>("root");
    root.CreateChild("Child").AddComponent<Recorder>("child");
    // Written by the builder itself, so an entry before "built" would mean that a component woke
    // while the tree was still incomplete. Afterwards each component gets create and enable
    // together, the parent's before the child's.
    journal->push_back("built");
  });
  Node& made = app.GetWorld().Instantiate(World::FindTemplate("Pair"), nullptr, "Made");
  EXPECT_EQ(made.GetName(), "Made");
  EXPECT_EQ(lines, (std::vector<std::string>{"built", "root:create", "root:enable", "child:create",
                                             "child:enable"}));
}

TEST_F(LifecycleTest, DestroyingANodeFromItsOwnEventHandlerIsClean) {
  Event<> event;
  Node& node = scene.CreateRoot("A");
  node.AddComponent<SelfDestroyer>(event);
  int later = 0;
  event.Subscribe([&later] { ++later; });
  event.Invoke();
  EXPECT_TRUE(scene.GetRoots().empty());
  // The second handler still runs in the same Invoke, although the first has just destroyed its
  // owner.
  EXPECT_EQ(later, 1);
  event.Invoke();  // the destroyed owner's handler no longer runs
  EXPECT_EQ(later, 2);
}

TEST_F(LifecycleTest, AnExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
  struct Thrower : Component {
    void OnFrame() override { throw std::runtime_error("boom"); }
  };
  LogCapture log;
  // The throwing node is made before the recorder's, so a frame given up at the exception would
  // leave no "a:frame" behind.
  scene.CreateRoot("T").AddComponent<Thrower>();
  scene.CreateRoot("A").AddComponent<Recorder>("a");
  app.Step(0.016);
  EXPECT_EQ(log.Count(LogLevel::Exception), 1);
  EXPECT_TRUE(log.Contains("boom"));
  EXPECT_EQ(lines.back(), "a:frame");
}

// The static outlives both applications. The inner scope ends the first one, and the 9 stored
// under it must give way to the initial 5.
TEST(AppStatic, EndingTheApplicationResetsItsStaticState) {
  static AppStatic<int> counter(5);
  {
    Application first(ApplicationOptions{.logToFile = false});
    EXPECT_EQ(counter.Get(), 5);
    counter = 9;
  }
  Application second(ApplicationOptions{.logToFile = false});
  EXPECT_EQ(counter.Get(), 5);
}

// An additive load takes two steps here, with progress going from 0 to 0.5 to done. The single
// load then removes "One", and an unknown name ends as a failed operation instead of throwing from
// LoadScene.
TEST(Scenes, AdditiveLoadsTakeFramesReportProgressAndSingleLoadsReplaceTheRest) {
  World::RegisterScene("One", [](Scene& s) { s.CreateRoot("OneRoot"); });
  World::RegisterScene("Two", [](Scene& s) { s.CreateRoot("TwoRoot"); });
  Application app(ApplicationOptions{.logToFile = false});
  World& world = app.GetWorld();
  SceneOperation one = world.LoadScene("One", LoadMode::Additive);
  EXPECT_EQ(*one.progress, 0.0f);
  app.Step(0.016);
  EXPECT_FALSE(one.IsDone());
  EXPECT_EQ(*one.progress, 0.5f);
  app.Step(0.016);
  ASSERT_TRUE(one.IsDone());
  EXPECT_EQ(world.GetActiveScene()->GetName(), "One");
  SceneOperation two = world.LoadScene("Two", LoadMode::Single);
  app.RunUntil([&] { return two.IsDone(); });
  EXPECT_EQ(world.GetScene("One"), nullptr);
  EXPECT_EQ(world.GetActiveScene()->GetName(), "Two");
  SceneOperation missing = world.LoadScene("Nowhere", LoadMode::Additive);
  app.RunUntil([&] { return missing.IsDone(); });
  EXPECT_TRUE(missing.done.IsFailed());
  // Marks the failure as seen, since a failure that nobody observes is logged as an exception.
  missing.done.GetState()->observed = true;
}

// The kept node outlives the scene it was created in, and the reference taken before the load
// still finds it.
TEST(Scenes, PersistentNodesSurviveASingleLoad) {
  World::RegisterScene("Three", [](Scene& s) { s.CreateRoot("ThreeRoot"); });
  Application app(ApplicationOptions{.logToFile = false});
  World& world = app.GetWorld();
  Scene& first = world.CreateScene("First");
  Node& kept = first.CreateRoot("Kept");
  world.KeepAcrossLoads(kept);
  Ref<Node> ref(kept);
  SceneOperation op = world.LoadScene("Three", LoadMode::Single);
  app.RunUntil([&] { return op.IsDone(); });
  EXPECT_TRUE(ref);
  EXPECT_EQ(world.GetScene("First"), nullptr);
}
