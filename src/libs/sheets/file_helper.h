#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace Ulvex::GoogleDriveAccess::Internal {

/// File operations of the sheet tooling. Failures throw std::filesystem::filesystem_error.
namespace FileHelper {

inline std::string GetTag() {
  return "[FileManager] ";
}

/// Creates the folder and replaces the file as a whole: readers see the old text or the new one, never
/// a part. `writeTime` records the change time in the authoring tools only (a no-op here).
void WriteAllText(const std::filesystem::path& path, const std::string& text, bool writeTime = true);
std::string ReadAllText(const std::filesystem::path& path);
bool DoesFileExist(const std::filesystem::path& path);
/// Deletes every file and sub-folder of the folder; the folder must exist.
bool ClearDirectory(const std::filesystem::path& path);
/// Copies an existing file to its stem + "_backup" + extension in the working folder.
void BackupFile(const std::filesystem::path& path);
/// A path below the data folder with that part replaced by "Assets".
std::string GetRelativeEditorPath(const std::string& path, const std::string& dataFolder);

// Hooks of the authoring tools, which this build is not.
inline bool IsEditor() {
  return false;
}
inline std::optional<std::chrono::system_clock::time_point> ReadModifiedTime(const std::filesystem::path&) {
  return std::nullopt;
}
inline void WriteModifiedTime(const std::filesystem::path&) {}
inline void RefreshIfEditor() {}
std::string GetEditorAssetPath(const std::string& asset);

}  // namespace FileHelper
}  // namespace Ulvex::GoogleDriveAccess::Internal
