/*
 * Carries a task's outcome to its awaiters and tracks the cancel scope under which code runs.
 * Finish passes control to each continuation; ResumeOrCancel then either runs the coroutine with
 * its own scope current or destroys it through CancelFrame, which fails that task too, so
 * cancellation travels along the chain of awaiters. Frame waits go through ScheduleWait to the
 * application's scheduler.
 */
#include "engine/core/task.h"

#include "engine/core/application.h"
#include "engine/core/log.h"

namespace Engine {
namespace {
// A promise copies this when its coroutine starts, which is how nested tasks inherit the scope.
thread_local std::shared_ptr<CancelScope> currentScope;
}

ScopeGuard::ScopeGuard(std::shared_ptr<CancelScope> scope) : previous(std::move(currentScope)) {
  currentScope = std::move(scope);
}
ScopeGuard::~ScopeGuard() {
  currentScope = std::move(previous);
}
const std::shared_ptr<CancelScope>& ScopeGuard::Current() {
  return currentScope;
}

namespace detail {

TaskStateBase::~TaskStateBase() {
  if (error && !observed && !cancelled) Log::Exception(error, "unobserved task failure");
}

void TaskStateBase::AddContinuation(Continuation continuation) {
  continuations.push_back(std::move(continuation));
}

void TaskStateBase::Fail(std::exception_ptr failure) {
  error = std::move(failure);
  Finish();
}

void TaskStateBase::Finish() {
  done = true;
  // Without Forget, an awaiter may still collect the error, so logging is left to the destructor.
  // Setting `observed` prevents a second log there.
  if (error && forgotten && !cancelled && !observed) {
    observed = true;
    Log::Exception(error, "unobserved task failure");
  }
  // The loop runs on a local list and does not touch the state again after resuming foreign code.
  std::vector<Continuation> waiting = std::move(continuations);
  continuations.clear();
  for (Continuation& continuation : waiting) {
    if (continuation.callback) {
      auto callback = continuation.callback;
      callback();
    } else {
      ResumeOrCancel(continuation.handle, continuation.promise);
    }
  }
}

void ResumeOrCancel(std::coroutine_handle<> handle, PromiseBase* promise) {
  if (promise->scope && promise->scope->IsCancelled()) {
    CancelFrame(handle, promise);
    return;
  }
  ScopeGuard guard(promise->scope);
  handle.resume();
}

void CancelFrame(std::coroutine_handle<> handle, PromiseBase* promise) {
  // The promise lives inside the frame, so the state must be copied out before the frame is
  // destroyed.
  std::shared_ptr<TaskStateBase> state = promise->stateBase;
  handle.destroy();
  state->cancelled = true;
  state->observed = true;
  state->Fail(std::make_exception_ptr(TaskCancelled()));
}

void ScheduleWait(std::coroutine_handle<> handle, PromiseBase* promise, TaskPoint point,
                  std::function<bool()> until, double delaySeconds, bool realTime) {
  Application& app = Application::Current();
  // Process later compares against the same clock: a delay of 1.5 at game time 12 is due at 13.5.
  double now = realTime ? app.GetTime().RealTime() : app.GetTime().GameTime();
  app.GetScheduler().Add(handle, promise, point, std::move(until), now + delaySeconds, realTime);
}

void ForgetState(const std::shared_ptr<TaskStateBase>& state) {
  state->forgotten = true;
  // The body runs eagerly, so the task may have failed before it was forgotten.
  if (state->done && state->error && !state->observed && !state->cancelled) {
    state->observed = true;
    Log::Exception(state->error, "unobserved task failure");
  }
}

namespace {
Task<> WaitUntilBody(std::function<bool()> condition) {
  auto wait = WaitUntil(std::move(condition));
  co_await wait;
}
}  // namespace

Task<> WaitForOrTimeout(std::shared_ptr<TaskStateBase> state, double seconds) {
  // Ends normally on completion and on timeout alike; the caller tells them apart by checking
  // whether the task is done.
  if (state->done) co_return;
  double deadline = Application::Current().GetTime().RealTime() + seconds;
  auto wait = WaitUntil(
      [state, deadline] { return state->done || Application::Current().GetTime().RealTime() >= deadline; });
  co_await wait;
}

}  // namespace detail

Task<> WaitUntilTask(std::function<bool()> condition) {
  // Must be alive when the body starts, because the promise takes its scope at that moment.
  Unscoped unscoped;
  return detail::WaitUntilBody(std::move(condition));
}

}  // namespace Engine
