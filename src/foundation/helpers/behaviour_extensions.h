#pragma once
/// Restarting a component's delayed call. A call is known by the id that `Component::CallLater` gave it; the
/// caller keeps that id in `call`, which stands for the call's name.

#include <cstdint>
#include <functional>

namespace Engine {
class Component;
}

namespace Utility::Extensions::BehaviourExtensions {

/// Cancels the pending call kept in `call` and schedules `method` once after `delay` seconds.
void ReInvoke(Engine::Component& component, uint64_t& call, std::function<void()> method, double delay);
/// Cancels likewise and schedules `method` after `delay` seconds, then every `repeatRate` seconds.
void ReInvokeRepeating(Engine::Component& component, uint64_t& call, std::function<void()> method,
                       double delay, double repeatRate);

}  // namespace Utility::Extensions::BehaviourExtensions
