#pragma once
/// The device's preference store: a map from text keys to integers, floats and texts, kept in
/// `preferences.json` in the data folder and written there when it is flushed.
///
/// A flush writes a temporary file, syncs it, renames it over the old one and syncs the folder, so a kill
/// or a full disk leaves the old content or the new one, never a mix. A failed flush is logged as an error
/// and the values stay in memory for the next one. An unreadable file is moved aside under a name of its
/// own, never overwritten. The store holds the data folder's lock while it lives. Main thread only.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/storage/data_folder.h"
#include "engine/storage/storage_files.h"

namespace Engine {

class PreferenceStore {
 public:
  using Value = std::variant<int, float, std::string>;

  /// A store in memory only: flushes succeed and write nothing.
  PreferenceStore();
  /// Takes the lock of `folder` (throws `DataFolderInUse` when another copy of the game has it) and loads
  /// the file.
  explicit PreferenceStore(const std::filesystem::path& folder,
                           std::shared_ptr<StorageFiles> files = StorageFiles::System());
  /// Flushes what is not written yet.
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  /// The store of the running application, opened in its data folder on first use (in memory when the
  /// application has no data folder). Throws `DataFolderInUse` when another copy of the game has the folder.
  static PreferenceStore& Current();

  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, std::string value);
  /// The stored value, or `fallback` when the key is missing or holds another type.
  int GetInt(const std::string& key, int fallback = 0) const;
  float GetFloat(const std::string& key, float fallback = 0) const;
  std::string GetString(const std::string& key, const std::string& fallback = {}) const;
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

  /// Writes the values to the file when they changed since the last good flush. False when it failed (the
  /// error is logged).
  bool Flush();
  bool HasUnsavedChanges() const { return dirty; }

  const std::filesystem::path& FilePath() const { return file; }
  static constexpr const char* kFileName = "preferences.json";

  /// The file's text for `values` (one JSON object), and back; `Parse` throws `std::runtime_error` when the
  /// text is not such an object.
  static std::string Serialize(const std::map<std::string, Value>& values);
  static std::map<std::string, Value> Parse(const std::string& text);

 private:
  void Load();
  /// Moves an unreadable file to a free name beside it; the new path, or empty when that failed.
  std::filesystem::path MoveAside(const std::string& reason);
  bool WriteFile(const std::string& text, std::string& failure);

  std::filesystem::path folder;
  std::filesystem::path file;
  std::shared_ptr<StorageFiles> files;
  std::shared_ptr<DataFolderLock> lock;
  std::map<std::string, Value> values;
  bool dirty = false;
  bool writable = true;  // false when an unreadable file could not be moved aside
};

}  // namespace Engine
