/*
 * Switches components on and off with paired callbacks, and ties their routines and delayed calls
 * to them. `SetEnabled` acts at once only on an active node; otherwise just the flag changes. Type
 * names are made readable here too.
 */
#include "engine/core/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/core/application.h"
#include "engine/core/node.h"

namespace Engine {

namespace {
std::string Demangle(const std::type_info& type) {
  int status = 0;
  // The returned buffer is allocated with malloc, so it is copied and then freed; on failure the
  // raw name serves.
  char* raw = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string result = status == 0 && raw ? raw : type.name();
  std::free(raw);
  return result;
}
}  // namespace

std::string FullTypeName(const std::type_info& type) {
  std::string name = Demangle(type);
  std::string result;
  for (size_t i = 0; i < name.size(); ++i) {
    if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
      result += '.';
      ++i;
    } else {
      result += name[i];
    }
  }
  return result;
}

// "Engine.List<Game.Item>" gives "List<Game.Item>"; a name without a dot comes back whole.
std::string ShortTypeName(const std::type_info& type) {
  std::string full = FullTypeName(type);
  // Template arguments may hold dots of their own: cut at the last dot before any '<'.
  size_t angle = full.find('<');
  size_t dot = full.rfind('.', angle == std::string::npos ? std::string::npos : angle);
  return dot == std::string::npos ? full : full.substr(dot + 1);
}

Component::~Component() = default;

std::string Component::TypeName() const {
  return ShortTypeName(typeid(*this));
}

void Component::SetEnabled(bool value) {
  if (enabled == value) return;
  enabled = value;
  if (!node || !node->IsActiveInHierarchy() || destroyed) return;
  World& world = Application::Current().GetWorld();
  if (value) {
    if (!created) {
      created = true;
      OnCreate();
    }
    // Tested again because `OnCreate` may itself have disabled the component, or enabled it
    // through a nested call.
    if (enabled && !enabledCalled) {
      enabledCalled = true;
      world.Register(*this);
      OnEnable();
      if (!started) world.QueueFirstFrame(*this);
    }
  } else if (enabledCalled) {
    // Cleared before `OnDisable`, so a nested disable cannot run it twice.
    enabledCalled = false;
    world.Unregister(*this);
    StopAllRoutines();
    OnDisable();
  }
}

bool Component::IsActiveAndEnabled() const {
  return enabled && !destroyed && node && node->IsActiveInHierarchy();
}

const std::shared_ptr<CancelScope>& Component::RoutineScope() {
  // A cancelled scope is replaced, or new routines would start out cancelled.
  if (!routineScope || routineScope->IsCancelled()) routineScope = std::make_shared<CancelScope>();
  return routineScope;
}

void Component::StopAllRoutines() {
  if (routineScope) routineScope->Cancel();
  routineScope.reset();
}

uint64_t Component::CallLater(double delay, std::function<void()> call, double repeat) {
  // The handle lets `RunDelayedCalls` drop the call once the component is gone; being disabled
  // does not stop it.
  return Application::Current().AddDelayedCall(GetHandle(), delay, repeat, std::move(call));
}

void Component::CancelCall(uint64_t id) {
  Application::Current().CancelDelayedCall(id);
}

void Component::CancelAllCalls() {
  // `Current` throws without an application, so this does nothing then.
  if (Application::IsRunning()) Application::Current().CancelDelayedCalls(GetHandle());
}

}  // namespace Engine
