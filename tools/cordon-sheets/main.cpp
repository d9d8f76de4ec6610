// cordon-sheets: keeps the balance sheets that authors edit online in step with local copies.

#include <fmt/chrono.h>
#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "libs/sheets/auth_manager.h"
#include "libs/sheets/auto_downloader.h"
#include "libs/sheets/sheets_settings.h"
#include "libs/sheets/tsv_manager.h"

using namespace Ulvex::GoogleDriveAccess;

namespace {

// Shown below the command-line help. The paths and keys in it are plain text, so they have to be
// kept in step with the code that reads them.
constexpr const char* kSetUp = R"(Set-up:
  1. Settings: a JSON file, by default $XDG_CONFIG_HOME/cordon/sheets.json (~/.config/cordon/sheets.json),
     or the one given with --settings. Keys (all optional):
       "tokenService"         base address of the identity service; tokens come from its /oauth2/v3/token
       "sheetService"         base address of the spreadsheet service; sheets come from its /spreadsheets/export
       "keyFilePassword"      password of the service account's key file
       "testSheetId"          document id behind the built-in "testfile" sheet
       "dataFolder"           the project's data folder (default: the current folder)
       "persistentDataFolder" where downloads are kept (default: $XDG_DATA_HOME/cordon)
       "timeoutSeconds"       limit of one exchange (default 30)
       "maxSheetBytes"        largest sheet accepted (default 16 MiB)
     Keep the file readable by you alone: it holds the key file's password.
  2. The service account, below <dataFolder>/Ulvex/GoogleDriveAccess/Resources/:
       AuthParams/jwtParams.json  {"user": account, "scope": ..., "aud": token endpoint, "expireSeconds": 3600,
                                   "keyPath": "AuthParams/key"}
       AuthParams/key.bytes       the account's PKCS#12 key file (named by keyPath, extension optional)
  3. Share each spreadsheet with the service account.
Sheets and their list ("tsvcfg.json") are stored in <persistentDataFolder>/Ulvex/GoogleDriveAccess/TSV/.
The access token is cached in the desktop keyring; without one it lives only while the program runs.)";

// Judges by the stored file itself: present or not, and when it was last written. An error while
// looking counts as not downloaded.
std::string StoredState(const TSVFile& file) {
  std::error_code ec;
  const std::filesystem::path path = TSVManager::GetTSVPath(file.internalName, true);
  if (!std::filesystem::exists(path, ec)) return "not downloaded";
  const auto written = std::filesystem::last_write_time(path, ec);
  // The file clock may count from another epoch than the system clock, so the time is converted
  // before it becomes a time_t.
  const auto system = std::chrono::file_clock::to_sys(written);
  const std::time_t t = std::chrono::system_clock::to_time_t(system);
  std::tm local{};
  localtime_r(&t, &local);
  return fmt::format("stored {:%Y-%m-%d %H:%M}", local);
}

int List(TSVManager& manager) {
  if (manager.Files().Count() == 0) fmt::print("No sheets. Add one with: cordon-sheets add NAME --gid GID\n");
  for (const TSVFileList::Entry& file : manager.Files()) {
    std::string stored;
    // An entry whose name gives no usable path is still listed, and the rest after it.
    try {
      stored = StoredState(*file);
    } catch (const std::exception&) {
      stored = "unusable name";
    }
    fmt::print("{:<20} {:<24} category={} id={} gid={} descriptor-row={}  {}\n", file->internalName,
               "\"" + file->displayName + "\"", file->category.empty() ? "uncategorized" : file->category,
               file->id.empty() ? "(list default)" : file->id, file->gid, file->descriptorRow, stored);
  }
  if (!manager.Files().spreadsheetId.empty())
    fmt::print("List default document id: {}\n", manager.Files().spreadsheetId);
  return 0;
}

// Checks the names, queues them, then drives the downloader until it stops, reporting each sheet
// as it finishes. Returns 0 when everything was downloaded or there was nothing to do, otherwise
// 1.
int Download(Engine::Application& app, TSVManager& manager, const std::vector<std::string>& names, bool all) {
  AutoDownloader downloader;
  std::vector<std::string> wanted = names;
  // The --all flag overrides names given beside it; no names at all means the same as --all.
  if (all || wanted.empty()) {
    wanted.clear();
    for (const TSVFileList::Entry& file : manager.Files()) wanted.push_back(file->internalName);
  }
  // Every name is checked before the first is queued, so a typing error in the last one downloads
  // nothing.
  for (const std::string& name : wanted) {
    TSVFileList::Entry file;
    if (!manager.Files().TryGetValue(name, file)) {
      fmt::print(stderr, "{}: no such sheet (see: cordon-sheets list)\n", name);
      return 1;
    }
  }
  if (wanted.empty()) {
    fmt::print("Nothing to download.\n");
    return 0;
  }
  for (const std::string& name : wanted) downloader.QueueFile(name);
  downloader.Resume();

  // Counts the results already printed. It lives outside the loop because the finished list grows
  // from pass to pass and each result must be printed once.
  std::size_t reported = 0;
  int failures = 0;
  bool announcedWait = false;
  auto last = std::chrono::steady_clock::now();
  // Both conditions are needed: a transfer may still be running when the downloader is no longer
  // active.
  while (downloader.IsActive() || downloader.IsDownloadingFile()) {
    // Keeps the loop from using a whole core while it waits on the network.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const auto now = std::chrono::steady_clock::now();
    // Passes on the time that really went by, including the sleep and any time spent printing or
    // parsing, so the downloader's waits follow the real clock.
    const double elapsed = std::chrono::duration<double>(now - last).count();
    last = now;
    app.Step(elapsed);
    downloader.Update(static_cast<float>(elapsed));
    // The flag keeps this to one message per wait, though the loop comes by many times. It is
    // cleared once the cooldown is back at 2 or below, so a later wait is announced again.
    if (downloader.DownloadCooldownTime() > 2 && !announcedWait) {
      fmt::print("  the sheet service asks to slow down: retrying in 10 s\n");
      std::fflush(stdout);
      announcedWait = true;
    }
    if (downloader.DownloadCooldownTime() <= 2) announcedWait = false;
    const auto& finished = downloader.FinishedFiles();
    for (; reported < finished.size(); ++reported) {
      const auto& result = finished[reported];
      if (result.result == "Success") {
        std::string detail;
        try {
          // Loads the new copy at once to show its size. A sheet that does not parse is reported
          // in the detail but does not count as a failure, since the download itself worked.
          std::optional<TSVData> table = manager.LoadTSV(result.name);
          detail = table ? fmt::format("{} rows, {} columns", table->Count(), table->Keys().size())
                         : "not readable";
        } catch (const std::exception& e) {
          detail = std::string("stored, but it does not parse: ") + e.what();
        }
        fmt::print("[{}/{}] {}: downloaded ({})\n", reported + 1, wanted.size(), result.name, detail);
        std::fflush(stdout);
      } else {
        ++failures;
        // Cuts the prefix off: "Error - Timed out authing" leaves "Timed out authing". Every
        // result but "Success" must be at least as long as the prefix, or substr throws.
        std::string reason = result.result.substr(std::string("Error - ").size());
        const auto* auth = Internal::AuthManager::Instance();
        // The comparison is with the exact text, so a change of that wording in the downloader
        // would silently lose the added reason.
        if (reason == "Timed out authing" && auth && !auth->AuthFailureReason().empty()) {
          reason += " (" + auth->AuthFailureReason() + ")";
        }
        fmt::print(stderr, "[{}/{}] {}: failed: {}; the stored copy is unchanged\n", reported + 1,
                   wanted.size(), result.name, reason);
      }
    }
  }
  // What is still queued when the loop ends was never tried and counts as failed too: one failure
  // with 3 sheets left makes 4.
  if (downloader.QueuedFileCount() > 0) {
    fmt::print(stderr, "Stopped after the failure; not downloaded: {}\n", downloader.QueuedFileCount());
    failures += static_cast<int>(downloader.QueuedFileCount());
  }
  return failures == 0 ? 0 : 1;
}

}  // namespace

// Parses the command line, loads the settings, then runs the one chosen command. Exits with 2 when
// the settings cannot be read, 1 when the command fails and 0 on success; a parsing error ends
// with the parser's own code.
int main(int argc, char** argv) {
  CLI::App cli{"Downloads the balance sheets that authors edit online and keeps them as local TSV files.",
               "cordon-sheets"};
  cli.footer(kSetUp);
  // Exactly one command must be given, so the branches below never compete.
  cli.require_subcommand(1);
  std::string settingsPath = SheetsSettings::DefaultPath().string();
  bool verbose = false;
  cli.add_option("--settings", settingsPath, "Settings file")->capture_default_str();
  cli.add_flag("-v,--verbose", verbose, "Also show informational messages");

  CLI::App* list = cli.add_subcommand("list", "Show the sheets and whether they are downloaded");
  CLI::App* add = cli.add_subcommand("add", "Add a sheet to the list");
  // The name is shared by add and remove, which works because a run has a single command.
  std::string name, gid, id, displayName, category;
  int descriptorRow = 2;
  add->add_option("name", name, "Internal name: the stored file's name")->required();
  add->add_option("--gid", gid, "Id of the tab within the spreadsheet")->required();
  add->add_option("--id", id, "Document id (default: the list's default document)");
  add->add_option("--display-name", displayName, "Name shown to authors (default: the internal name)");
  add->add_option("--category", category, "Group");
  add->add_option("--descriptor-row", descriptorRow, "Line that names the columns, from 1")
      ->capture_default_str();
  CLI::App* remove = cli.add_subcommand("remove", "Remove a sheet from the list (its stored copy stays)");
  remove->add_option("name", name, "Internal name")->required();
  CLI::App* download = cli.add_subcommand("download", "Download sheets one after another");
  std::vector<std::string> names;
  bool all = false;
  download->add_option("names", names, "Sheets to download (default: all)");
  download->add_flag("--all", all, "Download every sheet");
  CLI::App* clear = cli.add_subcommand("clear-cache", "Delete every downloaded sheet and the stored list");
  // Returns from main on a bad command line, and also after printing the help.
  CLI11_PARSE(cli, argc, argv);

  std::string error;
  std::optional<SheetsSettings> settings = SheetsSettings::Load(settingsPath, error);
  if (!settings) {
    fmt::print(stderr, "Cannot read the settings: {}\n", error);
    return 2;
  }

  // The log's own terminal output gives way to this listener, which sends warnings and worse to
  // stderr, and the rest only with --verbose. Standard output is left to the commands' results.
  Engine::Log::SetTerminal(false);
  const int listener = Engine::Log::AddListener([verbose](const Engine::LogLine& line) {
    if (line.level >= Engine::LogLevel::Warning || verbose) fmt::print(stderr, "{}\n", line.text);
  });
  int result = 0;
  {
    // Lives in a scope of its own, so that it is destroyed while the listener is still there to
    // print what it logs on the way out.
    Engine::Application app(Engine::ApplicationOptions{.logToFile = false});
    // Put in place before this function first asks for the manager, so that its work starts from
    // the loaded settings.
    ActiveSheetsSettings() = *settings;
    TSVManager& manager = *TSVManager::Instance();
    manager.SetInfoLogsEnabled(verbose);
    // A list that cannot be read blocks every command except clear-cache, which is the way out of
    // that state.
    if (!manager.ConfigError().empty() && !clear->parsed()) {
      fmt::print(stderr, "The sheet list {} cannot be read: {}\nMend it, or start afresh with clear-cache.\n",
                 TSVManager::ExternalConfigPath().string(), manager.ConfigError());
      result = 1;
    } else if (list->parsed()) {
      result = List(manager);
    } else if (add->parsed()) {
      TSVFileList::Entry existing;
      // Looks for the name first, so adding never replaces an entry that is already listed.
      if (manager.Files().TryGetValue(name, existing)) {
        fmt::print(stderr, "A sheet named {} is already listed\n", name);
        result = 1;
      } else {
        // The id may be empty; the listing then shows the list's default document in its place.
        auto file = std::make_shared<TSVFile>(name, id, gid);
        // Left alone when not given, so the name set by the constructor stays.
        if (!displayName.empty()) file->displayName = displayName;
        file->category = category;
        file->descriptorRow = descriptorRow;
        result = manager.AddTSVDefinition(file) ? 0 : 1;
        if (result == 0) fmt::print("Added {}\n", name);
      }
    } else if (remove->parsed()) {
      result = manager.RemoveTSVDefinition(name) ? 0 : 1;
      if (result == 0) fmt::print("Removed {}\n", name);
    } else if (download->parsed()) {
      result = Download(app, manager, names, all);
    } else if (clear->parsed()) {
      // Clearing may throw; the exception is turned into a message and exit code 1 here, so the
      // clean-up below still runs.
      try {
        result = manager.ClearCache() ? 0 : 1;
        if (result == 0) fmt::print("Cleared {}\n", TSVManager::ExternalTSVPath().string());
      } catch (const std::exception& e) {
        fmt::print(stderr, "Cannot clear: {}\n", e.what());
        result = 1;
      }
    }
  }
  Engine::Log::RemoveListener(listener);
  return result;
}
