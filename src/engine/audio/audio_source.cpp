#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/openal_private.h"
#include "engine/core/node.h"

namespace Engine {
namespace {

// Every live source, so that the audio system can update them and detach them from a closing device.
// Sources add and remove themselves; nothing here owns them.
std::vector<AudioSource*>& AllSources() {
  static std::vector<AudioSource*> sources;
  return sources;
}

AudioSystem* AudibleSystem() {
  AudioSystem* system = AudioSystem::Current();
  return system && system->IsAudible() ? system : nullptr;
}

}  // namespace

/// One sound in flight: the source's own clip, or a one-shot. Without an OpenAL source (no device, or
/// the device ran out) it keeps time by itself, so that a one-shot still ends and a loop still plays.
struct AudioSource::Voice {
  std::shared_ptr<AudioClip> clip;
  uint32_t al = 0;
  float volumeScale = 1.0f;
  bool loop = false;
  bool active = false;  // started, not yet stopped or finished
  bool paused = false;
  double silentTime = 0.0;  // seconds into the clip, while no device plays it

  bool Sounding() const {
    if (!active || paused) return false;
    if (al == 0) return true;
    ALint state = AL_STOPPED;
    alGetSourcei(al, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
  }
};

AudioSource::AudioSource() : main(std::make_unique<Voice>()) {
  AllSources().push_back(this);
  if (Application::IsRunning()) AudioSystem::Ensure();  // someone has to keep time
}

AudioSource::~AudioSource() {
  Release(*main);
  for (Voice& voice : once) Release(voice);
  std::erase(AllSources(), this);
}

void AudioSource::Release(Voice& voice) {
  if (voice.al != 0) {
    if (AudioSystem* system = AudibleSystem()) system->ReleaseSource(voice.al);
    voice.al = 0;
  }
  voice.active = false;
  voice.paused = false;
}

float AudioSource::GainOf(const Voice& voice) const {
  return volume * voice.volumeScale * (output ? output->Gain() : 1.0f);
}

void AudioSource::Apply(Voice& voice) const {
  if (voice.al == 0) return;
  alSourcef(voice.al, AL_MAX_GAIN, DecibelsToGain(MaxDecibels));
  alSourcef(voice.al, AL_GAIN, GainOf(voice));
  alSourcef(voice.al, AL_PITCH, pitch);
  alSourcei(voice.al, AL_LOOPING, voice.loop ? AL_TRUE : AL_FALSE);
  alSourcei(voice.al, AL_SOURCE_RELATIVE, spatial ? AL_FALSE : AL_TRUE);
  const glm::vec3 p = spatial ? Audio::ToOpenAl(position) : glm::vec3(0.0f);
  alSource3f(voice.al, AL_POSITION, p.x, p.y, p.z);
}

void AudioSource::Start(Voice& voice) {
  if (spatial) position = GetNode().GetPosition();
  voice.active = true;
  voice.paused = false;
  voice.silentTime = 0.0;
  AudioSystem* system = AudibleSystem();
  if (!system) return;
  if (voice.al == 0) voice.al = system->AcquireSource();
  if (voice.al == 0) return;
  alSourceStop(voice.al);
  alSourcei(voice.al, AL_BUFFER, 0);
  const uint32_t buffer = voice.clip->Buffer(spatial);
  if (buffer == 0) {
    system->ReleaseSource(voice.al);
    voice.al = 0;
    return;
  }
  alSourcei(voice.al, AL_BUFFER, static_cast<ALint>(buffer));
  Apply(voice);
  alSourcePlay(voice.al);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> value) {
  if (value == clip) return;
  Release(*main);
  main->clip = nullptr;
  clip = std::move(value);
}

void AudioSource::SetLoop(bool value) {
  loop = value;
  main->loop = value;
  if (main->al != 0) alSourcei(main->al, AL_LOOPING, value ? AL_TRUE : AL_FALSE);
}

void AudioSource::SetVolume(float value) {
  volume = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
  if (main->al != 0) alSourcef(main->al, AL_GAIN, GainOf(*main));
  for (const Voice& voice : once) {
    if (voice.al != 0) alSourcef(voice.al, AL_GAIN, GainOf(voice));
  }
}

void AudioSource::SetPitch(float value) {
  pitch = std::isnan(value) ? 1.0f : std::max(value, 0.01f);
  if (main->al != 0) alSourcef(main->al, AL_PITCH, pitch);
  for (const Voice& voice : once) {
    if (voice.al != 0) alSourcef(voice.al, AL_PITCH, pitch);
  }
}

void AudioSource::SetSpatial(bool value) {
  spatial = value;
  if (spatial) position = GetNode().GetPosition();
  Apply(*main);
  for (Voice& voice : once) Apply(voice);
}

void AudioSource::SetOutput(std::shared_ptr<AudioMixerGroup> group) {
  output = std::move(group);
  SetVolume(volume);
}

void AudioSource::FollowNode() {
  if (!spatial) return;
  const glm::vec3 now = GetNode().GetPosition();
  if (now == position) return;
  position = now;
  const glm::vec3 p = Audio::ToOpenAl(position);
  if (main->al != 0) alSource3f(main->al, AL_POSITION, p.x, p.y, p.z);
  for (const Voice& voice : once) {
    if (voice.al != 0) alSource3f(voice.al, AL_POSITION, p.x, p.y, p.z);
  }
}

void AudioSource::Play() {
  if (!clip || clip->IsEmpty() || !IsActiveAndEnabled()) {
    Release(*main);
    return;
  }
  main->clip = clip;
  main->loop = loop;
  main->volumeScale = 1.0f;
  Start(*main);
}

void AudioSource::Stop() {
  Release(*main);
  for (Voice& voice : once) Release(voice);
  once.clear();
}

void AudioSource::Pause() {
  auto hold = [](Voice& voice) {
    if (!voice.Sounding()) return;
    voice.paused = true;
    if (voice.al != 0) alSourcePause(voice.al);
  };
  hold(*main);
  for (Voice& voice : once) hold(voice);
}

void AudioSource::Resume() {
  auto go = [](Voice& voice) {
    if (!voice.active || !voice.paused) return;
    voice.paused = false;
    if (voice.al != 0) alSourcePlay(voice.al);
  };
  go(*main);
  for (Voice& voice : once) go(voice);
}

void AudioSource::PlayOnce(std::shared_ptr<AudioClip> sound, float volumeScale) {
  if (!sound || sound->IsEmpty() || !IsActiveAndEnabled()) return;
  Voice& voice = once.emplace_back();
  voice.clip = std::move(sound);
  voice.volumeScale = std::isnan(volumeScale) ? 0.0f : std::max(volumeScale, 0.0f);
  Start(voice);
}

bool AudioSource::IsPlaying() const {
  return main->Sounding() ||
         std::any_of(once.begin(), once.end(), [](const Voice& v) { return v.Sounding(); });
}

bool AudioSource::IsPaused() const {
  return (main->active && main->paused) ||
         std::any_of(once.begin(), once.end(), [](const Voice& v) { return v.active && v.paused; });
}

void AudioSource::Update(float deltaSeconds) {
  FollowNode();
  auto advance = [&](Voice& voice) {
    if (!voice.active || voice.paused) return;
    if (voice.al != 0) {
      ALint state = AL_STOPPED;
      alGetSourcei(voice.al, AL_SOURCE_STATE, &state);
      if (state == AL_STOPPED) voice.active = false;
      return;
    }
    const double length = voice.clip ? voice.clip->Length() : 0.0;
    voice.silentTime += static_cast<double>(deltaSeconds) * pitch;
    if (voice.silentTime < length) return;
    if (voice.loop && length > 0.0) {
      voice.silentTime = std::fmod(voice.silentTime, length);
    } else {
      voice.active = false;
    }
  };
  advance(*main);
  for (Voice& voice : once) {
    advance(voice);
    if (!voice.active) Release(voice);
  }
  std::erase_if(once, [](const Voice& voice) { return !voice.active; });
}

void AudioSource::UpdateAll(float deltaSeconds) {
  // A copy: nothing here should add or remove sources, but a copy costs little and rules it out.
  const std::vector<AudioSource*> sources = AllSources();
  for (AudioSource* source : sources) source->Update(deltaSeconds);
}

void AudioSource::RefreshAllGains() {
  for (AudioSource* source : AllSources()) source->SetVolume(source->volume);
}

void AudioSource::DetachAll() {
  AudioSystem* system = AudibleSystem();
  for (AudioSource* source : AllSources()) {
    auto detach = [system](Voice& voice) {
      if (voice.al == 0) return;
      ALfloat offset = 0.0f;
      alGetSourcef(voice.al, AL_SEC_OFFSET, &offset);
      voice.silentTime = offset;
      if (system) system->ReleaseSource(voice.al);
      voice.al = 0;
    };
    detach(*source->main);
    for (Voice& voice : source->once) detach(voice);
  }
}

}  // namespace Engine
