#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Content {

/// Where the balance tables are read from and where the imported content assets live.
namespace ContentFiles {
/// The application's data folder; the tables are under its "Res/Content/". Default: $CORDON_ASSETS, else
/// "assets".
std::filesystem::path DataFolder();
void SetDataFolder(const std::filesystem::path& folder);
/// The folder of the tables; the data folder's "Res/Content" unless set.
std::filesystem::path SourceFolder();
void SetSourceFolder(const std::filesystem::path& folder);
/// The folder of the imported assets ("Content/X" is its "X.json"). Default: $CORDON_CONTENT, else
/// "content" beside the running program.
std::filesystem::path AssetFolder();
void SetAssetFolder(const std::filesystem::path& folder);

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

  /// The stored form: a JSON object with "type" and the records.
  std::string ToJsonText() const;
  /// Replaces the records from the stored form; throws ContentLoadError when `text` is not this type's.
  void FromJsonText(std::string_view text, const std::string& origin);

 protected:
  virtual void WriteJson(nlohmann::ordered_json& out) const = 0;
  virtual void ReadJson(const nlohmann::ordered_json& in) = 0;
};

/// Loads the stored asset of `resourcePath` ("Content/" + type name) into `asset`.
void LoadContentAsset(ContentAsset& asset, const std::string& resourcePath);

/// The base of each content class T (T derives from ContentScriptable<T> and names itself in
/// `static constexpr std::string_view SimpleName`). The running game only loads and reads these.
template <typename T>
class ContentScriptable : public ContentAsset {
 public:
  /// The asset, loaded from the content assets on first use.
  static T& Instance() {
    std::shared_ptr<T>& slot = Slot();
    if (!slot) {
      auto loaded = std::make_shared<T>();
      LoadContentAsset(*loaded, GetPath());
      slot = std::move(loaded);
    }
    return *slot;
  }
  static bool IsLoaded() { return Slot() != nullptr; }
  /// Puts an asset in place (the import and tests); null forgets the held one.
  static void SetInstance(std::shared_ptr<T> asset) { Slot() = std::move(asset); }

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
  static std::shared_ptr<T>& Slot() {
    static std::shared_ptr<T> instance;
    return instance;
  }
};

}  // namespace Content
