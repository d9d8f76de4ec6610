/*
 * Follows the start-up from its body to the last phase. The body queues tasks for later phases and
 * prepares managers; the phases then run in order, each held open until its tasks finish, with the
 * managers initialised and linked in two phases of their own. The fixture turns log lines into a
 * journal stamped with the frame number, so order and timing are checked together. TaskSource
 * objects let a test decide when a phase may end or fail.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/events/buffered_event.h"
#include "foundation/foundation_test.h"
#include "foundation/init/component_manager.h"
#include "foundation/init/init_manager.h"
#include "foundation/logs/log_manager.h"
#include "foundation/preferences/prefs_manager.h"
#include "foundation/preferences/saving_value.h"
#include "foundation/singletons/mono_manager.h"

using Engine::Task;
using Engine::TaskSource;
using State::Core::Init::InitManager;
using State::Core::Init::InitPhase;

namespace Game::Testing {

// Stand-ins for the game managers: each notes its steps in the log.
template <int N>
class Manager : public State::Core::MonoManager<Manager<N>> {
 public:
  // Each N has its own flag, so failing manager 1 leaves the others alone. It is static and
  // outlives a test; SetUp resets it for manager 1 only, so a test that sets it for another N must
  // reset it itself.
  inline static bool failInit = false;

 protected:
  void Init() override {
    // Written before the throw, so a manager that fails still leaves its Init line in the journal.
    Engine::Log::Info("Manager" + std::to_string(N) + ".Init");
    if (failInit) throw std::runtime_error("manager " + std::to_string(N) + " cannot start");
  }
  void Link() override { Engine::Log::Info("Manager" + std::to_string(N) + ".Link"); }
};

// An empty marker: finding it on a node proves that the registered template built that node.
class Dispatcher : public Engine::Component {};

}  // namespace Game::Testing

using namespace Game::Testing;

namespace {

class StartUpTest : public FoundationTest {
 protected:
  void SetUp() override {
    Manager<1>::failInit = false;
    // The listener captures this fixture, so TearDown has to remove it before the fixture is
    // destroyed.
    listener = Engine::Log::AddListener([this](const Engine::LogLine& line) {
      // A match at position 0 is a prefix test. The 15 characters cut off are "[InitManager]: ",
      // so an entry reads like "0 Phase Start started"; other log lines are ignored.
      if (line.text.rfind("[InitManager]: ", 0) == 0 || line.text.rfind("Manager", 0) == 0) {
        std::string text = line.text.rfind("[InitManager]: ", 0) == 0 ? line.text.substr(15) : line.text;
        journal.push_back(std::to_string(app->GetTime().FrameCount()) + " " + text);
      }
    });
  }
  void TearDown() override {
    Engine::Log::RemoveListener(listener);
    // Templates are registered for the process: leave none behind for the next test.
    Engine::World::RegisterTemplate(kEventSystem, {});
  }
  static constexpr const char* kEventSystem = "Components/Initials/EventSystem";

  /// The journal since the last call.
  std::vector<std::string> Take() {
    std::vector<std::string> taken = std::move(journal);
    // A moved-from vector is in an unspecified state, so it is cleared explicitly before it is
    // filled again.
    journal.clear();
    return taken;
  }
  // The body must be set first, because Init runs it. Init also runs the phases that need no
  // waiting before it returns, so callers can check the journal straight away.
  void Start(std::function<void()> body) {
    InitManager::SetProjectInit(std::move(body));
    InitManager::Instance()->Init();
  }
  // The order of these calls is the order in which the managers later init and link.
  static void PrepareManagers() {
    Manager<0>::Instance()->Prepare();
    Manager<1>::Instance()->Prepare();
    Manager<2>::Instance()->Prepare();
  }

  std::vector<std::string> journal;
  int listener = 0;
};

}  // namespace

TEST_F(StartUpTest, ThePhasesRunInOrderAndEveryManagerInitsBeforeAnyLinks) {
  TaskSource<> content, assets;
  Start([&] {
    // Content stays open until the test completes it, while Save gets a task that is already
    // finished and so costs no frame.
    InitManager::WaitForAt(InitPhase::Content, content.GetTask());
    InitManager::WaitForAt(InitPhase::Save, Engine::CompletedTask());
    PrepareManagers();
    InitManager::WaitForAt(InitPhase::Assets, assets.GetTask());
  });
  // The run goes as far as it can at once, and first waits in Content.
  EXPECT_EQ(Take(), (std::vector<std::string>{"0 Phase Start started", "0 Phase Start ended",
                                              "0 Phase InitialAssets started", "0 Phase InitialAssets ended",
                                              "0 Phase Content started"}));
  // Current changes when a phase starts and Last when one ends, so they differ while a phase is
  // waiting.
  EXPECT_EQ(InitManager::Current(), InitPhase::Content);
  EXPECT_EQ(InitManager::Last(), InitPhase::InitialAssets);

  app->Step(1.0 / 60);
  EXPECT_TRUE(Take().empty());

  // The run resumes straight from the completion; finished tasks pass without a frame boundary.
  content.SetResult();
  EXPECT_EQ(Take(), (std::vector<std::string>{"1 Phase Content ended", "1 Phase Remote started",
                                              "1 Phase Remote ended", "1 Phase Save started",
                                              "1 Phase Save ended", "1 Phase ManagerInit started"}));

  app->Step(1.0 / 60);
  // The managers do not init in frame 1, where their phase started, but in the next one. Linking
  // takes another frame, which keeps all Init calls ahead of the first Link.
  EXPECT_EQ(Take(), (std::vector<std::string>{"2 Manager0.Init", "2 Manager1.Init", "2 Manager2.Init",
                                              "2 Phase ManagerInit ended", "2 Phase ManagerLink started"}));
  app->Step(1.0 / 60);
  EXPECT_EQ(Take(), (std::vector<std::string>{"3 Manager0.Link", "3 Manager1.Link", "3 Manager2.Link",
                                              "3 Phase ManagerLink ended", "3 Phase Assets started"}));

  Task<> completedEnd = InitManager::WaitForEnd(InitPhase::Completed);
  // These are frames 4, 5 and 6, hence the 6 in the entries written after the assets arrive.
  app->RunFrames(3);
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(InitManager::Current(), InitPhase::Assets);

  assets.SetResult();
  EXPECT_EQ(Take(), (std::vector<std::string>{"6 Phase Assets ended", "6 Phase Completed started",
                                              "6 Phase Completed ended"}));
  // There is no phase after Completed, so Current stays there and Last catches up with it.
  EXPECT_EQ(InitManager::Current(), InitPhase::Completed);
  EXPECT_EQ(InitManager::Last(), InitPhase::Completed);
  EXPECT_FALSE(completedEnd.IsDone()) << "waiters resume at the next check of the frame loop";
  app->Step(1.0 / 60);
  EXPECT_TRUE(completedEnd.IsDone());
}

TEST_F(StartUpTest, ASecondInitStartsNothing) {
  int runs = 0;
  Start([&] { ++runs; });
  InitManager::Instance()->Init();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(CountLines("Phase Start started"), 1);
}

TEST_F(StartUpTest, TasksAreQueuedOnlyForPhasesLaterThanTheOneRunning) {
  // Gives the exception text when the phase refuses the task and an empty string when it accepts
  // it.
  auto refused = [](InitPhase phase) {
    try {
      InitManager::WaitForAt(phase, Engine::CompletedTask());
      return std::string();
    } catch (const std::runtime_error& e) {
      return std::string(e.what());
    }
  };
  // Current is already Start before anything has run, and a phase equal to the current one is not
  // later, so Start itself can never take a task.
  EXPECT_EQ(
      refused(InitPhase::Start),
      "InvalidPhaseException. Phase provided needs to be later than currently active one. Current Start - "
      "Phase Start");
  TaskSource<> content;
  std::vector<std::string> duringBody;
  Start([&] {
    // The body runs while Current is still Start, so every later phase is open, even Completed.
    for (InitPhase phase : {InitPhase::InitialAssets, InitPhase::Assets, InitPhase::Completed})
      duringBody.push_back(refused(phase));
    InitManager::WaitForAt(InitPhase::Content, content.GetTask());
  });
  EXPECT_EQ(duringBody, (std::vector<std::string>{"", "", ""}));
  EXPECT_NE(refused(InitPhase::Content), "") << "the phase now running takes no more tasks";
  EXPECT_EQ(refused(InitPhase::Remote), "");
  content.SetResult();
  // No managers were prepared and the other queued tasks are finished, so the rest of the run
  // completes inside SetResult without a frame.
  EXPECT_EQ(InitManager::Current(), InitPhase::Completed);
  EXPECT_EQ(refused(InitPhase::Completed),
            "InvalidPhaseException. Phase provided needs to be later than currently active one. Current "
            "Completed - "
            "Phase Completed");
}

TEST_F(StartUpTest, PhaseWaitsAreSharedAndCheckedFromTheNextFrameEvenBeforeTheStartUp) {
  // Nothing is started in this test. Current and Last both begin as Start, so the two waits for
  // Start are met at the first check, while Content is never reached.
  Task<> start = InitManager::WaitForStart(InitPhase::Start);
  Task<> end = InitManager::WaitForEnd(InitPhase::Start);
  Task<> later = InitManager::WaitForStart(InitPhase::Content);
  EXPECT_FALSE(start.IsDone());
  EXPECT_FALSE(end.IsDone());
  // Equal states mean that both calls handed out the same task: there is one for each phase and
  // kind of wait.
  EXPECT_EQ(InitManager::WaitForEnd(InitPhase::Start).GetState(), end.GetState());
  app->Step(1.0 / 60);
  EXPECT_TRUE(start.IsDone());
  EXPECT_TRUE(end.IsDone());
  EXPECT_FALSE(later.IsDone());
  EXPECT_EQ(InitManager::WaitForStart(InitPhase::Start).GetState(), start.GetState());
  EXPECT_TRUE(InitManager::WaitForStart(InitPhase::Start).IsDone()) << "awaiting it later continues at once";
}

TEST_F(StartUpTest, AFailedTaskStopsTheStartUpAtItsPhaseForGood) {
  TaskSource<> content, save;
  Task<> saveEnd = InitManager::WaitForEnd(InitPhase::Save);
  Start([&] {
    InitManager::WaitForAt(InitPhase::Content, content.GetTask());
    InitManager::WaitForAt(InitPhase::Save, save.GetTask());
    PrepareManagers();
  });
  // A failure behind a pending task surfaces only once the loop reaches it.
  save.SetException(std::make_exception_ptr(std::runtime_error("the save document is unreadable")));
  EXPECT_EQ(InitManager::Current(), InitPhase::Content);
  EXPECT_EQ(log.Count(Engine::LogLevel::Exception), 0);
  // Completing Content lets the run pass through Remote into Save, where the stored failure is
  // met.
  content.SetResult();
  app->RunFrames(5);

  // Save has started but never ended, so Current names it while Last still names Remote.
  EXPECT_EQ(InitManager::Current(), InitPhase::Save);
  EXPECT_EQ(InitManager::Last(), InitPhase::Remote);
  EXPECT_EQ(CountLines("Phase Save started"), 1);
  EXPECT_EQ(CountLines("Phase Save ended"), 0);
  EXPECT_EQ(CountLines(".Init"), 0);
  EXPECT_EQ(CountLines(".Link"), 0);
  // A wait for the end of the failed phase does not fail with it; it just stays pending, so code
  // awaiting it does not resume.
  EXPECT_FALSE(saveEnd.IsDone());
  EXPECT_TRUE(log.Contains("the save document is unreadable"));
  EXPECT_EQ(log.Count(Engine::LogLevel::Exception), 1);
}

TEST_F(StartUpTest, AManagerWhoseInitThrowsStopsTheStartUpButTheOthersStillInit) {
  Manager<1>::failInit = true;
  Start(PrepareManagers);
  app->RunFrames(4);
  // Manager 2 still inits after manager 1 has thrown. The list then stops: without "Phase
  // ManagerInit ended", no manager is linked.
  EXPECT_EQ(Take(), (std::vector<std::string>{
                        "0 Phase Start started", "0 Phase Start ended", "0 Phase InitialAssets started",
                        "0 Phase InitialAssets ended", "0 Phase Content started", "0 Phase Content ended",
                        "0 Phase Remote started", "0 Phase Remote ended", "0 Phase Save started",
                        "0 Phase Save ended", "0 Phase ManagerInit started", "1 Manager0.Init",
                        "1 Manager1.Init", "1 Manager2.Init"}));
  EXPECT_EQ(InitManager::Current(), InitPhase::ManagerInit);
  EXPECT_TRUE(log.Contains("manager 1 cannot start"));
}

TEST_F(StartUpTest, AFailingStartUpBodyRunsNoPhase) {
  // The exception does not reach the caller of Init; it is written to the log, and not even phase
  // Start is announced.
  Start([] { throw std::runtime_error("no window manager"); });
  app->RunFrames(2);
  EXPECT_EQ(InitManager::Current(), InitPhase::Start);
  EXPECT_EQ(CountLines("Phase "), 0);
  EXPECT_TRUE(log.Contains("no window manager"));
}

TEST_F(StartUpTest, AManagerPreparedTooLateIsRefusedAndNeverLinks) {
  // With an empty body and no managers the whole start-up finishes within this call, so any
  // manager prepared afterwards is late.
  Start([] {});
  EXPECT_EQ(InitManager::Current(), InitPhase::Completed);
  EXPECT_THROW(Manager<0>::Instance()->Prepare(), std::runtime_error);
  app->RunFrames(3);
  EXPECT_EQ(CountLines("Manager0.Link"), 0);
}

TEST_F(StartUpTest, TheInitialComponentsLiveUnderTheComponentManager) {
  Engine::World::RegisterTemplate(kEventSystem, [](Engine::Node& root) { root.AddComponent<Dispatcher>(); });
  State::Initial::ComponentManager::Instance()->Init();
  Engine::Node& manager = State::Initial::ComponentManager::Instance()->GetNode();
  EXPECT_EQ(manager.GetName(), ".ComponentManager");
  ASSERT_EQ(manager.ChildCount(), 1u);
  // The child is named after the full template path, not just its last part.
  EXPECT_EQ(manager.GetChild(0).GetName(), "Components/Initials/EventSystem");
  EXPECT_NE(manager.GetChild(0).GetComponent<Dispatcher>(), nullptr);
}

TEST_F(StartUpTest, AMissingInitialTemplateStopsTheStartUpBeforeTheFirstPhase) {
  // No template is registered here, so the body fails and the log names the path that was not
  // found.
  Start([] { State::Initial::ComponentManager::Instance()->Init(); });
  EXPECT_EQ(InitManager::Current(), InitPhase::Start);
  EXPECT_EQ(CountLines("Phase "), 0);
  EXPECT_TRUE(log.Contains("Components/Initials/EventSystem"));
}

TEST_F(StartUpTest, ANewApplicationKeepsNothingOfTheOneBefore) {
  int runs = 0;
  auto body = [&] {
    ++runs;
    PrepareManagers();
    Utility::General::SavingValue::Int("Kills", 0).SetValue(7);
  };
  Start(body);
  app->RunFrames(4);
  ASSERT_EQ(InitManager::Current(), InitPhase::Completed);
  ASSERT_EQ(State::Core::Save::PrefsManager::GetInt("Kills"), 7);
  // This Ref does not keep the manager alive; it turns false once the application that owned the
  // manager is gone.
  Engine::Ref<Manager<0>> oldManager = Manager<0>::Instance();

  // The old application has to be gone first: assigning straight away would construct the new one
  // while the old one still existed.
  app.reset();
  app = std::make_unique<Engine::Application>(Engine::ApplicationOptions{.logToFile = false});
  journal.clear();

  EXPECT_EQ(InitManager::Current(), InitPhase::Start);
  EXPECT_EQ(InitManager::Last(), InitPhase::Start);
  EXPECT_FALSE(oldManager);
  EXPECT_FALSE(Manager<0>::IsQuitting()) << "the old singleton's end does not hold back the new one";
  EXPECT_FALSE(Utility::General::PersistentAnchor::Exists());
  EXPECT_FALSE(State::Core::Save::PrefsManager::HasKey("Kills"));
  EXPECT_FALSE(InitManager::WaitForEnd(InitPhase::Start).IsDone())
      << "a new awaitable, not the old finished one";

  Start(body);
  app->RunFrames(4);
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(InitManager::Current(), InitPhase::Completed);
  // The captured log spans both applications, so one Init in each run makes two.
  EXPECT_EQ(CountLines("Manager0.Init"), 2);
  EXPECT_TRUE(Manager<0>::Instance());
  EXPECT_EQ(Utility::Logs::LogManager::Instance()->Loggers().size(), 2u) << "InitManager's and the save's";
  // The second run wrote its saved value again, which created the flush node anew under the new
  // anchor.
  ASSERT_NE(Utility::General::PersistentAnchor::Get().Find("SavingValue"), nullptr);
}
