#pragma once
/// A static place to start and stop routines that belong to no scene: they run on a hidden persistent
/// component until they finish or are stopped. Main thread.

#include <memory>
#include <utility>

#include "engine/core/task.h"
#include "libs/core/singleton.h"

namespace Ulvex {

/// A started routine; stopping it ends it at its next resumption.
struct RoutineHandle {
  Engine::Task<> task;
  std::shared_ptr<Engine::CancelScope> scope;
  explicit operator bool() const { return scope != nullptr; }
};

class CoroutineRunner {
 public:
  class CoroutineRunnerBridge : public Singleton<CoroutineRunnerBridge> {
   public:
    void OnDestroy() override;
    /// Scopes of the routines started here, cancelled when the bridge goes.
    std::vector<std::weak_ptr<Engine::CancelScope>> scopes;
  };

  /// Starts `body(args...)` on the bridge. Pass state as arguments, never as lambda captures.
  template <class F, class... A>
  static RoutineHandle StartCoroutine(F&& body, A&&... args) {
    auto scope = NewScope();
    if (!scope) return {};
    Engine::ScopeGuard guard(scope);
    Engine::Task<> task = std::forward<F>(body)(std::forward<A>(args)...);
    return RoutineHandle{std::move(task), std::move(scope)};
  }
  static void StopCoroutine(const RoutineHandle& routine);
  static CoroutineRunnerBridge* Bridge();

 private:
  /// A scope owned by the bridge; null once the bridge is gone (the application is ending).
  static std::shared_ptr<Engine::CancelScope> NewScope();
};

}  // namespace Ulvex
