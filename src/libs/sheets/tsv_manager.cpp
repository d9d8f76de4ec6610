/*
 * Keeps the list of sheets in memory, finds a sheet's text on disk or in the resources, and
 * fetches fresh copies over the network. Load fills the list from the external config if there is
 * one, otherwise from the bundled resource, then derives the category map and file times from it.
 * A download runs from DownloadTSV through the requester to OnDownloadSuccess, which stores the
 * text with SaveTSV, or to OnDownloadFailure. The category map shares its entries with the list
 * and has to be rebuilt when the list or a category changes. While configError is set, Save
 * refuses to write.
 */
#include "libs/sheets/tsv_manager.h"

#include <stdexcept>
#include <system_error>

#include "engine/core/log.h"
#include "engine/net/url.h"
#include "libs/sheets/auth_manager.h"
#include "libs/sheets/file_helper.h"
#include "libs/sheets/request.h"
#include "libs/sheets/sheets_settings.h"

namespace Ulvex::GoogleDriveAccess {

using Internal::FileHelper::DoesFileExist;

namespace {
// The sheet list lives in the same folder as the external sheets, so a new value here moves both
// and needs a Load before that folder's list is in memory.
Engine::AppStatic<std::string> externalPathOverride;

// Whether `path` is `folder` or lies below it, both resolved (links, "..") first.
bool IsWithin(const std::filesystem::path& path, const std::filesystem::path& folder) {
  // With an error_code a failed lookup does not throw but counts as "not within", which makes
  // ClearCache refuse. weakly_canonical also accepts a path whose last parts do not exist yet.
  std::error_code ec;
  const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, ec);
  if (ec) return false;
  const std::filesystem::path base = std::filesystem::weakly_canonical(folder, ec);
  if (ec) return false;
  auto p = resolved.begin();
  // Comparing whole components rather than text keeps /data/app2 from passing as part of
  // /data/app.
  for (auto b = base.begin(); b != base.end(); ++b, ++p) {
    if (b->empty()) continue;  // the trailing separator of a folder path
    if (p == resolved.end() || *p != *b) return false;
  }
  return true;
}
}  // namespace

std::string& TSVManager::externalTSVPath() {
  return externalPathOverride.Get();
}

std::filesystem::path TSVManager::DefaultExternalTSVPath() {
  // The empty last component ends the path with a separator.
  return ActiveSheetsSettings().persistentDataFolder / "Ulvex" / "GoogleDriveAccess" / "TSV" / "";
}

std::filesystem::path TSVManager::ExternalTSVPath() {
  const std::string& override = externalTSVPath();
  return override.empty() ? DefaultExternalTSVPath() : std::filesystem::path(override);
}

std::filesystem::path TSVManager::DefaultAuthoringTSVPath() {
  return ActiveSheetsSettings().dataFolder / "Ulvex" / "GoogleDriveAccess" / "Resources" / "TSV" / "";
}

std::filesystem::path TSVManager::DefaultAuthoringConfigPath() {
  return ActiveSheetsSettings().dataFolder / "Ulvex" / "GoogleDriveAccess" / "Resources" / "tsvcfg.json";
}

// The name is checked before the join, because one such as "../x" would climb out of the folder.
// An accepted name "items" gives items.txt in the chosen folder.
std::filesystem::path TSVManager::GetTSVPath(const std::string& name, bool external) {
  if (!IsSafeSheetName(name)) {
    throw std::invalid_argument(GetTag() + "Sheet name \"" + name + "\" would lead out of the sheets folder");
  }
  return (external ? ExternalTSVPath() : DefaultAuthoringTSVPath()) / (name + TSVFileExtension);
}

std::string TSVManager::GetResourcesTSVPath(const std::string& name) {
  std::string path = GetTSVPath(name, false).generic_string();
  // The generic form uses forward slashes on Windows too, so one search text is enough. The cut
  // falls after the last match: ".../Resources/TSV/items.txt" becomes "TSV/items.txt" and, once
  // the extension is dropped, "TSV/items", the form LoadTextResource is given.
  if (const std::size_t at = path.rfind("Resources/"); at != std::string::npos) {
    path = path.substr(at + std::string("Resources/").size());
  }
  if (path.ends_with(TSVFileExtension)) path.resize(path.size() - std::string(TSVFileExtension).size());
  return path;
}

void TSVManager::Init() {
  Load();
  Internal::AuthManager::Instance();
  Internal::AuthManager::SetParent(GetNode());
  RefreshLogs();
  Internal::Requester::Instance();
  Internal::Requester::SetParent(GetNode());
}

void TSVManager::SetInfoLogsEnabled(bool value) {
  infoLogsEnabled = value;
  RefreshLogs();
}

void TSVManager::RefreshLogs() {
  if (auto* auth = Internal::AuthManager::Instance()) {
    auth->logLevel =
        infoLogsEnabled ? Internal::AuthManager::LogLevel::All : Internal::AuthManager::LogLevel::ErrorsOnly;
  }
}

void TSVManager::Load() {
  // Cleared first, because Save refuses to write while it is set and the branch for a missing
  // config calls Save.
  configError.clear();
  std::optional<std::string> text;
  const std::filesystem::path configPath = ExternalConfigPath();
  if (DoesFileExist(configPath)) {
    try {
      text = Internal::FileHelper::ReadAllText(configPath);
    } catch (const std::exception& e) {
      configError = e.what();
    }
  } else {
    text = LoadTextResource(ResourcesConfigPath);
    if (!text) {
      Engine::Log::Warning(GetTag() + "Config not found, creating new");
      files = TSVFileList(ActiveSheetsSettings().testSheetId);
      Save();
      FindEditorConfigPath();
      text = LoadTextResource(ResourcesConfigPath);
      if (!text) {
        Engine::Log::Error(GetTag() + "Fatal error, new config couldnt be created");
        return;
      }
    }
  }
  if (text) {
    try {
      // An exception from FromJson comes before the assignment, so bad text cannot leave the list
      // half filled.
      files = TSVFileList::FromJson(*text);
    } catch (const std::exception& e) {
      configError = e.what();
    }
  }
  // Read and parse failures meet here. The built-in list stands in for this session, and
  // configError stays set so that Save leaves the stored file alone.
  if (!configError.empty()) {
    Engine::Log::Error(GetTag() + "Sheet list " + configPath.string() +
                       " cannot be read, leaving it as it is: " + configError);
    files = TSVFileList(ActiveSheetsSettings().testSheetId);
  }
  // Both are derived from the list, so they run after its last assignment.
  RefreshFilesByCategory();
  RefreshFileTimes();
}

bool TSVManager::Save() {
  // After a failed Load the list in memory is only the built-in one; writing it would wipe out the
  // authors' own entries.
  if (!configError.empty()) {
    Engine::Log::Error(GetTag() + "Not writing the sheet list over the unreadable " +
                       ExternalConfigPath().string());
    return false;
  }
  try {
    Internal::FileHelper::WriteAllText(ExternalConfigPath(), files.ToJson(), false);
  } catch (const std::exception& e) {
    Engine::Log::Error(GetTag() + "Cannot write the sheet list: " + e.what());
    return false;
  }
  return true;
}

// Rebuilds the map from nothing, keeping list order within a category. Categories "ui", "", "ui"
// give two entries under "ui" and one under "uncategorized".
void TSVManager::RefreshFilesByCategory() {
  filesByCategory.clear();
  std::vector<TSVFileList::Entry> uncategorized;
  for (const TSVFileList::Entry& file : files) {
    if (file->category.empty() || file->category == "uncategorized") {
      uncategorized.push_back(file);
    } else {
      filesByCategory[file->category].push_back(file);
    }
  }
  // Assigned even when empty, so readers find this key after every rebuild.
  filesByCategory["uncategorized"] = std::move(uncategorized);
}

void TSVManager::RefreshFileTimes() {
  for (const TSVFileList::Entry& file : files) {
    std::filesystem::path authoring;
    // An unusable name marks its own entry and the loop goes on, so one bad entry does not keep
    // the others from getting their times.
    try {
      authoring = GetTSVPath(file->internalName, false);
    } catch (const std::invalid_argument&) {
      file->status = FileUpdateStatus::Missing;
      continue;
    }
    if (DoesFileExist(authoring)) {
      file->modifiedDate = Internal::FileHelper::ReadModifiedTime(authoring);
    } else {
      file->status = FileUpdateStatus::Missing;
    }
  }
}

// Gives nullopt for an undefined sheet, an unusable name or an absent resource. A stored external
// copy wins over the authoring one, so a downloaded sheet replaces the bundled text without
// changing it.
std::optional<std::string> TSVManager::LoadTSVText(const std::string& name) {
  TSVFileList::Entry file = files[name];
  if (!file) {
    Engine::Log::Warning(GetTag() + "File is not defined: " + name);
    return std::nullopt;
  }
  std::filesystem::path externalPath, authoringPath;
  try {
    externalPath = GetTSVPath(name, true);
    authoringPath = GetTSVPath(name, false);
  } catch (const std::invalid_argument& e) {
    Engine::Log::Error(e.what());
    return std::nullopt;
  }
  const bool external = DoesFileExist(externalPath);
  const bool fromResources =
      !external && authoringPath.generic_string().find("Resources/") != std::string::npos;
  if (infoLogsEnabled) {
    Engine::Log::Info(GetTag() + "Loading tsv: " + name + " via " +
                      (external        ? "External"
                       : fromResources ? "Resources"
                                       : "Editor"));
  }
  if (external) return Internal::FileHelper::ReadAllText(externalPath);
  if (fromResources) {
    const std::string resource = GetResourcesTSVPath(name);
    std::optional<std::string> text = LoadTextResource(resource);
    if (!text)
      Engine::Log::Warning(GetTag() + "Attempting to load inexistent file from resources: " + resource);
    return text;
  }
  return Internal::FileHelper::ReadAllText(authoringPath);
}

std::optional<TSVData> TSVManager::LoadTSV(const std::string& name) {
  std::optional<std::string> text = LoadTSVText(name);
  if (!text) return std::nullopt;
  // Having text implies that the entry exists, since LoadTSVText gives nullopt without one, so the
  // lookup can be dereferenced.
  return TSVData::GetDataFromTSVText(*text, files[name]->descriptorRow);
}

// The text is written first: if that throws, neither the entry's date nor the stored list changes.
// A name without an entry still gets its file. A failed list write is only logged by Save, and the
// sheet stays stored.
void TSVManager::SaveTSV(const std::string& name, const std::string& text) {
  Internal::FileHelper::WriteAllText(GetTSVPath(name, true), text, true);
  if (TSVFileList::Entry file = files[name])
    file->modifiedDate = Engine::Application::Current().GetTime().Now();
  Save();
}

std::string TSVManager::GetUrlForTSV(const std::string& id, const std::string& gid) const {
  // Encoding keeps a character of an id from starting another parameter: "a&b" goes out as
  // "a%26b".
  return ActiveSheetsSettings().sheetService + "/spreadsheets/export?id=" + Engine::PercentEncode(id) +
         "&gid=" + Engine::PercentEncode(gid) + "&exportFormat=tsv";
}

void TSVManager::DownloadTSV(const std::string& name, std::function<void()> onSuccess,
                             std::function<void(const std::string&)> onFailure) {
  TSVFileList::Entry file;
  if (!files.TryGetValue(name, file)) {
    Engine::Log::Warning(GetTag() + "No file defined by name: " + name);
    return;
  }
  // Set before the checks below; each of them ends in OnDownloadFailure, which turns it into
  // Error, so a refused download does not stay at Working.
  file->status = FileUpdateStatus::Working;
  // Checked before the request, because GetTSVPath would reject the name only after the whole text
  // had arrived.
  if (!IsSafeSheetName(name)) {
    OnDownloadFailure(name, "Sheet name \"" + name + "\" would lead out of the sheets folder", onFailure);
    return;
  }
  if (ActiveSheetsSettings().sheetService.empty()) {
    OnDownloadFailure(name, "No sheet service address set (sheetService in the settings)", onFailure);
    return;
  }
  // An entry without its own document id is a tab of the list's shared spreadsheet, picked by gid.
  const std::string documentId = file->id.empty() ? files.spreadsheetId : file->id;
  // The result callbacks hold the name and look the entry up again, so they cope with a sheet
  // removed meanwhile. The progress callback holds the entry itself, which keeps it alive until
  // the request lets go. The captured this requires the manager to outlive the request.
  Internal::Requester::Instance()->StartRequest<Internal::AuthorizedRequest>(
      GetUrlForTSV(documentId, file->gid),
      [this, name, onSuccess](const std::string& text) { OnDownloadSuccess(name, text, onSuccess); },
      [this, name, onFailure](const std::string& reason) { OnDownloadFailure(name, reason, onFailure); },
      [file](float value) { file->progress = value; });
}

// Ready is set only after the text is stored, so that status never announces a sheet whose write
// threw.
void TSVManager::OnDownloadSuccess(const std::string& name, const std::string& text,
                                   const std::function<void()>& onSuccess) {
  try {
    SaveTSV(name, text);
  } catch (const std::exception& e) {
    OnDownloadFailure(name, std::string("Cannot store the sheet: ") + e.what(), {});
    return;
  }
  if (TSVFileList::Entry file = files[name]) file->status = FileUpdateStatus::Ready;
  if (infoLogsEnabled) Engine::Log::Info(GetTag() + "Downloaded " + name + " successfully!");
  if (onSuccess) onSuccess();
}

void TSVManager::OnDownloadFailure(const std::string& name, const std::string& reason,
                                   const std::function<void(const std::string&)>& onFailure) {
  TSVFileList::Entry file;
  if (files.TryGetValue(name, file)) file->status = FileUpdateStatus::Error;
  Engine::Log::Warning(GetTag() + "Downloading " + name + " failed: " + reason);
  if (onFailure) onFailure(reason);
}

bool TSVManager::ClearCache() {
  const std::filesystem::path external = ExternalTSVPath();
  // The override can name any folder, and the next step deletes contents, so a folder outside the
  // persistent data is refused.
  if (!IsWithin(external, ActiveSheetsSettings().persistentDataFolder)) {
    Engine::Log::Error(GetTag() + "External tsv path doesnt contain persistent data path!");
    return false;
  }
  if (std::filesystem::exists(external)) Internal::FileHelper::ClearDirectory(external);
  // The stored list went with the sheets, so this falls back to the bundled one. It also resets
  // configError, which lets Save write again after an unreadable config.
  Load();
  return true;
}

// The entry must not be null. A duplicate is looked for first because Add would throw on it. True
// means the list in memory has the entry; a failed write shows only in the log.
bool TSVManager::AddTSVDefinition(TSVFileList::Entry file) {
  if (!IsSafeSheetName(file->internalName)) {
    Engine::Log::Error(GetTag() + "Sheet name \"" + file->internalName +
                       "\" would lead out of the sheets folder");
    return false;
  }
  TSVFileList::Entry existing;
  if (files.TryGetValue(file->internalName, existing)) return false;
  files.Add(std::move(file));
  Save();
  RefreshFilesByCategory();
  return true;
}

bool TSVManager::RemoveTSVDefinition(const std::string& name) {
  // This pointer keeps the entry alive while Remove works from a reference to it.
  TSVFileList::Entry file;
  if (!files.TryGetValue(name, file)) {
    Engine::Log::Warning(GetTag() + "Cant remove file " + name + ": it doesnt exist");
    return false;
  }
  files.Remove(*file);
  Save();
  RefreshFilesByCategory();
  return true;
}

std::optional<std::string> TSVManager::FindEditorConfigPath() const {
  // The resource is loaded only to learn whether it exists; its text is dropped.
  if (!LoadTextResource(ResourcesConfigPath)) return std::nullopt;
  return Internal::FileHelper::GetEditorAssetPath(ResourcesConfigPath);
}

std::optional<std::string> TSVManager::FindEditorTSVPath() const {
  if (!files.editorTSVStorageOverride.empty()) return files.editorTSVStorageOverride;
  std::optional<std::string> config = FindEditorConfigPath();
  if (!config) return std::nullopt;
  std::string path = *config;
  // Swaps the config's file name for the sheet folder next to it: ".../Resources/tsvcfg.json"
  // becomes ".../Resources/TSV/". An override is returned as it stands.
  const std::string suffix = std::string(ResourcesConfigPath) + ".json";
  if (path.ends_with(suffix)) path.resize(path.size() - suffix.size());
  return path + "TSV/";
}

}  // namespace Ulvex::GoogleDriveAccess
