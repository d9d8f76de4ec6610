/*
 * Runs a routine under a cancel scope of its own and calls a finish action when it ends by itself.
 */
#include "libs/sheets/universal_coroutine.h"

#include "engine/core/log.h"

namespace Ulvex::GoogleDriveAccess::Internal {

std::shared_ptr<UniversalCoroutine> UniversalCoroutine::Start(Engine::Component& anchor, Routine routine,
                                                              std::function<void()> finishAction) {
  auto handle = std::make_shared<UniversalCoroutine>();
  handle->routine = std::move(routine);
  handle->anchorBehaviour = Engine::Ref<Engine::Component>(anchor);
  handle->finishAction = std::move(finishAction);
  // Set before Wrapper is called, because a routine that ends at once already clears it there.
  handle->running = true;
  Engine::ScopeGuard guard(handle->scope);
  handle->coro = Wrapper(handle);
  // A failure is logged by the task when nobody looks at it.
  handle->coro.Forget();
  return handle;
}

Engine::Task<> UniversalCoroutine::Wrapper(std::shared_ptr<UniversalCoroutine> self) {
  auto inner = self->routine();
  co_await inner;
  // Stop may have come while the routine was finishing.
  if (!self->running) co_return;
  self->RunFinishAction();
  self->running = false;
}

void UniversalCoroutine::RunFinishAction() {
  // Moved out before the call, so a second call, even from inside the action, finds nothing to
  // run.
  std::function<void()> action = std::move(finishAction);
  finishAction = nullptr;
  if (action) action();
}

void UniversalCoroutine::Stop() {
  if (!anchorBehaviour) return;
  running = false;
  finishAction = nullptr;
  scope->Cancel();
}

}  // namespace Ulvex::GoogleDriveAccess::Internal
