#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/application.h"
#include "engine/core/record.h"
#include "engine/core/task.h"
#include "foundation/init/init_manager.h"

namespace Content {

/// Where the import reads the balance tables.
namespace ContentFiles {
/// The folder of the tables: the shipped assets' "Res/Content" unless set (the import tool sets it).
std::filesystem::path SourceFolder();
/// Sets the folder (empty: the default) and returns the setting it replaced.
std::filesystem::path SetSourceFolder(const std::filesystem::path& folder);

/// The whole file as UTF-8 without a leading byte-order mark; a missing or unreadable file throws
/// std::filesystem::filesystem_error.
std::string ReadText(const std::filesystem::path& path);
/// Writes a sibling temporary file and renames it over `path`, so the file is wholly old or wholly new.
void WriteTextAtomically(const std::filesystem::path& path, std::string_view text);
}  // namespace ContentFiles

/// A content asset that cannot be loaded (missing, unreadable, of another type): the game cannot run
/// without its balance, so this stops it with the asset's path and what to do.
class ContentLoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// What every content asset has, whatever its type.
class ContentAsset {
 public:
  virtual ~ContentAsset() = default;

  /// The import: reads the asset's table and replaces its records.
  virtual void Parse() = 0;
  /// The class's simple name, which names its resource "Content/" + name.
  virtual std::string_view TypeName() const = 0;
  /// Names the stored fields (the records) for reading and writing.
  virtual void Visit(Engine::RecordArchive& archive) = 0;

  /// The stored form: a JSON object with "type" and the records.
  std::string ToJsonText();
  /// Replaces the records from the stored form; throws ContentLoadError when `text` is not this type's.
  void FromJsonText(std::string_view text, const std::string& origin);
};

/// Loads the stored asset of `resourcePath` ("Content/" + type name) into `asset`.
void LoadContentAsset(ContentAsset& asset, const std::string& resourcePath);
/// The same on a later frame, as a streamed load completes.
Engine::Task<> LoadContentAssetAsync(std::shared_ptr<ContentAsset> asset, std::string resourcePath);

/// The base of each content class T (T derives from ContentScriptable<T> and names itself in
/// `static constexpr std::string_view SimpleName`). The running game only loads and reads these; the
/// held asset belongs to the running application.
template <typename T>
class ContentScriptable : public ContentAsset {
 public:
  /// The asset, loaded from the shipped resources on first use.
  static T& Instance() {
    std::shared_ptr<T>& slot = instance.Get();
    if (!slot) {
      auto loaded = std::make_shared<T>();
      LoadContentAsset(*loaded, GetPath());
      slot = std::move(loaded);
    }
    return *slot;
  }
  static bool IsLoaded() { return instance.Get() != nullptr; }
  /// Puts an asset in place (the import and tests); null forgets the held one.
  static void SetInstance(std::shared_ptr<T> asset) { instance.Get() = std::move(asset); }

  /// Loads the asset on a later frame and holds it. A reader that asks `Instance` before then gets the
  /// same asset loaded at once, and keeps it.
  static Engine::Task<> LoadAsync() {
    auto asset = std::make_shared<T>();
    auto wait = LoadContentAssetAsync(asset, GetPath());
    co_await wait;
    // A reader may already hold the asset that `Instance` loaded meanwhile: keep that one (it is equal).
    if (!IsLoaded()) SetInstance(std::move(asset));
  }

  /// Starts `LoadAsync` and queues it for the start-up phase Content, which then does not end before the
  /// asset is held; a failed load stops the start-up there, with the load's error in the log.
  static void Load() {
    State::Core::Init::InitManager::WaitForAt(State::Core::Init::InitPhase::Content, LoadAsync());
  }

  static std::string GetPath() { return "Content/" + std::string(T::SimpleName); }
  /// The whole text of a table under the source folder.
  static std::string Get(std::string_view fileName) {
    return ContentFiles::ReadText(ContentFiles::SourceFolder() / std::string(fileName));
  }

  /// Imports this asset and returns it.
  T& LoadAndParse() {
    Parse();
    return static_cast<T&>(*this);
  }
  std::string_view TypeName() const override { return T::SimpleName; }

 private:
  static inline Engine::AppStatic<std::shared_ptr<T>> instance;
};

/// Stores a reference that may be null: a flag "<key>Set" and, when set, the record under `key`.
template <class T>
void NullableField(Engine::RecordArchive& archive, const std::string& key, std::shared_ptr<T>& value) {
  bool present = value != nullptr;
  archive.Field(key + "Set", present);
  if (!present) {
    value.reset();
    return;
  }
  if (!value) value = std::make_shared<T>();
  archive.Field(key, *value);
}

}  // namespace Content
