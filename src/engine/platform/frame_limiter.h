#pragma once

#include <chrono>

namespace Engine {

/// Keeps frames from starting more often than a given rate. It schedules frame starts on a steady
/// grid so that small oversleeps do not add up; after a long frame it starts a new grid instead of
/// rushing to catch up.
class FrameLimiter {
 public:
  using Clock = std::chrono::steady_clock;

  /// A rate of 0 or less means no limit.
  explicit FrameLimiter(double framesPerSecond = 60.0) { SetRate(framesPerSecond); }

  void SetRate(double framesPerSecond);
  double Rate() const { return rate; }

  /// How long the caller must wait at `now` before the next frame may start, and takes that frame's
  /// slot. Zero when a frame is due (or overdue) already.
  Clock::duration NextWait(Clock::time_point now);
  /// Sleeps as `NextWait(Clock::now())` says.
  void Wait();

 private:
  double rate = 0.0;
  Clock::duration period{};
  Clock::time_point next{};
  bool started = false;
};

}  // namespace Engine
