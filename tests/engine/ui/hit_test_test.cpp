/*
 * Drives the UI with a simulated finger and checks which node gets the press, the drag or the
 * submit, and where anchored rectangles end up. The fixture provides an application, a scene with
 * one canvas, and buttons that count their clicks through a pointer to the test's own integer. The
 * tests compare such counts after each gesture.
 */
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"
#include "support/pointer_driver.h"

using namespace Engine;

namespace {

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UiSystem::Current().SetScreenSize({1920, 1080});
    root = &scene.CreateRoot("Canvas");
    root->AddComponent<Canvas>();
    root->AddComponent<RectTransform>();
  }

  Button& MakeButton(Node& parent, const char* name, glm::vec2 centre, int* clicks) {
    Node& node = parent.CreateChild(name);
    // The anchor also serves as the rectangle's pivot, as the Corner in the last test shows. With
    // {0, 0}, centre is therefore the corner with the smallest x and y: {300, 300} covers x 300 to
    // 500 and y 300 to 400.
    node.AddComponent<RectTransform>().Place({0, 0}, centre, {200, 100});
    auto& graphic = node.AddComponent<Graphic>();
    auto& button = node.AddComponent<Button>();
    button.targetGraphic = Ref<Graphic>(graphic);
    // Holds only the pointer, so the counter must outlive the button's last click.
    button.onClick.Subscribe([clicks] { ++*clicks; });
    return button;
  }

  // Declared first because scene and finger are built from it, and so destroyed last.
  Application app{ApplicationOptions{.logToFile = false}};
  Scene& scene = app.GetWorld().CreateScene("UI");
  Node* root = nullptr;
  PointerDriver finger{app};
};

}  // namespace

TEST_F(UiTest, ATapOnAButtonClicksItOnce) {
  int clicks = 0;
  MakeButton(*root, "Play", {300, 300}, &clicks);
  finger.Tap({300, 300});
  EXPECT_EQ(clicks, 1);
  finger.Tap({700, 700});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, ACoveredOrDisabledButtonIsNotPressed) {
  int under = 0, cover = 0;
  MakeButton(*root, "Under", {300, 300}, &under);
  Node& overlay = root->CreateChild("Overlay");
  overlay.AddComponent<RectTransform>().Stretch();
  // A plain graphic without a button is enough to stop the tap.
  overlay.AddComponent<Graphic>();
  finger.Tap({300, 300});
  EXPECT_EQ(under, 0);
  overlay.SetActive(false);
  Button& button = MakeButton(*root, "Disabled", {800, 300}, &cover);
  button.interactable = false;
  finger.Tap({800, 300});
  EXPECT_EQ(cover, 0);
  finger.Tap({300, 300});
  EXPECT_EQ(under, 1);
}

TEST_F(UiTest, AHigherSortingOrderCoversALowerOne) {
  int low = 0, high = 0;
  MakeButton(*root, "Low", {300, 300}, &low);
  Node& top = scene.CreateRoot("Top");
  top.AddComponent<Canvas>().sortingOrder = 10;
  top.AddComponent<RectTransform>();
  MakeButton(top, "High", {300, 300}, &high);
  finger.Tap({300, 300});
  EXPECT_EQ(high, 1);
  EXPECT_EQ(low, 0);
}

TEST_F(UiTest, AReleaseOutsideThePressedButtonDoesNotClick) {
  int clicks = 0;
  MakeButton(*root, "Play", {300, 300}, &clicks);
  finger.Down({300, 300});
  finger.Up({900, 900});
  EXPECT_EQ(clicks, 0);
}

TEST_F(UiTest, ADragScrollsAndDoesNotClick) {
  struct DragCounter : Component, DragHandler {
    int drags = 0;
    void OnDrag(PointerEventData&) override { ++drags; }
  };
  auto& list = root->CreateChild("List");
  list.AddComponent<RectTransform>().Stretch();
  // The handler sits on the parent: a drag that begins on the row has to reach the list.
  auto& counter = list.AddComponent<DragCounter>();
  int clicks = 0;
  MakeButton(list, "Row", {300, 300}, &clicks);
  finger.Drag({300, 300}, {300, 500});
  EXPECT_GT(counter.drags, 0);
  EXPECT_EQ(clicks, 0);
}

TEST_F(UiTest, SubmitOnADisabledOrInactiveButtonDoesNothing) {
  int clicks = 0;
  Button& button = MakeButton(*root, "Play", {300, 300}, &clicks);
  EXPECT_TRUE(SendSubmit(button.GetNode()));
  EXPECT_EQ(clicks, 1);
  button.interactable = false;
  SendSubmit(button.GetNode());
  // Switched back on, so that the inactive node is the only reason left to refuse.
  button.interactable = true;
  button.GetNode().SetActive(false);
  SendSubmit(button.GetNode());
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, AnchorsStretchAndPlaceInsideTheScaledScreen) {
  UiSystem::Current().SetScreenSize({1280, 720});
  Node& panel = root->CreateChild("Panel");
  auto& rect = panel.AddComponent<RectTransform>();
  // Insets are left, top, right and bottom: the width is 1920 - 10 - 30 = 1880 and the height 1080
  // - 20 - 40 = 1020, in canvas units although the screen is 1280 by 720.
  rect.Stretch(10, 20, 30, 40);
  Rect world = rect.WorldRect();
  EXPECT_FLOAT_EQ(world.x, 10);
  EXPECT_FLOAT_EQ(world.y, 20);
  EXPECT_FLOAT_EQ(world.width, 1920 - 40);
  EXPECT_FLOAT_EQ(world.height, 1080 - 60);
  Node& corner = panel.CreateChild("Corner");
  auto& cornerRect = corner.AddComponent<RectTransform>();
  cornerRect.Place({1, 1}, {-5, -5}, {100, 50});
  Rect c = cornerRect.WorldRect();
  // The panel's right edge is at 1890, and the offset of -5 puts the corner's right edge at 1885.
  EXPECT_FLOAT_EQ(c.x + c.width, 10 + 1880 - 5);
  EXPECT_FLOAT_EQ(c.y + c.height, 20 + 1020 - 5);
}
