/*
 * Resolves ids to clips through the asset registry and plays them on pooled or per-group sources.
 * Music and effects live in dictionaries keyed by id, and a music track that is being replaced
 * moves to a "_removal" key so that old and new can sound together. Fades run inside MusicSource,
 * which calls back here when silent so the track can be paused or disposed. Play calls build the
 * nodes and pools on demand, so they need not wait for SetUp.
 */
#include "presentation/sound/sound_manager.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/application.h"
#include "foundation/init/init_manager.h"
#include "foundation/preferences/prefs_manager.h"
#include "presentation/assets/asset_manager.h"
#include "presentation/assets/mixer_catalogue.h"

namespace Presentation::Sound {

namespace {

using State::Core::Init::InitManager;
using State::Core::Init::InitPhase;

// Tests bit 0: true for InstantPause (1) and SmoothPause (3), false for the two stops.
bool KeepsTrack(SoundManager::Transition transition) {
  return (static_cast<int32_t>(transition) & 1) != 0;
}
bool IsSmooth(SoundManager::Transition transition) {
  return (static_cast<int32_t>(transition) & 2) != 0;
}

std::shared_ptr<Assets::AssetManager::MixerAudioClip> FindSound(const std::string& id) {
  Engine::Ref<Assets::AssetManager> assets = Assets::AssetManager::Instance();
  if (!assets) return nullptr;
  return assets->GetAudioClip(id);
}

}  // namespace

void SoundManager::Init() {
  GetNode().GetOrAddComponent<Engine::AudioListener>();
  StartRoutine(&SoundManager::SetUp, Engine::Ref<SoundManager>(this)).Forget();
}

// The mixer must be stored before ApplyVolume runs, because ApplyVolume does nothing without one.
// The ready flag is raised before the wait for InitialAssets, so IsReady does not cover that
// phase.
Engine::Task<> SoundManager::SetUp(Engine::Ref<SoundManager> self) {
  auto start = InitManager::WaitForEnd(InitPhase::Start);
  co_await start;
  self->BuildPlayers();
  auto load = Assets::MixerCatalogue::Load(MixerKey);
  std::shared_ptr<Engine::AudioMixer> loaded = co_await load;
  self->mixer = loaded;
  self->ApplyVolume(MusicVolumeKey, self->GetMusicVolume());
  self->ApplyVolume(EffectVolumeKey, self->GetEffectVolume());
  self->ready = true;
  auto initialAssets = InitManager::WaitForEnd(InitPhase::InitialAssets);
  co_await initialAssets;
}

void SoundManager::BuildPlayers() {
  // The music node doubles as the "already built" mark, which lets SetUp and the play calls all
  // come here in either order.
  if (musicParent) return;
  Engine::Node& node = GetNode();
  musicParent = node.CreateChild("Music");
  sourceParent = node.CreateChild("OneShots");
  // The players' templates, kept inactive where a reader of the tree finds them.
  Engine::Node& prefabs = node.CreateChild("Prefabs");
  prefabs.SetActive(false);
  Engine::Template music{"Music", [](Engine::Node& root) { root.AddComponent<MusicSource>(); }};
  Engine::Template effects{"Effects", [](Engine::Node& root) { root.AddComponent<EffectSource>(); }};
  Engine::World& world = Engine::Application::Current().GetWorld();
  world.Instantiate(music, &prefabs, "Music");
  world.Instantiate(effects, &prefabs, "Effects");
  Engine::Ref<Pools::PoolManager> pools = Pools::PoolManager::Instance();
  musicPool = pools->GetPool<MusicSource>(music);
  effectPool = pools->GetPool<EffectSource>(effects);
}

void SoundManager::PlayOneShot(const std::string& id) {
  auto sound = FindSound(id);
  if (!sound) return;
  std::shared_ptr<Engine::AudioClip> clip = sound->Next();
  if (!clip) return;
  BuildPlayers();
  // Indexing inserts an empty reference for a group seen for the first time, and the block below
  // fills it. Sounds without a group share the null key and one node named "Output".
  Engine::Ref<Engine::AudioSource>& source = groupDictionary[sound->mixerGroup];
  if (!source) {
    Engine::Node& node = sourceParent->CreateChild(sound->mixerGroup ? sound->mixerGroup->Name() : "Output");
    source = node.AddComponent<Engine::AudioSource>();
    source->SetOutput(sound->mixerGroup);
  }
  source->PlayOnce(std::move(clip));
}

void SoundManager::SetMusicClip(const std::string& id, Transition transition) {
  // Keys are collected first because RemoveMusicClip can erase from the dictionary, which would
  // invalidate the iterator of a running loop.
  std::vector<std::string> others;
  for (auto& [key, music] : musicDictionary)
    if (key != id) others.push_back(key);
  for (auto& key : others) RemoveMusicClip(key, transition);
  AddMusicClip(id, transition);
}

void SoundManager::RemoveMusicClip(const std::string& id, Transition transition) {
  auto found = musicDictionary.find(id);
  if (found == musicDictionary.end()) return;
  Engine::Ref<MusicSource> music = found->second;
  // The player is already gone, so only its bookkeeping is left to drop; a stale removal key would
  // force disposal on a later track of that name.
  if (!music) {
    removalKeys.erase(id);
    musicDictionary.erase(found);
    return;
  }
  // A track that gave way to another variant of its id is always disposed, whatever a later call asks.
  const bool keep = KeepsTrack(transition) && !removalKeys.contains(id);
  std::function<void(MusicSource&)> action;
  if (keep) {
    action = [](MusicSource& player) { player.Pause(); };
  } else {
    // The callback can run many frames later, so it holds a reference it can test instead of a
    // bare this.
    Engine::Ref<SoundManager> self(this);
    action = [self](MusicSource& player) {
      if (self) self->DisposeMusic(player);
    };
  }
  if (IsSmooth(transition)) {
    // The callback is set before the fade starts and replaces one left from an earlier removal.
    // With SmoothPause the track stays in the dictionary, silent and paused, until AddMusicClip
    // resumes it.
    music->SetSilencedCallback(action);
    music->FadeTowards(0.0f);
  } else {
    action(*music);
  }
}

void SoundManager::DisposeMusic(MusicSource& music) {
  // The entry is found by its player, not by a key captured earlier: the key may have been given to a
  // newer track since.
  std::erase_if(musicDictionary, [this, &music](const auto& entry) {
    if (entry.second.Get() != &music) return false;
    removalKeys.erase(entry.first);
    return true;
  });
  if (musicPool) musicPool->Dispose(&music);
}

// With "menu_removal" already taken, the id "menu" yields "menu_removal_removal", so several
// outgoing variants of one id can fade at the same time.
template <class Map>
std::string SoundManager::RemovalKey(const Map& map, const std::string& id) {
  std::string key = id + "_removal";
  while (map.contains(key)) key += "_removal";
  return key;
}

// Asking for an id again has two outcomes. If the next variant is the clip already loaded, the
// existing player is faded up and resumed; otherwise that player gives way to a new one.
void SoundManager::AddMusicClip(const std::string& id, Transition transition) {
  auto sound = FindSound(id);
  if (!sound) return;
  std::shared_ptr<Engine::AudioClip> clip = sound->Next();
  if (!clip) return;
  BuildPlayers();
  const bool smooth = IsSmooth(transition);
  if (auto found = musicDictionary.find(id); found != musicDictionary.end()) {
    Engine::Ref<MusicSource> current = found->second;
    if (current && current->Clip() == clip) {
      current->FadeTowards(1.0f);
      current->UnPause();
      return;
    }
    // The id is freed before the old player is filed under its removal key, so the new player can
    // take the plain id while the old one fades.
    musicDictionary.erase(found);
    if (current) {
      std::string key = RemovalKey(musicDictionary, id);
      musicDictionary.emplace(key, current);
      removalKeys.insert(key);
      current->SetId(key);
      // Only the smooth bit is passed on, as a replaced variant is never kept. For a smooth change
      // the old track falls to 0 while the new one rises from 0 to 1.
      RemoveMusicClip(key, smooth ? Transition::SmoothStop : Transition::InstantStop);
    }
  }
  MusicSource* music = musicPool->Get(musicParent.Get());
  if (!music) return;
  musicDictionary[id] = music;
  // A smooth start begins at 0 and the FadeTowards below raises it over 2 s; an instant start is
  // already at 1, which makes that call a no-op.
  music->Init(id, sound->mixerGroup, std::move(clip), smooth ? 0.0f : 1.0f);
  music->FadeTowards(1.0f);
}

void SoundManager::AddEffectClip(const std::string& id) {
  auto sound = FindSound(id);
  if (!sound) return;
  std::shared_ptr<Engine::AudioClip> clip = sound->Next();
  if (!clip) return;
  BuildPlayers();
  if (auto found = effectDictionary.find(id); found != effectDictionary.end()) {
    Engine::Ref<EffectSource> current = found->second;
    if (current && current->Clip() == clip) {
      current->UnPause();
      return;
    }
    // Another variant: the old player stops and goes back at once (effects never fade).
    effectDictionary.erase(found);
    // The source is stopped before the player returns to the pool.
    if (current) {
      if (Engine::AudioSource* source = current->Source()) source->Stop();
      effectPool->Dispose(current.Get());
    }
  }
  EffectSource* effect = effectPool->Get(musicParent.Get());
  if (!effect) return;
  effectDictionary[id] = effect;
  effect->Init(id, sound->mixerGroup, std::move(clip), 1.0f);
}

void SoundManager::SetEffectClipOnce(const std::string& id) {
  auto found = effectDictionary.find(id);
  // An entry whose player is gone counts as none and is started afresh. A paused effect still has
  // its player, so this call does not resume it.
  if (found != effectDictionary.end() && found->second) return;
  AddEffectClip(id);
}

void SoundManager::SetEffectClip(const std::string& id) {
  std::vector<std::string> others;
  for (auto& [key, effect] : effectDictionary)
    if (key != id) others.push_back(key);
  for (auto& key : others) RemoveEffectClip(key);
  AddEffectClip(id);
}

void SoundManager::RemoveEffectClip(const std::string& id) {
  auto found = effectDictionary.find(id);
  if (found == effectDictionary.end()) return;
  // The reference is copied out because erasing the entry destroys the one it holds.
  Engine::Ref<EffectSource> effect = found->second;
  effectDictionary.erase(found);
  if (effect && effectPool) effectPool->Dispose(effect.Get());
}

void SoundManager::PauseMusicClip(MusicSource& music) {
  music.Pause();
}

void SoundManager::PauseEffectClip(EffectSource& effect) {
  effect.Pause();
}

// A setting of 0.5 gives about -6 dB and 0.0001 gives -80. A setting of 2 would give about +6 and
// is clamped to 0. The negated comparison also sends NaN to silence, where log10 would pass it on.
float SoundManager::ToDecibels(float volume) {
  if (!(volume > 0.0f)) return Engine::SilentDecibels;
  return std::clamp(20.0f * std::log10(volume), Engine::SilentDecibels, 0.0f);
}

// Before the mixer is loaded nothing is applied, but the setters still save the value, and SetUp
// reads it back once the mixer arrives.
void SoundManager::ApplyVolume(const char* parameter, float volume) {
  if (mixer) mixer->SetFloat(parameter, ToDecibels(volume));
}

void SoundManager::SetMusicVolume(float volume) {
  ApplyVolume(MusicVolumeKey, volume);
  State::Core::Save::PrefsManager::SetFloat(MusicVolumeKey, volume);
  State::Core::Save::PrefsManager::Save();
}

void SoundManager::SetEffectVolume(float volume) {
  ApplyVolume(EffectVolumeKey, volume);
  State::Core::Save::PrefsManager::SetFloat(EffectVolumeKey, volume);
  State::Core::Save::PrefsManager::Save();
}

float SoundManager::GetMusicVolume() const {
  return State::Core::Save::PrefsManager::GetFloat(MusicVolumeKey, 1.0f);
}

float SoundManager::GetEffectVolume() const {
  return State::Core::Save::PrefsManager::GetFloat(EffectVolumeKey, 1.0f);
}

}  // namespace Presentation::Sound
