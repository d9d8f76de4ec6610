/*
 * Moves the application's clocks forward one frame at a time and generates repeatable random
 * numbers. Value and both Range overloads draw from Next, so an extra draw anywhere shifts all
 * later results of that generator.
 */
#include "engine/core/time.h"

#include <algorithm>

namespace Engine {

void Time::Advance(double seconds) {
  // With a time scale of 0.5, a frame of 0.25 s adds 0.1 to real time and 0.05 to game time;
  // negative input counts as 0.
  unscaledDeltaTime = std::clamp(seconds, 0.0, kMaxFrame);
  deltaTime = unscaledDeltaTime * timeScale;
  realTime += unscaledDeltaTime;
  gameTime += deltaTime;
  ++frameCount;
}

namespace {
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}
}  // namespace

void Random::Seed(uint64_t seed) {
  for (uint64_t& s : state) s = SplitMix(seed);
}

// xoshiro256**: fast, and the same sequence on every platform (unlike the standard distributions).
uint64_t Random::Next() {
  uint64_t result = Rotl(state[1] * 5, 7) * 9;
  uint64_t t = state[1] << 17;
  state[2] ^= state[0];
  state[3] ^= state[1];
  state[1] ^= state[2];
  state[0] ^= state[3];
  state[2] ^= t;
  state[3] = Rotl(state[3], 45);
  return result;
}

double Random::Value() {
  // The top 53 bits fit a double exactly, so the result stays below 1.
  return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Subtracting in 64 bits avoids int overflow. Range(-2, 3) has span 5 and yields -2 to 2.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float Random::Range(float min, float max) {
  if (max <= min) return min;
  return min + static_cast<float>(Value()) * (max - min);
}

}  // namespace Engine
