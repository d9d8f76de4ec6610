/*
 * Runs the game frame by frame: `Step` advances the clock, then takes posted work, input, physics,
 * frame callbacks, delayed calls, animation, layout, drawing and end of frame in a fixed order.
 * Systems and the world are called in turn, so each stage sees what the earlier ones did. Lists
 * that callbacks may change are copied or swapped out before they are walked. The constructor
 * makes the application current, and the destructor gives that place back to the previous one.
 */
#include "engine/core/application.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "engine/core/log.h"

namespace Engine {

namespace {
Application* current = nullptr;
}

namespace detail {
// One numbering serves the whole process, while the storage belongs to each application: an
// `AppStatic` keeps its slot number and finds a null slot in every new application.
size_t NextStaticSlot() {
  static std::atomic<size_t> next{0};
  return next++;
}
}  // namespace detail

// The seed is read from `options`, as `opts` has been moved from; this needs `options` declared
// before `random`.
Application::Application(ApplicationOptions opts) : options(std::move(opts)), random(options.seed) {
  previous = current;
  current = this;
  if (options.logToFile && !options.dataDir.empty()) Log::OpenFile(options.dataDir);
  world = std::make_unique<World>();
}

// The order matters: systems shut down while the world still exists, and `current` stays set to
// the end so that components being destroyed can still reach the application. An exception from
// the quit callbacks is logged, since one leaving a destructor would end the program.
Application::~Application() {
  try {
    world->BroadcastQuit();
  } catch (...) {
    Log::Exception(std::current_exception(), "quit");
  }
  world->Shutdown();
  scheduler.CancelAll();
  for (auto& system : systems) system->OnShutdown();
  delayedCalls.clear();
  world.reset();
  systems.clear();
  // Static state goes last: components read it while they are destroyed.
  statics.clear();
  if (options.logToFile && !options.dataDir.empty()) Log::CloseFile();
  current = previous;
}

Application& Application::Current() {
  if (!current) throw std::logic_error("no application is running");
  return *current;
}

bool Application::IsRunning() {
  return current != nullptr;
}

std::shared_ptr<void>& Application::StaticSlot(size_t index) {
  if (index >= statics.size()) statics.resize(index + 1);
  return statics[index];
}

void Application::AddSystem(std::shared_ptr<System> system) {
  systems.push_back(std::move(system));
  // The stable sort keeps systems of equal order in the order they were added.
  std::stable_sort(systems.begin(), systems.end(), [](auto& a, auto& b) { return a->Order() < b->Order(); });
}

template <class F>
void Application::ForEachSystem(F&& call) {
  // Over a snapshot: a stage may add systems.
  std::vector<System*> snapshot = std::move(systemsScratch);
  snapshot.clear();
  for (auto& system : systems) snapshot.push_back(system.get());
  for (System* system : snapshot) call(*system);
  systemsScratch = std::move(snapshot);
}

void Application::RunStage(void (System::*stage)()) {
  ForEachSystem([stage](System& system) {
    try {
      (system.*stage)();
    } catch (...) {
      Log::Exception(std::current_exception(), "engine system");
    }
  });
}

void Application::Post(std::function<void()> work) {
  std::lock_guard lock(postedMutex);
  posted.push_back(std::move(work));
}

void Application::DrainPosted() {
  std::vector<std::function<void()>> work;
  {
    std::lock_guard lock(postedMutex);
    // Swapped out under the lock and run without it: work may post more work without a deadlock,
    // and that runs next frame.
    work.swap(posted);
  }
  for (auto& item : work) {
    try {
      item();
    } catch (...) {
      Log::Exception(std::current_exception(), "posted work");
    }
  }
}

void Application::SetPaused(bool value) {
  if (paused == value) return;
  paused = value;
  for (auto& system : systems) system->OnPause(value);
  world->BroadcastPause(value);
}

void Application::SetFocused(bool value) {
  if (focused == value) return;
  focused = value;
  world->BroadcastFocus(value);
}

uint64_t Application::AddDelayedCall(Handle owner, double delay, double repeat, std::function<void()> call) {
  uint64_t id = nextDelayedCall++;
  delayedCalls.push_back({id, owner, time.GameTime() + std::max(0.0, delay), repeat,
                          std::make_shared<std::function<void()>>(std::move(call))});
  return id;
}

void Application::CancelDelayedCall(uint64_t id) {
  std::erase_if(delayedCalls, [id](const DelayedCall& c) { return c.id == id; });
}

void Application::CancelDelayedCalls(Handle owner) {
  std::erase_if(delayedCalls, [owner](const DelayedCall& c) { return c.owner == owner; });
}

bool Application::HasDelayedCall(uint64_t id) const {
  return std::any_of(delayedCalls.begin(), delayedCalls.end(),
                     [id](const DelayedCall& c) { return c.id == id; });
}

// Collects ids rather than iterators, because a call may add or cancel others. Calls due together
// run in the order they were added, not by due time, and one added during the run waits for the
// next frame even with no delay.
void Application::RunDelayedCalls() {
  double now = time.GameTime();
  std::vector<uint64_t> due = std::move(dueScratch);
  due.clear();
  for (auto& call : delayedCalls)
    if (call.due <= now) due.push_back(call.id);
  for (uint64_t id : due) {
    auto it = std::find_if(delayedCalls.begin(), delayedCalls.end(), [id](auto& c) { return c.id == id; });
    if (it == delayedCalls.end()) continue;  // cancelled by an earlier call
    if (it->owner.index != 0 && !Object::Resolve(it->owner)) {
      delayedCalls.erase(it);
      continue;
    }
    std::shared_ptr<std::function<void()>> call = it->call;
    // The entry is moved on or erased before the call, which may invalidate `it`. A repeating call
    // runs at most once a frame and keeps its rhythm: due at 1.0 with repeat 0.1, at time 1.35 it
    // runs once and is next due at 1.1.
    if (it->repeat > 0) {
      it->due += it->repeat;
    } else {
      delayedCalls.erase(it);
    }
    try {
      (*call)();
    } catch (...) {
      Log::Exception(std::current_exception(), "delayed call");
    }
  }
  dueScratch = std::move(due);
}

void Application::Step(double seconds) {
  time.Advance(seconds);
  // Input and UI events, and work handed over from other threads.
  DrainPosted();
  RunStage(&System::OnInput);
  world->ProcessSceneOperations();
  world->RunFirstFrames();
  // Physics at a fixed 50 Hz on game time; a long frame was clamped above, so this cannot spiral.
  physicsAccumulator += time.DeltaTime();
  // With a step of 0.02, an accumulated 0.05 runs two steps and carries 0.01 into the next frame.
  while (physicsAccumulator >= time.FixedDeltaTime()) {
    physicsAccumulator -= time.FixedDeltaTime();
    world->RunCallback(Callback::PhysicsStep);
    ForEachSystem([this](System& system) { system.OnPhysicsStep(time.FixedDeltaTime()); });
  }
  scheduler.Process(TaskPoint::Update, time.GameTime(), time.RealTime());
  world->RunCallback(Callback::Frame);
  RunDelayedCalls();
  ForEachSystem([this](System& system) { system.OnAnimate(time.DeltaTime()); });
  scheduler.Process(TaskPoint::PreLateUpdate, time.GameTime(), time.RealTime());
  world->RunCallback(Callback::LateFrame);
  world->FlushDestroyed();
  RunStage(&System::OnLayout);
  RunStage(&System::OnDraw);
  scheduler.Process(TaskPoint::EndOfFrame, time.GameTime(), time.RealTime());
  RunStage(&System::OnEndFrame);
}

// The condition is tested before each frame and once after the last, so `maxFrames` 0 still tests
// it once.
bool Application::RunUntil(const std::function<bool()>& condition, int maxFrames, double step) {
  for (int i = 0; i < maxFrames; ++i) {
    if (condition()) return true;
    Step(step);
  }
  return condition();
}

void Application::RunFrames(int frames, double step) {
  for (int i = 0; i < frames; ++i) Step(step);
}

}  // namespace Engine
