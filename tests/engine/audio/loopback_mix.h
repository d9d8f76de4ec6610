#pragma once
// A running application with a loopback audio system: what the game would play is rendered into memory
// and measured.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/application.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"

namespace Engine::Testing {

inline constexpr int MixRate = 48000;

/// A sine tone of `seconds`, mono unless `channels` is 2 (then both channels carry it).
inline std::shared_ptr<AudioClip> Tone(float seconds, float amplitude = 0.5f, int channels = 1,
                                       float frequency = 440.0f) {
  const int rate = 48000;
  const size_t frames = static_cast<size_t>(seconds * rate);
  std::vector<int16_t> samples(frames * static_cast<size_t>(channels));
  for (size_t f = 0; f < frames; ++f) {
    const double phase = 2.0 * std::numbers::pi * frequency * static_cast<double>(f) / rate;
    const auto value = static_cast<int16_t>(amplitude * 32767.0 * std::sin(phase));
    for (int c = 0; c < channels; ++c)
      samples[f * static_cast<size_t>(channels) + static_cast<size_t>(c)] = value;
  }
  return AudioClip::FromSamples("tone", std::move(samples), channels, rate);
}

struct Levels {
  float left = 0.0f;
  float right = 0.0f;
  float Both() const { return std::sqrt((left * left + right * right) / 2.0f); }
};

inline Levels Measure(const std::vector<float>& stereo) {
  double left = 0.0, right = 0.0;
  const size_t frames = stereo.size() / 2;
  for (size_t f = 0; f < frames; ++f) {
    left += static_cast<double>(stereo[2 * f]) * stereo[2 * f];
    right += static_cast<double>(stereo[2 * f + 1]) * stereo[2 * f + 1];
  }
  if (frames == 0) return {};
  return {static_cast<float>(std::sqrt(left / frames)), static_cast<float>(std::sqrt(right / frames))};
}

class LoopbackMix : public ::testing::Test {
 protected:
  Application app{ApplicationOptions{.logToFile = false}};
  Scene& scene = app.GetWorld().CreateScene("Sound");
  std::shared_ptr<AudioSystem> audio = Install(AudioSystem::OpenLoopback(MixRate));

  std::shared_ptr<AudioSystem> Install(std::shared_ptr<AudioSystem> system) {
    app.AddSystem(system);
    return system;
  }

  /// A node with a source, at `position`.
  AudioSource& Speaker(glm::vec3 position = glm::vec3(0.0f)) {
    Node& node = scene.CreateRoot("Speaker");
    node.SetPosition(position);
    return node.AddComponent<AudioSource>();
  }

  /// Renders `seconds` in frames of `frameSeconds`, running the game's frame after each, and measures
  /// the whole stretch.
  Levels Play(float seconds, float frameSeconds = 0.02f) {
    std::vector<float> all;
    const int frames = static_cast<int>(frameSeconds * MixRate);
    for (float t = 0.0f; t < seconds - 1e-6f; t += frameSeconds) {
      auto part = audio->Render(frames);
      all.insert(all.end(), part.begin(), part.end());
      app.Step(frameSeconds);
    }
    return Measure(all);
  }

  /// Runs a frame, so that the audio system sees what moved, then lets OpenAL glide to the new gain or
  /// position (it takes a few milliseconds, against clicks) before anything is measured.
  void Settle() {
    app.Step(0.0);
    Play(0.02f);
  }
};

}  // namespace Engine::Testing
