/*
 * Drives one audio source whose volume moves frame by frame. Init starts the clip at a fixed
 * volume, FadeTowards only records a target, and OnFrame does the moving, so a fade advances only
 * while frames run. When a fade ends at silence, OnFrame hands the player to the stored callback.
 */
#include "presentation/sound/music_source.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/application.h"
#include "engine/core/node.h"

namespace Presentation::Sound {

namespace {
constexpr float Near = 0.001f;
}

Engine::AudioSource* MusicSource::Source() const {
  return source.Get();
}

void MusicSource::Init(const std::string& musicId, std::shared_ptr<Engine::AudioMixerGroup> group,
                       std::shared_ptr<Engine::AudioClip> clip, float volume) {
  id = musicId;
  if (!source) source = GetNode().GetOrAddComponent<Engine::AudioSource>();
  source->SetLoop(true);
  source->SetClip(std::move(clip));
  // Equal volumes mean no fade is pending, so a following FadeTowards to the same value does
  // nothing.
  currentVolume = targetVolume = volume;
  source->SetVolume(volume);
  source->SetOutput(std::move(group));
  source->Play();
  fading = false;
}

void MusicSource::FadeTowards(float target) {
  // Compares with the target, not the current volume, so repeating a call in mid-fade changes
  // nothing.
  if (std::abs(targetVolume - target) <= Near) return;
  targetVolume = target;
  fading = true;
}

void MusicSource::SetSilencedCallback(std::function<void(MusicSource&)> callback) {
  silencedCallback = std::move(callback);
}

void MusicSource::Pause() {
  if (source) source->Pause();
}

void MusicSource::UnPause() {
  if (source) source->Resume();
}

std::shared_ptr<Engine::AudioClip> MusicSource::Clip() const {
  return source ? source->Clip() : nullptr;
}

void MusicSource::OnFrame() {
  if (!fading) return;
  if (!source) {
    fading = false;
    return;
  }
  // At 0.5 per second, a frame of 0.1 s moves the volume by 0.05; min and max below stop it at the
  // target instead of overshooting.
  const float step = FadeSpeed * static_cast<float>(Engine::Application::Current().GetTime().DeltaTime());
  if (currentVolume < targetVolume)
    currentVolume = std::min(currentVolume + step, targetVolume);
  else
    currentVolume = std::max(currentVolume - step, targetVolume);
  source->SetVolume(currentVolume);
  if (std::abs(targetVolume - currentVolume) > Near) return;
  fading = false;
  if (currentVolume < Near && silencedCallback) {
    // A copy: the callback may hand this player back to its pool and set another.
    auto callback = silencedCallback;
    callback(*this);
  }
}

}  // namespace Presentation::Sound
