#pragma once
/// A component lives on one node and receives the frame loop's callbacks. The loop calls only the callbacks
/// that the component's type overrides.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Engine {

class Node;
class World;

/// The callbacks the frame loop dispatches by list; a type is entered only for those it overrides.
enum class Callback : uint8_t { PhysicsStep = 0, Frame, LateFrame, Pause, Focus, Quit, Count };

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  Node& GetNode() const { return *node; }
  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  /// Enabled and on a node that is active in the hierarchy.
  bool IsActiveAndEnabled() const;
  bool IsCreated() const { return created; }

  /// Runs once when the node is first active.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Runs once, before the first frame callback after the component was enabled.
  virtual void OnFirstFrame() {}
  virtual void OnPhysicsStep() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

  /// Starts a routine: `body(args...)` runs under this component's scope, which is cancelled when the node is
  /// deactivated or destroyed or the component disabled. Pass state as arguments, never as lambda captures.
  template <class F, class... A>
  Task<> StartRoutine(F&& body, A&&... args) {
    ScopeGuard guard(RoutineScope());
    return std::forward<F>(body)(std::forward<A>(args)...);
  }
  void StopAllRoutines();
  const std::shared_ptr<CancelScope>& RoutineScope();

  /// Calls `call` after `delay` seconds of game time; with `repeat` > 0 again every `repeat` seconds, until
  /// cancelled or the component is gone. Returns an id for `CancelCall`.
  uint64_t CallLater(double delay, std::function<void()> call, double repeat = 0);
  void CancelCall(uint64_t id);
  void CancelAllCalls();

  std::string TypeName() const override;

 private:
  friend class Node;
  friend class World;

  Node* node = nullptr;
  bool enabled = true;
  bool created = false;
  bool started = false;
  bool enabledCalled = false;  // OnEnable ran and OnDisable did not yet
  bool destroyed = false;
  uint32_t callbackMask = 0;
  int listIndex[static_cast<int>(Callback::Count)] = {-1, -1, -1, -1, -1, -1};
  std::shared_ptr<CancelScope> routineScope;
};

namespace detail {
/// Which list callbacks `T` overrides, found from the member pointers' types.
template <class T>
constexpr uint32_t CallbackMaskOf() {
  uint32_t mask = 0;
  auto bit = [](Callback c) { return 1u << static_cast<uint32_t>(c); };
  if constexpr (!std::is_same_v<decltype(&T::OnPhysicsStep), void (Component::*)()>)
    mask |= bit(Callback::PhysicsStep);
  if constexpr (!std::is_same_v<decltype(&T::OnFrame), void (Component::*)()>) mask |= bit(Callback::Frame);
  if constexpr (!std::is_same_v<decltype(&T::OnLateFrame), void (Component::*)()>)
    mask |= bit(Callback::LateFrame);
  if constexpr (!std::is_same_v<decltype(&T::OnApplicationPause), void (Component::*)(bool)>)
    mask |= bit(Callback::Pause);
  if constexpr (!std::is_same_v<decltype(&T::OnApplicationFocus), void (Component::*)(bool)>)
    mask |= bit(Callback::Focus);
  if constexpr (!std::is_same_v<decltype(&T::OnApplicationQuit), void (Component::*)()>)
    mask |= bit(Callback::Quit);
  return mask;
}
}  // namespace detail

/// The short name of a type, without namespaces ("InitManager").
std::string ShortTypeName(const std::type_info& type);
/// The full name with "." between namespaces ("Utility.Logs.LogHandler").
std::string FullTypeName(const std::type_info& type);

}  // namespace Engine
