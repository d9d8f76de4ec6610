#include "foundation/time/time_manager.h"

#include <algorithm>
#include <chrono>

namespace State::Core::Time {

namespace {
DateTime StartBefore(DateTime start, DateTime end) {
  return end <= start ? end - std::chrono::milliseconds(1) : start;
}
}  // namespace

DateTime TimeManager::Now() {
  return Engine::Application::Current().GetTime().Now();
}

void TimeManager::Init() {
  Engine::ScopeGuard guard(destroyToken);
  TriggerEverySecond().Forget();
}

void TimeManager::OnDestroy() {
  destroyToken->Cancel();
}

Engine::Task<> TimeManager::TriggerEverySecond() {
  while (true) {
    EverySecondEvent->Invoke();
    auto wait = Engine::Delay(1.0);
    co_await wait;
  }
}

std::shared_ptr<Timer> TimeManager::CreateTimer(std::string name, TimeSpan duration) {
  DateTime now = Now();
  return CreateTimer(std::move(name), now, now + duration);
}

std::shared_ptr<Timer> TimeManager::CreateTimer(std::string name, DateTime start, TimeSpan duration) {
  return CreateTimer(std::move(name), start, start + duration);
}

std::shared_ptr<Timer> TimeManager::CreateTimer(std::string name, DateTime start, DateTime end) {
  auto timer = std::make_shared<Timer>(std::move(name), StartBefore(start, end), end);
  Debug().Log("Starting timer " + timer->name);
  activeTimers.push_back(timer);
  Schedule(timer);
  RefreshTimers();
  return timer;
}

std::shared_ptr<Timer> TimeManager::TryRestartTimer(std::string name, DateTime start, DateTime end) {
  auto found = std::find_if(activeTimers.begin(), activeTimers.end(),
                            [&name](const std::shared_ptr<Timer>& t) { return t->name == name; });
  if (found == activeTimers.end()) return CreateTimer(std::move(name), start, end);
  std::shared_ptr<Timer> timer = *found;
  // A timer whose firing pass was cut short by a failing handler is active but no longer scheduled; the
  // restart schedules it again.
  Unschedule(timer);
  timer->RefreshTimer(std::move(name), StartBefore(start, end), end);
  Schedule(timer);
  RefreshTimers();
  return timer;
}

void TimeManager::Schedule(const std::shared_ptr<Timer>& timer) {
  sortedTimers[timer->end].push_back(timer);
}

void TimeManager::Unschedule(const std::shared_ptr<Timer>& timer) {
  auto list = sortedTimers.find(timer->end);
  if (list == sortedTimers.end()) return;
  std::erase(list->second, timer);
  if (list->second.empty()) sortedTimers.erase(list);
}

void TimeManager::RefreshTimers() {
  if (sortedTimers.empty()) {
    nextEnd = Now();
    return;
  }
  nextEnd = sortedTimers.begin()->first;
  if (ongoing) return;  // the pending wait sees the new end at its next check
  ongoing = true;
  // The wait belongs to the service, not to whoever created the timer.
  Engine::ScopeGuard guard(destroyToken);
  TriggerTimersAsync().Forget();
}

Engine::Task<> TimeManager::TriggerTimersAsync() {
  auto wait = Engine::WaitUntil([this] { return CanTriggerNext(); });
  co_await wait;
  ongoing = false;
  TriggerTimers();
}

bool TimeManager::CanTriggerNext() const {
  return nextEnd <= Now();
}

void TimeManager::TriggerTimers() {
  DateTime now = Now();
  while (!sortedTimers.empty()) {
    auto earliest = sortedTimers.begin();
    if (earliest->first > now) break;
    std::vector<std::shared_ptr<Timer>> due = std::move(earliest->second);
    sortedTimers.erase(earliest);
    for (const std::shared_ptr<Timer>& timer : due) {
      Debug().Log("Ending timer " + timer->name);
      // Out of the active list before its event, so a handler that restarts it by name gets a new timer.
      if (auto it = std::find(activeTimers.begin(), activeTimers.end(), timer); it != activeTimers.end())
        activeTimers.erase(it);
      timer->InvokeEndEvent();
    }
  }
  RefreshTimers();
}

}  // namespace State::Core::Time
