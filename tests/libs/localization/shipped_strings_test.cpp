/*
 * Runs the localization library on the game's real assets instead of tables written by the test.
 * The fixture finds them through CORDON_ASSETS and fixes the locale before it creates the
 * application, so the results do not depend on the machine's language. The tests then check a
 * start in English, the form of the English table and the lookup of system fonts. They also need
 * certain fonts installed, among them Roboto and Bebas Neue.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>

#include "engine/core/application.h"
#include "engine/core/resources.h"
#include "libs/localization/localization_manager.h"
#include "libs/localization/support/device_fonts.h"
#include "libs/localization/support/rich_text_font_keeper.h"
#include "support/log_capture.h"

using ::testing::IsEmpty;
using Ulvex::Localization::LanguageResource;
using Ulvex::Localization::LocalizationManager;

namespace {

class ShippedStrings : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* assets = std::getenv("CORDON_ASSETS");
    ASSERT_NE(assets, nullptr) << "the tests run with the shipped assets";
    // An English-speaking device: other languages are meant to warn that they are not shipped.
    const char* locale = std::getenv("LC_ALL");
    // Copied into a string because setenv may invalidate the pointer from getenv. An empty
    // optional records that the variable was unset, so TearDown removes it instead of leaving it
    // empty.
    savedLocale = locale ? std::optional<std::string>(locale) : std::nullopt;
    ::setenv("LC_ALL", "en_US.UTF-8", 1);
    app = std::make_unique<Engine::Application>(Engine::ApplicationOptions{{}, assets, 1, false});
  }
  void TearDown() override {
    app.reset();
    if (savedLocale)
      ::setenv("LC_ALL", savedLocale->c_str(), 1);
    else
      ::unsetenv("LC_ALL");
  }
  std::unique_ptr<Engine::Application> app;
  std::optional<std::string> savedLocale;
};

}  // namespace

TEST_F(ShippedStrings, TheGameStartsInEnglishWithTheDevicesFontsAndNoComplaints) {
  // Starts before the switch so that the zero counts at the end cover loading the language and its
  // fonts.
  LogCapture log;
  LocalizationManager::SwitchTo("en");
  EXPECT_EQ(LocalizationManager::CurrentLangId(), "en");
  EXPECT_EQ(LocalizationManager::GetAllDefinedLanguages(), std::vector<std::string>{"en"});
  EXPECT_EQ(LocalizationManager::GetText("button_okay"), "Okay");
  ASSERT_NE(LocalizationManager::CurrentFont(), nullptr) << "fonts-roboto-unhinted is installed";
  EXPECT_EQ(LocalizationManager::CurrentFont()->name, "Roboto-Regular");
  EXPECT_NE(LocalizationManager::GetFontKeeper<Ulvex::Localization::Support::RichTextFontKeeper>("richtext"),
            nullptr);
  EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

TEST_F(ShippedStrings, TheEnglishTableIsSortedByIdWithEveryIdOnce) {
  LanguageResource table;
  // LoadRecord reports failure through the optional, so an empty one means that the table was
  // read.
  ASSERT_EQ(Engine::Resources::LoadRecord("Languages/langres-main", table), std::nullopt);
  // Without this an empty table would pass, as the loop below would check nothing.
  ASSERT_THAT(table.localizedStrings, testing::Not(IsEmpty()));
  std::set<std::string> seen;
  // Starts empty, which sorts before any id, so the first row passes the order check.
  std::string previous;
  for (const auto& row : table.localizedStrings) {
    SCOPED_TRACE(row.id);
    EXPECT_FALSE(row.id.empty());
    EXPECT_FALSE(row.text.empty());
    EXPECT_GT(row.sizeMod, 0);
    EXPECT_TRUE(seen.insert(row.id).second) << "id given twice";
    // Strictly less by byte value, so upper-case ASCII letters sort before lower-case ones. The
    // set above still catches a repeated id when the rows are out of order.
    EXPECT_LT(previous, row.id) << "rows are sorted by id";
    previous = row.id;
  }
}

TEST_F(ShippedStrings, TheSystemsFontsGoByTheirFileNames) {
  auto fonts = Ulvex::Localization::Support::DeviceFonts::System();
  const std::vector<std::string> names = fonts->InstalledNames();
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  EXPECT_NE(std::find(names.begin(), names.end(), "BebasNeue-Book"), names.end());
  // Asked for by family name, and resolved to the regular face's file.
  auto roboto = fonts->Create("Roboto", 60);
  ASSERT_NE(roboto, nullptr);
  EXPECT_EQ(roboto->size, 60);
  EXPECT_EQ(std::filesystem::path(roboto->file).filename(), "Roboto-Regular.ttf");
  EXPECT_EQ(fonts->Create("SF", 60), nullptr) << "no look-alike stands in";
  EXPECT_EQ(fonts->BuiltIn()->name, "Arial.ttf");
  EXPECT_FALSE(fonts->BuiltIn()->file.empty());
  // Compares the pointers, so repeated calls must hand out the same font object.
  EXPECT_EQ(fonts->BuiltIn(), fonts->BuiltIn());
}
