#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "libs/sheets/mono_singleton.h"
#include "libs/sheets/tsv_data.h"
#include "libs/sheets/tsv_file.h"

namespace Ulvex::GoogleDriveAccess {

/// The authors' sheet list ("tsvcfg.json"), the stored sheets and their downloads.
///
/// Sheets are stored below the persistent data folder; the list is rewritten after every change and every
/// stored download, always as a whole. A list that cannot be read is reported and left alone: until it
/// is mended (or the cache cleared) nothing is written over it.
class TSVManager : public Internal::MonoSingleton<TSVManager> {
 public:
  static constexpr const char* ResourcesConfigPath = "tsvcfg";
  static constexpr const char* TSVFileExtension = ".txt";
  /// Replaces the default folder of the stored sheets when not empty.
  static std::string& externalTSVPath();

  void Init() override;

  TSVFileList& Files() { return files; }
  const std::map<std::string, std::vector<TSVFileList::Entry>>& FilesByCategory() const {
    return filesByCategory;
  }
  bool InfoLogsEnabled() const { return infoLogsEnabled; }
  void SetInfoLogsEnabled(bool value);
  void RefreshLogs();
  /// Why the stored list could not be read; empty when it could.
  const std::string& ConfigError() const { return configError; }

  void Load();
  /// False (and an error logged) when the list cannot be written or the stored one was unreadable.
  bool Save();
  std::optional<std::string> LoadTSVText(const std::string& name);
  std::optional<TSVData> LoadTSV(const std::string& name);
  void SaveTSV(const std::string& name, const std::string& text);
  void DownloadTSV(const std::string& name, std::function<void()> onSuccess,
                   std::function<void(const std::string&)> onFailure);
  /// Deletes every stored sheet and the stored list, then loads again. False when refused.
  bool ClearCache();
  /// False when a sheet of that name exists or the name is unsafe.
  bool AddTSVDefinition(TSVFileList::Entry file);
  bool RemoveTSVDefinition(const std::string& name);
  void RefreshFilesByCategory();
  void RefreshFileTimes();

  std::string GetUrlForTSV(const std::string& id, const std::string& gid) const;
  std::optional<std::string> FindEditorConfigPath() const;
  std::optional<std::string> FindEditorTSVPath() const;

  static std::filesystem::path DefaultExternalTSVPath();
  static std::filesystem::path ExternalTSVPath();
  static std::filesystem::path ExternalConfigPath() { return ExternalTSVPath() / "tsvcfg.json"; }
  static std::filesystem::path DefaultAuthoringTSVPath();
  static std::filesystem::path DefaultAuthoringConfigPath();
  /// The stored (external) or authoring file of a sheet. Throws std::invalid_argument for a name that would
  /// lead out of the folder.
  static std::filesystem::path GetTSVPath(const std::string& name, bool external);
  static std::string GetResourcesTSVPath(const std::string& name);

 private:
  void OnDownloadSuccess(const std::string& name, const std::string& text,
                         const std::function<void()>& onSuccess);
  void OnDownloadFailure(const std::string& name, const std::string& reason,
                         const std::function<void(const std::string&)>& onFailure);

  bool infoLogsEnabled = false;
  TSVFileList files{""};
  std::map<std::string, std::vector<TSVFileList::Entry>> filesByCategory;
  std::string configError;
};

}  // namespace Ulvex::GoogleDriveAccess
