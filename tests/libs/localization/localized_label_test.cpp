/*
 * Runs the label components against fake displays and checks which text, font and size each
 * display ends up with. The fixture writes settings plus an English and a Polish table, then opens
 * an active scene with a canvas, and Make puts a display and a label together on one node. From
 * there a test refreshes the label directly, steps the app to give it its first frame, or changes
 * the language through LocalizationManager and refreshes the labels. Results are read back from
 * the fake display or through the label.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "fake_displays.h"
#include "libs/localization/labels/plain_text_labels.h"
#include "libs/localization/labels/rich_text_labels.h"
#include "libs/localization/localization_manager.h"
#include "libs/localization/support/rich_text_font_keeper.h"
#include "localization_fixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Ulvex::Localization::FontLabel;
using Ulvex::Localization::LocalizationManager;
using Ulvex::Localization::LocalizationUtils;
using Ulvex::Localization::LocalizedLabel;
using Ulvex::Localization::RichTextFontLabel;
using Ulvex::Localization::RichTextLocalizedLabel;
using Ulvex::Localization::TMFontLabel;
using Ulvex::Localization::TMLocalizedLabel;
using namespace localization_test;

namespace {

class Labels : public LocalizationTest {
 protected:
  void SetUp() override {
    LocalizationTest::SetUp();
    LocalizationSettings settings = SettingsWith({"en", "pl"});
    settings.osFonts.push_back({"Body", 40, {{"roboto", {"Roboto-Regular"}}}});
    // The keeper is chosen by its type name as a string, so renaming the type must be matched
    // here.
    settings.customKeepers.push_back("Ulvex.Localization.Support.RichTextFontKeeper");
    // The key "richtext" ties this entry to the English table's customFontNames below and to the
    // GetFontKeeper call in the rich font test. All of them must use the same key.
    settings.customFonts.push_back({"richtext", "Title", "Fonts/Title"});
    WriteSettings(settings);
    WriteText("Fonts/Title.ttf", "font bytes");
    // The factors 1.5 and 0.95 drive the size tests. "count" needs two parameters and "braces"
    // one, which the formatting tests rely on.
    LanguageResource english =
        Table({Row("play", "Play"), Row("big", "Big", 1.5f), Row("small", "Small", 0.95f),
               Row("count", "{0} of {1}"), Row("braces", "{0} stays")});
    english.customFontNames.push_back({"richtext", "Title"});
    WriteTable("en", english);
    // Polish has only these two rows and names no custom font, so a test that switches to it can
    // look up "play" and "big" alone.
    WriteTable("pl", Table({Row("play", "Graj"), Row("big", "Duzy", 1.5f)}));
    scene = &app->GetWorld().CreateScene("Menu");
    // Scene-wide label searches work on the active scene. If this assertion fails, GoogleTest
    // skips the test body, so canvas is not used while still null.
    ASSERT_TRUE(app->GetWorld().SetActiveScene(*scene));
    canvas = &scene->CreateRoot("Canvas");
  }

  /// A label with its display on a new node under the canvas, not yet past its first frame.
  template <class Label, class Display>
  std::pair<Label*, Display*> Make(const std::string& name) {
    Engine::Node& node = canvas->CreateChild(name);
    Display& display = node.AddComponent<Display>();
    Label& label = node.AddComponent<Label>();
    return {&label, &display};
  }

  Engine::Scene* scene = nullptr;
  Engine::Node* canvas = nullptr;
};

}  // namespace

TEST_F(Labels, ALabelShowsItsTextOnItsFirstFrame) {
  auto [label, display] = Make<RichTextLocalizedLabel, FakeRichText>("Play");
  // Setting the id alone changes nothing on the display. The text arrives with the first frame, as
  // the check before Step shows.
  label->localizationId = "play";
  EXPECT_EQ(label->GetDisplay(), display) << "the display on the label's node";
  EXPECT_EQ(display->text, "layout text");
  app->Step(1.0 / 60);
  EXPECT_EQ(label->Text(), "Play");
}

TEST_F(Labels, TheFontSizeIsTheReferenceSizeTimesTheRowsFactorRoundedDown) {
  struct Case {
    const char* id;
    float referenceSize;
    int expected;
  };
  // 30 * 1.5 = 45 exactly. 33 * 0.95 = 31.35 gives 31, and 27.9 with the default factor 1 gives
  // 27, so rounding to nearest would fail the last case.
  const Case cases[] = {{"big", 30, 45}, {"small", 33, 31}, {"play", 27.9f, 27}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    auto [rich, richDisplay] = Make<RichTextLocalizedLabel, FakeRichText>("Rich");
    rich->referenceSize = c.referenceSize;
    rich->Refresh(c.id);
    EXPECT_EQ(richDisplay->size, static_cast<float>(c.expected));
    // Matching has to compare rounded sizes: 31 / 0.95 is about 32.6, not the reference size 33,
    // yet the label counts as matched.
    EXPECT_TRUE(rich->IsReferenceSizeMatched());

    auto [plain, plainDisplay] = Make<LocalizedLabel, FakeUiText>("Plain");
    plain->referenceSize = c.referenceSize;
    plain->Refresh(c.id);
    EXPECT_EQ(plainDisplay->size, c.expected);
    EXPECT_TRUE(plain->IsReferenceSizeMatched());
  }
}

TEST_F(Labels, ARichLabelWhoseBoxFitsItsTextKeepsItsSize) {
  auto [label, display] = Make<RichTextLocalizedLabel, FakeRichText>("Title");
  display->autoSizeContainer = true;
  label->referenceSize = 30;
  label->Refresh("big");
  // The row would give 30 * 1.5 = 45, but the display stays at the size it started with. The size
  // factor is recorded as 1 instead of 1.5, and only the text changes.
  EXPECT_EQ(display->size, 36);
  EXPECT_EQ(label->currentSizeMod, 1);
  EXPECT_EQ(label->Text(), "Big");
}

TEST_F(Labels, TheReferenceSizeFollowsSizesSetByHand) {
  auto [rich, richDisplay] = Make<RichTextLocalizedLabel, FakeRichText>("Rich");
  rich->referenceSize = 30;
  rich->Refresh("big");
  richDisplay->size = 60;
  EXPECT_FALSE(rich->IsReferenceSizeMatched());
  // Works backwards from the display through the row's factor: 60 / 1.5 = 40.
  rich->MatchReferenceSizeToCurrent();
  EXPECT_FLOAT_EQ(rich->referenceSize, 40);
  EXPECT_TRUE(rich->IsReferenceSizeMatched());

  // While the component sizes its font itself, any size matches and nothing is taken over.
  richDisplay->autoSizing = true;
  richDisplay->size = 12;
  // Without auto-sizing 12 would not match, since the reference 40 times 1.5 asks for 60.
  EXPECT_TRUE(rich->IsReferenceSizeMatched());
  rich->MatchReferenceSizeToCurrent();
  EXPECT_FLOAT_EQ(rich->referenceSize, 40);

  auto [mesh, meshDisplay] = Make<TMLocalizedLabel, FakeMeshText>("Sign");
  mesh->referenceSize = 20;
  mesh->Refresh("big");
  EXPECT_EQ(meshDisplay->size, 30);
  meshDisplay->size = 45;
  EXPECT_FALSE(mesh->IsReferenceSizeMatched());
  // The mesh label follows the same rule: 45 / 1.5 = 30.
  mesh->MatchReferenceSizeToCurrent();
  EXPECT_FLOAT_EQ(mesh->referenceSize, 30);
}

TEST_F(Labels, AnExplicitTextStaysUntilAnIdRefreshOrAClearingRefresh) {
  auto [label, display] = Make<RichTextLocalizedLabel, FakeRichText>("Title");
  label->Refresh("play");
  label->RefreshExplicit("Sector {0}");
  EXPECT_TRUE(label->IsExplicitlySet());
  EXPECT_EQ(label->Text(), "Sector {0}");
  // Neither a plain refresh nor one with false ends the explicit mode, so general refreshes cannot
  // overwrite such a text.
  label->Refresh();
  label->Refresh(false);
  EXPECT_EQ(label->Text(), "Sector {0}");
  // Passing true drops the explicit text. The id from the earlier Refresh("play") was kept, so its
  // row shows again.
  label->Refresh(true);
  EXPECT_EQ(label->Text(), "Play");

  Ulvex::Localization::ILocalizedLabel& asInterface = *label;
  asInterface.RefreshExplicit("Custom");
  // C++ prefers converting a string literal to bool over converting it to std::string, so this
  // call could land on the overload that takes a flag. That would clear the explicit text and show
  // "Play"; "Big" proves that the id was used.
  asInterface.Refresh("big");
  EXPECT_EQ(label->Text(), "Big") << "a literal id through the interface is an id";

  label->RefreshExplicit("Custom");
  // New parameters end the explicit mode too, even though no id is passed.
  label->RefreshParams({"1", "2"});
  EXPECT_FALSE(label->IsExplicitlySet());

  label->SetLabelText("Typed");
  EXPECT_EQ(label->Text(), "Typed");
  EXPECT_FALSE(label->IsExplicitlySet()) << "setting the text leaves the mode alone";
}

TEST_F(Labels, ANewIdIsFormattedWithTheEarlierParameters) {
  auto [label, display] = Make<RichTextLocalizedLabel, FakeRichText>("Counter");
  label->Refresh("count", {"3", "7"});
  EXPECT_EQ(label->Text(), "3 of 7");
  // The kept parameters are "3" and "7". This row uses only {0}, and the spare one is ignored
  // without an error.
  label->Refresh("braces");
  EXPECT_EQ(label->Text(), "3 stays");
  EXPECT_THAT(label->localizationParams, ElementsAre("3", "7"));
  // An empty list skips formatting altogether. Otherwise {0} without a value would fail the way
  // "count" does with a single parameter in the next test.
  label->RefreshParams({});
  EXPECT_EQ(label->Text(), "{0} stays") << "no parameters: the row as it stands";
}

TEST_F(Labels, ProblemsAreReportedWithTheLabelsPlaceInTheScene) {
  // Switching before the capture starts keeps anything logged while loading English out of the
  // exact list below.
  LocalizationManager::SwitchTo("en");
  LogCapture log;
  auto [unset, unsetDisplay] = Make<RichTextLocalizedLabel, FakeRichText>("Unset");
  unset->Refresh();
  EXPECT_EQ(unset->Text(), "layout text");

  auto [missing, missingDisplay] = Make<LocalizedLabel, FakeUiText>("Missing");
  missing->Refresh("nope");
  // A missing row replaces the text with a visible marker, whereas the unset id above left the
  // layout text in place.
  EXPECT_EQ(missing->Text(), "#ARGH");

  auto [broken, brokenDisplay] = Make<RichTextLocalizedLabel, FakeRichText>("Broken");
  // The row "{0} of {1}" needs two values and gets one, so formatting fails and shows a marker
  // different from that of a missing row.
  broken->Refresh("count", {"3"});
  EXPECT_EQ(broken->Text(), "#FOARGH");

  // ElementsAre fixes both order and number. The missing id accounts for two warnings, first from
  // the manager and then from the label, which adds the node's path.
  EXPECT_THAT(
      Warnings(log),
      ElementsAre("[RichTextLocalizedLabel] Unset localization id at: Menu/Canvas/Unset",
                  "[LocalizationManager] No string for: nope",
                  "[LocalizedLabel] Couldnt find id (nope) at (Menu/Canvas/Missing)",
                  "[RichTextLocalizedLabel] Couldnt format (Ulvex.Localization.LocalizedText) with { 3 } at "
                  "(Menu/Canvas/Broken) -> Index (zero based) must be greater than or equal to zero and less "
                  "than the size of the argument list."));
}

TEST_F(Labels, RichLabelsTakeTheKeepersFontAndOtherwiseKeepTheirOwn) {
  auto [label, display] = Make<RichTextFontLabel, FakeRichText>("Title");
  auto own = std::make_shared<LanguageFont>(LanguageFont{"Bebas Neue"});
  display->font = own;
  auto keeper =
      LocalizationManager::GetFontKeeper<Ulvex::Localization::Support::RichTextFontKeeper>("richtext");
  ASSERT_NE(keeper, nullptr);
  const FontPtr title = keeper->Font();
  ASSERT_NE(title, nullptr);
  label->Refresh();
  EXPECT_EQ(display->font, title);
  label->Refresh();
  EXPECT_EQ(display->fontChanges, 1) << "an unchanged font is not given again";

  // With no font in the keeper the label leaves the display alone. The display's own font is put
  // back by hand first, because the earlier refresh replaced it.
  keeper->SetFont(nullptr);
  display->font = own;
  label->Refresh();
  EXPECT_EQ(display->font, own);
}

TEST_F(Labels, PlainLabelsTakeTheLanguageFontOrTheBuiltInOne) {
  auto [label, display] = Make<FontLabel, FakeUiText>("Plain");
  label->Refresh();
  ASSERT_NE(display->font, nullptr);
  EXPECT_EQ(display->font, LocalizationManager::CurrentFont());
  EXPECT_EQ(display->font->name, "Roboto-Regular");

  // A language whose table is missing has no font.
  std::filesystem::remove(root / "Resources" / "Languages" / "langres-pl.json");
  LocalizationManager::SwitchTo("pl");
  ASSERT_EQ(LocalizationManager::CurrentFont(), nullptr);
  label->Refresh();
  ASSERT_NE(display->font, nullptr);
  // The label does not hold on to the Roboto font it showed before. Unlike a rich label, a plain
  // one falls back to the built-in font when there is nothing else.
  EXPECT_EQ(display->font->name, "Arial.ttf");
}

TEST_F(Labels, ALanguageSwitchReachesEveryLabelOfTheActiveScene) {
  auto [rich, richDisplay] = Make<RichTextLocalizedLabel, FakeRichText>("Rich");
  rich->localizationId = "play";
  auto [plain, plainDisplay] = Make<LocalizedLabel, FakeUiText>("Plain");
  plain->localizationId = "big";
  auto [sign, signDisplay] = Make<TMLocalizedLabel, FakeMeshText>("Sign");
  sign->localizationId = "play";
  auto [fixed, fixedDisplay] = Make<RichTextLocalizedLabel, FakeRichText>("Fixed");
  fixed->RefreshExplicit("Player One");
  auto [fontOnly, fontOnlyDisplay] = Make<TMFontLabel, FakeMeshText>("Font only");
  // Deactivated before the first Step, so its first frame never comes and only a forced refresh
  // can change its text.
  rich->GetNode().SetActive(false);
  // Built inactive, as a template's tree is: the label has never run any callback.
  Engine::Node& hidden = canvas->CreateChild("Hidden");
  hidden.SetActive(false);
  auto& hiddenDisplay = hidden.AddComponent<FakeUiText>();
  hidden.AddComponent<LocalizedLabel>().localizationId = "play";
  app->Step(1.0 / 60);
  EXPECT_EQ(richDisplay->text, "layout text") << "an inactive label has not had its first frame";

  // Localized labels count as font labels too: five show text by id or explicitly, and the
  // TMFontLabel makes six. Both searches include the two inactive labels.
  EXPECT_EQ(LocalizationUtils::GetAllSceneFontLabels().size(), 6u);
  EXPECT_EQ(LocalizationUtils::GetAllSceneLocalizedLabels().size(), 5u);

  // Changing the language and refreshing the labels are separate calls here, and the checks below
  // need both.
  LocalizationManager::ForceLanguage("pl");
  LocalizationManager::ForceRefreshLabels();
  EXPECT_EQ(richDisplay->text, "Graj") << "inactive labels refresh too";
  EXPECT_EQ(plainDisplay->text, "Duzy");
  EXPECT_EQ(signDisplay->text, "Graj");
  EXPECT_EQ(hiddenDisplay.text, "Graj");
  // An explicit text survives a language change, since the forced refresh does not clear that
  // mode.
  EXPECT_EQ(fixedDisplay->text, "Player One");
  // A font-only label takes the new language's font and leaves the text alone.
  EXPECT_EQ(fontOnlyDisplay->text, "layout text");
  EXPECT_EQ(fontOnlyDisplay->font, LocalizationManager::CurrentFont());
}

TEST_F(Labels, ALabelWithoutADisplayDoesNothing) {
  Engine::Node& node = canvas->CreateChild("Bare");
  auto& label = node.AddComponent<RichTextLocalizedLabel>();
  LogCapture log;
  // The id is valid, so the missing display is the only reason that nothing shows. Both the
  // refresh and the first frame must cope with it without a warning.
  label.Refresh("play");
  app->Step(1.0 / 60);
  EXPECT_EQ(label.Text(), "");
  EXPECT_FALSE(label.IsReferenceSizeMatched());
  EXPECT_THAT(Warnings(log), IsEmpty());
}
