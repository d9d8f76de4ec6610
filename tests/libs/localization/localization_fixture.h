/*
 * Gives each localization test its own asset folder, device locale, application and device fonts,
 * and small builders for settings and string tables. A test builds settings and tables as objects,
 * writes them as JSON below the root folder, and then calls the code under test, which reads them
 * from there. SetUp and TearDown mirror each other, because the locale variables belong to the
 * whole process and must be put back. The fake fonts record what was created, so tests can check
 * which font was requested and at what size.
 */
#pragma once
// A throw-away game for the localization: shipped assets in a temporary folder (settings and string tables
// written by each test), preferences in memory, a chosen device locale and a scripted set of device fonts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/record.h"
#include "engine/storage/preference_store.h"
#include "libs/localization/language_resource.h"
#include "libs/localization/localization_settings.h"
#include "libs/localization/support/device_fonts.h"
#include "support/log_capture.h"

namespace localization_test {

using Ulvex::Localization::FontPtr;
using Ulvex::Localization::LanguageFont;
using Ulvex::Localization::LanguageResource;
using Ulvex::Localization::LocalizationSettings;
using Ulvex::Localization::LocalizedText;

/// Device fonts with a fixed list of names; a name is "installed" when it is on the list.
class FakeDeviceFonts : public Ulvex::Localization::Support::DeviceFonts {
 public:
  explicit FakeDeviceFonts(std::vector<std::string> names) : names(std::move(names)) {}
  std::vector<std::string> InstalledNames() override { return names; }
  FontPtr Create(const std::string& name, int size) override {
    // A name that is not on the list gives null and leaves no entry in created, so created holds
    // successful requests only.
    if (std::find(names.begin(), names.end(), name) == names.end()) return nullptr;
    auto font = std::make_shared<LanguageFont>();
    font->name = name;
    font->file = "/fonts/" + name + ".ttf";
    font->size = size;
    // Name and size are joined into one string for easy matching, for example "Roboto@60".
    created.push_back(name + "@" + std::to_string(size));
    return font;
  }
  FontPtr BuiltIn() override {
    // Made on the first request and then kept, so later requests return the same pointer. It is
    // not entered in created.
    if (!builtIn) builtIn = std::make_shared<LanguageFont>(LanguageFont{"Arial.ttf", "/fonts/builtin.ttf"});
    return builtIn;
  }

  std::vector<std::string> names;
  std::vector<std::string> created;
  FontPtr builtIn;
};

/// What the log said at one level, in order.
inline std::vector<std::string> Lines(const LogCapture& log, Engine::LogLevel level) {
  std::vector<std::string> texts;
  for (const Engine::LogLine& line : log.lines)
    if (line.level == level) texts.push_back(line.text);
  return texts;
}
inline std::vector<std::string> Warnings(const LogCapture& log) {
  return Lines(log, Engine::LogLevel::Warning);
}
inline std::vector<std::string> Errors(const LogCapture& log) {
  return Lines(log, Engine::LogLevel::Error);
}

inline LocalizedText Row(std::string id, std::string text, float sizeMod = 1) {
  return LocalizedText{std::move(id), std::move(text), sizeMod};
}

inline LanguageResource Table(std::vector<LocalizedText> rows, std::string fontName = "Body") {
  LanguageResource table;
  table.fontName = std::move(fontName);
  table.localizedStrings = std::move(rows);
  return table;
}

/// Settings with the given languages (each with its own id as resource id) and nothing else.
inline LocalizationSettings SettingsWith(std::vector<std::string> ids) {
  LocalizationSettings settings;
  // Default settings already come with languages, so the list is emptied first; otherwise the
  // given ids would be added to them.
  settings.languages.clear();
  for (std::string& id : ids) settings.languages.push_back({id, id, id});
  return settings;
}

class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep tests that run at the same time in separate processes
    // from sharing a folder.
    root = std::filesystem::temp_directory_path() /
           ("cordon-localization-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted earlier run with the same process id may have left.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Resources" / "Languages");
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
      const char* value = std::getenv(variable);
      // An empty optional means the variable was not set, which differs from set to an empty
      // string; TearDown needs this to choose between setenv and unsetenv.
      savedLocale[variable] = value ? std::optional<std::string>(value) : std::nullopt;
      ::unsetenv(variable);
    }
    SetDeviceLocale("en_GB.UTF-8");
    app = std::make_unique<Engine::Application>(Engine::ApplicationOptions{{}, root, 1, false});
    fonts = std::make_shared<FakeDeviceFonts>(std::vector<std::string>{"Roboto-Regular", "Roboto"});
    // The fakes are handed over after the application exists. Tests that build a second
    // application repeat this call after it.
    Ulvex::Localization::Support::DeviceFonts::Replace(fonts);
  }

  void TearDown() override {
    // The application goes first, while its asset folder and the test's locale are still in place.
    app.reset();
    for (auto& [variable, value] : savedLocale) {
      if (value)
        ::setenv(variable.c_str(), value->c_str(), 1);
      else
        ::unsetenv(variable.c_str());
    }
    std::filesystem::remove_all(root);
  }

  // LC_ALL takes precedence over LC_MESSAGES and LANG, so setting this one variable is enough. An
  // existing value is overwritten.
  static void SetDeviceLocale(const std::string& locale) { ::setenv("LC_ALL", locale.c_str(), 1); }

  void WriteText(const std::string& relative, const std::string& text) {
    const std::filesystem::path path = root / "Resources" / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  void WriteSettings(LocalizationSettings settings) {
    WriteText("LocalizationSettings.json", Engine::ToJsonText(settings, 2));
  }
  void WriteTable(const std::string& resourceId, LanguageResource table) {
    // The id becomes part of the file name: "pl" is written to
    // Resources/Languages/langres-pl.json.
    WriteText("Languages/langres-" + resourceId + ".json", Engine::ToJsonText(table, 2));
  }
  /// English and Polish with one row each, a language font "Body" made from "Roboto-Regular" at 40.
  void WriteEnglishAndPolish() {
    LocalizationSettings settings = SettingsWith({"en", "pl"});
    // "Body" is the font name that Table gives by default, so both languages resolve to this
    // entry.
    settings.osFonts.push_back({"Body", 40, {{"roboto", {"Roboto-Regular"}}}});
    WriteSettings(settings);
    WriteTable("en", Table({Row("play", "Play"), Row("greet", "Hello {0}")}));
    WriteTable("pl", Table({Row("play", "Graj"), Row("greet", "Witaj {0}")}));
  }

  Engine::PreferenceStore& Prefs() { return Engine::PreferenceStore::Current(); }

  std::filesystem::path root;
  std::map<std::string, std::optional<std::string>> savedLocale;
  std::unique_ptr<Engine::Application> app;
  std::shared_ptr<FakeDeviceFonts> fonts;
};

}  // namespace localization_test
