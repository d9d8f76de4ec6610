/*
 * Opens one OpenAL device and context at a time and drives the listener and the sources once a
 * frame. `Open`, `OpenLoopback` and `Ensure` all end in the constructor, which claims the
 * file-wide `current`; `Close` clears it, and only then can another system be opened. A null
 * device pointer means silent, so listener and voice calls test it before they touch OpenAL.
 * Voices borrow OpenAL sources from a free list, which `Close` deletes together with the tracked
 * buffers.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/openal_private.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/platform/quiet_standard_error.h"

namespace Engine {
namespace {

AudioSystem* current = nullptr;
// Raised on every construction, so the first epoch is 1 and no two openings in a run share a
// number.
uint64_t lastEpoch = 0;

}  // namespace

struct AudioSystem::Device {
  ALCdevice* device = nullptr;  // null: silent
  ALCcontext* context = nullptr;
  bool loopback = false;
  int sampleRate = 0;
};

std::unique_ptr<AudioSystem> AudioSystem::Open(std::string_view deviceName) {
  if (current) throw std::logic_error("the audio system is already open");
  auto device = std::make_unique<Device>();
  // A string view need not end in a null character, which `alcOpenDevice` relies on, so the name
  // is copied first.
  const std::string name(deviceName);
  {
    QuietStandardError quiet;
    device->device = alcOpenDevice(name.empty() ? nullptr : name.c_str());
  }
  if (device->device) {
    device->context = alcCreateContext(device->device, nullptr);
    // A device without a usable context counts as no device: both are freed and both pointers go
    // null, so that `IsAudible` and the later checks see the silent state.
    if (!device->context || !alcMakeContextCurrent(device->context)) {
      if (device->context) alcDestroyContext(device->context);
      alcCloseDevice(device->device);
      device->device = nullptr;
      device->context = nullptr;
    }
  }
  if (!device->device) {
    Log::Warning("No sound device could be opened: the game plays without sound");
  } else {
    ALCint rate = 0;
    alcGetIntegerv(device->device, ALC_FREQUENCY, 1, &rate);
    device->sampleRate = rate;
  }
  return std::unique_ptr<AudioSystem>(new AudioSystem(std::move(device)));
}

std::unique_ptr<AudioSystem> AudioSystem::OpenLoopback(int sampleRate) {
  if (current) throw std::logic_error("the audio system is already open");
  auto device = std::make_unique<Device>();
  device->loopback = true;
  device->sampleRate = sampleRate;
  device->device = alcLoopbackOpenDeviceSOFT(nullptr);
  if (!device->device) throw std::runtime_error("the loopback sound device could not be opened");
  if (!alcIsRenderFormatSupportedSOFT(device->device, sampleRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
    alcCloseDevice(device->device);
    throw std::runtime_error(fmt::format("the loopback device cannot render {} Hz stereo float", sampleRate));
  }
  // Key and value pairs closed by a zero. Stereo float has to match `Render`, which makes room for
  // two floats per frame.
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,
                               ALC_FREQUENCY,
                               sampleRate,
                               0};
  device->context = alcCreateContext(device->device, attributes);
  if (!device->context || !alcMakeContextCurrent(device->context)) {
    if (device->context) alcDestroyContext(device->context);
    alcCloseDevice(device->device);
    throw std::runtime_error("the loopback sound context could not be made");
  }
  return std::unique_ptr<AudioSystem>(new AudioSystem(std::move(device)));
}

AudioSystem::AudioSystem(std::unique_ptr<Device> opened) : device(std::move(opened)), epoch(++lastEpoch) {
  current = this;
  if (device->device) {
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    SetListener({0, 0, 0}, {0, 0, 1}, {0, 1, 0});
  }
}

AudioSystem::~AudioSystem() {
  Close();
}

void AudioSystem::Close() {
  // Both `OnShutdown` and the destructor come here; the second call finds `current` changed and
  // frees nothing twice.
  if (current != this) return;
  // Sources and clips may outlive the device (static sound lists): they let go of what belongs to it
  // and go on silently.
  AudioSource::DetachAll();
  if (device->device) {
    // Sources go before buffers, since OpenAL refuses to delete a buffer still attached to a
    // source.
    for (ALuint source : freeSources) alDeleteSources(1, &source);
    for (ALuint buffer : buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(device->context);
    alcCloseDevice(device->device);
  }
  freeSources.clear();
  buffers.clear();
  current = nullptr;
}

AudioSystem* AudioSystem::Current() {
  return current;
}

// The constructor has already set `current` when the system is added, so later calls return the
// same one. Throws when no application is running.
AudioSystem& AudioSystem::Ensure() {
  if (current) return *current;
  std::shared_ptr<AudioSystem> silent(new AudioSystem(std::make_unique<Device>()));
  Application::Current().AddSystem(silent);
  return *silent;
}
bool AudioSystem::IsAudible() const {
  return device->device != nullptr;
}
int AudioSystem::SampleRate() const {
  return device->sampleRate;
}

void AudioSystem::Update(float deltaSeconds) {
  if (current != this) return;  // closed
  if (const AudioListener* listener = AudioListener::Active()) {
    const Node& ears = listener->GetNode();
    SetListener(ears.GetPosition(), ears.Forward(), ears.Up());
  }
  AudioSource::UpdateAll(deltaSeconds);
}

void AudioSystem::OnEndFrame() {
  Update(static_cast<float>(Application::Current().GetTime().UnscaledDeltaTime()));
}

// 480 frames give 960 floats; zero or a negative count gives an empty list.
std::vector<float> AudioSystem::Render(int frames) {
  if (!device->loopback) throw std::logic_error("only a loopback device renders into memory");
  std::vector<float> samples(static_cast<size_t>(std::max(frames, 0)) * 2);
  if (frames > 0) alcRenderSamplesSOFT(device->device, samples.data(), frames);
  return samples;
}

void AudioSystem::SetListener(glm::vec3 position, glm::vec3 forward, glm::vec3 up) {
  if (!device->device) return;
  // Only z changes sign: forward (0, 0, 1) becomes (0, 0, -1).
  const glm::vec3 p = Audio::ToOpenAl(position), f = Audio::ToOpenAl(forward), u = Audio::ToOpenAl(up);
  alListener3f(AL_POSITION, p.x, p.y, p.z);
  const ALfloat orientation[] = {f.x, f.y, f.z, u.x, u.y, u.z};
  alListenerfv(AL_ORIENTATION, orientation);
}

uint32_t AudioSystem::AcquireSource() {
  if (!device->device) return 0;
  // A reused source keeps the gain, pitch and position of its last voice, because `ReleaseSource`
  // only stops it and detaches its buffer; the caller has to set them anew.
  if (!freeSources.empty()) {
    uint32_t source = freeSources.back();
    freeSources.pop_back();
    return source;
  }
  Audio::TakeError();
  ALuint source = 0;
  alGenSources(1, &source);
  if (Audio::TakeError() != AL_NO_ERROR) return 0;  // out of voices: this one plays silently
  return source;
}

void AudioSystem::ReleaseSource(uint32_t source) {
  if (!device->device || source == 0) return;
  // Stopped first, because OpenAL rejects a buffer change on a playing source. Buffer 0 also
  // empties a stream's queue.
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, 0);
  freeSources.push_back(source);
}

void AudioSystem::TrackBuffer(uint32_t buffer) {
  buffers.push_back(buffer);
}

void AudioSystem::ForgetBuffer(uint32_t buffer) {
  std::erase(buffers, buffer);
}

}  // namespace Engine
