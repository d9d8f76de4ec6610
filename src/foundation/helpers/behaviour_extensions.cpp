/*
 * Cancels the call whose id the caller holds, then stores the new call's id there, so that the
 * next restart cancels the latest one.
 */
#include "foundation/helpers/behaviour_extensions.h"

#include "engine/core/component.h"

namespace Utility::Extensions::BehaviourExtensions {

void ReInvoke(Engine::Component& component, uint64_t& call, std::function<void()> method, double delay) {
  // An id of 0 means there is nothing to cancel, so callers start with 0.
  if (call != 0) component.CancelCall(call);
  call = component.CallLater(delay, std::move(method));
}

void ReInvokeRepeating(Engine::Component& component, uint64_t& call, std::function<void()> method,
                       double delay, double repeatRate) {
  if (call != 0) component.CancelCall(call);
  call = component.CallLater(delay, std::move(method), repeatRate);
}

}  // namespace Utility::Extensions::BehaviourExtensions
