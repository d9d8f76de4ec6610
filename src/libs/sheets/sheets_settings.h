#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Ulvex::GoogleDriveAccess {

/// What an author sets up for the sheet tooling, read from a JSON file ("sheets.json" in the user's
/// configuration folder unless told otherwise). Missing keys keep their defaults.
struct SheetsSettings {
  /// Base address of the identity service; the token endpoint is its "/oauth2/v3/token".
  std::string tokenService;
  /// Base address of the spreadsheet service; sheets come from its "/spreadsheets/export".
  std::string sheetService;
  /// Document id of the spreadsheet behind the built-in "testfile" sheet.
  std::string testSheetId;
  /// Password of the service account's key file.
  std::string keyFilePassword;
  /// The project's data folder: authoring copies and resources live below it.
  std::filesystem::path dataFolder = ".";
  /// The per-user writable folder: downloaded sheets and their list live below it.
  std::filesystem::path persistentDataFolder;
  /// Limits of one exchange with either service.
  int timeoutSeconds = 30;
  int maxSheetBytes = 16 << 20;

  static std::string TokenPath() { return "/oauth2/v3/token"; }
  static std::string ExportPath() { return "/spreadsheets/export"; }

  /// $XDG_CONFIG_HOME/cordon/sheets.json (or ~/.config/...).
  static std::filesystem::path DefaultPath();
  /// $XDG_DATA_HOME/cordon (or ~/.local/share/cordon).
  static std::filesystem::path DefaultPersistentDataFolder();
  /// The defaults when the file does not exist; nothing, with `error` set, when it cannot be read or parsed.
  static std::optional<SheetsSettings> Load(const std::filesystem::path& path, std::string& error);
  static std::optional<SheetsSettings> FromJson(const std::string& text, std::string& error);
};

}  // namespace Ulvex::GoogleDriveAccess

namespace Ulvex::GoogleDriveAccess {

/// The settings in force for the running application (defaults until set).
SheetsSettings& ActiveSheetsSettings();

/// Whether the network can be reached; true unless a check was set (the connectivity service, a test).
bool IsNetworkReachable();
void SetNetworkCheck(std::function<bool()> check);

/// The tooling's resources: files below the data folder's "Ulvex/GoogleDriveAccess/Resources/", named
/// without their extension (".json", ".txt" and ".bytes" are tried after the bare name).
std::filesystem::path ResourcesFolder();
std::optional<std::string> LoadTextResource(const std::string& name);

}  // namespace Ulvex::GoogleDriveAccess
