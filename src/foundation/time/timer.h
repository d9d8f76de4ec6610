#pragma once
/// A named wall-clock countdown from a start to an end date-time. The time service fires it once the
/// device clock passes its end; a fired timer keeps answering its queries from its dates. Timers are not
/// saved: their owners keep the dates and rebuild them at every start.

#include <chrono>
#include <string>

#include "engine/core/event.h"
#include "engine/core/time.h"

namespace State::Core::Time {

using DateTime = Engine::WallClock::time_point;
using TimeSpan = Engine::WallClock::duration;

class Timer {
 public:
  Timer(std::string name, DateTime start, DateTime end);

  /// Gives the timer new dates (and name); its end event and every subscription to it stay.
  void RefreshTimer(std::string name, DateTime start, DateTime end);
  /// Raises the end event now; the timer still fires at its end.
  void InvokeEndEvent();
  /// Whether the end has come, by the device clock.
  bool IsDone() const;
  /// Zero once done.
  TimeSpan GetTimeToEnd() const;
  /// How far from start to end the device clock is, from 0 to 1.
  float GetProgress() const;

  Engine::Event<> OnEndEvent;
  /// Not required to be unique.
  std::string name;
  TimeSpan duration{};
  DateTime end;
  DateTime start;
};

}  // namespace State::Core::Time
