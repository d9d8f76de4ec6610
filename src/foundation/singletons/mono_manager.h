#pragma once
/// The base of the game managers. Their start-up is split in two steps that run in successive phases:
/// `Init` (the manager's own state) in ManagerInit and `Link` (subscriptions to other managers) in
/// ManagerLink, so that every manager has built its state before any manager subscribes to another.

#include "foundation/init/init_manager.h"
#include "foundation/singletons/mono_singleton.h"

namespace State::Core {

template <class T>
class MonoManager : public Utility::General::MonoSingleton<T> {
 public:
  /// Starts both steps and queues them with the orchestrator; must run before ManagerInit starts (the
  /// start-up body calls it). Called later, it throws the orchestrator's phase error, and the link step is
  /// never made.
  virtual void Prepare() {
    // The steps belong to the start-up, not to the routine of whoever calls Prepare.
    Engine::Unscoped unscoped;
    Engine::Ref<MonoManager> self(this);
    Engine::Task<> init = InitCore(self);
    State::Core::Init::InitManager::WaitForAt(State::Core::Init::InitPhase::ManagerInit, init);
    Engine::Task<> link = LinkCore(self);
    State::Core::Init::InitManager::WaitForAt(State::Core::Init::InitPhase::ManagerLink, link);
  }

 protected:
  virtual void Init() = 0;
  virtual void Link() = 0;

 private:
  // All init steps await one shared phase-start awaitable, so they run at one check in the order the
  // managers were prepared; likewise the link steps.
  static Engine::Task<> InitCore(Engine::Ref<MonoManager> self) {
    auto wait = State::Core::Init::InitManager::WaitForStart(State::Core::Init::InitPhase::ManagerInit);
    co_await wait;
    self->Init();
  }
  static Engine::Task<> LinkCore(Engine::Ref<MonoManager> self) {
    auto wait = State::Core::Init::InitManager::WaitForStart(State::Core::Init::InitPhase::ManagerLink);
    co_await wait;
    self->Link();
  }
};

}  // namespace State::Core
