#pragma once

#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/task.h"

namespace Ulvex::GoogleDriveAccess::Internal {

/// A routine that can be stopped on its own, apart from the other routines of its component. Its owner
/// stops it when the component is disabled or destroyed.
class UniversalCoroutine : public std::enable_shared_from_this<UniversalCoroutine> {
 public:
  /// Makes the routine; it runs under its own scope. Pass state as arguments, never as captures of a
  /// coroutine lambda.
  using Routine = std::function<Engine::Task<>()>;

  /// Starts `routine` at once; `finishAction` runs when it ends by itself (not when stopped or failed).
  static std::shared_ptr<UniversalCoroutine> Start(Engine::Component& anchor, Routine routine,
                                                   std::function<void()> finishAction = {});
  /// Cancels the routine at its next wait; `finishAction` does not run.
  void Stop();
  bool IsRunning() const { return running; }
  const Engine::Task<>& GetCoro() const { return coro; }
  /// Runs the finish action now, as if the routine had ended (once at most).
  void RunFinishAction();

 private:
  static Engine::Task<> Wrapper(std::shared_ptr<UniversalCoroutine> self);

  Routine routine;
  Engine::Ref<Engine::Component> anchorBehaviour;
  Engine::Task<> coro;
  std::function<void()> finishAction;
  std::shared_ptr<Engine::CancelScope> scope = std::make_shared<Engine::CancelScope>();
  bool running = false;
};

}  // namespace Ulvex::GoogleDriveAccess::Internal
