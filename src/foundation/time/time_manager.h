#pragma once
/// The game's clock: the device's wall clock (no server time), a tick about once a second for the screens
/// that count down, and the named wall-clock timers. At most one wait for the earliest timer end is pending,
/// checked once a frame at the update point; every timer due at a check fires in that pass, earliest end
/// first and equal ends in the order they were scheduled.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/event.h"
#include "engine/core/task.h"
#include "foundation/singletons/mono_singleton.h"
#include "foundation/time/timer.h"

namespace State::Core::Time {

class TimeManager : public Utility::General::MonoSingleton<TimeManager> {
 public:
  /// The device's current date-time, from the application's wall clock.
  static DateTime Now();

  /// The one-second tick. The first is raised inside `Init`; each later one a second of frame time after the
  /// last, so paused time does not count and missed ticks are not made up. A subscriber that throws ends
  /// the tick for the rest of the run.
  inline static Engine::AppStatic<Engine::Event<>> EverySecondEvent;

  /// Starts the tick; called once at start-up.
  void Init();

  std::shared_ptr<Timer> CreateTimer(std::string name, TimeSpan duration);
  std::shared_ptr<Timer> CreateTimer(std::string name, DateTime start, TimeSpan duration);
  /// An end not after the start moves the start to 1 ms before the end.
  std::shared_ptr<Timer> CreateTimer(std::string name, DateTime start, DateTime end);
  /// Gives the first active timer of that name the new dates, keeping the object and its subscribers, or
  /// creates one when none is active.
  std::shared_ptr<Timer> TryRestartTimer(std::string name, DateTime start, DateTime end);

  /// The timers not yet fired, in creation order.
  const std::vector<std::shared_ptr<Timer>>& ActiveTimers() const { return activeTimers; }
  /// Whether a wait for the next end is pending.
  bool IsWaiting() const { return ongoing; }
  /// The earliest scheduled end; the time of the last re-arm when nothing is scheduled.
  DateTime NextEnd() const { return nextEnd; }

  void OnDestroy() override;

 private:
  Engine::Task<> TriggerEverySecond();
  void RefreshTimers();
  Engine::Task<> TriggerTimersAsync();
  bool CanTriggerNext() const;
  void TriggerTimers();
  void Schedule(const std::shared_ptr<Timer>& timer);
  void Unschedule(const std::shared_ptr<Timer>& timer);

  std::vector<std::shared_ptr<Timer>> activeTimers;
  /// Each not yet fired timer under its end; equal ends in the order they were scheduled.
  std::map<DateTime, std::vector<std::shared_ptr<Timer>>> sortedTimers;
  /// Cancelled when the service's node is destroyed; the tick and the timer wait run under it.
  std::shared_ptr<Engine::CancelScope> destroyToken = std::make_shared<Engine::CancelScope>();
  DateTime nextEnd{};
  bool ongoing = false;
};

}  // namespace State::Core::Time
