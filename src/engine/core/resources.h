#pragma once
/// Shipped data by name. A resource "Folder/Name" is the file assets/Resources/Folder/Name.json (or another
/// extension given); templates by name are registered in code (World::RegisterTemplate). The asset catalogue,
/// assets/catalogue.json, maps labels to lists of resource names and keys to resource names:
///   {"labels": {"AssetManager": ["AssetLists/Sprites", ...]}, "keys": {"BaseMainMixer":
///   "Audio/BaseMainMixer"}}
/// Loads read files on the calling thread; the asynchronous forms complete on a later frame, as a streamed
/// load would.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/record.h"
#include "engine/core/task.h"

namespace Engine {

class Resources {
 public:
  /// The shipped asset folder of the running application (its options' assetDir).
  static std::filesystem::path AssetDir();
  /// The file of a resource, with `extension` (".json" by default).
  static std::filesystem::path PathOf(const std::string& name, const std::string& extension = ".json");
  static bool Exists(const std::string& name, const std::string& extension = ".json");
  /// The whole text of a resource, or nothing when it is missing or unreadable.
  static std::optional<std::string> LoadText(const std::string& name, const std::string& extension = ".json");
  /// Reads a resource into a record. Returns the reason when the resource is missing or invalid; the record
  /// is then left as it was.
  template <class T>
  static std::optional<std::string> LoadRecord(const std::string& name, T& record) {
    std::optional<std::string> text = LoadText(name);
    if (!text) return "missing resource \"" + name + "\"";
    if (auto error = FromJsonText(*text, record)) return "resource \"" + name + "\": " + *error;
    return std::nullopt;
  }
  /// The text of a resource on the next frame; fails when it is missing.
  static Task<std::string> LoadTextAsync(const std::string& name, const std::string& extension = ".json");

  /// Resource names with a catalogue label, in catalogue order.
  static std::vector<std::string> NamesWithLabel(const std::string& label);
  /// The resource name of a catalogue key, or nothing.
  static std::optional<std::string> NameOfKey(const std::string& key);
};

}  // namespace Engine
