#pragma once
/// A countdown on the frame loop, run by `CoroutineRunner`: after `Interval` seconds of game time (or of
/// real time) it raises `Elapsed`, and starts again when `AutoReset` is set. Starting it while it runs starts
/// a second countdown; `Stop` stops the one started last. Main thread.

#include <memory>

#include "engine/core/event.h"
#include "libs/core/coroutine_runner.h"

namespace Ulvex::Ads {

class FrameTimer : public std::enable_shared_from_this<FrameTimer> {
 public:
  FrameTimer(double intervalSeconds, bool useScaledTime)
      : Interval(intervalSeconds), UseScaledTime(useScaledTime) {}

  double Interval;
  bool UseScaledTime;
  bool AutoReset = false;
  Engine::Event<> Elapsed;

  /// The timer must be owned by a shared_ptr.
  void Start();
  void Stop();

 private:
  RoutineHandle routine;
};

}  // namespace Ulvex::Ads
