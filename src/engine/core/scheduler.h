#pragma once
/// The frame loop's waiting coroutines. Each wait resumes at one point of the frame, never in the pass that
/// registered it.

#include <coroutine>
#include <functional>
#include <vector>

#include "engine/core/task.h"

namespace Engine {

class Scheduler {
 public:
  void Add(std::coroutine_handle<> handle, detail::PromiseBase* promise, TaskPoint point,
           std::function<bool()> until, double resumeAt, bool realTime);
  /// Resumes every wait of `point` that is due; `gameTime` and `realTime` are the clocks in seconds.
  void Process(TaskPoint point, double gameTime, double realTime);
  /// Destroys every waiting frame (the application is ending).
  void CancelAll();
  size_t WaitingCount() const { return waits.size(); }

 private:
  struct Wait {
    std::coroutine_handle<> handle;
    detail::PromiseBase* promise;
    TaskPoint point;
    std::function<bool()> until;
    double resumeAt;
    bool realTime;
    uint64_t pass;  // the pass during which it was added
  };
  std::vector<Wait> waits;
  std::vector<Wait> dueScratch;  // storage kept from pass to pass (taken while in use)
  uint64_t pass = 0;
};

}  // namespace Engine
