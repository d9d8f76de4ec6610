/*
 * Keeps one map per kind of asset, fills them at start-up and answers lookups from them. Init
 * starts LoadLists and hands the task to the Assets phase; the load checks the catalogue, creates
 * a reader for each labelled list and lets each list register itself through the Add methods.
 * Until that load has finished, a lookup may miss an id that is authored correctly. The lookups
 * all go through Find and the registrations through Add.
 */
#include "presentation/assets/asset_manager.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/resources.h"
#include "foundation/init/init_manager.h"
#include "presentation/assets/asset_lists.h"

namespace Presentation::Assets {

// Inside std::move, `mixerGroup` is the parameter, not the field of the same name.
AssetManager::MixerAudioClip::MixerAudioClip(std::shared_ptr<Engine::AudioMixerGroup> mixerGroup,
                                             std::vector<std::shared_ptr<Engine::AudioClip>> clips)
    : mixerGroup(std::move(mixerGroup)), clipQueue(clips.begin(), clips.end()) {}

// The queue order is the whole playing state: the front clip is returned and moved to the back, so
// A, B, C gives A, B, C, A. Everyone who looked up the same id holds the same object and advances
// one common rotation.
std::shared_ptr<Engine::AudioClip> AssetManager::MixerAudioClip::Next() {
  if (clipQueue.empty()) return nullptr;
  if (clipQueue.size() == 1) return clipQueue.front();
  std::shared_ptr<Engine::AudioClip> clip = clipQueue.front();
  clipQueue.pop_front();
  clipQueue.push_back(clip);
  return clip;
}

namespace {

/// Whether the asset catalogue can be read at all; without it no list can be found.
bool CatalogueReadable(std::string& file) {
  std::filesystem::path path = Engine::Resources::AssetDir() / "catalogue.json";
  // Filled before the first test, so the caller can name the path in its error.
  file = path.string();
  std::ifstream stream(path);
  if (!stream) return false;
  // With exceptions switched off, bad JSON yields a discarded value, which is not an object and so
  // fails the test below, as does a top-level array.
  nlohmann::json catalogue = nlohmann::json::parse(stream, nullptr, false);
  return catalogue.is_object();
}

Engine::Task<> LoadListsOf(Engine::Ref<AssetManager> self, AssetListReader::ErrorSink logError) {
  std::string file;
  if (!CatalogueReadable(file)) {
    logError("The asset catalogue " + file + " is missing or broken");
    throw std::runtime_error("asset catalogue " + file + " is missing or broken");
  }
  std::vector<Engine::Task<std::shared_ptr<AssetManager::AssetList>>> loads;
  for (const std::string& name : Engine::Resources::NamesWithLabel(AssetManager::Label))
    loads.push_back(AssetListReader::Read(name, logError));
  // All lists load side by side; each registers as it arrives, in catalogue order.
  for (auto& load : loads) {
    std::shared_ptr<AssetManager::AssetList> list = co_await load;
    // Awaiting in catalogue order settles duplicates: if two lists hold the prefab "Player", the
    // earlier list wins even when the later one finishes first. `self` is tested after the wait
    // because the manager may be gone by then; a null list has already been logged by its reader.
    if (list && self) list->Init(*self);
  }
}

}  // namespace

void AssetManager::Init() {
  // The load belongs to the start-up, not to the routine of whoever calls Init.
  Engine::Unscoped unscoped;
  Engine::Task<> load = LoadLists();
  State::Core::Init::InitManager::WaitForAt(State::Core::Init::InitPhase::Assets, load);
}

// The sink holds a Ref instead of a bare `this`, so an error arriving after the manager is
// destroyed is dropped.
Engine::Task<> AssetManager::LoadLists() {
  Engine::Ref<AssetManager> self(this);
  AssetListReader::ErrorSink logError = [self](const std::string& message) {
    if (self) self->Debug().LogError(message);
  };
  return LoadListsOf(self, logError);
}

void AssetManager::LogMissing(const std::string& id) {
  Debug().LogWarning("Missing prefab id: " + id);
}

// The result points into the map. Insertion does not move map nodes, so the pointer survives later
// registrations, but not the manager itself.
template <class T>
const T* AssetManager::Find(const std::map<std::string, T>& map, const std::string& id, bool logMissing) {
  if (auto found = map.find(id); found != map.end()) return &found->second;
  if (logMissing) LogMissing(id);
  return nullptr;
}

// A taken id keeps its first value and the new one is discarded. Each kind has its own map, so a
// sprite and a prefab may share an id.
template <class T>
bool AssetManager::Add(std::map<std::string, T>& map, const std::string& id, T value,
                       const char* duplicateMessage) {
  if (map.contains(id)) {
    Debug().LogError(duplicateMessage + id);
    return false;
  }
  map.emplace(id, std::move(value));
  return true;
}

// The template name is resolved on each call, not at registration. `logMissing` covers the id
// alone: a known id without a template gives an empty result and no warning from here.
Engine::Template AssetManager::GetPrefab(const std::string& id, bool logMissing) {
  const std::string* name = Find(prefabDictionary, id, logMissing);
  if (!name) return {};
  return Engine::World::FindTemplate(*name);
}

const SpriteReference* AssetManager::GetSprite(const std::string& id, bool logMissing) {
  return Find(spriteDictionary, id, logMissing);
}

std::shared_ptr<AssetManager::MixerAudioClip> AssetManager::GetAudioClip(const std::string& id,
                                                                         bool logMissing) {
  const auto* sound = Find(soundDictionary, id, logMissing);
  return sound ? *sound : nullptr;
}

const MaterialReference* AssetManager::GetMaterial(const std::string& id, bool logMissing) {
  return Find(materialDictionary, id, logMissing);
}

const TextureReference* AssetManager::GetTexture(const std::string& id, bool logMissing) {
  return Find(textureDictionary, id, logMissing);
}

// The search uses the enum's name, so Blue finds the id "Blue"; the `type` field inside the stored
// style plays no part.
const ButtonStyle* AssetManager::GetStyle(ButtonStyleType type, bool logMissing) {
  return Find(buttonsDictionary, Engine::EnumName(type), logMissing);
}

// An unknown id keeps its place as an empty template, so entry i of the result belongs to ids[i].
// The other plural lookups do the same with null.
std::vector<Engine::Template> AssetManager::GetPrefabs(const std::vector<std::string>& ids, bool logMissing) {
  std::vector<Engine::Template> found;
  for (auto& id : ids) found.push_back(GetPrefab(id, logMissing));
  return found;
}

std::vector<const SpriteReference*> AssetManager::GetSprites(const std::vector<std::string>& ids,
                                                             bool logMissing) {
  std::vector<const SpriteReference*> found;
  for (auto& id : ids) found.push_back(GetSprite(id, logMissing));
  return found;
}

std::vector<std::shared_ptr<AssetManager::MixerAudioClip>> AssetManager::GetAudioClips(
    const std::vector<std::string>& ids, bool logMissing) {
  std::vector<std::shared_ptr<MixerAudioClip>> found;
  for (auto& id : ids) found.push_back(GetAudioClip(id, logMissing));
  return found;
}

std::vector<const MaterialReference*> AssetManager::GetMaterials(const std::vector<std::string>& ids,
                                                                 bool logMissing) {
  std::vector<const MaterialReference*> found;
  for (auto& id : ids) found.push_back(GetMaterial(id, logMissing));
  return found;
}

std::vector<const TextureReference*> AssetManager::GetTextures(const std::vector<std::string>& ids,
                                                               bool logMissing) {
  std::vector<const TextureReference*> found;
  for (auto& id : ids) found.push_back(GetTexture(id, logMissing));
  return found;
}

bool AssetManager::AddSound(const std::string& id, std::shared_ptr<MixerAudioClip> sound) {
  return Add(soundDictionary, id, std::move(sound), "Duplicated AudioClip: ");
}
bool AssetManager::AddStyle(const std::string& id, const ButtonStyle& style) {
  return Add(buttonsDictionary, id, style, "Duplicated button style: ");
}
bool AssetManager::AddMaterial(const std::string& id, const MaterialReference& material) {
  return Add(materialDictionary, id, material, "Duplicated Material: ");
}
bool AssetManager::AddPrefab(const std::string& id, const std::string& templateName) {
  return Add(prefabDictionary, id, templateName, "Duplicated Prefab: ");
}
bool AssetManager::AddSprite(const std::string& id, const SpriteReference& sprite) {
  return Add(spriteDictionary, id, sprite, "Duplicated Sprite: ");
}
bool AssetManager::AddTexture(const std::string& id, const TextureReference& texture) {
  return Add(textureDictionary, id, texture, "Duplicated Texture: ");
}

}  // namespace Presentation::Assets
