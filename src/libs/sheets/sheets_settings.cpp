/*
 * Reads the sheet tooling's settings from JSON, holds the active settings with an optional network
 * check, and looks up text resources. Load turns a file into text and FromJson turns text into
 * settings; neither changes the active settings, so a caller has to assign the result through
 * ActiveSheetsSettings. ResourcesFolder reads the active data folder on each call, so a changed
 * setting applies from the next lookup.
 */
#include "libs/sheets/sheets_settings.h"

#include "engine/core/application.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <system_error>

namespace Ulvex::GoogleDriveAccess {
namespace {

// An empty variable counts as unset. With HOME=/home/u and XDG_DATA_HOME unset, ".local/share"
// gives /home/u/.local/share; without HOME the path starts at the working directory.
std::filesystem::path XdgFolder(const char* variable, const char* fallbackBelowHome) {
  if (const char* value = std::getenv(variable); value && *value) return value;
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / fallbackBelowHome;
}

}  // namespace

std::filesystem::path SheetsSettings::DefaultPath() {
  return XdgFolder("XDG_CONFIG_HOME", ".config") / "cordon" / "sheets.json";
}

std::filesystem::path SheetsSettings::DefaultPersistentDataFolder() {
  return XdgFolder("XDG_DATA_HOME", ".local/share") / "cordon";
}

std::optional<SheetsSettings> SheetsSettings::FromJson(const std::string& text, std::string& error) {
  SheetsSettings settings;
  // This default depends on the environment, so the struct cannot hold it as a constant. It has to
  // be set before the keys are read, or it would overwrite the value from the text.
  settings.persistentDataFolder = DefaultPersistentDataFolder();
  try {
    const nlohmann::json json = nlohmann::json::parse(text);
    if (!json.is_object()) {
      error = "settings are not a JSON object";
      return std::nullopt;
    }
    // A missing key and an explicit null both leave the field as it is. A value of an unfit type,
    // such as a number here, makes get throw, and the catch below turns that into `error`.
    auto text_ = [&](const char* key, std::string& field) {
      if (auto it = json.find(key); it != json.end() && !it->is_null()) field = it->get<std::string>();
    };
    auto path_ = [&](const char* key, std::filesystem::path& field) {
      if (auto it = json.find(key); it != json.end() && !it->is_null()) field = it->get<std::string>();
    };
    auto int_ = [&](const char* key, int& field) {
      if (auto it = json.find(key); it != json.end() && !it->is_null()) field = it->get<int>();
    };
    text_("tokenService", settings.tokenService);
    text_("sheetService", settings.sheetService);
    text_("testSheetId", settings.testSheetId);
    text_("keyFilePassword", settings.keyFilePassword);
    path_("dataFolder", settings.dataFolder);
    path_("persistentDataFolder", settings.persistentDataFolder);
    int_("timeoutSeconds", settings.timeoutSeconds);
    int_("maxSheetBytes", settings.maxSheetBytes);
  } catch (const nlohmann::json::exception& e) {
    error = e.what();
    return std::nullopt;
  }
  return settings;
}

std::optional<SheetsSettings> SheetsSettings::Load(const std::filesystem::path& path, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    // A file that merely does not exist leaves `ec` clear; it is set when the lookup itself fails,
    // for instance on a folder that may not be searched.
    if (ec) {
      error = path.string() + ": " + ec.message();
      return std::nullopt;
    }
    // Parsing an empty object yields the defaults by the same path as a real file.
    return FromJson("{}", error);
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path.string() + ": cannot be read";
    return std::nullopt;
  }
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto settings = FromJson(text, error);
  if (!settings) error = path.string() + ": " + error;
  return settings;
}

}  // namespace Ulvex::GoogleDriveAccess

namespace Ulvex::GoogleDriveAccess {
namespace {

struct ActiveState {
  SheetsSettings settings = [] {
    SheetsSettings defaults;
    defaults.persistentDataFolder = SheetsSettings::DefaultPersistentDataFolder();
    return defaults;
  }();
  std::function<bool()> networkCheck;
};

Engine::AppStatic<ActiveState> active;

}  // namespace

SheetsSettings& ActiveSheetsSettings() {
  return active->settings;
}

bool IsNetworkReachable() {
  // Calling a copy keeps the function alive even if the check replaces itself through
  // SetNetworkCheck.
  const std::function<bool()> check = active->networkCheck;
  return !check || check();
}

void SetNetworkCheck(std::function<bool()> check) {
  active->networkCheck = std::move(check);
}

std::filesystem::path ResourcesFolder() {
  return ActiveSheetsSettings().dataFolder / "Ulvex" / "GoogleDriveAccess" / "Resources";
}

std::optional<std::string> LoadTextResource(const std::string& name) {
  // The first readable file wins: with both a.json and a.txt present, "a" gives a.json. The empty
  // extension lets a caller pass a full file name too. Folders and files that cannot be opened are
  // passed over.
  for (const char* extension : {"", ".json", ".txt", ".bytes"}) {
    const std::filesystem::path path = ResourcesFolder() / (name + extension);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) continue;
    std::ifstream in(path, std::ios::binary);
    if (!in) continue;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  return std::nullopt;
}

}  // namespace Ulvex::GoogleDriveAccess
