/*
 * Gives each started routine a cancel scope that the bridge tracks only weakly. Stopping one
 * routine cancels its own scope, while destroying the bridge cancels those still alive.
 */
#include "libs/core/coroutine_runner.h"

#include <algorithm>

namespace Ulvex {

CoroutineRunner::CoroutineRunnerBridge* CoroutineRunner::Bridge() {
  return CoroutineRunnerBridge::Instance();
}

std::shared_ptr<Engine::CancelScope> CoroutineRunner::NewScope() {
  CoroutineRunnerBridge* bridge = Bridge();
  if (!bridge) return nullptr;
  // Expired entries go first; otherwise the list would grow with every start.
  std::erase_if(bridge->scopes, [](const std::weak_ptr<Engine::CancelScope>& s) { return s.expired(); });
  auto scope = std::make_shared<Engine::CancelScope>();
  bridge->scopes.push_back(scope);
  return scope;
}

void CoroutineRunner::StopCoroutine(const RoutineHandle& routine) {
  if (routine.scope) routine.scope->Cancel();
}

void CoroutineRunner::CoroutineRunnerBridge::OnDestroy() {
  for (auto& weak : scopes)
    if (auto scope = weak.lock()) scope->Cancel();
  scopes.clear();
  Singleton::OnDestroy();
}

}  // namespace Ulvex
