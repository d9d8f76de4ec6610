/*
 * Plays one clip in a loop through an audio source on its own node. Starting an effect sets up the
 * source and plays it; pausing and resuming do nothing while there is no source.
 */
#include "presentation/sound/effect_source.h"

#include "engine/audio/audio_source.h"
#include "engine/core/node.h"

namespace Presentation::Sound {

Engine::AudioSource* EffectSource::Source() const {
  return source.Get();
}

void EffectSource::Init(const std::string& effectId, std::shared_ptr<Engine::AudioMixerGroup> group,
                        std::shared_ptr<Engine::AudioClip> clip, float volume) {
  id = effectId;
  // A repeated call reuses the source, so one instance can switch to another effect.
  if (!source) source = GetNode().GetOrAddComponent<Engine::AudioSource>();
  source->SetLoop(true);
  source->SetClip(std::move(clip));
  source->SetVolume(volume);
  source->SetOutput(std::move(group));
  source->Play();
}

void EffectSource::Pause() {
  if (source) source->Pause();
}

void EffectSource::UnPause() {
  if (source) source->Resume();
}

std::shared_ptr<Engine::AudioClip> EffectSource::Clip() const {
  return source ? source->Clip() : nullptr;
}

}  // namespace Presentation::Sound
