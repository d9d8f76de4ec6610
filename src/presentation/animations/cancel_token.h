#pragma once
/// A cancellation token for the awaitable animations: it reports cancelled once any of the scopes it was
/// made from is cancelled, so that one animation can stop both for its owner's new request and for its
/// owner's destruction.

#include <memory>
#include <vector>

#include "engine/core/task.h"

namespace Presentation::Animations {

class CancelToken {
 public:
  /// A token that is never cancelled.
  CancelToken() = default;
  CancelToken(std::shared_ptr<Engine::CancelScope> scope) {  // NOLINT(google-explicit-constructor)
    if (scope) scopes.push_back(std::move(scope));
  }
  /// Cancelled when either `a` or `b` is.
  static CancelToken Linked(const CancelToken& a, const CancelToken& b) {
    CancelToken linked = a;
    linked.scopes.insert(linked.scopes.end(), b.scopes.begin(), b.scopes.end());
    return linked;
  }
  bool IsCancelled() const {
    for (const auto& scope : scopes)
      if (scope->IsCancelled()) return true;
    return false;
  }
  /// Throws `Engine::TaskCancelled` when cancelled.
  void ThrowIfCancelled() const {
    if (IsCancelled()) throw Engine::TaskCancelled();
  }

 private:
  std::vector<std::shared_ptr<Engine::CancelScope>> scopes;
};

}  // namespace Presentation::Animations
