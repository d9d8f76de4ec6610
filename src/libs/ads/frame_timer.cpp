/*
 * Runs each countdown as a coroutine that holds its timer only weakly, so a timer released during
 * the wait ends without raising `Elapsed`.
 */
#include "libs/ads/frame_timer.h"

namespace Ulvex::Ads {

namespace {
Engine::Task<> Countdown(std::weak_ptr<FrameTimer> weak, double seconds, bool realTime) {
  auto wait = Engine::Delay(seconds, realTime);
  co_await wait;
  std::shared_ptr<FrameTimer> timer = weak.lock();
  if (!timer) co_return;
  if (!timer->Elapsed.Empty()) timer->Elapsed.Invoke();
  // Read after the handlers ran, so one that clears `AutoReset` prevents the restart.
  if (timer->AutoReset) timer->Start();
}
}  // namespace

void FrameTimer::Start() {
  routine = CoroutineRunner::StartCoroutine(Countdown, weak_from_this(), Interval, !UseScaledTime);
}

void FrameTimer::Stop() {
  CoroutineRunner::StopCoroutine(routine);
}

}  // namespace Ulvex::Ads
