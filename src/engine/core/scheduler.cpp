/*
 * Keeps suspended coroutines in one list and, at each point of the frame, moves the due ones out
 * before resuming or cancelling them. Add stamps a wait with the current pass number and Process
 * raises that number before scanning, so a wait registered by a resumed coroutine carries the
 * running pass and has to sit it out.
 */
#include "engine/core/scheduler.h"

#include "engine/core/log.h"

namespace Engine {

void Scheduler::Add(std::coroutine_handle<> handle, detail::PromiseBase* promise, TaskPoint point,
                    std::function<bool()> until, double resumeAt, bool realTime) {
  waits.push_back({handle, promise, point, std::move(until), resumeAt, realTime, pass});
}

void Scheduler::Process(TaskPoint point, double gameTime, double realTime) {
  uint64_t thisPass = ++pass;
  // Take the due waits out first: resuming one may add or resume others.
  std::vector<Wait> due = std::move(dueScratch);
  due.clear();
  for (size_t i = 0; i < waits.size();) {
    Wait& wait = waits[i];
    bool ready = false;
    if (wait.point == point && wait.pass < thisPass) {
      // A cancelled scope makes the wait due at once, whatever its condition or clock says.
      bool cancelled = wait.promise->scope && wait.promise->scope->IsCancelled();
      if (cancelled) {
        ready = true;
      } else if (wait.until) {
        try {
          ready = wait.until();
        } catch (...) {
          Log::Exception(std::current_exception(), "wait condition");
          ready = false;
        }
      } else {
        ready = (wait.realTime ? realTime : gameTime) >= wait.resumeAt;
      }
    }
    if (ready) {
      due.push_back(std::move(wait));
      // Erasing in place keeps the remaining order, so waits due together resume in the order they
      // were added.
      waits.erase(waits.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
  for (Wait& wait : due) detail::ResumeOrCancel(wait.handle, wait.promise);
  due.clear();
  dueScratch = std::move(due);
}

void Scheduler::CancelAll() {
  // Ending a task runs its awaiters, which may register new waits, hence the loop.
  while (!waits.empty()) {
    std::vector<Wait> all = std::move(waits);
    waits.clear();
    for (Wait& wait : all) {
      if (!wait.promise->scope) wait.promise->scope = std::make_shared<CancelScope>();
      wait.promise->scope->Cancel();
      detail::CancelFrame(wait.handle, wait.promise);
    }
  }
}

}  // namespace Engine
