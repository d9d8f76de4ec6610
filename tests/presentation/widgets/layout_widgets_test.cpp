/*
 * Checks widgets that change the look or placement of UI nodes: a tab that swaps between two
 * looks, a title and description pair, a rect that follows the screen's safe area, and a handle
 * dragged inside its parent. Nodes are built in code and their references wired by hand, then
 * driven by direct calls, simulated fingers and frame steps. Expected positions are worked out
 * from the sizes given in the fixtures, so changing a box or a screen size means recomputing them.
 */
#include <gmock/gmock.h>

#include "presentation/widgets/safe_area.h"
#include "presentation/widgets/self_drag.h"
#include "presentation/widgets/tab_switcher.h"
#include "presentation/widgets/title_desc_element.h"
#include "presentation/widgets/widget_test.h"

namespace {

using Presentation::Widgets::SafeArea;
using Presentation::Widgets::SelfDrag;
using Presentation::Widgets::TabSwitcher;
using Presentation::Widgets::TitleDescElement;

// Four different colours, one for each colour field of the tab, so that a mix-up between title and
// image or between the two states shows as a failed comparison.
constexpr glm::vec4 kAmber{0.961f, 0.651f, 0.137f, 1};
constexpr glm::vec4 kQuiet{0.604f, 0.639f, 0.678f, 1};
constexpr glm::vec4 kPanel{0.090f, 0.106f, 0.133f, 1};
constexpr glm::vec4 kEdge{0.224f, 0.259f, 0.310f, 1};

class TabSwitcherTest : public WidgetTesting::WidgetTest {
 protected:
  // The returned tab belongs to its node and is valid until that node is destroyed. Without
  // sprites, both sprite fields stay unset, and the tab has to show its state by colouring the
  // image instead.
  TabSwitcher& MakeTab(bool withSprites) {
    Engine::Node& node = Box("Tab", kAt, {300, 100});
    Engine::Button& button = MakeButton(node);
    // A marker that neither state uses, to show that a tab without sprites of its own keeps the
    // picture it had.
    node.GetComponent<Engine::Image>()->sprite = "TabPlain";
    Engine::Node& title = node.CreateChild("Title");
    title.AddComponent<Engine::RectTransform>().Stretch();
    auto& tab = node.AddComponent<TabSwitcher>();
    tab.tabSwitcherButton = Engine::Ref(button);
    tab.titleText = Engine::Ref(title.AddComponent<Engine::Text>());
    tab.buttonImage = Engine::Ref(*node.GetComponent<Engine::Image>());
    tab.selectedColor = kPanel;
    tab.unselectedColor = kQuiet;
    tab.selectedSpriteColor = kAmber;
    tab.unselectedSpriteColor = kEdge;
    if (withSprites) {
      tab.selectedSprite = "TabSelected";
      tab.unselectedSprite = "TabUnselected";
    }
    return tab;
  }
  static constexpr glm::vec2 kAt{400, 200};
};

// The flag reads the other way round from what one might expect: SetActiveStatus(false) marks the
// current tab, which looks selected and ignores taps, and true marks a tab that can be switched
// to.
TEST_F(TabSwitcherTest, TheCurrentTabLooksSelectedAndCannotBePressed) {
  struct Case {
    bool sprites;
    bool active;
    const char* sprite;
    glm::vec4 imageColour;
    glm::vec4 titleColour;
    bool pressable;
  };
  // With sprites, the picture changes and the image stays white; without them, the picture stays
  // and the image takes the colour. The title changes colour in both.
  const Case cases[] = {
      {true, false, "TabSelected", {1, 1, 1, 1}, kPanel, false},
      {true, true, "TabUnselected", {1, 1, 1, 1}, kQuiet, true},
      {false, false, "TabPlain", kAmber, kPanel, false},
      {false, true, "TabPlain", kEdge, kQuiet, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sprites ? "sprites, " : "colours, ") +
                 (c.active ? "other tab" : "current tab"));
    TabSwitcher& tab = MakeTab(c.sprites);
    int clicks = 0;
    tab.tabSwitcherButton->onClick.Subscribe([&] { ++clicks; });
    tab.SetActiveStatus(c.active);
    app->RunFrames(2);
    EXPECT_EQ(tab.buttonImage->sprite, c.sprite);
    EXPECT_EQ(tab.buttonImage->color, c.imageColour);
    EXPECT_FALSE(tab.buttonImage->grey) << "the current tab is not drawn as a disabled button";
    EXPECT_EQ(tab.titleText->color, c.titleColour);
    finger.Tap(kAt);
    EXPECT_EQ(clicks, c.pressable ? 1 : 0);
    // Every pass builds its tab at the same spot, so the old one has to go before the next tap. It
    // also goes before the click counter that its handler refers to leaves scope.
    Engine::Application::Current().GetWorld().DestroyImmediate(tab.GetNode());
  }
}

TEST_F(TabSwitcherTest, SwitchingBackToUnselectedRestoresTheOtherLook) {
  TabSwitcher& tab = MakeTab(false);
  tab.SetActiveStatus(false);
  app->RunFrames(1);
  tab.SetActiveStatus(true);
  app->RunFrames(1);
  EXPECT_EQ(tab.buttonImage->color, kEdge);
  EXPECT_EQ(tab.titleText->color, kQuiet);
  EXPECT_TRUE(tab.tabSwitcherButton->IsInteractable());
}

// Both labels start hidden. Setting only the title must reveal only the title; setting both
// reveals the description and replaces the earlier title.
TEST(TitleDescElementTest, EachTextShowsItsHiddenLabel) {
  Engine::Application app({.logToFile = false});
  Engine::Node& root = app.GetWorld().CreateScene("Shop").CreateRoot("Offer");
  auto& element = root.AddComponent<TitleDescElement>();
  Engine::Node& title = root.CreateChild("Title");
  Engine::Node& description = root.CreateChild("Description");
  element.titleText = Engine::Ref(title.AddComponent<Engine::Text>());
  element.descriptionText = Engine::Ref(description.AddComponent<Engine::Text>());
  title.SetActive(false);
  description.SetActive(false);
  element.SetTitle("Starter pack");
  EXPECT_TRUE(title.IsActiveSelf());
  EXPECT_FALSE(description.IsActiveSelf());
  element.SetTitleDescription("Fuel pack", "Refills the tank");
  EXPECT_TRUE(description.IsActiveSelf());
  EXPECT_EQ(element.titleText->text, "Fuel pack");
  EXPECT_EQ(element.descriptionText->text, "Refills the tank");
}

class SafeAreaTest : public WidgetTesting::WidgetTest {
 protected:
  /// A notch of 100 px on the left and a 40 px bar at the bottom of a 2000 x 1000 screen.
  SafeAreaTest() {
    Engine::UiSystem::Current().SetScreenSize({2000, 1000});
    // The values are x, y, width and height. As fractions of the screen, the left edge is 100 /
    // 2000 = 0.05, the right (100 + 1900) / 2000 = 1, the top 0 and the bottom 960 / 1000 = 0.96.
    // Y grows downward, so the bar at the bottom lowers the maximum.
    Engine::UiSystem::Current().SetSafeArea({100, 0, 1900, 960});
  }
  // The node is activated only after strength and flags are set, since the anchors are fitted on
  // activation and the tests read them without running a frame. Each call adds another node under
  // the screen.
  Engine::RectTransform& Fit(float strength, bool adjust) {
    Engine::Node& node = screen->CreateChild("Hud");
    node.SetActive(false);
    auto& rect = node.AddComponent<Engine::RectTransform>();
    rect.Stretch();
    auto& area = node.AddComponent<SafeArea>();
    area.adjustStrength = strength;
    area.adjustLeft = area.adjustRight = area.adjustTop = area.adjustBot = adjust;
    node.SetActive(true);
    return rect;
  }
};

TEST_F(SafeAreaTest, EdgesMoveTowardTheSafeAreaByTheStrength) {
  struct Case {
    float strength;
    bool adjust;
    glm::vec2 min, max;
  };
  // At strength 0.5, the left edge goes from 0 to 0 + 0.05 * 0.5 = 0.025 and the bottom from 1 to
  // 1 - 0.04 * 0.5 = 0.98.
  const Case cases[] = {
      {0.0f, true, {0, 0}, {1, 1}},
      {1.0f, true, {0.05f, 0}, {1, 0.96f}},
      {0.5f, true, {0.025f, 0}, {1, 0.98f}},
      {7.0f, true, {0.05f, 0}, {1, 0.96f}},   // more than all of the way is all of the way
      {0.0f, false, {0.05f, 0}, {1, 0.96f}},  // sides not adjusted take the safe area whole
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "strength " << c.strength << (c.adjust ? "" : ", not adjusted"));
    Engine::RectTransform& rect = Fit(c.strength, c.adjust);
    EXPECT_NEAR(rect.anchorMin.x, c.min.x, 1e-5);
    EXPECT_NEAR(rect.anchorMin.y, c.min.y, 1e-5);
    EXPECT_NEAR(rect.anchorMax.x, c.max.x, 1e-5);
    EXPECT_NEAR(rect.anchorMax.y, c.max.y, 1e-5);
  }
}

// Left and bottom are not set here, so the halfway results rely on their flags being on by
// default. Top and right are switched off and go all the way to the safe area, which here moves
// them outward: 0.1 to 0 and 0.8 to 1.
TEST_F(SafeAreaTest, OnlyFlaggedSidesKeepPartOfTheirPlace) {
  Engine::Node& node = screen->CreateChild("Bar");
  node.SetActive(false);
  auto& rect = node.AddComponent<Engine::RectTransform>();
  rect.anchorMin = {0.2f, 0.1f};
  rect.anchorMax = {0.8f, 0.9f};
  auto& area = node.AddComponent<SafeArea>();
  area.adjustStrength = 0.5f;
  area.adjustTop = false;
  area.adjustRight = false;
  node.SetActive(true);
  EXPECT_NEAR(rect.anchorMin.x, 0.125f, 1e-5);  // halfway from 0.2 to 0.05
  EXPECT_NEAR(rect.anchorMin.y, 0.0f, 1e-5);
  EXPECT_NEAR(rect.anchorMax.x, 1.0f, 1e-5);
  EXPECT_NEAR(rect.anchorMax.y, 0.93f, 1e-5);  // halfway from 0.9 to 0.96
}

class SelfDragTest : public WidgetTesting::WidgetTest {
 protected:
  SelfDragTest() {
    Engine::Node& area = Box("Area", {960, 540}, {1000, 600});
    // The position is relative to the parent: 460 + 500 = 960 and 240 + 300 = 540.
    handle = &Box("Handle", {500, 300}, {200, 100}, &area);
    button = &MakeButton(*handle);
    button->onClick.Subscribe([this] { ++clicks; });
    handle->AddComponent<SelfDrag>();
    app->RunFrames(1);
  }
  // The area spans 460..1460 x 240..840; the handle starts at its centre.
  Engine::Node* handle = nullptr;
  Engine::Button* button = nullptr;
  int clicks = 0;
};

// The button is not interactable during the drag, which keeps the release from counting as a
// click. The tap afterwards shows that it is usable again, and at its new place.
TEST_F(SelfDragTest, TheHandleFollowsTheFingerAndDoesNotClick) {
  finger.Down({960, 540});
  finger.Move({1000, 560});
  EXPECT_FALSE(button->interactable);
  finger.Move({1100, 600});
  EXPECT_NEAR(Centre(*handle).x, 1100, 0.01);
  EXPECT_NEAR(Centre(*handle).y, 600, 0.01);
  finger.Up({1100, 600});
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(button->interactable);
  finger.Tap({1100, 600});
  EXPECT_EQ(clicks, 1);
}

TEST_F(SelfDragTest, TheHandleStopsAtTheEdgesOfItsParent) {
  // The handle is 200 x 100, so its centre stops half a size short of the parent's edges, at (1460
  // - 100, 240 + 50) = (1360, 290). The second drag has to begin there to catch it.
  finger.Drag({960, 540}, {1900, 50});
  Engine::Rect rect = handle->GetComponent<Engine::RectTransform>()->WorldRect();
  EXPECT_NEAR(rect.Max().x, 1460, 0.01);
  EXPECT_NEAR(rect.Min().y, 240, 0.01);
  finger.Drag({1360, 290}, {0, 1080});
  rect = handle->GetComponent<Engine::RectTransform>()->WorldRect();
  EXPECT_NEAR(rect.Min().x, 460, 0.01);
  EXPECT_NEAR(rect.Max().y, 840, 0.01);
}

}  // namespace
