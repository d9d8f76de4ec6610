// With multi-touch off the menus take one finger at a time, while a level's controls each follow their own.
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/stick_fixture.h"
#include "engine/ui/ui_system.h"
#include "support/pointer_driver.h"

using namespace Engine;

namespace {

// One row of the table. Either switch is enough to let a second finger press: multi-touch on gives
// true without fingerPerControl, multi-touch off gives true only with it.
struct Case {
  const char* what;
  bool multiTouch;
  bool fingerPerControl;
  bool secondFingerPresses;
};

class MultiTouch : public ::testing::TestWithParam<Case> {};

TEST_P(MultiTouch, ASecondFingerPressesOnlyWhereEachControlHasItsOwn) {
  const Case& c = GetParam();
  Application app{ApplicationOptions{.logToFile = false}};
  UiSystem::Current().SetScreenSize({1920, 1080});
  Input::Current().SetMultiTouchEnabled(c.multiTouch);
  Node& root = app.GetWorld().CreateScene("UI").CreateRoot("Canvas");
  root.AddComponent<Canvas>().fingerPerControl = c.fingerPerControl;
  root.AddComponent<RectTransform>();
  Joystick& left = StickFixture::MakeStick(root, "Left", true);
  Joystick& right = StickFixture::MakeStick(root, "Right", false);

  PointerDriver first(app, 0);
  PointerDriver second(app, 1);
  first.Down({300, 600});
  // The first finger is still down on the other half of the screen, which is the condition the
  // rows differ on.
  second.Down({1600, 600});
  EXPECT_TRUE(left.IsHeld()) << c.what;
  EXPECT_EQ(right.IsHeld(), c.secondFingerPresses) << c.what;
  second.Up({1600, 600});
  first.Up({300, 600});

  // Once the first finger is up, the next one presses again.
  second.Down({1600, 600});
  // Expected in every row, including the one where this finger's earlier press was ignored.
  EXPECT_TRUE(right.IsHeld()) << c.what;
  second.Up({1600, 600});
  // Put back on as the last step, since the setting is reached through Input::Current(). A failed
  // EXPECT above still gets here, but an ASSERT would return first and skip it.
  Input::Current().SetMultiTouchEnabled(true);
}

INSTANTIATE_TEST_SUITE_P(Fingers, MultiTouch,
                         ::testing::Values(Case{"multi-touch on", true, false, true},
                                           Case{"multi-touch off, a menu", false, false, false},
                                           Case{"multi-touch off, a level's controls", false, true, true}),
                         [](const auto& info) { return std::to_string(info.index); });

}  // namespace
