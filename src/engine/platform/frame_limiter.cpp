#include "engine/platform/frame_limiter.h"

#include <thread>

namespace Engine {

void FrameLimiter::SetRate(double framesPerSecond) {
  rate_ = framesPerSecond > 0.0 ? framesPerSecond : 0.0;
  period_ = rate_ > 0.0
                ? std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate_))
                : Clock::duration::zero();
  started_ = false;
}

FrameLimiter::Clock::duration FrameLimiter::NextWait(Clock::time_point now) {
  if (rate_ <= 0.0) return Clock::duration::zero();
  if (!started_) {
    started_ = true;
    next_ = now + period_;
    return Clock::duration::zero();
  }
  if (now >= next_) {
    // A frame that ran late by more than a whole period starts a new grid: no burst of short frames.
    next_ = now - next_ > period_ ? now + period_ : next_ + period_;
    return Clock::duration::zero();
  }
  const Clock::duration wait = next_ - now;
  next_ += period_;
  return wait;
}

void FrameLimiter::Wait() {
  const Clock::duration wait = NextWait(Clock::now());
  if (wait > Clock::duration::zero()) std::this_thread::sleep_for(wait);
}

}  // namespace Engine
