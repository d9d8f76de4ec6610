/*
 * Turns JSON list files into typed asset lists and enters those lists in the manager's registries.
 * Read parses the text once for its header, picks a branch by the declared type and parses the
 * same text again for the entries. Sounds and sprites need steps of their own, while the other
 * four kinds share Plain. Nothing is registered until the caller runs Init on the returned list,
 * which is null when reading failed.
 */
#include "presentation/assets/asset_lists.h"

#include <filesystem>
#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/resources.h"
#include "presentation/assets/mixer_catalogue.h"

namespace Presentation::Assets {

// Each entry gets its own MixerAudioClip, and with it its own place in the rotation of variants,
// while the mixer group is one object shared by the list. A taken id is logged by AddSound and the
// loop goes on.
void AssetManager::AudioClipList::Init(AssetManager& assetManager) {
  for (auto& wrapper : list)
    assetManager.AddSound(wrapper.id, std::make_shared<MixerAudioClip>(audioMixerGroup, wrapper.link));
}

void AssetManager::ButtonStyleList::Init(AssetManager& assetManager) {
  for (auto& wrapper : list) assetManager.AddStyle(wrapper.id, wrapper.link);
}

void AssetManager::MaterialList::Init(AssetManager& assetManager) {
  for (auto& wrapper : list) assetManager.AddMaterial(wrapper.id, wrapper.link);
}

void AssetManager::PrefabList::Init(AssetManager& assetManager) {
  for (auto& wrapper : list) assetManager.AddPrefab(wrapper.id, wrapper.link);
}

void AssetManager::SpriteList::Init(AssetManager& assetManager) {
  for (auto& wrapper : list) assetManager.AddSprite(wrapper.id, wrapper.link);
}

void AssetManager::TextureList::Init(AssetManager& assetManager) {
  for (auto& wrapper : list) assetManager.AddTexture(wrapper.id, wrapper.link);
}

namespace {

/// What every list file says first: its kind, and for sounds the mixer and group they play through.
struct ListHeader {
  std::string type;
  std::string audioMixer = "BaseMainMixer";
  std::string audioMixerGroup;

  void Visit(Engine::RecordArchive& archive) {
    archive.Field("type", type);
    archive.Field("audioMixer", audioMixer);
    archive.Field("audioMixerGroup", audioMixerGroup);
  }
};

// `L` is the link's form in the file, which may differ from what the list stores: sounds are
// authored as paths and stored as loaded clips.
template <class L>
struct AuthoredEntry {
  std::string id;
  L link{};
  void Visit(Engine::RecordArchive& archive) {
    archive.Field("id", id);
    archive.Field("link", link);
  }
};

template <class L>
struct AuthoredList {
  std::vector<AuthoredEntry<L>> list;
  void Visit(Engine::RecordArchive& archive) { archive.Field("list", list); }
};

/// Reads the entries of `text` into a list of kind `List` whose links need no conversion.
template <class List, class L>
std::shared_ptr<AssetManager::AssetList> Plain(const std::string& text, const std::string& file,
                                               const AssetListReader::ErrorSink& logError) {
  AuthoredList<L> authored;
  if (auto error = Engine::FromJsonText(text, authored)) {
    logError("Broken asset list " + file + ": " + *error);
    return nullptr;
  }
  auto list = std::make_shared<List>();
  // File order is kept, and it decides which of two equal ids wins in Init.
  for (auto& entry : authored.list) list->list.push_back({entry.id, entry.link});
  return list;
}

// The error_code overload turns a file system failure into false instead of an exception.
bool FileExists(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

// Both arguments are taken by value because the coroutine uses them after suspending, when the
// caller's own objects may be gone.
Engine::Task<std::shared_ptr<AssetManager::AssetList>> AssetListReader::Read(std::string name,
                                                                             ErrorSink logError) {
  // Read on a later frame, as a streamed load would arrive.
  auto wait = Engine::NextFrame();
  co_await wait;
  const std::string file = Engine::Resources::PathOf(name).string();
  // Stays null until a branch succeeds, so each early co_return reports failure the same way.
  std::shared_ptr<AssetManager::AssetList> result;
  std::optional<std::string> text = Engine::Resources::LoadText(name);
  if (!text) {
    logError("Missing asset list " + file);
    co_return result;
  }
  ListHeader header;
  if (auto error = Engine::FromJsonText(*text, header)) {
    logError("Broken asset list " + file + ": " + *error);
    co_return result;
  }

  if (header.type == "AudioClipList") {
    AuthoredList<std::vector<std::string>> authored;
    if (auto error = Engine::FromJsonText(*text, authored)) {
      logError("Broken asset list " + file + ": " + *error);
      co_return result;
    }
    auto load = MixerCatalogue::Load(header.audioMixer);
    std::shared_ptr<Engine::AudioMixer> mixer = co_await load;
    auto list = std::make_shared<AssetManager::AudioClipList>();
    // A null mixer was logged by MixerCatalogue and an empty group name is allowed, so neither is
    // an error here and the group stays null. A group the mixer lacks is logged, yet the sounds
    // are still loaded.
    if (mixer && !header.audioMixerGroup.empty()) {
      list->audioMixerGroup = mixer->FindGroup(header.audioMixerGroup);
      if (!list->audioMixerGroup)
        logError("Asset list " + file + " names the mixer group \"" + header.audioMixerGroup +
                 "\", which the mixer \"" + header.audioMixer + "\" lacks");
    }
    for (auto& entry : authored.list) {
      // One clip per path, in file order: a link with two paths gives two variants. An empty link
      // gives a sound whose Next returns null.
      std::vector<std::shared_ptr<Engine::AudioClip>> clips;
      for (auto& path : entry.link)
        clips.push_back(Engine::AudioClip::Load(Engine::Resources::AssetDir() / path));
      list->list.push_back({entry.id, std::move(clips)});
    }
    result = list;
  } else if (header.type == "SpriteList") {
    AuthoredList<SpriteReference> authored;
    if (auto error = Engine::FromJsonText(*text, authored)) {
      logError("Broken asset list " + file + ": " + *error);
      co_return result;
    }
    auto list = std::make_shared<AssetManager::SpriteList>();
    for (auto& entry : authored.list) {
      // One missing file costs only its own entry; the rest of the list is kept.
      if (!FileExists(entry.link.FilePath())) {
        logError("Missing sprite file " + entry.link.FilePath().string() + " for the id \"" + entry.id +
                 "\"");
        continue;
      }
      list->list.push_back({entry.id, entry.link});
    }
    result = list;
  } else if (header.type == "ButtonStyleList") {
    result = Plain<AssetManager::ButtonStyleList, ButtonStyle>(*text, file, logError);
  } else if (header.type == "MaterialList") {
    result = Plain<AssetManager::MaterialList, MaterialReference>(*text, file, logError);
  } else if (header.type == "PrefabList") {
    result = Plain<AssetManager::PrefabList, std::string>(*text, file, logError);
  } else if (header.type == "TextureList") {
    result = Plain<AssetManager::TextureList, TextureReference>(*text, file, logError);
  } else {
    logError("Asset list " + file + " has the unknown type \"" + header.type + "\"");
  }
  co_return result;
}

}  // namespace Presentation::Assets
