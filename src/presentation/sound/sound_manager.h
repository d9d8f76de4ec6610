#pragma once
/// The game's audio service: one-shots, looping music tracks with cross-fades and looping effects, each
/// found by id in the asset registry with the mixer group it plays through. Music and effect volumes are
/// two exposed mixer volumes in decibels, set from the player's 0-to-1 settings, which persist in the
/// preference store. The players in use stand under this persistent manager, so music goes on across
/// scene loads. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/core/enum_names.h"
#include "engine/core/task.h"
#include "foundation/singletons/mono_singleton.h"
#include "presentation/pools/pool_manager.h"
#include "presentation/sound/effect_source.h"
#include "presentation/sound/music_source.h"

namespace Engine {
class AudioMixer;
class AudioMixerGroup;
class AudioSource;
}  // namespace Engine

namespace Presentation::Sound {

class SoundManager : public Utility::General::MonoSingleton<SoundManager> {
 public:
  /// How a music track gives way. Bit 0: a removed track is paused and kept (else stopped and pooled);
  /// bit 1: the change fades (else it is immediate).
  enum class Transition : int32_t { InstantStop = 0, InstantPause = 1, SmoothStop = 2, SmoothPause = 3 };

  /// Preference keys, and the names of the exposed mixer volumes.
  static constexpr const char* MusicVolumeKey = "MusicVolume";
  static constexpr const char* EffectVolumeKey = "EffectVolume";
  /// The mixer's catalogue key.
  static constexpr const char* MixerKey = "BaseMainMixer";

  /// Adds the audio listener to this node and starts the set-up, which does not hold up the start-up:
  /// after phase Start it builds its nodes and pools, loads the mixer and applies the saved volumes.
  void Init();

  /// Plays the next variant of `id` once, over whatever its mixer group plays already.
  void PlayOneShot(const std::string& id);
  /// Makes `id` the only audible music track.
  void SetMusicClip(const std::string& id, Transition transition);
  /// Starts or resumes the track `id` without touching the others.
  void AddMusicClip(const std::string& id, Transition transition);
  /// Stops or pauses the track `id`.
  void RemoveMusicClip(const std::string& id, Transition transition);
  /// Starts or resumes the looping effect `id`.
  void AddEffectClip(const std::string& id);
  /// `AddEffectClip` only while `id` has no player.
  void SetEffectClipOnce(const std::string& id);
  /// Removes every other effect, then `AddEffectClip`.
  void SetEffectClip(const std::string& id);
  /// Stops the effect `id` and pools its player; nothing when it has none.
  void RemoveEffectClip(const std::string& id);
  void PauseMusicClip(MusicSource& music);
  void PauseEffectClip(EffectSource& effect);

  /// Sets the mixer volume (20 log10 v dB, -80 to 0) and saves `volume` at once.
  void SetMusicVolume(float volume);
  void SetEffectVolume(float volume);
  /// The saved settings, 1 when none was saved.
  float GetMusicVolume() const;
  float GetEffectVolume() const;

  /// The decibels of a 0-to-1 volume setting: 0 and below are silence (-80), above 1 stays at 0 dB.
  static float ToDecibels(float volume);

  // What is playing, for the screens and tests that ask.
  const std::map<std::string, Engine::Ref<MusicSource>>& MusicTracks() const { return musicDictionary; }
  const std::map<std::string, Engine::Ref<EffectSource>>& Effects() const { return effectDictionary; }
  const std::shared_ptr<Engine::AudioMixer>& Mixer() const { return mixer; }
  /// Done once the set-up has built the nodes, loaded the mixer and applied the volumes.
  bool IsReady() const { return ready; }

 private:
  static Engine::Task<> SetUp(Engine::Ref<SoundManager> self);
  /// The nodes "Music", "OneShots" and "Prefabs" and the two pools; made by the set-up, or by the first
  /// call that needs them.
  void BuildPlayers();
  void ApplyVolume(const char* parameter, float volume);
  void DisposeMusic(MusicSource& music);
  /// A free key: `id` + "_removal", repeated until no track or effect uses it.
  template <class Map>
  static std::string RemovalKey(const Map& map, const std::string& id);

  std::map<std::shared_ptr<Engine::AudioMixerGroup>, Engine::Ref<Engine::AudioSource>> groupDictionary;
  std::map<std::string, Engine::Ref<MusicSource>> musicDictionary;
  std::map<std::string, Engine::Ref<EffectSource>> effectDictionary;
  /// Keys of tracks that gave way to another variant of their id: they fade out and are disposed.
  std::set<std::string> removalKeys;
  std::shared_ptr<Engine::AudioMixer> mixer;
  Engine::Ref<Engine::Node> musicParent;
  Engine::Ref<Engine::Node> sourceParent;
  std::shared_ptr<Pools::PoolManager::Pool<MusicSource>> musicPool;
  std::shared_ptr<Pools::PoolManager::Pool<EffectSource>> effectPool;
  bool ready = false;
};

}  // namespace Presentation::Sound

template <>
struct Engine::EnumNames<Presentation::Sound::SoundManager::Transition> {
  using E = Presentation::Sound::SoundManager::Transition;
  static constexpr const char* typeName = "Presentation::Sound::SoundManager::Transition";
  static constexpr std::pair<E, const char*> entries[] = {{E::InstantStop, "InstantStop"},
                                                          {E::InstantPause, "InstantPause"},
                                                          {E::SmoothStop, "SmoothStop"},
                                                          {E::SmoothPause, "SmoothPause"}};
};
