#pragma once
/// The running application: it owns the world, the clocks, the random numbers, the scheduler and the static
/// state of every system. Frame time, wall clock, random numbers, input and outside services enter through
/// it, so that with a fixed step and a seed a run repeats. Ending it resets every `AppStatic`.

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/scheduler.h"
#include "engine/core/time.h"

namespace Engine {

/// A part of the engine with its own place in the frame (input, physics, animation, UI, drawing, audio).
class System {
 public:
  virtual ~System() = default;
  /// Lower runs first within each stage.
  virtual int Order() const { return 0; }
  virtual void OnInput() {}
  virtual void OnPhysicsStep(double /*step*/) {}
  virtual void OnAnimate(double /*deltaTime*/) {}
  virtual void OnLayout() {}
  virtual void OnDraw() {}
  virtual void OnEndFrame() {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnShutdown() {}
};

struct ApplicationOptions {
  std::filesystem::path dataDir;   // empty: no files (tests that need none)
  std::filesystem::path assetDir;  // the shipped assets
  uint64_t seed = 1;
  bool logToFile = true;
};

class Application {
 public:
  explicit Application(ApplicationOptions options);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  static Application& Current();
  static bool IsRunning();

  const ApplicationOptions& Options() const { return options; }
  Time& GetTime() { return time; }
  Random& GetRandom() { return random; }
  Scheduler& GetScheduler() { return scheduler; }
  World& GetWorld() { return *world; }

  /// Runs one frame of `seconds` real time.
  void Step(double seconds);
  /// Runs frames of `step` seconds until `condition` holds or `maxFrames` passed; true when it held.
  bool RunUntil(const std::function<bool()>& condition, int maxFrames = 10000, double step = 1.0 / 60);
  void RunFrames(int frames, double step = 1.0 / 60);

  void RequestQuit() { quitRequested = true; }
  bool QuitRequested() const { return quitRequested; }
  /// Application pause (minimised or in the background) and focus.
  void SetPaused(bool paused);
  bool IsPaused() const { return paused; }
  void SetFocused(bool focused);
  bool IsFocused() const { return focused; }

  void AddSystem(std::shared_ptr<System> system);
  template <class T>
  T* FindSystem() const {
    for (auto& s : systems)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }

  /// Runs `work` on the main thread at the start of the next frame. Safe from any thread.
  void Post(std::function<void()> work);

  /// Delayed calls of components, run after the frame callbacks.
  uint64_t AddDelayedCall(Handle owner, double delay, double repeat, std::function<void()> call);
  void CancelDelayedCall(uint64_t id);
  void CancelDelayedCalls(Handle owner);
  bool HasDelayedCall(uint64_t id) const;

  /// Storage behind `AppStatic`.
  std::shared_ptr<void>& StaticSlot(size_t index);

 private:
  void RunStage(void (System::*stage)());
  template <class F>
  void ForEachSystem(F&& call);
  void RunDelayedCalls();
  void DrainPosted();

  struct DelayedCall {
    uint64_t id;
    Handle owner;
    double due;
    double repeat;
    // Shared, so that running a call (which may cancel it) copies no callable.
    std::shared_ptr<std::function<void()>> call;
  };

  ApplicationOptions options;
  Time time;
  Random random;
  Scheduler scheduler;
  std::unique_ptr<World> world;
  std::vector<std::shared_ptr<System>> systems;
  std::vector<std::shared_ptr<void>> statics;
  std::vector<DelayedCall> delayedCalls;
  // Storage kept from frame to frame for the lists a frame makes (taken while in use).
  std::vector<System*> systemsScratch;
  std::vector<uint64_t> dueScratch;
  uint64_t nextDelayedCall = 1;
  std::mutex postedMutex;
  std::vector<std::function<void()>> posted;
  double physicsAccumulator = 0;
  bool quitRequested = false;
  bool paused = false;
  bool focused = true;
  Application* previous = nullptr;
};

namespace detail {
size_t NextStaticSlot();
}

/// Static state that belongs to the running application: it starts from its initial value in every new
/// application, so ending one resets it. Main thread only.
template <class T>
class AppStatic {
 public:
  AppStatic() : slot(detail::NextStaticSlot()), make([] { return std::make_shared<T>(); }) {}
  explicit AppStatic(T initial)
      : slot(detail::NextStaticSlot()), make([initial] { return std::make_shared<T>(initial); }) {}

  T& Get() const {
    std::shared_ptr<void>& stored = Application::Current().StaticSlot(slot);
    if (!stored) stored = make();
    return *static_cast<T*>(stored.get());
  }
  operator T&() const { return Get(); }
  T* operator->() const { return &Get(); }
  AppStatic& operator=(T value) {
    Get() = std::move(value);
    return *this;
  }

 private:
  size_t slot;
  std::function<std::shared_ptr<void>()> make;
};

}  // namespace Engine
