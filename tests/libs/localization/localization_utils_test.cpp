/*
 * Checks how the localization library turns locale names into device languages and ids, builds
 * scene paths for nodes, and prints collections as text. The language checks run in two stages: a
 * locale name gives a DeviceLanguage, and a separate map gives that language an id or nothing.
 * Tests that set locale variables or build scenes use the LocalizationTest fixture, while the
 * others call static functions without any set-up.
 */
#include "libs/localization/localization_utils.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <optional>

#include "engine/core/node.h"
#include "libs/localization/device_language.h"
#include "libs/localization/extensions/printable_extensions.h"
#include "localization_fixture.h"

using Ulvex::Localization::CurrentDeviceLanguage;
using Ulvex::Localization::DeviceLanguage;
using Ulvex::Localization::DeviceLanguageOfLocale;
using Ulvex::Localization::LocalizationUtils;
using Ulvex::Localization::Extensions::Printables::PrintableExtensions;
using Ulvex::Localization::Extensions::Printables::PrintDir;
using namespace localization_test;

// The leading language part decides, whatever its case: "de_AT@euro" gives German and "EN_us"
// gives English. "C" and "POSIX" count as English, with or without an encoding, while an empty or
// unrecognised name gives Unknown instead of a default.
TEST(DeviceLanguage, LocaleNamesGiveTheirLanguage) {
  struct Case {
    const char* locale;
    DeviceLanguage language;
  };
  const Case cases[] = {
      {"pl_PL.UTF-8", DeviceLanguage::Polish},
      {"de_AT@euro", DeviceLanguage::German},
      {"pt_BR", DeviceLanguage::Portuguese},
      {"ja", DeviceLanguage::Japanese},
      {"nb_NO.UTF-8", DeviceLanguage::Norwegian},
      {"zh_TW.Big5", DeviceLanguage::Chinese},
      {"EN_us", DeviceLanguage::English},
      {"C", DeviceLanguage::English},
      {"POSIX", DeviceLanguage::English},
      {"C.UTF-8", DeviceLanguage::English},
      {"", DeviceLanguage::Unknown},
      {"tlh_QO", DeviceLanguage::Unknown},
      {"x", DeviceLanguage::Unknown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    EXPECT_EQ(DeviceLanguageOfLocale(c.locale), c.language);
  }
}

TEST_F(LocalizationTest, TheDeviceLanguageComesFromTheFirstLocaleVariableThatIsSet) {
  ::unsetenv("LC_ALL");
  ::setenv("LC_MESSAGES", "", 1);
  ::setenv("LANG", "fr_FR.UTF-8", 1);
  // LC_MESSAGES is set but empty, so it is passed over like an unset variable and LANG decides.
  EXPECT_EQ(CurrentDeviceLanguage(), DeviceLanguage::French);
  ::setenv("LC_MESSAGES", "it_IT.UTF-8", 1);
  EXPECT_EQ(CurrentDeviceLanguage(), DeviceLanguage::Italian);
  ::setenv("LC_ALL", "ru_RU.UTF-8", 1);
  // LC_ALL wins although LC_MESSAGES and LANG still hold other languages.
  EXPECT_EQ(CurrentDeviceLanguage(), DeviceLanguage::Russian);
  ::unsetenv("LC_ALL");
  ::unsetenv("LC_MESSAGES");
  ::unsetenv("LANG");
  EXPECT_EQ(CurrentDeviceLanguage(), DeviceLanguage::Unknown);
  // Unknown has an id of its own, so the result is "xx" and not the "en" passed in.
  EXPECT_EQ(LocalizationUtils::GetSystemLanguageId("en"), "xx");
}

TEST(DeviceLanguage, TheMapGivesTwentyIdsAndLeavesOtherLanguagesOut) {
  // The ids are not always ISO 639-1 codes, which would be "da" and "ja" for these two languages.
  EXPECT_EQ(LocalizationUtils::IdOfDeviceLanguage(DeviceLanguage::Danish), "dk");
  EXPECT_EQ(LocalizationUtils::IdOfDeviceLanguage(DeviceLanguage::Japanese), "jp");
  EXPECT_EQ(LocalizationUtils::IdOfDeviceLanguage(DeviceLanguage::Unknown), "xx");
  // A language without an entry gives no id at all, which callers must tell apart from the "xx" of
  // Unknown.
  EXPECT_EQ(LocalizationUtils::IdOfDeviceLanguage(DeviceLanguage::Swedish), std::nullopt);
  // Goes through the named enum values, so adding or dropping an id in the map changes this count.
  int mapped = 0;
  for (const auto& [language, name] : Engine::EnumNames<DeviceLanguage>::entries)
    if (LocalizationUtils::IdOfDeviceLanguage(language)) ++mapped;
  EXPECT_EQ(mapped, 20);
}

TEST_F(LocalizationTest, ScenePathsNameTheSceneAndEveryAncestor) {
  Engine::Scene& scene = app->GetWorld().CreateScene("Menu");
  Engine::Node& root = scene.CreateRoot("Canvas");
  Engine::Node& button = root.CreateChild("Panel").CreateChild("Play");
  // Created outside the world, so it has no scene and its path starts with a placeholder.
  Engine::Node loose("Loose");
  EXPECT_EQ(LocalizationUtils::GetPath(&button), "Menu/Canvas/Panel/Play");
  EXPECT_EQ(LocalizationUtils::GetPath(&root), "Menu/Canvas");
  EXPECT_EQ(LocalizationUtils::GetPath(&loose), "Invalid scene/Loose");
  EXPECT_EQ(LocalizationUtils::GetPath(nullptr), "null");
}

TEST(PrintableCollections, ShowItemsBetweenBracesWithMissingOnesAsNull) {
  std::vector<std::optional<std::string>> items{"a", std::nullopt, "b"};
  EXPECT_EQ(PrintableExtensions::ToPrintableString(items), "{ a, null, b }");
  EXPECT_EQ(PrintableExtensions::ToPrintableString(items, PrintDir::Vertical), "{\n  a,\n  null,\n  b\n}");
  std::vector<const char*> texts{"a", nullptr};
  EXPECT_EQ(PrintableExtensions::ToPrintableString(texts), "{ a, null }");
  EXPECT_EQ(PrintableExtensions::ToPrintableString(std::vector<std::string>{}), "{}");
  // A null pointer to a collection prints differently from an empty collection, which gives "{}".
  const std::vector<std::string>* none = nullptr;
  EXPECT_EQ(PrintableExtensions::ToPrintableString(none), "<nullCollection>");
  std::list<int> numbers{1, 2};
  // The converter replaces the default printing of items: 1 becomes "10" and 2 becomes "20".
  EXPECT_EQ(PrintableExtensions::ToPrintableString(numbers, [](int n) { return std::to_string(n * 10); }),
            "{ 10, 20 }");
  // Pointer items print what they point to, not an address.
  std::vector<std::shared_ptr<int>> pointers{std::make_shared<int>(4), nullptr};
  EXPECT_EQ(PrintableExtensions::ToPrintableString(pointers), "{ 4, null }");
}
