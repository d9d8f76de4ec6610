#pragma once
/// The one coroutine type, `Task<T>`: eager (the body runs at once up to its first wait), shareable (copies
/// refer to one outcome; any number of awaiters), and failures are kept: awaiting a failed task rethrows, and
/// a failure nobody awaited is logged when the last copy goes.
///
/// Cancellation: a task started while a `CancelScope` is current (a component's routine, see Component)
/// belongs to that scope, and so do the tasks it starts. Once the scope is cancelled, the task is never
/// resumed again: at its next resumption its frame is destroyed and it ends as cancelled. Awaiters outside
/// the scope see `TaskCancelled`.
///
/// g++ 12 miscompiles some co_await forms: write `auto wait = f(args); auto result = co_await wait;`.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Engine {

class TaskCancelled : public std::runtime_error {
 public:
  TaskCancelled() : std::runtime_error("task cancelled") {}
};

class TimeoutError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Shared flag that stops every task started under it.
class CancelScope {
 public:
  void Cancel() { cancelled = true; }
  bool IsCancelled() const { return cancelled; }

 private:
  bool cancelled = false;
};

/// Makes `scope` current for the tasks started while it lives.
class ScopeGuard {
 public:
  explicit ScopeGuard(std::shared_ptr<CancelScope> scope);
  ~ScopeGuard();
  ScopeGuard(const ScopeGuard&) = delete;
  ScopeGuard& operator=(const ScopeGuard&) = delete;
  static const std::shared_ptr<CancelScope>& Current();

 private:
  std::shared_ptr<CancelScope> previous;
};

/// Starts tasks that belong to no scope (shared start-up awaitables, services).
class Unscoped : public ScopeGuard {
 public:
  Unscoped() : ScopeGuard(nullptr) {}
};

/// Where in the frame a waiting task resumes.
enum class TaskPoint { Update, PreLateUpdate, EndOfFrame };

namespace detail {

struct PromiseBase;
struct TaskStateBase;

/// Somebody waiting for a task: a suspended coroutine or a callback.
struct Continuation {
  std::coroutine_handle<> handle;
  PromiseBase* promise = nullptr;
  std::function<void()> callback;
};

struct TaskStateBase {
  bool done = false;
  bool cancelled = false;
  bool observed = false;
  bool forgotten = false;
  std::exception_ptr error;
  std::vector<Continuation> continuations;

  virtual ~TaskStateBase();
  /// Marks the task finished and resumes its awaiters in the order they began to wait.
  void Finish();
  void Fail(std::exception_ptr failure);
  void AddContinuation(Continuation continuation);
};

struct PromiseBase {
  std::shared_ptr<TaskStateBase> stateBase;
  std::shared_ptr<CancelScope> scope = ScopeGuard::Current();
};

/// Resumes a suspended coroutine, or destroys it when its scope was cancelled.
void ResumeOrCancel(std::coroutine_handle<> handle, PromiseBase* promise);
/// Destroys a suspended coroutine and ends its task as cancelled.
void CancelFrame(std::coroutine_handle<> handle, PromiseBase* promise);

template <class T>
struct TaskState : TaskStateBase {
  std::optional<T> value;
};
template <>
struct TaskState<void> : TaskStateBase {};

struct FinalAwaiter {
  bool await_ready() noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> handle) noexcept {
    std::shared_ptr<TaskStateBase> state = handle.promise().stateBase;
    handle.destroy();
    state->Finish();
  }
  void await_resume() noexcept {}
};

/// Registers a suspended coroutine with the frame loop's scheduler.
void ScheduleWait(std::coroutine_handle<> handle, PromiseBase* promise, TaskPoint point,
                  std::function<bool()> until, double delaySeconds, bool realTime);

}  // namespace detail

template <class T = void>
class Task;

namespace detail {

template <class T>
struct PromiseValue : PromiseBase {
  void return_value(T value) { static_cast<TaskState<T>&>(*stateBase).value = std::move(value); }
};
template <>
struct PromiseValue<void> : PromiseBase {
  void return_void() {}
};

template <class T>
struct Promise : PromiseValue<T> {
  Promise() { this->stateBase = std::make_shared<TaskState<T>>(); }
  Task<T> get_return_object();
  std::suspend_never initial_suspend() noexcept { return {}; }
  FinalAwaiter final_suspend() noexcept { return {}; }
  void unhandled_exception() { this->stateBase->error = std::current_exception(); }
};

}  // namespace detail

template <class T>
class Task {
 public:
  using promise_type = detail::Promise<T>;
  using State = detail::TaskState<T>;

  Task() = default;
  explicit Task(std::shared_ptr<State> state) : state(std::move(state)) {}

  bool IsValid() const { return state != nullptr; }
  bool IsDone() const { return state && state->done; }
  bool IsFailed() const { return state && state->done && state->error; }
  bool IsCancelled() const { return state && state->cancelled; }
  std::exception_ptr Error() const { return state ? state->error : nullptr; }

  /// The outcome of a finished task; rethrows its failure.
  decltype(auto) Result() const {
    state->observed = true;
    if (!state->done) throw std::logic_error("result of an unfinished task");
    if (state->error) std::rethrow_exception(state->error);
    if constexpr (!std::is_void_v<T>) return (*state->value);
  }

  /// Fire and forget: a failure is logged when it happens.
  void Forget() const;
  /// Runs `callback` when the task ends (at once when it has ended already).
  void OnDone(std::function<void()> callback) const {
    if (state->done) {
      callback();
      return;
    }
    state->AddContinuation({{}, nullptr, std::move(callback)});
  }

  bool await_ready() const noexcept { return state->done; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> handle) const {
    state->AddContinuation({handle, &handle.promise(), {}});
  }
  decltype(auto) await_resume() const { return Result(); }

  const std::shared_ptr<State>& GetState() const { return state; }

 private:
  std::shared_ptr<State> state;
};

template <class T>
Task<T> detail::Promise<T>::get_return_object() {
  return Task<T>(std::static_pointer_cast<TaskState<T>>(this->stateBase));
}

namespace detail {
void ForgetState(const std::shared_ptr<TaskStateBase>& state);
}

template <class T>
void Task<T>::Forget() const {
  detail::ForgetState(state);
}

/// A task completed from outside a coroutine (a callback, another thread's result delivered on the frame
/// loop).
template <class T = void>
class TaskSource {
 public:
  TaskSource() : state(std::make_shared<detail::TaskState<T>>()) {}
  Task<T> GetTask() const { return Task<T>(state); }
  bool IsDone() const { return state->done; }

  template <class U = T>
  requires(!std::is_void_v<U>) void SetResult(U value) {
    if (state->done) return;
    state->value = std::move(value);
    state->Finish();
  }
  void SetResult() requires std::is_void_v<T> {
    if (state->done) return;
    state->Finish();
  }
  void SetException(std::exception_ptr error) {
    if (state->done) return;
    state->Fail(std::move(error));
  }

 private:
  std::shared_ptr<detail::TaskState<T>> state;
};

/// Waits inside a coroutine, resumed by the frame loop.
class FrameWait {
 public:
  FrameWait(TaskPoint point, std::function<bool()> until, double delaySeconds, bool realTime)
      : point(point), until(std::move(until)), delaySeconds(delaySeconds), realTime(realTime) {}
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> handle) {
    detail::ScheduleWait(handle, &handle.promise(), point, std::move(until), delaySeconds, realTime);
  }
  void await_resume() const noexcept {}

 private:
  TaskPoint point;
  std::function<bool()> until;
  double delaySeconds;
  bool realTime;
};

/// Resumes at the next frame's update point (or the given point).
inline FrameWait NextFrame(TaskPoint point = TaskPoint::Update) {
  return FrameWait(point, {}, 0, false);
}
/// Checks `condition` once per frame at the update point, the first time on the next frame.
inline FrameWait WaitUntil(std::function<bool()> condition) {
  return FrameWait(TaskPoint::Update, std::move(condition), 0, false);
}
/// Waits `seconds` of scaled game time, or of real time.
inline FrameWait Delay(double seconds, bool realTime = false) {
  return FrameWait(TaskPoint::Update, {}, seconds, realTime);
}

/// A finished task.
inline Task<> CompletedTask() {
  TaskSource<> source;
  source.SetResult();
  return source.GetTask();
}

/// A shared wait for a condition that belongs to no scope and cannot be cancelled.
Task<> WaitUntilTask(std::function<bool()> condition);

/// Fails with `TimeoutError` when `task` has not ended after `seconds` of real time.
template <class T>
Task<T> WithTimeout(Task<T> task, double seconds);

namespace detail {
Task<> WaitForOrTimeout(std::shared_ptr<TaskStateBase> state, double seconds);
}

template <class T>
Task<T> WithTimeout(Task<T> task, double seconds) {
  auto wait = detail::WaitForOrTimeout(task.GetState(), seconds);
  co_await wait;
  if (!task.IsDone()) throw TimeoutError("timed out");
  if constexpr (std::is_void_v<T>) {
    co_await task;
  } else {
    auto& value = co_await task;
    co_return value;
  }
}

}  // namespace Engine
