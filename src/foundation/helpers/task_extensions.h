#pragma once
/// A frame wait that lasts while a task runs, for routines that poll rather than await the task itself.

#include <atomic>
#include <memory>

#include "engine/core/task.h"

namespace Utility::Extensions::TaskExtensions {

/// Keeps waiting while `done` is true; the task's completion clears it, whatever the outcome, and may do so
/// from any thread.
class WaitFor : public Engine::FrameWait {
 public:
  explicit WaitFor(std::shared_ptr<std::atomic<bool>> flag)
      : Engine::FrameWait(
            Engine::TaskPoint::Update, [flag] { return !flag->load(); }, 0, false),
        done(std::move(flag)) {}
  bool KeepWaiting() const { return done->load(); }

 private:
  std::shared_ptr<std::atomic<bool>> done;
};

template <class T>
WaitFor ToYieldInstruction(const Engine::Task<T>& task) {
  auto done = std::make_shared<std::atomic<bool>>(true);
  task.OnDone([done] { done->store(false); });
  return WaitFor(done);
}

}  // namespace Utility::Extensions::TaskExtensions
