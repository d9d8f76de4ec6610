#include "engine/platform/frame_limiter.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

using namespace std::chrono_literals;
using Clock = FrameLimiter::Clock;

TEST(FrameLimiter, HoldsFramesToTheDisplayRateWithoutDrifting) {
  FrameLimiter limiter(50.0);  // 20 ms a frame
  const Clock::time_point start{};
  EXPECT_EQ(limiter.NextWait(start), Clock::duration::zero());
  // A frame that took 5 ms waits out the remaining 15 ms.
  EXPECT_EQ(limiter.NextWait(start + 5ms), 15ms);
  // Having slept 1 ms too long, the next frame is still due on the 40 ms mark, not 41 ms.
  EXPECT_EQ(limiter.NextWait(start + 21ms), 19ms);
}

TEST(FrameLimiter, ALongFrameStartsANewScheduleInsteadOfRushing) {
  FrameLimiter limiter(50.0);
  const Clock::time_point start{};
  limiter.NextWait(start);
  // 100 ms late: no wait, and no burst of frames without waits afterwards.
  EXPECT_EQ(limiter.NextWait(start + 120ms), Clock::duration::zero());
  EXPECT_EQ(limiter.NextWait(start + 125ms), 15ms);
}

TEST(FrameLimiter, ARateOfZeroNeverWaits) {
  FrameLimiter limiter(0.0);
  const Clock::time_point start{};
  limiter.NextWait(start);
  EXPECT_EQ(limiter.NextWait(start + 1ms), Clock::duration::zero());
}

}  // namespace
}  // namespace Engine
