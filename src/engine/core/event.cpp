/*
 * Hands out process-wide subscription ids, counting up from 1 across threads.
 */
#include "engine/core/event.h"

#include <atomic>

namespace Engine::detail {

SubscriptionId NextSubscriptionId() {
  static std::atomic<SubscriptionId> next{1};
  return next++;
}

}  // namespace Engine::detail
