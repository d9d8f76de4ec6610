// The controls played through the real input stage and hit testing, without a window.

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/ui_system.h"
#include "support/game_driver.h"
#include "widget_gallery.h"

using namespace Engine;

namespace {

// Builds the gallery under a fresh Screen root for each test and notes in clicked the index of
// each mission row whose onClick fires, in order of firing. A test that expects no click checks
// that the list is still empty.
class WidgetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Gallery::Build(game.Root("Screen"));
    for (int i = 0; i < 10; ++i) {
      auto& button = game.Component<Button>("Screen/Panel/Missions/Content/Row " + std::to_string(i));
      button.onClick.Subscribe([this, i] { clicked.push_back(i); });
    }
    // The tests read screen rectangles straight away, so frames have to pass before the first of
    // them runs.
    game.Step(2);
  }
  // The content moves up as the list scrolls, so its local y turns negative. Negating it gives an
  // offset that is 0 at the start and grows towards the end.
  float ListOffset() { return -game.Component<RectTransform>("Screen/Panel/Missions/Content").LocalRect().y; }
  Rect TrackRect() { return game.ScreenRect(game.Get("Screen/Panel/Settings/Volume/Track")); }

  GameDriver game;
  std::vector<int> clicked;
};

TEST_F(WidgetsTest, ADragScrollsTheListAndDoesNotClickTheRowUnderTheFinger) {
  const glm::vec2 row = game.ScreenCentre(game.Get("Screen/Panel/Missions/Content/Row 2"));
  auto& pressed = game.Component<Button>("Screen/Panel/Missions/Content/Row 2");
  game.Down(row);
  EXPECT_EQ(pressed.State(), SelectionState::Pressed);
  // Twenty moves carry the pointer up from 10 to 200 pixels above the row. The release below comes
  // at the last of these points, so it adds no movement of its own.
  for (int i = 1; i <= 20; ++i) game.Move(row - glm::vec2(0, 10 * i));
  EXPECT_EQ(pressed.State(), SelectionState::Normal) << "a row being scrolled does not look pressed";
  game.Up(row - glm::vec2(0, 200));
  // The list may still glide after the release. It has to settle here, or the row found by HitAt
  // below could move away before the tap.
  game.Wait(1.0);
  EXPECT_GT(ListOffset(), 200.0f) << "200 pixels are 300 canvas units at 1280x720";
  EXPECT_TRUE(clicked.empty());

  // A tap still clicks the row that is now under it.
  Node& under = *game.HitAt(row);
  // The node under the finger is looked up before the tap. Its name must then match the index that
  // SetUp bound to that row's click handler, which ties the hit test to the click.
  game.Tap(row);
  ASSERT_EQ(clicked.size(), 1u);
  EXPECT_EQ(under.GetName(), "Row " + std::to_string(clicked[0]));
}

TEST_F(WidgetsTest, AFlickGlidesOnSlowsDownAndStopsAtTheEnd) {
  const glm::vec2 from = game.ScreenCentre(game.Get("Screen/Panel/Missions"));
  game.Drag(from, from - glm::vec2(0, 120), 3);
  const float released = ListOffset();
  game.Step(5);
  const float gliding = ListOffset();
  EXPECT_GT(gliding, released) << "the list glides on after the finger lifts";
  // Long enough for the glide to die out: the velocity is compared with exactly zero, without a
  // tolerance.
  game.Wait(5.0);
  auto& scroll = game.Component<ScrollList>("Screen/Panel/Missions");
  EXPECT_EQ(scroll.Velocity(), glm::vec2(0.0f));
  const float content = game.Component<RectTransform>("Screen/Panel/Missions/Content").Size().y;
  const float viewport = game.Component<RectTransform>("Screen/Panel/Missions").Size().y;
  // The furthest offset is the content height less the viewport height. The 0.01 only allows for
  // float rounding.
  EXPECT_LE(ListOffset(), content - viewport + 0.01f);
  EXPECT_GE(ListOffset(), 0.0f);

  // A long drag past the end holds there.
  game.Drag(from, from - glm::vec2(0, 2000), 10);
  game.Wait(2.0);
  EXPECT_NEAR(ListOffset(), content - viewport, 0.01f);
  // The normalized position runs to 1 at the end of the list, so it must be exactly 1 once the
  // offset has reached content - viewport.
  EXPECT_EQ(scroll.NormalizedPosition().y, 1.0f);
}

TEST_F(WidgetsTest, TheWheelScrollsTheListUnderTheMouse) {
  const glm::vec2 at = game.ScreenCentre(game.Get("Screen/Panel/Missions"));
  game.Wheel(at, {0, -2});
  // Two wheel units downwards give 120, so one unit moves the list by 60. The five units back
  // would lead from 120 to -180, and the offset is held at 0 instead.
  EXPECT_FLOAT_EQ(ListOffset(), 120.0f);
  game.Wheel(at, {0, 5});
  EXPECT_FLOAT_EQ(ListOffset(), 0.0f) << "not above the start";
  // The list stands at 0 and the wheel turns towards the end, so a list that wrongly took this
  // event would show 120.
  game.Wheel(game.ScreenCentre(game.Get("Screen/Panel/Title")), {0, -2});
  EXPECT_FLOAT_EQ(ListOffset(), 0.0f) << "the wheel elsewhere leaves the list";
}

TEST_F(WidgetsTest, ASliderTakesTheValueUnderATapAndFollowsADrag) {
  auto& slider = game.Component<Slider>("Screen/Panel/Settings/Volume");
  std::vector<float> values;
  slider.onValueChanged.Subscribe([&](float v) { values.push_back(v); });
  const Rect track = TrackRect();
  // Turns a fraction of the track into a screen point at mid-height. A fraction above 1 is allowed
  // and gives a point to the right of the track: 1.5 lies half a track width past its end.
  auto at = [&](float t) { return glm::vec2(track.x + track.width * t, track.Centre().y); };

  game.Tap(at(0.25f));
  EXPECT_NEAR(slider.Value(), 0.25f, 0.01f);
  game.Drag(at(0.3f), at(0.9f));
  EXPECT_NEAR(slider.Value(), 0.9f, 0.01f);
  // The press lands on the track and only the movement leaves it. The slider keeps following the
  // pointer outside its own rectangle and clamps the value to its maximum.
  game.Drag(at(0.9f), at(1.5f));
  EXPECT_FLOAT_EQ(slider.Value(), 1.0f) << "held at the end";
  EXPECT_FALSE(values.empty());

  // The fill ends at the value and the handle sits there.
  game.Step();
  const Rect fill = game.ScreenRect(game.Get("Screen/Panel/Settings/Volume/Track/Fill"));
  // The value is 1 at this point, so the fill has to span the whole track, give or take half a
  // pixel.
  EXPECT_NEAR(fill.width, track.width, 0.5f);
  slider.wholeNumbers = true;
  slider.maxValue = 10;
  // With a maximum of 10 the point at 0.42 stands for 4.2, which whole numbers round to 4.
  game.Tap(at(0.42f));
  EXPECT_FLOAT_EQ(slider.Value(), 4.0f);

  slider.interactable = false;
  // An enabled slider would go to 9 here, so the unchanged 4 shows that the tap was ignored.
  game.Tap(at(0.9f));
  EXPECT_FLOAT_EQ(slider.Value(), 4.0f) << "a disabled slider does not move";
}

TEST_F(WidgetsTest, ATapFlipsAToggleAndItsCheck) {
  auto& toggle = game.Component<Toggle>("Screen/Panel/Settings/Music");
  auto& check = game.Component<Image>("Screen/Panel/Settings/Music/Box/Check");
  std::vector<bool> changes;
  toggle.onValueChanged.Subscribe([&](bool on) { changes.push_back(on); });
  ASSERT_TRUE(toggle.isOn);
  // The caption and the box are separate nodes below the toggle, and a tap on either must reach
  // the toggle itself.
  game.Tap("Screen/Panel/Settings/Music/Caption");
  EXPECT_FALSE(toggle.isOn);
  EXPECT_FALSE(check.IsEnabled());
  game.Tap("Screen/Panel/Settings/Music/Box");
  EXPECT_TRUE(toggle.isOn);
  EXPECT_TRUE(check.IsEnabled());
  // Each tap is reported once and carries the new state. The toggle starts on, so the first report
  // is false.
  EXPECT_EQ(changes, (std::vector<bool>{false, true}));

  toggle.interactable = false;
  game.Tap("Screen/Panel/Settings/Music/Box");
  EXPECT_TRUE(toggle.isOn);
  // Submit goes straight to the node without a pointer or hit testing, so the interactable flag
  // has to hold on this path as well as for taps.
  SendSubmit(toggle.GetNode());
  EXPECT_TRUE(toggle.isOn) << "submit on a disabled toggle does nothing";
}

TEST_F(WidgetsTest, TypingFillsAFocusedFieldAndReturnSubmitsIt) {
  auto& field = game.Component<InputField>("Screen/Panel/Settings/Name");
  auto& placeholder = game.Component<Text>("Screen/Panel/Settings/Name/Placeholder");
  std::string submitted;
  field.onSubmit.Subscribe([&](const std::string& text) { submitted = text; });

  // Text typed without focus is dropped and not kept for later: none of it turns up in the field
  // once it is tapped.
  game.Type("ignored");
  EXPECT_EQ(field.GetText(), "") << "typing goes nowhere until the field is tapped";
  game.Tap("Screen/Panel/Settings/Name");
  ASSERT_TRUE(field.IsFocused());
  game.Type("Réno\n");
  game.Type("ir");
  // "Réno" and "ir" make "Rénoir", and Backspace takes the last r. The line break inside the typed
  // text neither enters the field nor submits it; that takes the Return key below.
  game.Key(Keys::Backspace);
  EXPECT_EQ(field.GetText(), "Rénoi") << "line breaks are not typed; Backspace takes one character";
  EXPECT_EQ(game.Component<Text>("Screen/Panel/Settings/Name/Text").text, "Rénoi");
  EXPECT_FALSE(placeholder.IsEnabled());
  // The caret blinks at the end of the text, and moves on after a typed space.
  auto& caret = game.Component<Image>("Screen/Panel/Settings/Name/Text/Caret");
  ASSERT_TRUE(caret.IsEnabled());
  const float before = caret.Rect().WorldRect().x;
  // A trailing space has no visible glyph but must still count in the text width, or the caret
  // would stay where it was. The position is read before the space for this comparison.
  game.Type(" ");
  EXPECT_GT(caret.Rect().WorldRect().x, before + 4);
  // The caret changes between shown and hidden every half second: it is off after this wait and on
  // again after the next.
  game.Wait(0.5);
  EXPECT_FALSE(caret.IsEnabled());
  game.Wait(0.5);
  EXPECT_TRUE(caret.IsEnabled());
  // Takes back the space typed for the caret check, so that the submitted text is "Rénoi" again.
  game.Key(Keys::Backspace);
  game.Key(Keys::Return);
  EXPECT_EQ(submitted, "Rénoi");
  EXPECT_FALSE(field.IsFocused());

  // A tap elsewhere ends the edit; the character limit holds.
  field.characterLimit = 6;
  game.Tap("Screen/Panel/Settings/Name");
  game.Type("xyz");
  // The limit counts characters, not bytes. "Rénoi" has five characters but six bytes in UTF-8, so
  // one more character fits: x goes in, y and z are dropped. The text from the earlier edit is
  // still there when the field regains focus.
  EXPECT_EQ(field.GetText(), "Rénoix");
  game.Tap("Screen/Panel/Title");
  EXPECT_FALSE(field.IsFocused());
}

TEST_F(WidgetsTest, ADropdownOpensOverEverythingAndATapChoosesAnOption) {
  auto& dropdown = game.Component<Dropdown>("Screen/Panel/Settings/Quality");
  // Starts at -1 because the option chosen is 0, and a start of 0 would hide a handler that never
  // ran.
  int chosen = -1;
  dropdown.onValueChanged.Subscribe([&](int value) { chosen = value; });
  game.Tap("Screen/Panel/Settings/Quality");
  ASSERT_TRUE(dropdown.IsExpanded());
  game.Step();
  // The list covers what is under it: a tap on it does not reach the play button.
  game.Tap("Screen/Dropdown List/Options/Option 0");
  EXPECT_EQ(chosen, 0);
  EXPECT_EQ(dropdown.Value(), 0);
  game.Step();
  EXPECT_FALSE(dropdown.IsExpanded());
  // The open list lives directly under Screen and not under the dropdown, and closing it removes
  // the node. The check comes after a step, as the one for IsExpanded does.
  EXPECT_EQ(game.Find("Screen/Dropdown List"), nullptr);
  EXPECT_EQ(game.Component<Text>("Screen/Panel/Settings/Quality/Caption").text, "Low");

  // A tap beside the open list closes it and changes nothing, and reaches nothing beneath.
  int played = 0;
  game.Component<Button>("Screen/Panel/Play").onClick.Subscribe([&] { ++played; });
  game.Tap("Screen/Panel/Settings/Quality");
  ASSERT_TRUE(dropdown.IsExpanded());
  // This tap falls on a real button with a live handler. The open list must use it up for closing,
  // so played stays 0.
  game.Tap("Screen/Panel/Play");
  game.Step();
  EXPECT_FALSE(dropdown.IsExpanded());
  EXPECT_EQ(dropdown.Value(), 0);
  EXPECT_EQ(played, 0);
}

// --- layout

class LayoutTest : public ::testing::Test {
 protected:
  // The group's corner sits at (100, 100), so the world positions expected below start from 100
  // and not from 0.
  Node& Group(glm::vec2 size) {
    Node& node = Gallery::Box(root, "Group", {100, 100}, size);
    return node;
  }
  // Children start at the parent's origin, so a different position in a test can only come from
  // the layout.
  Node& Child(Node& parent, const std::string& name, glm::vec2 size) {
    return Gallery::Box(parent, name, {0, 0}, size);
  }
  Rect At(const std::string& name) { return game.Component<RectTransform>("Root/Group/" + name).WorldRect(); }

  GameDriver game;
  // Initialized from game, so it has to stay declared after it.
  Node& root = game.Root("Root");
};

TEST_F(LayoutTest, ARowPlacesChildrenSideBySideWithPaddingSpacingAndAlignment) {
  Node& group = Group({1000, 200});
  auto& row = group.AddComponent<Row>();
  // The order is left, top, right, bottom: 30 is taken off the right edge, and 200 - 20 - 40
  // leaves the 140 of height used for centring below.
  row.padding = {10, 20, 30, 40};
  row.spacing = 15;
  row.childAlignment = {1.0f, 0.5f};  // right, middle
  Child(group, "A", {100, 50});
  Child(group, "B", {200, 100});
  // An inactive child takes neither room nor spacing. If it counted, the row would be 515 wider
  // and both positions below would shift.
  Child(group, "Hidden", {500, 500}).SetActive(false);
  game.Step();
  // 315 wide in all, pushed to the right padding: 100 + 1000 - 30 - 315.
  EXPECT_FLOAT_EQ(At("A").x, 755);
  // A starts at 755 and is 100 wide, then comes the spacing of 15.
  EXPECT_FLOAT_EQ(At("B").x, 870);
  EXPECT_FLOAT_EQ(At("A").y, 100 + 20 + (140 - 50) * 0.5f);
  EXPECT_FLOAT_EQ(At("B").width, 200) << "sizes are the children's own unless the row controls them";
}

TEST_F(LayoutTest, AColumnThatControlsSizesSharesTheSpaceByPreferredAndFlexibleSizes) {
  Node& group = Group({400, 1000});
  auto& column = group.AddComponent<Column>();
  column.spacing = 10;
  column.controlChildWidth = column.controlChildHeight = true;
  column.expandChildWidth = true;
  auto& fixed = Child(group, "Fixed", {50, 50}).AddComponent<LayoutElement>();
  fixed.preferredHeight = 200;
  auto& grows = Child(group, "Grows", {50, 50}).AddComponent<LayoutElement>();
  grows.preferredHeight = 100;
  grows.flexibleHeight = 1;
  // Its height of 80 must not enter the sums below, and it adds no spacing either: only one gap of
  // 10 is left between the two other children.
  Child(group, "Free", {50, 80}).AddComponent<LayoutElement>().ignoreLayout = true;
  game.Step();
  EXPECT_FLOAT_EQ(At("Fixed").height, 200);
  // It gets its preferred 100 plus the 690 that remain, because it is the only child with a
  // flexible height.
  EXPECT_FLOAT_EQ(At("Grows").height, 1000 - 10 - 200) << "the flexible child takes what is left";
  EXPECT_FLOAT_EQ(At("Grows").y, 100 + 210);
  EXPECT_FLOAT_EQ(At("Fixed").width, 400) << "children take the whole width";
  EXPECT_FLOAT_EQ(At("Free").height, 80) << "a child out of the layout keeps its place and size";

  // Short of room, children shrink from preferred toward min.
  fixed.minHeight = 100;
  grows.minHeight = 50;
  // 160 less the spacing of 10 leaves 150, which is exactly the two minimums of 100 and 50. The
  // preferred 200 and 100 would need 310.
  group.GetComponent<RectTransform>()->sizeDelta.y = 160;
  game.Step();
  EXPECT_FLOAT_EQ(At("Fixed").height + At("Grows").height, 150);
  EXPECT_GE(At("Fixed").height, 100);
}

TEST_F(LayoutTest, AContentSizeFitterGrowsWithItsColumn) {
  Node& group = Group({300, 10});
  auto& column = group.AddComponent<Column>();
  column.padding = {0, 8, 0, 8};
  column.spacing = 4;
  // The group starts only 10 high, so the heights expected below must come from the fitter. Three
  // items need 150 plus two gaps of 4 and the padding, 174 in all; a fourth adds 50 and one more
  // gap, giving 228.
  group.AddComponent<ContentSizeFitter>().verticalFit = FitMode::PreferredSize;
  for (int i = 0; i < 3; ++i) Child(group, "Item " + std::to_string(i), {300, 50});
  game.Step();
  EXPECT_FLOAT_EQ(game.Component<RectTransform>("Root/Group").Size().y, 8 + 150 + 8 + 8);
  Child(group, "Item 3", {300, 50});
  game.Step();
  EXPECT_FLOAT_EQ(game.Component<RectTransform>("Root/Group").Size().y, 8 + 200 + 12 + 8);
}

TEST_F(LayoutTest, TextShrinksToFitItsBoxButNotBelowItsMinimum) {
  Node& box = Gallery::Box(root, "Box", {0, 0}, {400, 60});
  Text& text = Gallery::Label(box, "Text", "DEPLOY", 52, kHeadingFont);
  // Without wrapping the text stays on one line, so the box width of 400 is what forces it to
  // shrink.
  text.wrap = false;
  text.shrinkToFit = true;
  text.minSize = 30;
  EXPECT_FLOAT_EQ(text.ShownSize(), 52) << "a short word keeps its size";
  // No frame passes between the change of text and the next ShownSize, so the size has to be
  // worked out from the current text when it is asked for.
  text.text = "DEPLOY TO THE NORTHERN CHECKPOINT";
  const float shrunk = text.ShownSize();
  EXPECT_LT(shrunk, 52);
  EXPECT_GT(shrunk, 30);
  // At the shrunk size it fits.
  text.fontSize = shrunk;
  EXPECT_LE(text.PreferredSize().x, 400.5f);
  // Puts back the nominal size, which the fit check above replaced with the shrunk one.
  text.fontSize = 52;
  text.text = "DEPLOY TO THE NORTHERN CHECKPOINT BEFORE THE HORDE WAKES AT DAWN";
  EXPECT_FLOAT_EQ(text.ShownSize(), 30) << "never below the minimum";
  text.shrinkToFit = false;
  EXPECT_FLOAT_EQ(text.ShownSize(), 52);
}

}  // namespace
