#pragma once
/// The game's shared media by string id: object templates, sprites, materials, textures, button styles
/// and sounds with their mixer group. The ids and what they stand for are authored in asset lists
/// (assets/Resources/AssetLists/*.json) that carry the catalogue label "AssetManager"; at start-up every
/// such list is loaded and registered, and lookups are plain map reads afterwards. Ids are
/// case-sensitive; the first registration of an id wins. Lookups never throw. Main thread only.

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/task.h"
#include "foundation/singletons/mono_singleton.h"
#include "presentation/assets/asset_references.h"
#include "presentation/assets/button_style.h"

namespace Engine {
class AudioClip;
class AudioMixerGroup;
}  // namespace Engine

namespace Presentation::Assets {

class AssetManager : public Utility::General::MonoSingleton<AssetManager> {
 public:
  static constexpr const char* Label = "AssetManager";

  /// One sound: its clip variants, played in turn, and the mixer group it plays through.
  class MixerAudioClip {
   public:
    MixerAudioClip(std::shared_ptr<Engine::AudioMixerGroup> mixerGroup,
                   std::vector<std::shared_ptr<Engine::AudioClip>> clips);
    /// The next variant: round-robin in authoring order (always the one with a single variant). Null when
    /// the sound has none.
    std::shared_ptr<Engine::AudioClip> Next();

    /// Null plays straight to the output.
    std::shared_ptr<Engine::AudioMixerGroup> mixerGroup;
    std::deque<std::shared_ptr<Engine::AudioClip>> clipQueue;
  };

  /// An authored list of ids; `Init` registers its entries with a registry.
  class AssetList {
   public:
    template <class T>
    struct AssetWrapper {
      std::string id;
      T link;
    };

    virtual ~AssetList() = default;
    virtual void Init(AssetManager& assetManager) = 0;
  };

  /// A list whose entries link ids to assets of type T.
  template <class T>
  class TypedAssetList : public AssetList {
   public:
    std::vector<AssetWrapper<T>> list;
    const std::vector<AssetWrapper<T>>& AssetWrappers() const { return list; }
  };

  class AudioClipList;
  class ButtonStyleList;
  class MaterialList;
  class PrefabList;
  class SpriteList;
  class TextureList;

  /// Starts loading every list labelled "AssetManager" and hands the load to the start-up phase Assets.
  void Init();
  /// The load itself: the lists are read together and registered in catalogue order. A list that is
  /// missing or broken is one error naming its file, and its ids stay unknown. Fails when the catalogue
  /// file itself cannot be read.
  Engine::Task<> LoadLists();

  /// Empty when the id is unknown (or names a template that is not registered).
  Engine::Template GetPrefab(const std::string& id, bool logMissing = true);
  const SpriteReference* GetSprite(const std::string& id, bool logMissing = true);
  std::shared_ptr<MixerAudioClip> GetAudioClip(const std::string& id, bool logMissing = true);
  const MaterialReference* GetMaterial(const std::string& id, bool logMissing = true);
  const TextureReference* GetTexture(const std::string& id, bool logMissing = true);
  /// The style registered under the type's name ("Blue", "Red", "SingleRed").
  const ButtonStyle* GetStyle(ButtonStyleType type, bool logMissing = true);

  /// The single lookups of `ids`, in order.
  std::vector<Engine::Template> GetPrefabs(const std::vector<std::string>& ids, bool logMissing = true);
  std::vector<const SpriteReference*> GetSprites(const std::vector<std::string>& ids, bool logMissing = true);
  std::vector<std::shared_ptr<MixerAudioClip>> GetAudioClips(const std::vector<std::string>& ids,
                                                             bool logMissing = true);
  std::vector<const MaterialReference*> GetMaterials(const std::vector<std::string>& ids,
                                                     bool logMissing = true);
  std::vector<const TextureReference*> GetTextures(const std::vector<std::string>& ids,
                                                   bool logMissing = true);

  /// Registration, as the lists do it: false (and an error naming the id) when the id is taken.
  bool AddSound(const std::string& id, std::shared_ptr<MixerAudioClip> sound);
  bool AddStyle(const std::string& id, const ButtonStyle& style);
  bool AddMaterial(const std::string& id, const MaterialReference& material);
  /// `templateName` is looked up in the world's templates when the prefab is asked for.
  bool AddPrefab(const std::string& id, const std::string& templateName);
  bool AddSprite(const std::string& id, const SpriteReference& sprite);
  bool AddTexture(const std::string& id, const TextureReference& texture);

 private:
  template <class T>
  bool Add(std::map<std::string, T>& map, const std::string& id, T value, const char* duplicateMessage);
  template <class T>
  const T* Find(const std::map<std::string, T>& map, const std::string& id, bool logMissing);
  void LogMissing(const std::string& id);

  std::map<std::string, std::shared_ptr<MixerAudioClip>> soundDictionary;
  std::map<std::string, ButtonStyle> buttonsDictionary;
  std::map<std::string, MaterialReference> materialDictionary;
  std::map<std::string, std::string> prefabDictionary;  // id -> template name
  std::map<std::string, SpriteReference> spriteDictionary;
  std::map<std::string, TextureReference> textureDictionary;
};

}  // namespace Presentation::Assets
