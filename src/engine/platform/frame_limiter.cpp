#include "engine/platform/frame_limiter.h"

#include <thread>

namespace Engine {

void FrameLimiter::SetRate(double framesPerSecond) {
  rate = framesPerSecond > 0.0 ? framesPerSecond : 0.0;
  period = rate > 0.0 ? std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate))
                      : Clock::duration::zero();
  started = false;
}

FrameLimiter::Clock::duration FrameLimiter::NextWait(Clock::time_point now) {
  if (rate <= 0.0) return Clock::duration::zero();
  if (!started) {
    started = true;
    next = now + period;
    return Clock::duration::zero();
  }
  if (now >= next) {
    // A frame that ran late by more than a whole period starts a new grid: no burst of short frames.
    next = now - next > period ? now + period : next + period;
    return Clock::duration::zero();
  }
  const Clock::duration wait = next - now;
  next += period;
  return wait;
}

void FrameLimiter::Wait() {
  const Clock::duration wait = NextWait(Clock::now());
  if (wait > Clock::duration::zero()) std::this_thread::sleep_for(wait);
}

}  // namespace Engine
