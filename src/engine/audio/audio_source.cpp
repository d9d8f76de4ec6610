#include "engine/audio/audio_source.h"

#include <algorithm>
#include <array>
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

// A streamed clip plays from a queue of buffers of an eighth of a second each, three seconds in all: that
// outlasts a long frame (a level's first draw), and a refill (about a quarter of a millisecond of decoding,
// on the main thread, every eighth frame or so) stays small beside a frame.
constexpr int kStreamBuffersPerSecond = 8;
constexpr int kStreamBuffers = 3 * kStreamBuffersPerSecond;

/// The frames in each buffer a stream has queued, oldest first: a ring as long as the queue can be, so
/// that refilling allocates nothing.
class QueuedFrames {
 public:
  bool Empty() const { return count == 0; }
  void Clear() { head = count = 0; }
  void Push(size_t frames) {
    if (count == sizes.size()) return;  // cannot happen: a stream has no more buffers than this
    sizes[(head + count) % sizes.size()] = frames;
    ++count;
  }
  void Pop() {
    if (count == 0) return;
    head = (head + 1) % sizes.size();
    --count;
  }
  size_t Total() const {
    size_t total = 0;
    for (size_t i = 0; i < count; ++i) total += sizes[(head + i) % sizes.size()];
    return total;
  }

 private:
  std::array<size_t, kStreamBuffers> sizes{};
  size_t head = 0;
  size_t count = 0;
};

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
  // A streamed clip: its reader and the buffers it is queued in (each with its frames), in play order.
  std::unique_ptr<AudioStream> stream;
  std::vector<uint32_t> streamBuffers;
  QueuedFrames queuedFrames;
  bool streamMono = false;
  bool streamEnded = false;            // all of a clip that does not loop is queued
  size_t streamAt = 0;                 // frames of the clip read so far, since its last start
  std::vector<int16_t> streamSamples;  // the buffer being filled, kept between fills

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
  AudioSystem* system = AudibleSystem();
  DropDeviceVoice(voice, system);
  std::vector<int16_t>().swap(voice.streamSamples);
  voice.active = false;
  voice.paused = false;
}

void AudioSource::DropDeviceVoice(Voice& voice, AudioSystem* system) {
  if (voice.al != 0) {
    if (system) system->ReleaseSource(voice.al);  // also takes the queued buffers off it
    voice.al = 0;
  }
  if (!voice.streamBuffers.empty()) {
    if (system) alDeleteBuffers(static_cast<ALsizei>(voice.streamBuffers.size()), voice.streamBuffers.data());
    voice.streamBuffers.clear();
  }
  voice.stream.reset();
  voice.queuedFrames.Clear();
}

float AudioSource::GainOf(const Voice& voice) const {
  return volume * voice.volumeScale * (output ? output->Gain() : 1.0f);
}

void AudioSource::Apply(Voice& voice) const {
  if (voice.al == 0) return;
  alSourcef(voice.al, AL_MAX_GAIN, DecibelsToGain(MaxDecibels));
  alSourcef(voice.al, AL_GAIN, GainOf(voice));
  alSourcef(voice.al, AL_PITCH, pitch);
  // A stream loops by reading on from its start, not by OpenAL going over its queue again.
  alSourcei(voice.al, AL_LOOPING, voice.loop && !voice.stream ? AL_TRUE : AL_FALSE);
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
  if (voice.clip->IsStreamed()) {
    if (!StartStream(voice)) {
      system->ReleaseSource(voice.al);
      voice.al = 0;
      return;
    }
    Apply(voice);
    alSourcePlay(voice.al);
    return;
  }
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

bool AudioSource::StartStream(Voice& voice) {
  voice.stream = voice.clip->OpenStream();
  if (!voice.stream || !voice.stream->IsOpen()) return false;
  voice.streamMono = spatial && voice.clip->Channels() == 2;
  voice.streamEnded = false;
  voice.streamAt = 0;
  voice.queuedFrames.Clear();
  if (voice.streamBuffers.empty()) {
    Audio::TakeError();
    voice.streamBuffers.resize(kStreamBuffers);
    alGenBuffers(kStreamBuffers, voice.streamBuffers.data());
    if (Audio::TakeError() != AL_NO_ERROR) {
      voice.streamBuffers.clear();
      return false;
    }
  }
  for (uint32_t buffer : voice.streamBuffers) {
    if (!FillStream(voice, buffer)) break;
    ALuint id = buffer;
    alSourceQueueBuffers(voice.al, 1, &id);
  }
  return !voice.queuedFrames.Empty();
}

bool AudioSource::FillStream(Voice& voice, uint32_t buffer) {
  if (voice.streamEnded) return false;
  const size_t channels = voice.streamMono ? 1 : static_cast<size_t>(voice.clip->Channels());
  const auto want = static_cast<size_t>(std::max(voice.clip->SampleRate() / kStreamBuffersPerSecond, 1));
  std::vector<int16_t>& samples = voice.streamSamples;
  samples.resize(want * channels);
  size_t got = 0;
  while (got < want) {
    const size_t read = voice.stream->Read(std::span(samples).subspan(got * channels), voice.streamMono);
    got += read;
    voice.streamAt += read;
    if (got == want) break;
    // At the end: a loop goes on from the start within the same buffer, so that it has no seam. (A
    // stream that gives nothing from its start ends, rather than being read again for ever.)
    if (!voice.loop || voice.streamAt == 0) {
      voice.streamEnded = true;
      break;
    }
    voice.stream->Rewind();
    voice.streamAt = 0;
  }
  if (got == 0) {
    voice.streamEnded = true;
    return false;
  }
  const ALenum format = channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
  alBufferData(buffer, format, samples.data(), static_cast<ALsizei>(got * channels * sizeof(int16_t)),
               voice.clip->SampleRate());
  voice.queuedFrames.Push(got);
  return true;
}

void AudioSource::FeedStream(Voice& voice) {
  ALint processed = 0;
  alGetSourcei(voice.al, AL_BUFFERS_PROCESSED, &processed);
  for (; processed > 0; --processed) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(voice.al, 1, &buffer);
    voice.queuedFrames.Pop();
    if (FillStream(voice, buffer)) alSourceQueueBuffers(voice.al, 1, &buffer);
  }
  ALint state = AL_STOPPED;
  alGetSourcei(voice.al, AL_SOURCE_STATE, &state);
  if (state != AL_STOPPED) return;
  if (voice.queuedFrames.Empty()) {
    voice.active = false;  // played to its end
  } else {
    alSourcePlay(voice.al);  // it ran dry for a moment (a very long frame): it goes on
  }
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
  if (main->al != 0 && !main->stream) alSourcei(main->al, AL_LOOPING, value ? AL_TRUE : AL_FALSE);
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
    if (voice.al != 0 && voice.stream) {
      FeedStream(voice);
      return;
    }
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
      if (voice.stream) {
        // The offset counts from the first queued buffer; the frames queued behind it are still to come.
        const size_t ahead = voice.queuedFrames.Total();
        const double rate = voice.clip->SampleRate();
        const double length = voice.clip->Length();
        double at = (static_cast<double>(voice.streamAt) - static_cast<double>(ahead)) / rate + offset;
        if (length > 0) at = std::fmod(at + length, length);
        voice.silentTime = at;
      }
      DropDeviceVoice(voice, system);
    };
    detach(*source->main);
    for (Voice& voice : source->once) detach(voice);
  }
}

}  // namespace Engine
