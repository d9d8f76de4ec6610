#include "foundation/time/timer.h"

#include <algorithm>

#include "foundation/time/time_manager.h"

namespace State::Core::Time {

Timer::Timer(std::string name, DateTime start, DateTime end) {
  RefreshTimer(std::move(name), start, end);
}

void Timer::RefreshTimer(std::string newName, DateTime newStart, DateTime newEnd) {
  name = std::move(newName);
  start = newStart;
  end = newEnd;
  duration = end - start;
}

void Timer::InvokeEndEvent() {
  OnEndEvent.Invoke();
}

bool Timer::IsDone() const {
  return end <= TimeManager::Now();
}

TimeSpan Timer::GetTimeToEnd() const {
  DateTime now = TimeManager::Now();
  return end <= now ? TimeSpan::zero() : end - now;
}

float Timer::GetProgress() const {
  DateTime now = TimeManager::Now();
  // A timer made directly with no duration would divide by zero: it is simply not begun or over.
  if (duration <= TimeSpan::zero()) return now >= end ? 1.0f : 0.0f;
  double progress = std::chrono::duration<double>(now - start) / std::chrono::duration<double>(duration);
  return static_cast<float>(std::clamp(progress, 0.0, 1.0));
}

}  // namespace State::Core::Time
