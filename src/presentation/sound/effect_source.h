#pragma once
/// A pooled player of one looping effect (hacking, defusing).

#include <memory>
#include <string>

#include "engine/core/component.h"

namespace Engine {
class AudioClip;
class AudioMixerGroup;
class AudioSource;
}  // namespace Engine

namespace Presentation::Sound {

class EffectSource : public Engine::Component {
 public:
  /// Starts `clip` looping at `volume` through `group`.
  void Init(const std::string& effectId, std::shared_ptr<Engine::AudioMixerGroup> group,
            std::shared_ptr<Engine::AudioClip> clip, float volume);
  void Pause();
  void UnPause();
  std::shared_ptr<Engine::AudioClip> Clip() const;

  const std::string& Id() const { return id; }
  void SetId(std::string value) { id = std::move(value); }
  Engine::AudioSource* Source() const;

 private:
  std::string id;
  Engine::Ref<Engine::AudioSource> source;
};

}  // namespace Presentation::Sound
