#pragma once
/// Work posted from any thread that runs on the main thread, in the order it was posted, at the next drain:
/// once per frame on a hidden persistent component. One re-entrant lock guards the queue while appending and
/// for the whole drain, so work that a drained action posts on the main thread joins the same drain, and
/// other threads that post meanwhile wait until it ends.
///
/// `Initialize` (main thread) makes the component; the first use on the main thread does it too. Posting
/// from other threads never touches the engine.

#include <deque>
#include <functional>
#include <mutex>

#include "engine/core/task.h"
#include "libs/core/singleton.h"

namespace Ulvex {

class MainThreadRunnerBridge : public Singleton<MainThreadRunnerBridge> {
 public:
  /// Runs the queue; a failing action ends the drain and leaves this callback (the engine logs it), and
  /// the rest waits for the next frame.
  void OnFrame() override;
  void OnDestroy() override;
};

class MainThreadRunner {
 public:
  /// Main thread: makes the draining component when it is missing.
  static void Initialize();
  /// Any thread. An empty action is allowed and does nothing.
  static void Enqueue(std::function<void()> action);
  /// Any thread: starts the routine on the main thread at the next drain.
  static void EnqueueRoutine(std::function<Engine::Task<>()> routine);
  /// Any thread. The task ends with true once the action ran, or fails with what the action threw; await it
  /// on the main thread.
  static Engine::Task<bool> EnqueueAsync(std::function<void()> action);
  /// Actions waiting for a drain.
  static size_t Pending();

 private:
  friend class MainThreadRunnerBridge;
  static void Drain();
  static void Clear();

  struct Queue {
    std::recursive_mutex lock;
    std::deque<std::function<void()>> actions;
  };
  /// The queue is the process's, since any thread reaches it; the bridge empties it when the application
  /// ends, so that nothing posted to one application runs in the next.
  static Queue& ExecutionQueue();
};

}  // namespace Ulvex
