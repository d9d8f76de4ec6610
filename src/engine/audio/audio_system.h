#pragma once
/// The sound output: one OpenAL device and context for the running game, added to the application as
/// one of its systems (`app.AddSystem(AudioSystem::Open())` at start-up, before any sound); at the end
/// of every frame it follows the listener and the sources. An application that opened none gets a
/// silent one with its first audio source. Without a device the game plays on silently: every audio call
/// still works, sources keep time, and nothing is heard. Tests open a loopback device instead and render the
/// real mix into memory.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/application.h"

namespace Engine {

class AudioSystem : public System {
 public:
  /// Opens the default output (or the named one). Without it, logs one line and runs silent.
  static std::unique_ptr<AudioSystem> Open(std::string_view deviceName = {});
  /// Opens a device that renders stereo float samples on request (`Render`) instead of playing them.
  static std::unique_ptr<AudioSystem> OpenLoopback(int sampleRate = 48000);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  /// The open system, or null. Only one is open at a time (OpenAL has one current context).
  static AudioSystem* Current();
  /// The open system; without one, a silent one is added to the running application (so that sources
  /// keep time in tests and tools that do not listen). Logs nothing: it never looked for a device.
  static AudioSystem& Ensure();
  /// Whether sounds reach a device (a real one or the loopback).
  bool IsAudible() const;
  int SampleRate() const;

  /// Once a frame, after the scene moved: advances silent playback, ends finished one-shots and
  /// follows the listener and the sources. The frame loop calls it through `OnEndFrame`.
  void Update(float deltaSeconds);
  void OnEndFrame() override;
  /// Lets go of the device; sources and clips that live on play silently.
  void OnShutdown() override { Close(); }
  /// Loopback only: mixes the next `frames` sample frames, interleaved left/right.
  std::vector<float> Render(int frames);

  /// Which opening of the device OpenAL objects belong to; a new one on every open.
  uint64_t Epoch() const { return epoch; }
  /// An OpenAL source for a voice, or 0 when the device has no more.
  uint32_t AcquireSource();
  void ReleaseSource(uint32_t source);
  /// Buffers made by clips are deleted when the system closes, even if their clip lives on.
  void TrackBuffer(uint32_t buffer);
  void ForgetBuffer(uint32_t buffer);

 private:
  struct Device;
  explicit AudioSystem(std::unique_ptr<Device> device);
  /// Where the ears are, in the game's space (x right, y up, z forward).
  void SetListener(glm::vec3 position, glm::vec3 forward, glm::vec3 up);
  void Close();

  std::unique_ptr<Device> device;
  uint64_t epoch = 0;
  std::vector<uint32_t> freeSources;
  std::vector<uint32_t> buffers;
};

}  // namespace Engine
