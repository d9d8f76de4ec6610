#pragma once
/// A pooled music player: one looping track and a fader that moves its volume toward a target at
/// `FadeSpeed`, telling its owner when it has faded to silence.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"

namespace Engine {
class AudioClip;
class AudioMixerGroup;
class AudioSource;
}  // namespace Engine

namespace Presentation::Sound {

class MusicSource : public Engine::Component {
 public:
  /// Volume per second: a full fade from 0 to 1 or back takes 2 s.
  static constexpr float FadeSpeed = 0.5f;

  /// Starts `clip` looping at `volume` through `group`, with the fader off.
  void Init(const std::string& musicId, std::shared_ptr<Engine::AudioMixerGroup> group,
            std::shared_ptr<Engine::AudioClip> clip, float volume);
  /// Fades toward `target` (0 to 1); nothing when that already is the target.
  void FadeTowards(float target);
  /// Runs with this player whenever a fade ends below 0.001; it stays set afterwards.
  void SetSilencedCallback(std::function<void(MusicSource&)> callback);
  void Pause();
  void UnPause();
  std::shared_ptr<Engine::AudioClip> Clip() const;

  const std::string& Id() const { return id; }
  void SetId(std::string value) { id = std::move(value); }
  float CurrentVolume() const { return currentVolume; }
  float TargetVolume() const { return targetVolume; }
  bool IsFading() const { return fading; }
  Engine::AudioSource* Source() const;

  void OnFrame() override;

 private:
  std::string id;
  Engine::Ref<Engine::AudioSource> source;
  float currentVolume = 0.0f;
  float targetVolume = 0.0f;
  bool fading = false;
  std::function<void(MusicSource&)> silencedCallback;
};

}  // namespace Presentation::Sound
