#pragma once
/// The six kinds of asset list and the reader of their files. A list file names its kind and its
/// entries in order:
///   {"type": "SpriteList", "list": [{"id": "CurrencySoft",
///                                    "link": {"path": "sprites/CurrencySoft.svg", "width": 96, "height":
///                                    96}}]}
///   {"type": "AudioClipList", "audioMixer": "BaseMainMixer", "audioMixerGroup": "Effect",
///    "list": [{"id": "ZombieDie", "link": ["sounds/ZombieDie_1.ogg", "sounds/ZombieDie_2.ogg"]}]}
///   {"type": "PrefabList", "list": [{"id": "Player", "link": "Player"}]}          (a template name)
///   {"type": "ButtonStyleList", "list": [{"id": "Blue", "link": {"type": 0, "normalSprite": {...}, ...}}]}
///   {"type": "MaterialList" | "TextureList", "list": [{"id": "...", "link": {"path": "..."}}]}
/// Paths are relative to the asset folder.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/task.h"
#include "presentation/assets/asset_manager.h"

namespace Presentation::Assets {

class AssetManager::AudioClipList : public TypedAssetList<std::vector<std::shared_ptr<Engine::AudioClip>>> {
 public:
  /// Shared by every sound of the list; null plays straight to the output.
  std::shared_ptr<Engine::AudioMixerGroup> audioMixerGroup;
  void Init(AssetManager& assetManager) override;
};

class AssetManager::ButtonStyleList : public TypedAssetList<ButtonStyle> {
 public:
  void Init(AssetManager& assetManager) override;
};

class AssetManager::MaterialList : public TypedAssetList<MaterialReference> {
 public:
  void Init(AssetManager& assetManager) override;
};

/// Links are template names (`World::FindTemplate`).
class AssetManager::PrefabList : public TypedAssetList<std::string> {
 public:
  void Init(AssetManager& assetManager) override;
};

class AssetManager::SpriteList : public TypedAssetList<SpriteReference> {
 public:
  void Init(AssetManager& assetManager) override;
};

class AssetManager::TextureList : public TypedAssetList<TextureReference> {
 public:
  void Init(AssetManager& assetManager) override;
};

class AssetListReader {
 public:
  using ErrorSink = std::function<void(const std::string&)>;

  /// Reads the list resource `name` on a later frame. A missing or broken file is one error naming it
  /// and gives null. A sprite whose file is missing is one error naming the file and is left out. A sound
  /// file that cannot be read is logged by the clip loader and plays as silence.
  static Engine::Task<std::shared_ptr<AssetManager::AssetList>> Read(std::string name, ErrorSink logError);
};

}  // namespace Presentation::Assets
