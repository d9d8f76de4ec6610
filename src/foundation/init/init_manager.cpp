#include "foundation/init/init_manager.h"

#include <stdexcept>

#include <fmt/core.h>

namespace State::Core::Init {

namespace {

struct Orchestrator {
  InitPhase current = InitPhase::Start;
  // Starts at Start: the end of Start counts as reached from the beginning.
  InitPhase last = InitPhase::Start;
  bool started = false;
  std::map<InitPhase, std::vector<Engine::Task<>>> dictTask;
  std::map<InitPhase, Engine::Task<>> dictPhaseStart;
  std::map<InitPhase, Engine::Task<>> dictPhaseEnd;
  std::function<void()> projectInit;
};

Engine::AppStatic<Orchestrator> state;

constexpr InitPhase kPhases[] = {InitPhase::Start,       InitPhase::InitialAssets, InitPhase::Content,
                                 InitPhase::Remote,      InitPhase::Save,          InitPhase::ManagerInit,
                                 InitPhase::ManagerLink, InitPhase::Assets,        InitPhase::Completed};

}  // namespace

void InitManager::SetProjectInit(std::function<void()> body) {
  state->projectInit = std::move(body);
}

InitPhase InitManager::Current() {
  return state->current;
}

InitPhase InitManager::Last() {
  return state->last;
}

void InitManager::Init() {
  Orchestrator& s = state;
  if (s.started) return;
  s.started = true;
  // The run belongs to the application, not to whichever routine happened to call Init.
  Engine::Unscoped unscoped;
  Engine::Task<> run = AsyncInit(Engine::Ref<InitManager>(this));
  run.Forget();
}

void InitManager::ProjectInit() {
  std::function<void()> body = state->projectInit;
  if (body) body();
}

Engine::Task<> InitManager::AsyncInit(Engine::Ref<InitManager> self) {
  self->ProjectInit();
  for (InitPhase phase : kPhases) {
    std::string name = Engine::EnumName(phase);
    self->Debug().Log(fmt::format("Phase {0} started", name));
    state->current = phase;
    // Only later phases are ever appended to, so this list does not change while it is walked.
    auto found = state->dictTask.find(phase);
    if (found != state->dictTask.end()) {
      for (size_t i = 0; i < found->second.size(); ++i) {
        Engine::Task<> task = found->second[i];
        co_await task;
      }
    }
    state->last = phase;
    self->Debug().Log(fmt::format("Phase {0} ended", name));
  }
}

void InitManager::WaitForAt(InitPhase phase, Engine::Task<> task) {
  Orchestrator& s = state;
  if (s.current >= phase)
    throw std::runtime_error(
        "InvalidPhaseException. Phase provided needs to be later than currently active one. " +
        fmt::format("Current {0} - Phase {1}", Engine::EnumName(s.current), Engine::EnumName(phase)));
  s.dictTask[phase].push_back(std::move(task));
}

Engine::Task<> InitManager::WaitForStart(InitPhase phase) {
  return PhaseWait(state->dictPhaseStart, phase, false);
}

Engine::Task<> InitManager::WaitForEnd(InitPhase phase) {
  return PhaseWait(state->dictPhaseEnd, phase, true);
}

Engine::Task<> InitManager::PhaseWait(std::map<InitPhase, Engine::Task<>>& waits, InitPhase phase, bool end) {
  auto found = waits.find(phase);
  if (found != waits.end()) return found->second;
  // Unscoped and never cancelled; checked once per frame from the next update point on, even when the
  // condition already holds.
  Engine::Task<> wait = Engine::WaitUntilTask([phase, end] {
    const Orchestrator& s = state;
    return (end ? s.last : s.current) >= phase;
  });
  waits.emplace(phase, wait);
  return wait;
}

}  // namespace State::Core::Init
