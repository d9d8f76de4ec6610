/*
 * Puts the button widgets on nodes of a small UI and checks them through simulated finger input
 * and frame steps. The fixtures build one button each in their constructor and keep pointers to
 * its components; a test then presses, slides, hides or disables that button and reads back
 * captions, sprites, colours, scale or recorded callbacks. Several checks sit straight after a
 * call with no frame between, so they also fix what has to take effect at once. The last test uses
 * no fixture and checks a localized label over shrinking text in an application of its own.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "presentation/widgets/action_button.h"
#include "presentation/widgets/button_click_animation.h"
#include "presentation/widgets/button_events.h"
#include "presentation/widgets/rich_text_label_display.h"
#include "presentation/widgets/sprite_swap.h"
#include "presentation/widgets/widget_test.h"

namespace {

using Presentation::Widgets::ActionButton;
using Presentation::Widgets::ButtonClickAnimation;
using Presentation::Widgets::ButtonEvents;
using Presentation::Widgets::SpriteSwap;
using Presentation::Windows::ButtonStyleType;

class ActionButtonTest : public WidgetTesting::WidgetTest {
 protected:
  // The node stays inactive while its components and the "Label" child are attached and is
  // switched on once it is whole, so activation finds the caption and the sprite swapper already
  // in place. ActionButton is added last for the same reason.
  ActionButtonTest() {
    Engine::Node& node = Box("Button", kAt, {360, 120});
    node.SetActive(false);
    button = &MakeButton(node);
    swap = &node.AddComponent<SpriteSwap>();
    Engine::Node& caption = node.CreateChild("Label");
    caption.AddComponent<Engine::RectTransform>().Stretch();
    caption.AddComponent<Engine::Text>();
    caption.AddComponent<Presentation::Widgets::RichTextLabelDisplay>();
    caption.AddComponent<Ulvex::Localization::RichTextLocalizedLabel>();
    action = &node.AddComponent<ActionButton>();
    node.SetActive(true);
    app->RunFrames(1);
  }
  Engine::Image& Face() { return *button->GetNode().GetComponent<Engine::Image>(); }
  std::string Caption() { return button->GetNode().Find("Label")->GetComponent<Engine::Text>()->text; }

  static constexpr glm::vec2 kAt{960, 540};
  Engine::Button* button = nullptr;
  SpriteSwap* swap = nullptr;
  ActionButton* action = nullptr;
};

// The second InitExplicit has to replace the first action: if both stayed subscribed, the second
// tap would leave "buy", "buy", "sell". The third tap lands on a button that is not interactable,
// so the count stays at 2.
TEST_F(ActionButtonTest, ATapRunsTheLatestActionOnce) {
  std::vector<std::string> ran;
  action->InitExplicit("Buy", [&] { ran.push_back("buy"); });
  finger.Tap(kAt);
  action->InitExplicit("Sell", [&] { ran.push_back("sell"); });
  finger.Tap(kAt);
  EXPECT_THAT(ran, testing::ElementsAre("buy", "sell"));
  EXPECT_EQ(Caption(), "Sell");
  button->SetInteractable(false);
  finger.Tap(kAt);
  EXPECT_EQ(ran.size(), 2u);
}

// Refresh is called after the explicit text on purpose: it must not bring back the text of
// "popup_ok". The sprite tag has to reach the text component unchanged.
TEST_F(ActionButtonTest, InitShowsTheTextOfTheIdAndAnExplicitTextStaysAsGiven) {
  action->Init("popup_ok", [] {});
  EXPECT_EQ(action->LabelId(), "popup_ok");
  EXPECT_EQ(action->label->localizationId, "popup_ok");
  EXPECT_FALSE(action->label->IsExplicitlySet());
  action->SetLabelExplicit("Watch ad <sprite name=\"IconAd\">");
  EXPECT_TRUE(action->label->IsExplicitlySet());
  action->label->Refresh();
  EXPECT_EQ(Caption(), "Watch ad <sprite name=\"IconAd\">");
}

// The normal picture is expected right after SetStyle, without a frame. The pressed, released and
// disabled pictures are each read one frame after the change that causes them.
TEST_F(ActionButtonTest, AStyleFromTheRegistryGivesEachStateItsPicture) {
  action->SetStyle(ButtonStyleType::Red);
  EXPECT_EQ(action->Style(), ButtonStyleType::Red);
  EXPECT_EQ(Face().sprite, "sprites/ButtonRed.svg");
  finger.Down(kAt);
  app->RunFrames(1);
  EXPECT_EQ(Face().sprite, "sprites/ButtonRedPressed.svg");
  finger.Up(kAt);
  app->RunFrames(1);
  EXPECT_EQ(Face().sprite, "sprites/ButtonRed.svg");
  button->SetInteractable(false);
  app->RunFrames(1);
  EXPECT_EQ(Face().sprite, "sprites/ButtonRedDisabled.svg");
}

TEST_F(ActionButtonTest, AStyleTintsTheImageAndLeavesAButtonWithoutSpriteSwappingAlone) {
  Presentation::Assets::ButtonStyle style;
  style.normalSprite.path = "sprites/ButtonBlue.svg";
  style.color = {0.5f, 0.8f, 1.0f, 1.0f};
  action->SetStyle(style);
  // This frame gives the button's own state tint a chance to overwrite the image colour, which is
  // what the next check rules out.
  app->RunFrames(1);
  EXPECT_EQ(Face().color, style.color) << "the button's own tint does not undo the style's";
  // A button that only tints keeps its picture.
  Engine::Node& plain = Box("Plain", {300, 300}, {360, 120});
  // This node has a button but no SpriteSwap, so SetStyle has to leave both its sprite and its
  // white colour as they were. The style gets a different path below, yet "Plain" must remain.
  MakeButton(plain).GetNode().GetComponent<Engine::Image>()->sprite = "Plain";
  auto& tinted = plain.AddComponent<ActionButton>();
  style.normalSprite.path = "sprites/ButtonRed.svg";
  tinted.SetStyle(style);
  EXPECT_EQ(plain.GetComponent<Engine::Image>()->sprite, "Plain");
  EXPECT_EQ(plain.GetComponent<Engine::Image>()->color, glm::vec4(1, 1, 1, 1));
}

TEST_F(ActionButtonTest, TheLabelTakesTheStylesFontMaterialOnlyOverTheSameFontTexture) {
  ActionButton::mainTextureOf = [](const Presentation::Assets::MaterialReference& m) {
    return m.path.substr(0, m.path.find('_'));
  };
  action->labelFontMaterial.path = "Bebas_Plain";
  Presentation::Assets::ButtonStyle style;
  style.fontMaterial.path = "Roboto_Outline";
  action->SetStyle(style);
  EXPECT_EQ(action->labelFontMaterial.path, "Bebas_Plain");
  style.fontMaterial.path = "Bebas_Outline";
  action->SetStyle(style);
  EXPECT_EQ(action->labelFontMaterial.path, "Bebas_Outline");
}

// Records the three press events as words in one journal, so that tests can check their order as
// well as their number.
class ButtonEventsTest : public WidgetTesting::WidgetTest {
 protected:
  ButtonEventsTest() {
    Engine::Node& node = Box("Fire", kAt, {200, 200});
    node.AddComponent<Engine::Image>();
    events = &node.AddComponent<ButtonEvents>();
    events->PressStart.Subscribe([this] { journal.push_back("start"); });
    events->PressHold.Subscribe([this] { journal.push_back("hold"); });
    events->PressFinish.Subscribe([this] { journal.push_back("finish"); });
    app->RunFrames(1);
  }
  int Holds() const { return static_cast<int>(std::count(journal.begin(), journal.end(), "hold")); }

  static constexpr glm::vec2 kAt{1600, 800};
  ButtonEvents* events = nullptr;
  std::vector<std::string> journal;
};

// Five frames pass while the finger is down, and the bounds accept five to seven holds, so the
// test does not depend on whether the press or the release brings one of its own. The five frames
// after the release would put "hold" last in the journal if holding went on.
TEST_F(ButtonEventsTest, HoldingTheButtonStartsHoldsEveryFrameAndFinishesOnRelease) {
  finger.Down(kAt);
  EXPECT_TRUE(events->IsPressed());
  app->RunFrames(5);
  finger.Up(kAt);
  EXPECT_FALSE(events->IsPressed());
  app->RunFrames(5);
  // Asserted rather than expected, because front() and back() on an empty vector are undefined.
  ASSERT_GE(journal.size(), 3u);
  EXPECT_EQ(journal.front(), "start");
  EXPECT_EQ(journal.back(), "finish");
  EXPECT_GE(Holds(), 5);
  EXPECT_LE(Holds(), 7);
}

// The node is hidden before the finger lifts, so the finish has to come from the hiding, and the
// later Up must not add a second one. The holds are counted after the node is shown again, so any
// increase means the press was wrongly resumed.
TEST_F(ButtonEventsTest, HidingAHeldButtonFinishesThePressOnce) {
  finger.Down(kAt);
  app->RunFrames(2);
  events->GetNode().SetActive(false);
  finger.Up(kAt);
  events->GetNode().SetActive(true);
  int holds = Holds();
  app->RunFrames(5);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "finish"), 1);
  EXPECT_EQ(Holds(), holds) << "no hold without a finger";
}

class ButtonClickAnimationTest : public WidgetTesting::WidgetTest {
 protected:
  ButtonClickAnimationTest() {
    Engine::Node& node = Box("Play", kAt, {300, 150});
    // A scale other than 1 shows that the animation works relative to the node's own size: pressed
    // is 2.0 * 0.9 = 1.8, not 0.9. It is set before the animation component is added.
    node.SetLocalScale(glm::vec3(2.0f));
    button = &MakeButton(node);
    node.AddComponent<ButtonClickAnimation>();
    app->RunFrames(1);
  }
  float Scale() const { return button->GetNode().GetLocalScale().x; }

  static constexpr glm::vec2 kAt{960, 540};
  Engine::Button* button = nullptr;
};

TEST_F(ButtonClickAnimationTest, APressSinksTheButtonAndTheReleaseSpringsItBackEvenWhilePaused) {
  // With the time scale at zero, only an animation that runs on unscaled time can reach 1.8 and
  // come back.
  app->GetTime().SetTimeScale(0);
  finger.Down(kAt);
  Seconds(0.3);
  EXPECT_FLOAT_EQ(Scale(), 1.8f);
  finger.Up(kAt);
  float largest = 0;
  for (int frame = 0; frame < 30; ++frame) {
    app->RunFrames(1);
    // The overshoot lasts only part of the way, so the peak is gathered frame by frame; the scale
    // after the loop is already back at 2.0.
    largest = std::max(largest, Scale());
  }
  EXPECT_GT(largest, 2.0f) << "it overshoots on the way back";
  EXPECT_FLOAT_EQ(Scale(), 2.0f);
}

// The release comes while the button is disabled and does not spring it back, and neither does
// enabling it again, even after half a second. Hiding and showing the node restores the full scale
// at once, with no frame run.
TEST_F(ButtonClickAnimationTest, AButtonDisabledWhilePressedStaysDownUntilItIsShownAgain) {
  finger.Down(kAt);
  Seconds(0.3);
  button->SetInteractable(false);
  app->RunFrames(1);
  finger.Up(kAt);
  button->SetInteractable(true);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(Scale(), 1.8f);
  button->GetNode().SetActive(false);
  button->GetNode().SetActive(true);
  EXPECT_FLOAT_EQ(Scale(), 2.0f);
}

// The first slide ends at x = 1060, within the 300 wide box centred on 960; the second ends at
// 1660, outside it even at double scale. Only leaving the button brings the scale back, and the
// release out there must neither change the scale nor count as a click.
TEST_F(ButtonClickAnimationTest, AFingerThatSlidesOffThePressedButtonLetsItSpringBackBeforeTheRelease) {
  int clicks = 0;
  button->onClick.Subscribe([&] { ++clicks; });
  finger.Down(kAt);
  Seconds(0.3);
  finger.Move(kAt + glm::vec2(100, 0));
  Seconds(0.3);
  EXPECT_FLOAT_EQ(Scale(), 1.8f) << "still over the button";
  finger.Move(kAt + glm::vec2(700, 0));
  Seconds(0.5);
  EXPECT_FLOAT_EQ(Scale(), 2.0f);
  finger.Up(kAt + glm::vec2(700, 0));
  Seconds(0.5);
  EXPECT_FLOAT_EQ(Scale(), 2.0f);
  EXPECT_EQ(clicks, 0);
}

// Two frames are too few for the sink to finish by itself in this test's terms, so 1.8 right after
// hiding means the animation was completed, not stopped midway or reset to 2.0.
TEST_F(ButtonClickAnimationTest, HidingTheButtonMidPressEndsTheSinkAtOnce) {
  finger.Down(kAt);
  app->RunFrames(2);
  button->GetNode().SetActive(false);
  EXPECT_FLOAT_EQ(Scale(), 1.8f);
}

}  // namespace

namespace {

// The reference size has to come from the font size the layout set, 44, and setting a new text
// through the label must leave that size alone. The display component is attached before the label
// that shows its text through it.
TEST(RichTextLabelDisplayTest, ALabelOverShrinkingTextKeepsTheLayoutsSizeAsItsReference) {
  Engine::Application app({.logToFile = false});
  Engine::Node& node = app.GetWorld().CreateScene("Menu").CreateRoot("Caption");
  auto& text = node.AddComponent<Engine::Text>();
  text.fontSize = 44;
  text.shrinkToFit = true;
  node.AddComponent<Presentation::Widgets::RichTextLabelDisplay>();
  auto& label = node.AddComponent<Ulvex::Localization::RichTextLocalizedLabel>();
  label.MatchReferenceSizeToCurrent();
  EXPECT_FLOAT_EQ(label.referenceSize, 44.0f);
  EXPECT_TRUE(label.IsReferenceSizeMatched());
  label.RefreshExplicit("Play");
  EXPECT_EQ(text.text, "Play");
  EXPECT_FLOAT_EQ(text.fontSize, 44.0f);
}

}  // namespace
