#pragma once
/// Clocks of the running application. Game time is scaled and stops with a time scale of 0; real time is not.

#include <chrono>
#include <cstdint>
#include <functional>

namespace Engine {

using WallClock = std::chrono::system_clock;

class Time {
 public:
  double DeltaTime() const { return deltaTime; }
  double UnscaledDeltaTime() const { return unscaledDeltaTime; }
  double GameTime() const { return gameTime; }
  double RealTime() const { return realTime; }
  double FixedDeltaTime() const { return fixedDeltaTime; }
  double TimeScale() const { return timeScale; }
  void SetTimeScale(double value) { timeScale = value < 0 ? 0 : value; }
  uint64_t FrameCount() const { return frameCount; }
  /// The device's wall clock (tests and the soak run move it).
  WallClock::time_point Now() const { return wallClock ? wallClock() : WallClock::now(); }
  void SetWallClock(std::function<WallClock::time_point()> clock) { wallClock = std::move(clock); }

  /// Advances by one frame of `seconds` real time; a long frame is clamped.
  void Advance(double seconds);

  static constexpr double kMaxFrame = 0.1;

 private:
  double deltaTime = 0;
  double unscaledDeltaTime = 0;
  double gameTime = 0;
  double realTime = 0;
  double fixedDeltaTime = 0.02;
  double timeScale = 1;
  uint64_t frameCount = 0;
  std::function<WallClock::time_point()> wallClock;
};

/// Seeded random numbers; with one seed a run repeats exactly.
class Random {
 public:
  explicit Random(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);
  /// [0, 1)
  double Value();
  /// [min, max) for integers; min when max <= min.
  int Range(int min, int max);
  /// [min, max] for floats.
  float Range(float min, float max);
  uint64_t Next();

 private:
  uint64_t state[4] = {};
};

}  // namespace Engine
