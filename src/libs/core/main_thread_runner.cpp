/*
 * Wraps each kind of posted work in a plain closure on one queue, which the bridge drains each
 * frame and empties when it is destroyed. Routines and awaitable actions go through the same
 * enqueue, so they keep their place in posting order.
 */
#include "libs/core/main_thread_runner.h"

#include <exception>

namespace Ulvex {

MainThreadRunner::Queue& MainThreadRunner::ExecutionQueue() {
  static Queue queue;
  return queue;
}

void MainThreadRunner::Initialize() {
  MainThreadRunnerBridge::Instance();
}

void MainThreadRunner::Enqueue(std::function<void()> action) {
  Queue& queue = ExecutionQueue();
  std::lock_guard guard(queue.lock);
  queue.actions.push_back([action = std::move(action)] {
    if (action) action();
  });
}

void MainThreadRunner::EnqueueRoutine(std::function<Engine::Task<>()> routine) {
  Enqueue([routine = std::move(routine)] {
    MainThreadRunnerBridge* bridge = MainThreadRunnerBridge::Instance();
    if (routine && bridge) bridge->StartRoutine(routine).Forget();
  });
}

Engine::Task<bool> MainThreadRunner::EnqueueAsync(std::function<void()> action) {
  Engine::TaskSource<bool> source;
  Enqueue([source, action = std::move(action)]() mutable {
    try {
      if (action) action();
      source.SetResult(true);
    } catch (...) {
      // Caught here, so a throwing action fails its own task and the drain goes on.
      source.SetException(std::current_exception());
    }
  });
  return source.GetTask();
}

size_t MainThreadRunner::Pending() {
  Queue& queue = ExecutionQueue();
  std::lock_guard guard(queue.lock);
  return queue.actions.size();
}

void MainThreadRunner::Drain() {
  Queue& queue = ExecutionQueue();
  std::lock_guard guard(queue.lock);
  while (!queue.actions.empty()) {
    // Taken off the queue before it runs, so an action that throws is not run again at the next
    // drain.
    std::function<void()> action = std::move(queue.actions.front());
    queue.actions.pop_front();
    action();
  }
}

void MainThreadRunner::Clear() {
  Queue& queue = ExecutionQueue();
  std::lock_guard guard(queue.lock);
  queue.actions.clear();
}

void MainThreadRunnerBridge::OnFrame() {
  MainThreadRunner::Drain();
}

void MainThreadRunnerBridge::OnDestroy() {
  // Read before the base class's teardown. Only the bridge in use empties the queue; destroying a
  // spare one loses no posted work.
  const bool wasTheInstance = IsTheInstance();
  Singleton::OnDestroy();
  if (wasTheInstance) MainThreadRunner::Clear();
}

}  // namespace Ulvex
