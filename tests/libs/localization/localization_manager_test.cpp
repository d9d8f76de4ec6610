/*
 * Tests the static LocalizationManager from the outside, through files, preferences, the device
 * locale and the log. There is no explicit start: the first call that needs the settings loads
 * them, so a test prepares its files, locale and preferences before it touches the manager.
 * Building a new application makes the manager start over, which the table-driven tests use to run
 * several starts in one test. Log captures are opened just before the step under test, so that
 * they hold only its messages.
 */
#include "libs/localization/localization_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "libs/localization/support/rich_text_font_keeper.h"
#include "localization_fixture.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using Ulvex::Localization::LocalizationManager;
using namespace localization_test;

using LocalizationService = LocalizationTest;

// Without a stored choice the device locale decides, so pl_PL gives Polish until SwitchTo changes
// the language shown.
TEST_F(LocalizationService, FirstStartShowsTheDeviceLanguageUntilTheStartUpSwitchToEnglish) {
  WriteEnglishAndPolish();
  SetDeviceLocale("pl_PL.UTF-8");
  EXPECT_FALSE(Prefs().HasKey("Lang"));

  EXPECT_EQ(LocalizationManager::GetText("play"), "Graj");
  EXPECT_EQ(LocalizationManager::CurrentLangId(), "pl");
  EXPECT_TRUE(LocalizationManager::IsInitialized());

  LocalizationManager::SwitchTo("en");
  EXPECT_EQ(LocalizationManager::GetText("play"), "Play");
  EXPECT_EQ(LocalizationManager::CurrentLangId(), "en");
  // The player chose nothing, and a switch does not choose for them.
  EXPECT_TRUE(Prefs().HasKey("Lang"));
  // The fallback "unset" tells a missing key from a stored empty string. The empty string means
  // that no choice was made.
  EXPECT_EQ(Prefs().GetString("Lang", "unset"), "");
  EXPECT_FALSE(Prefs().HasUnsavedChanges());
}

TEST_F(LocalizationService, ForcedEnglishAtStartBecomesThePlayersChoiceOnce) {
  WriteEnglishAndPolish();
  SetDeviceLocale("pl_PL.UTF-8");
  // Both preferences must be in place before the first manager call, since that call reads them.
  // ForcedEn wins over the stored "pl", is removed, and leaves "en" as the stored choice, so it
  // acts on one start only.
  Prefs().SetInt("ForcedEn", 1);
  Prefs().SetString("Lang", "pl");

  EXPECT_EQ(LocalizationManager::CurrentLangId(), "en");
  EXPECT_EQ(LocalizationManager::AppLanguageId(), "en");
  EXPECT_TRUE(LocalizationManager::ForceEnglish());
  EXPECT_FALSE(Prefs().HasKey("ForcedEn"));
  EXPECT_EQ(Prefs().GetString("Lang"), "en");
}

TEST_F(LocalizationService, DevicesWhoseLanguageIsNotDefinedGetEnglish) {
  struct Case {
    const char* locale;
    const char* expectedWarning;  // null: no warning
  };
  // The first three locales map to an id that the settings do not define, which costs a warning:
  // ja_JP becomes "jp", and only "en" and "pl" exist. The last two have no id at all and go to the
  // default without one.
  const Case cases[] = {
      {"ja_JP.UTF-8", "[LocalizationManager] Cant switch nonexistent lang (jp), switching to default"},
      {"da_DK.UTF-8", "[LocalizationManager] Cant switch nonexistent lang (dk), switching to default"},
      {"zh_TW.UTF-8", "[LocalizationManager] Cant switch nonexistent lang (zh), switching to default"},
      {"sv_SE.UTF-8", nullptr},  // no entry in the map: the default straight away
      {"C.UTF-8", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    // The old application is destroyed before the next is built, so each locale is judged by a
    // first start and not by the state of the case before.
    app.reset();
    app = std::make_unique<Engine::Application>(Engine::ApplicationOptions{{}, root, 1, false});
    Ulvex::Localization::Support::DeviceFonts::Replace(fonts);
    WriteEnglishAndPolish();
    SetDeviceLocale(c.locale);
    // Opened before the first manager call, because the warning is logged while that call loads
    // the language.
    LogCapture log;
    EXPECT_EQ(LocalizationManager::CurrentLangId(), "en");
    EXPECT_EQ(LocalizationManager::GetText("play"), "Play");
    if (c.expectedWarning)
      EXPECT_THAT(Warnings(log), ElementsAre(c.expectedWarning));
    else
      EXPECT_THAT(Warnings(log), IsEmpty());
  }
}

// With the source set to App the device locale is not asked: the device says English, the settings
// say "pl", and the Polish text appears. An empty id then falls back to "en" with a warning.
TEST_F(LocalizationService, TheSettingsLanguageServesWhenTheSourceIsTheApp) {
  LocalizationSettings settings = SettingsWith({"en", "pl"});
  settings.languageSource = LocalizationSettings::LanguageSource::App;
  settings.appLanguageId = "pl";
  WriteSettings(settings);
  WriteTable("en", Table({Row("play", "Play")}));
  WriteTable("pl", Table({Row("play", "Graj")}));
  SetDeviceLocale("en_US.UTF-8");
  EXPECT_EQ(LocalizationManager::GetText("play"), "Graj");

  app.reset();
  app = std::make_unique<Engine::Application>(Engine::ApplicationOptions{{}, root, 1, false});
  Ulvex::Localization::Support::DeviceFonts::Replace(fonts);
  settings.appLanguageId = "";
  WriteSettings(settings);
  LogCapture log;
  EXPECT_EQ(LocalizationManager::CurrentLangId(), "en");
  EXPECT_THAT(
      Warnings(log),
      Contains("[LocalizationManager] Lang source set to app, but no language id specified, using default"));
}

TEST_F(LocalizationService, SwitchingToTheLoadedLanguageRebuildsItsRowsAndKeepsItsFonts) {
  WriteEnglishAndPolish();
  LocalizationManager::SwitchTo("en");
  // The pointer is kept to tell later whether the font was reused or made again; comparing name
  // and size could not show that.
  const FontPtr font = LocalizationManager::CurrentFont();
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->name, "Roboto-Regular");
  EXPECT_EQ(font->size, 40);

  // The file changes while its language is loaded. The second switch must read it again: "play"
  // becomes "Start", and "greet", which is gone from the file, must be gone from memory too.
  WriteTable("en", Table({Row("play", "Start")}));
  LogCapture log;
  LocalizationManager::SwitchTo("en");
  EXPECT_TRUE(log.Contains("[LocalizationManager] Ignoring langres recreation: langres-en"));
  EXPECT_EQ(LocalizationManager::GetText("play"), "Start");
  EXPECT_FALSE(LocalizationManager::Has("greet"));
  EXPECT_EQ(LocalizationManager::CurrentFont(), font);

  LocalizationManager::SwitchTo("pl");
  EXPECT_EQ(LocalizationManager::GetText("play"), "Graj");
  // Both languages use Roboto-Regular at 40, so only the pointer shows that the font was made
  // anew.
  EXPECT_NE(LocalizationManager::CurrentFont(), font) << "a new table reloads the fonts";
  EXPECT_EQ(LocalizationManager::LoadedResource()->assetName, "langres-pl");
}

// The unknown "de" leads to the default "en", which is not defined either. The search ends there:
// Polish is not taken as a substitute, no table is loaded, and no preference is written.
TEST_F(LocalizationService, WithoutEnglishDefinedASwitchLoadsAndSavesNothing) {
  WriteSettings(SettingsWith({"pl"}));
  WriteTable("pl", Table({Row("play", "Graj")}));
  SetDeviceLocale("de_DE.UTF-8");
  LogCapture log;
  EXPECT_EQ(LocalizationManager::GetText("play"), "#ARGH");
  EXPECT_THAT(Errors(log), ElementsAre("[LocalizationManager] Default language (en) is not defined!"));
  EXPECT_THAT(Warnings(log),
              Contains("[LocalizationManager] Cant switch nonexistent lang (de), switching to default"));
  EXPECT_EQ(LocalizationManager::LoadedResource(), nullptr);
  EXPECT_FALSE(Prefs().HasKey("Lang"));
}

TEST_F(LocalizationService, ALanguageWithoutResourceIdLoadsTheMainTable) {
  LocalizationSettings settings = SettingsWith({});
  // The middle field is the resource id. When it is empty the table named "main" is used, so the
  // file is langres-main.json and no langres-en.json is needed.
  settings.languages.push_back({"en", "", "en"});
  WriteSettings(settings);
  WriteTable("main", Table({Row("play", "Play")}));
  LogCapture log;
  EXPECT_EQ(LocalizationManager::GetText("play"), "Play");
  EXPECT_THAT(Warnings(log),
              Contains("[LocalizationManager] No language resource defined for lang: en, returning default"));
  EXPECT_EQ(LocalizationManager::LoadedResource()->assetName, "langres-main");
}

// The language has changed and is saved even though its table could not be loaded. Until a table
// is found the old rows stay in use, so "play" still gives the English text, while the loaded
// resource and the font are null.
TEST_F(LocalizationService, AMissingTableKeepsTheOldRowsButDropsTheFonts) {
  LocalizationSettings settings = SettingsWith({"en", "pl"});
  settings.osFonts.push_back({"Body", 40, {{"roboto", {"Roboto-Regular"}}}});
  settings.customKeepers.push_back("Ulvex.Localization.Support.RichTextFontKeeper");
  WriteSettings(settings);
  WriteTable("en", Table({Row("play", "Play")}));
  LocalizationManager::SwitchTo("en");
  ASSERT_NE(LocalizationManager::CurrentFont(), nullptr);

  LogCapture log;
  LocalizationManager::ForceLanguage("pl");
  EXPECT_THAT(Errors(log), ElementsAre("[LocalizationManager] No resources"));
  EXPECT_EQ(LocalizationManager::CurrentLangId(), "pl");
  EXPECT_EQ(LocalizationManager::GetText("play"), "Play");
  EXPECT_EQ(LocalizationManager::LoadedResource(), nullptr);
  EXPECT_EQ(LocalizationManager::CurrentFont(), nullptr);
  EXPECT_EQ(Prefs().GetString("Lang"), "pl");

  // Once the table is there, the next switch finds it.
  WriteTable("pl", Table({Row("play", "Graj")}));
  LocalizationManager::SwitchTo("pl");
  EXPECT_EQ(LocalizationManager::GetText("play"), "Graj");
  EXPECT_NE(LocalizationManager::CurrentFont(), nullptr);
}

// A missing settings file is reported once, and lookups then return the placeholder "#ARGH"
// instead of failing. Callers must therefore cope with null settings and an empty language list.
TEST_F(LocalizationService, WithoutSettingsNothingIsLoadedAndLookUpsGivePlaceholders) {
  LogCapture log;
  EXPECT_EQ(LocalizationManager::GetText("play"), "#ARGH");
  EXPECT_FALSE(LocalizationManager::IsInitialized());
  EXPECT_EQ(LocalizationManager::Settings(), nullptr);
  EXPECT_THAT(Errors(log),
              ElementsAre("[LocalizationManager] No settings at resource path: LocalizationSettings"));
  // No retry for the life of the application, even once a file appears.
  WriteEnglishAndPolish();
  LocalizationManager::SwitchTo("en");
  EXPECT_FALSE(LocalizationManager::IsInitialized());
  EXPECT_TRUE(LocalizationManager::GetAllDefinedLanguages().empty());
}

TEST_F(LocalizationService, AnUnreadableSettingsFileSaysWhy) {
  // The file exists and is valid JSON, but a number stands where a list belongs.
  WriteText("LocalizationSettings.json", "{\"languages\": 5}");
  LogCapture log;
  // This question is itself the first call, so it triggers the load attempt and the error that is
  // checked next.
  EXPECT_FALSE(LocalizationManager::IsInitialized());
  ASSERT_EQ(Errors(log).size(), 1u);
  // The expected text ends at the opening bracket, which leaves the wording of the reason free.
  EXPECT_THAT(Errors(log)[0],
              HasSubstr("[LocalizationManager] No settings at resource path: LocalizationSettings ("));
}

TEST_F(LocalizationService, LookUpsFindTheLaterOfTwoRowsAndReportMissingIds) {
  WriteSettings(SettingsWith({"en"}));
  // With two rows of the same id the later one wins as a whole, so its size factor 1.5 comes along
  // with its text.
  WriteTable("en", Table({Row("title", "First"), Row("title", "Second", 1.5f)}));
  std::vector<std::string> missing;
  LocalizationManager::MissingIdEvent().Subscribe([&](const std::string& id) { missing.push_back(id); });

  LogCapture log;
  EXPECT_EQ(LocalizationManager::GetText("title"), "Second");
  EXPECT_EQ(LocalizationManager::Get("title")->sizeMod, 1.5f);
  EXPECT_FALSE(LocalizationManager::Has("nope"));
  EXPECT_THAT(missing, IsEmpty()) << "Has is quiet";

  EXPECT_EQ(LocalizationManager::GetText("nope"), "#ARGH");
  EXPECT_FALSE(LocalizationManager::Get("gone").has_value());
  EXPECT_THAT(missing, ElementsAre("nope", "gone"));
  // "nope" appears twice because Has logs a warning as well as GetText. Has is quiet only towards
  // the event, which fires for GetText and Get.
  EXPECT_THAT(Warnings(log), ElementsAre("[LocalizationManager] No string for: nope",
                                         "[LocalizationManager] No string for: nope",
                                         "[LocalizationManager] No string for: gone"));
}

TEST_F(LocalizationService, AMissingIdShowsItselfWhenTheSettingsSaySo) {
  LocalizationSettings settings = SettingsWith({"en"});
  settings.showIdForMissingId = true;
  WriteSettings(settings);
  WriteTable("en", Table({}));
  EXPECT_EQ(LocalizationManager::GetText("mission_title"), "mission_title");
  // With arguments too, the id of a missing row is returned as it is, and no format placeholder
  // replaces it.
  EXPECT_EQ(LocalizationManager::GetText("mission_title", {"a"}), "mission_title");
}

// Passing an argument list, even an empty one, turns formatting on: "{0} left" with an empty list
// gives "#FOARGH". A bad format or a missing argument yields that placeholder and one warning with
// the row's id, not an exception for the caller. Surplus arguments do no harm, so "Ready" with "3"
// stays "Ready".
TEST_F(LocalizationService, FormattedTextsFillTheirPlaceholdersOrShowTheFormatPlaceholder) {
  struct Case {
    const char* text;
    std::vector<std::string> arguments;
    const char* expected;
  };
  // A width pads on the left and a negative one on the right: "ab" in 4 gives "  ab" and "ab  ".
  // Width counts characters and not bytes, so "ü", two bytes in UTF-8, gets two spaces in a width
  // of 3. A number format such as N2 leaves a text argument as it is. A space is accepted after
  // the index but not before it, and doubled braces stand for single ones.
  const Case cases[] = {
      {"{0} of {1}", {"3"}, "#FOARGH"},
      {"Ready", {"3"}, "Ready"},
      {"{0} left", {}, "#FOARGH"},
      {"{0} of {1}", {"3", "7"}, "3 of 7"},
      {"{1}{0}{1}", {"a", "b"}, "bab"},
      {"{{0}} is {0}", {"x"}, "{0} is x"},
      {"100%", {}, "100%"},
      {"[{0,4}|{0,-4}]", {"ab"}, "[  ab|ab  ]"},
      {"{0:N2} coins", {"12"}, "12 coins"},
      {"{0 }", {"a"}, "a"},
      {"{0", {"a"}, "#FOARGH"},
      {"a } b", {"a"}, "#FOARGH"},
      {"{x}", {"a"}, "#FOARGH"},
      {"{ 0}", {"a"}, "#FOARGH"},
      {"[{0,3}]", {"ü"}, "[  ü]"},
  };
  WriteSettings(SettingsWith({"en"}));
  std::vector<LocalizedText> rows;
  // Each case gets a row named after its index, row0, row1 and so on, so one table serves all the
  // cases and the loop below can find them again.
  for (size_t i = 0; i < std::size(cases); ++i) rows.push_back(Row("row" + std::to_string(i), cases[i].text));
  WriteTable("en", Table(rows));
  // Loads the table before the captures in the loop begin, so messages from loading are not
  // counted against a case.
  LocalizationManager::SwitchTo("en");
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].text);
    LogCapture log;
    const std::string id = "row" + std::to_string(i);
    EXPECT_EQ(LocalizationManager::GetText(id, cases[i].arguments), cases[i].expected);
    if (std::string(cases[i].expected) == "#FOARGH") {
      // The size is asserted before the first element is read, since an empty list has no element
      // 0.
      ASSERT_EQ(Warnings(log).size(), 1u);
      EXPECT_THAT(Warnings(log)[0], HasSubstr("[LocalizationManager] Exception for: " + id + " - "));
    } else {
      EXPECT_THAT(Warnings(log), IsEmpty());
    }
  }
  // Without arguments a text is shown as it stands, braces and all.
  EXPECT_EQ(LocalizationManager::GetText("row0"), "{0} of {1}");
}

TEST_F(LocalizationService, ThePlayersChoiceIsSavedAndCanBeCleared) {
  WriteEnglishAndPolish();
  SetDeviceLocale("pl_PL.UTF-8");
  LocalizationManager::SwitchTo("en");

  LogCapture log;
  // An undefined id must not reach the preferences or change the current language; a warning is
  // the only effect checked here.
  LocalizationManager::ForceLanguage("klingon");
  EXPECT_THAT(
      Warnings(log),
      ElementsAre("[LocalizationManager] Trying to force lang: klingon but it isnt defined, ignoring"));
  EXPECT_EQ(LocalizationManager::CurrentLangId(), "en");

  LocalizationManager::ForceLanguage("en");
  EXPECT_EQ(Prefs().GetString("Lang"), "en");
  EXPECT_TRUE(LocalizationManager::ForceEnglish());

  // Clearing stores an empty string and chooses the language again at once, so the device locale
  // brings back Polish without a separate switch.
  LocalizationManager::ClearForcedLanguage();
  EXPECT_EQ(Prefs().GetString("Lang", "unset"), "");
  EXPECT_EQ(LocalizationManager::CurrentLangId(), "pl") << "the device language again";
  EXPECT_FALSE(LocalizationManager::ForceEnglish());

  // Nothing is forced at this point, so turning the flag off leaves Polish in place. Turning it on
  // stores "en" just as ForceLanguage("en") does.
  LocalizationManager::SetForceEnglish(false);
  EXPECT_EQ(LocalizationManager::CurrentLangId(), "pl");
  LocalizationManager::SetForceEnglish(true);
  EXPECT_EQ(LocalizationManager::CurrentLangId(), "en");
  EXPECT_EQ(Prefs().GetString("Lang"), "en");
  EXPECT_FALSE(Prefs().HasUnsavedChanges());
}

TEST_F(LocalizationService, TheDefinedLanguagesFollowTheSettings) {
  WriteEnglishAndPolish();
  EXPECT_THAT(LocalizationManager::GetAllDefinedLanguages(), ElementsAre("en", "pl"));
  EXPECT_TRUE(LocalizationManager::HasLanguage("pl"));
  // Ids are compared with case, so "PL" is not the "pl" in the settings.
  EXPECT_FALSE(LocalizationManager::HasLanguage("PL"));
  EXPECT_EQ(LocalizationManager::SystemLangId(), "en");

  LocalizationSettings settings;
  EXPECT_EQ(settings.languages.size(), 17u);
  // This call also fills the list of ids that the object keeps. Without it the next check would
  // have no old list to detect after pop_back takes the languages from 17 to 16.
  EXPECT_THAT(settings.AllDefinedLanguages(), Contains("zh-CHT"));
  settings.languages.pop_back();
  EXPECT_EQ(settings.AllDefinedLanguages().size(), 16u) << "a stale cache is rebuilt";
  EXPECT_EQ(settings.GetLanguageResourceName("de"), "de");
  EXPECT_FALSE(settings.GetLanguage("nl").has_value());
}

// --- fonts

TEST_F(LocalizationService, AShippedFontAssetIsChosenByItsName) {
  LocalizationSettings settings = SettingsWith({"en"});
  // The table asks for "Body", which matches the last part of the path "Fonts/Body"; "Fonts/Other"
  // is passed over.
  settings.fonts = {"Fonts/Other", "Fonts/Body"};
  // A device font is set up under the same name to show that the shipped asset takes precedence.
  settings.osFonts.push_back({"Body", 40, {{"roboto", {"Roboto"}}}});
  WriteSettings(settings);
  // The settings give the path without an extension, and the .otf file is found for it.
  WriteText("Fonts/Body.otf", "font bytes");
  WriteTable("en", Table({}, "Body"));
  const FontPtr font = LocalizationManager::CurrentFont();
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->name, "Body");
  EXPECT_EQ(std::filesystem::path(font->file), root / "Resources" / "Fonts" / "Body.otf");
  EXPECT_THAT(fonts->created, IsEmpty()) << "no device font is made";
}

TEST_F(LocalizationService, DeviceFontsAreFoundByTheFirstLocatorWithACandidate) {
  fonts->names = {"Noto Sans Bold", "Noto Sans Regular", "Noto Serif Regular", "Roboto"};
  LocalizationSettings settings = SettingsWith({"en"});
  settings.osFonts.push_back({"Other", 10, {{"", {}}}});
  // Locators are tried in order, and a candidate must contain every listed word. "Comic" matches
  // nothing. "Noto" with "Regular" leaves out "Noto Sans Bold" but fits two names, of which the
  // first installed one is taken. The last locator has no words and is not reached. The size 44
  // comes from this entry, since "Other" does not carry the wanted name.
  settings.osFonts.push_back({"Body", 44, {{"none", {"Comic"}}, {"noto", {"Noto", "Regular"}}, {"any", {}}}});
  WriteSettings(settings);
  WriteTable("en", Table({}, "Body"));
  LogCapture log;
  ASSERT_NE(LocalizationManager::CurrentFont(), nullptr);
  EXPECT_EQ(LocalizationManager::CurrentFont()->name, "Noto Sans Regular");
  EXPECT_THAT(fonts->created, ElementsAre("Noto Sans Regular@44"));
  EXPECT_TRUE(log.Contains("[LocalizationManager] More than 1 font available for criteria, choosing first"));
  EXPECT_THAT(Warnings(log), IsEmpty());
}

TEST_F(LocalizationService, AnUnsetLanguageFontFallsBackToTheDeviceDefault) {
  struct Case {
    std::vector<std::string> installed;
    const char* created;  // null: none
    const char* warning;
  };
  // The only locator finds nothing in these cases, so a default is looked for by name. It is made
  // at size 60, not at the 40 of the entry that failed. When none of the known names is installed
  // the font stays null and the warning says NULL.
  const Case cases[] = {
      {{"Roboto", "Arial"}, "Roboto@60", "using default: Roboto"},
      {{"SF", "Arial"}, "SF@60", "using default: SF"},
      {{"Arial"}, "Arial@60", "using default: Arial"},
      {{"DejaVu Sans Book"}, nullptr, "using default: NULL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.warning);
    app.reset();
    app = std::make_unique<Engine::Application>(Engine::ApplicationOptions{{}, root, 1, false});
    // A new fake for each case starts with an empty created list, so the check below sees only
    // this case's fonts.
    fonts = std::make_shared<FakeDeviceFonts>(c.installed);
    Ulvex::Localization::Support::DeviceFonts::Replace(fonts);
    LocalizationSettings settings = SettingsWith({"en"});
    settings.osFonts.push_back({"Body", 40, {{"nothing", {"Comic Sans"}}}});
    WriteSettings(settings);
    WriteTable("en", Table({}, "Body"));
    LogCapture log;
    LocalizationManager::SwitchTo("en");
    ASSERT_EQ(Warnings(log).size(), 1u);
    EXPECT_EQ(
        Warnings(log)[0],
        std::string("[LocalizationManager] Font for current language [Body] is not setup in localization "
                    "settings, ") +
            c.warning);
    if (c.created) {
      EXPECT_THAT(fonts->created, ElementsAre(c.created));
      EXPECT_NE(LocalizationManager::CurrentFont(), nullptr);
    } else {
      EXPECT_EQ(LocalizationManager::CurrentFont(), nullptr);
    }
  }
}

namespace {
/// Records what the service asks of a keeper.
class RecordingKeeper : public Ulvex::Localization::Support::CustomFontKeeper {
 public:
  // The settings and tables refer to a keeper by this name, not by the type name it was registered
  // under.
  std::string Name() const override { return "icons"; }
  void LoadFont(const std::string& path) override { calls->push_back("load " + path); }
  void UnloadAllFonts() override { calls->push_back("unload"); }
  // Shared by all instances, because the manager creates the keeper through the factory and the
  // test holds no pointer to it. It is null until a test assigns it, which has to happen before a
  // keeper is called.
  static inline std::shared_ptr<std::vector<std::string>> calls;
};
}  // namespace

TEST_F(LocalizationService, KeepersLoadTheCustomFontsThatTheTableNames) {
  using Ulvex::Localization::Support::CustomFontKeeper;
  RecordingKeeper::calls = std::make_shared<std::vector<std::string>>();
  CustomFontKeeper::RegisterType("Game.IconKeeper", [] { return std::make_shared<RecordingKeeper>(); });
  // The return type is written out because a body that only throws would otherwise be deduced as
  // void and not fit a factory.
  CustomFontKeeper::RegisterType(
      "Game.BrokenKeeper", []() -> std::shared_ptr<CustomFontKeeper> { throw std::runtime_error("no GPU"); });

  LocalizationSettings settings = SettingsWith({"en", "pl"});
  // The two keepers that cannot be made come first, which shows that a failure is logged and the
  // remaining ones are still created.
  settings.customKeepers = {"Game.Missing", "Game.BrokenKeeper", "Game.IconKeeper",
                            "Ulvex.Localization.Support.RichTextFontKeeper"};
  // Each entry holds the keeper's name, the font's name and the resource path. A table names the
  // first two, and the path is looked up here.
  settings.customFonts = {{"icons", "Glyphs", "Fonts/Glyphs"}, {"richtext", "Title", "Fonts/Title"}};
  WriteSettings(settings);
  WriteText("Fonts/Title.ttf", "font bytes");
  LanguageResource english = Table({});
  // Of the four pairs only the first two can be resolved. "nobody" has no keeper, and "Unknown"
  // has no entry for "icons"; each costs a warning and the rest still load.
  english.customFontNames = {
      {"icons", "Glyphs"}, {"richtext", "Title"}, {"nobody", "X"}, {"icons", "Unknown"}};
  WriteTable("en", english);
  WriteTable("pl", Table({}));

  LogCapture log;
  LocalizationManager::SwitchTo("en");
  // Old fonts are unloaded once before any is loaded, so a keeper does not pile up fonts over
  // several switches.
  EXPECT_THAT(*RecordingKeeper::calls, ElementsAre("unload", "load Fonts/Glyphs"));
  const auto errors = Errors(log);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(
      errors[0],
      "[LocalizationManager] Error trying to instantiate keeper: Game.Missing, make sure the file exists and "
      "it's the assembly qualified name\nno font keeper type named \"Game.Missing\"");
  EXPECT_THAT(errors[1],
              HasSubstr("Game.BrokenKeeper, make sure the file exists and it's the assembly qualified "
                        "name\nno GPU"));
  EXPECT_THAT(Warnings(log), Contains("[LocalizationManager] No keeper by name: nobody"));
  EXPECT_THAT(Warnings(log),
              Contains("[LocalizationManager] No custom font for keeper/name: icons / Unknown"));

  auto richText =
      LocalizationManager::GetFontKeeper<Ulvex::Localization::Support::RichTextFontKeeper>("richtext");
  ASSERT_NE(richText, nullptr);
  ASSERT_NE(richText->Font(), nullptr);
  EXPECT_EQ(richText->Font()->name, "Title");
  // The keeper exists under that name but has another type, so the typed lookup gives null instead
  // of a wrongly cast pointer.
  EXPECT_EQ(LocalizationManager::GetFontKeeper<RecordingKeeper>("richtext"), nullptr) << "wrong type";
  EXPECT_EQ(LocalizationManager::GetFontKeeper("Game.BrokenKeeper"), nullptr);

  // Emptied so that the next check sees only the calls made by the switch to Polish.
  RecordingKeeper::calls->clear();
  LocalizationManager::SwitchTo("pl");
  EXPECT_THAT(*RecordingKeeper::calls, ElementsAre("unload")) << "the Polish table names no fonts";
  RecordingKeeper::calls.reset();
}
