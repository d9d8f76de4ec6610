#pragma once
/// A component that makes sound: one clip of its own (played, looped, paused) and any number of
/// one-shots on top, all at the source's volume and pitch and through its mixer group. A spatial
/// source is heard from where its node is; a 2D one is heard evenly, wherever it is. Disabling the
/// source or deactivating its node stops it, and an inactive source plays nothing.
/// Setting the volume every frame is cheap: it is one gain change per playing voice.

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/component.h"

namespace Engine {

class AudioClip;
class AudioMixerGroup;
class AudioSystem;

class AudioSource : public Component {
 public:
  AudioSource();
  ~AudioSource() override;

  /// The clip `Play` plays. Changing it stops what the source was playing of its own.
  void SetClip(std::shared_ptr<AudioClip> value);
  const std::shared_ptr<AudioClip>& Clip() const { return clip; }
  void SetLoop(bool value);
  bool Loop() const { return loop; }
  /// 0..1, clamped.
  void SetVolume(float value);
  float Volume() const { return volume; }
  /// Playback speed and pitch together; 1 is as recorded. Kept above 0.
  void SetPitch(float value);
  float Pitch() const { return pitch; }
  /// Spatial sources are placed in the world; 2D ones (the default) are not. A stereo clip is mixed to
  /// mono when it starts on a spatial source.
  void SetSpatial(bool value);
  bool IsSpatial() const { return spatial; }
  /// The group this source plays through; null plays straight to the output.
  void SetOutput(std::shared_ptr<AudioMixerGroup> group);
  const std::shared_ptr<AudioMixerGroup>& Output() const { return output; }

  /// Starts the clip from its beginning (also when paused or already playing).
  void Play();
  /// Stops the clip and every one-shot.
  void Stop();
  /// Holds the clip and the one-shots where they are.
  void Pause();
  /// Goes on from where `Pause` held; nothing when not paused.
  void Resume();
  /// Plays `clip` once over whatever the source plays, at `volumeScale` times the source's volume.
  void PlayOnce(std::shared_ptr<AudioClip> once, float volumeScale = 1.0f);

  /// True while the clip or a one-shot is sounding (paused does not count).
  bool IsPlaying() const;
  /// True while the clip or a one-shot is held by `Pause`.
  bool IsPaused() const;

  void OnDisable() override { Stop(); }

  /// Once a frame from the audio system: ends finished voices, advances silent ones, follows the nodes.
  static void UpdateAll(float deltaSeconds);
  /// After a mixer group changed its volume.
  static void RefreshAllGains();
  /// When the audio system closes: every voice lets go of its OpenAL source and plays on silently.
  static void DetachAll();

 private:
  struct Voice;
  void Start(Voice& voice);
  /// Gives the voice's OpenAL source and stream buffers back and closes its stream.
  static void DropDeviceVoice(Voice& voice, AudioSystem* system);
  bool StartStream(Voice& voice);
  static bool FillStream(Voice& voice, uint32_t buffer);
  static void FeedStream(Voice& voice);
  void Apply(Voice& voice) const;
  float GainOf(const Voice& voice) const;
  void Update(float deltaSeconds);
  void Release(Voice& voice);
  void FollowNode();

  std::shared_ptr<AudioClip> clip;
  std::shared_ptr<AudioMixerGroup> output;
  bool loop = false;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool spatial = false;
  glm::vec3 position{0.0f};  // of the node, as last handed to OpenAL
  std::unique_ptr<Voice> main;
  std::vector<Voice> once;
};

}  // namespace Engine
