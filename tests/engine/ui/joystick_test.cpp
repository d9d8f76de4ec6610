/*
 * Runs on-screen sticks, buttons and the mouse inside a whole Application and checks what they
 * report. Touches go through a PointerDriver that carries a finger id, while keys, mouse and
 * window events are given to Input::Feed and take effect over app.Step. The fixture fixes the
 * screen at 1920x1080 and makes the canvas root, so the sticks and the touches share one set of
 * coordinates. The sticks come from StickFixture, whose 240-unit background gives the 120-unit
 * range behind the expected readings.
 */
#include "engine/ui/joystick.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/stick_fixture.h"
#include "engine/ui/ui_system.h"
#include "support/pointer_driver.h"

using namespace Engine;

namespace {

// Members are built in declaration order, so app exists before scene is made from it, and both
// exist before SetUp uses UiSystem::Current() and the scene.
class JoystickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UiSystem::Current().SetScreenSize({1920, 1080});
    root = &scene.CreateRoot("Canvas");
    root->AddComponent<Canvas>();
    root->AddComponent<RectTransform>();
  }

  Joystick& MakeStick(const char* name, bool left) { return StickFixture::MakeStick(*root, name, left); }

  static glm::vec2 Centre(const Ref<RectTransform>& rect) { return rect->WorldRect().Centre(); }

  Application app{ApplicationOptions{.logToFile = false}};
  Scene& scene = app.GetWorld().CreateScene("UI");
  Node* root = nullptr;
};

TEST_F(JoystickTest, TheStickAppearsUnderTheThumbAndReadsItsOffset) {
  Joystick& stick = MakeStick("Move", true);
  // Taken before the touch, because the background moves to the thumb and must return here on
  // release.
  const glm::vec2 rest = Centre(stick.background);
  PointerDriver thumb(app, 0);
  thumb.Down({300, 600});
  EXPECT_TRUE(stick.IsHeld());
  EXPECT_NEAR(glm::distance(Centre(stick.background), glm::vec2(300, 600)), 0, 1e-3);
  EXPECT_EQ(stick.Direction(), glm::vec2(0));

  struct Case {
    glm::vec2 at;
    glm::vec2 expected;
  };
  // Offsets are measured from the landing point (300, 600) and divided by 120, half the
  // background's width: 360 gives 60 / 120 = 0.5, while 303 gives 0.025, which reads as zero.
  // Screen y grows downwards, so 540 is 60 units up.
  for (const Case& c : {Case{{360, 600}, {0.5f, 0}},  // half the range to the right
                        Case{{300, 540}, {0, 0.5f}},  // up reads positive
                        Case{{300, 900}, {0, -1}},    // beyond the range: full deflection
                        Case{{303, 600}, {0, 0}}}) {  // inside the dead zone
    thumb.Move(c.at);
    EXPECT_NEAR(stick.Horizontal(), c.expected.x, 1e-3) << c.at.x << "," << c.at.y;
    EXPECT_NEAR(stick.Vertical(), c.expected.y, 1e-3) << c.at.x << "," << c.at.y;
  }
  // Moved out again because the last case left the thumb in the dead zone. The 300 units down are
  // cut to 120, which puts the handle at y 720.
  thumb.Move({300, 900});
  // The handle stays within the range of where the thumb landed.
  EXPECT_NEAR(glm::distance(Centre(stick.handle), glm::vec2(300, 720)), 0, 1e-3);

  thumb.Up({300, 900});
  EXPECT_FALSE(stick.IsHeld());
  EXPECT_EQ(stick.Direction(), glm::vec2(0));
  EXPECT_NEAR(glm::distance(Centre(stick.background), rest), 0, 1e-3);
  EXPECT_NEAR(glm::distance(Centre(stick.handle), rest), 0, 1e-3);
}

TEST_F(JoystickTest, EachStickAndButtonFollowsItsOwnFinger) {
  Joystick& move = MakeStick("Move", true);
  Joystick& look = MakeStick("Look", false);
  int fires = 0;
  // Created after the sticks and lying over the right stick's touch area, so the tap below also
  // shows that the button wins the touch there.
  Node& fire = root->CreateChild("Fire");
  fire.AddComponent<RectTransform>().Place({0, 0}, {1700, 200}, {200, 200});
  auto& graphic = fire.AddComponent<Graphic>();
  auto& button = fire.AddComponent<Button>();
  button.targetGraphic = Ref<Graphic>(graphic);
  button.onClick.Subscribe([&fires] { ++fires; });

  PointerDriver left(app, 0), right(app, 1), other(app, 2);
  left.Down({300, 700});
  right.Down({1400, 700});
  left.Move({360, 700});
  right.Move({1400, 820});
  // A second finger on a held stick does not take it over.
  other.Down({420, 800});
  // This drag would pull the left stick up and to the left if the third finger counted; the
  // readings of 0.5 and 0 below rule that out.
  other.Move({100, 100});
  other.Up({100, 100});
  other.Tap({1700, 200});
  EXPECT_EQ(fires, 1);
  EXPECT_NEAR(move.Horizontal(), 0.5f, 1e-3);
  EXPECT_NEAR(move.Vertical(), 0, 1e-3);
  EXPECT_NEAR(look.Vertical(), -1, 1e-3);
  left.Up({360, 700});
  EXPECT_EQ(move.Direction(), glm::vec2(0));
  EXPECT_NEAR(look.Vertical(), -1, 1e-3);
  // A finger the platform cancels (focus lost) lets the stick go.
  Input::Current().ReleaseAll();
  app.Step(1.0 / 60);
  app.Step(1.0 / 60);
  EXPECT_FALSE(look.IsHeld());
  EXPECT_EQ(look.Direction(), glm::vec2(0));
}

TEST_F(JoystickTest, KeysMoveTheStickWhileNoFingerHoldsIt) {
  Joystick& stick = MakeStick("Move", true);
  stick.followsMovementKeys = true;
  Input& input = Input::Current();
  input.Feed(KeyEvent{.down = true, .scancode = Keys::W});
  input.Feed(KeyEvent{.down = true, .scancode = Keys::D});
  app.Step(1.0 / 60);
  // W and D together point to (1, 1), which is scaled to length 1, so each axis reads 1 / sqrt(2)
  // = 0.7071.
  EXPECT_NEAR(stick.Horizontal(), 0.7071f, 1e-3);
  EXPECT_NEAR(stick.Vertical(), 0.7071f, 1e-3);
  EXPECT_TRUE(input.KeyboardInUse());
  PointerDriver thumb(app, 0);
  thumb.Down({300, 600});
  thumb.Move({240, 600});
  // Both keys are still down here, so -0.5 shows that the finger replaces the keys instead of
  // adding to them.
  EXPECT_NEAR(stick.Horizontal(), -0.5f, 1e-3);
  EXPECT_FALSE(input.KeyboardInUse());
  thumb.Up({240, 600});
  input.Feed(KeyEvent{.down = false, .scancode = Keys::W});
  input.Feed(KeyEvent{.down = false, .scancode = Keys::D});
  app.Step(1.0 / 60);
  EXPECT_EQ(stick.Direction(), glm::vec2(0));
  stick.SetExternalInput({0, 3});
  app.Step(1.0 / 60);
  EXPECT_EQ(stick.Direction(), glm::vec2(0, 1));
}

// Feeds one mouse event, which the tests follow with a step. Presses use button 1 unless told
// otherwise; moves pass 0 and state their own delta, since it is not worked out from the
// positions.
void Mouse(PointerPhase phase, glm::vec2 at, int button = 1, glm::vec2 delta = {0, 0}) {
  Input::Current().Feed(
      PointerEvent{.phase = phase, .id = kMousePointerId, .position = at, .delta = delta, .button = button});
}

TEST_F(JoystickTest, ACapturedMouseLooksAndFiresButPressesNoControls) {
  int clicks = 0;
  Node& node = root->CreateChild("Button");
  node.AddComponent<RectTransform>().Place({0, 0}, {960, 540}, {400, 400});
  auto& graphic = node.AddComponent<Graphic>();
  node.AddComponent<Button>().targetGraphic = Ref<Graphic>(graphic);
  node.GetComponent<Button>()->onClick.Subscribe([&clicks] { ++clicks; });
  Input& input = Input::Current();
  input.SetCursorCaptured(true);
  EXPECT_TRUE(input.IsCursorCaptured());
  Mouse(PointerPhase::Move, {960, 540}, 0, {12, -5});
  Mouse(PointerPhase::Move, {960, 540}, 0, {3, 0});
  Mouse(PointerPhase::Down, {960, 540});
  app.Step(1.0 / 60);
  // Moves fed before the same step add up: 12 + 3 = 15 across and -5 + 0 = -5 down.
  EXPECT_EQ(input.MouseDelta(), glm::vec2(15, -5));
  EXPECT_TRUE(input.WasMouseButtonPressed(1));
  EXPECT_TRUE(input.KeyboardInUse());
  Mouse(PointerPhase::Up, {960, 540});
  app.Step(1.0 / 60);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(input.MouseDelta(), glm::vec2(0));
  EXPECT_FALSE(input.IsMouseButtonHeld(1));

  // Losing the focus frees the mouse; it comes back with the focus.
  Mouse(PointerPhase::Down, {960, 540}, 3);
  input.Feed(WindowEvent{WindowEventKind::FocusLost});
  app.Step(1.0 / 60);
  EXPECT_FALSE(input.IsCursorCaptured());
  // No Up event is ever fed for button 3, so only the loss of focus can have released it.
  EXPECT_FALSE(input.IsMouseButtonHeld(3));
  Mouse(PointerPhase::Move, {960, 540}, 0, {50, 50});
  app.Step(1.0 / 60);
  EXPECT_EQ(input.MouseDelta(), glm::vec2(0));
  input.Feed(WindowEvent{WindowEventKind::FocusGained});
  app.Step(1.0 / 60);
  // The wish to capture outlives the focus loss, so no second SetCursorCaptured(true) is needed.
  EXPECT_TRUE(input.IsCursorCaptured());

  // A free mouse presses controls again.
  input.SetCursorCaptured(false);
  Mouse(PointerPhase::Down, {960, 540});
  Mouse(PointerPhase::Up, {960, 540});
  app.Step(1.0 / 60);
  // A press and release fed before one step still make a click, and it is the first one counted in
  // this test.
  EXPECT_EQ(clicks, 1);
}

TEST_F(JoystickTest, InTouchModeTheMouseIsAFingerThatIsNeverCaptured) {
  Joystick& stick = MakeStick("Move", true);
  Input& input = Input::Current();
  input.SetMouseIsFinger(true);
  input.SetCursorCaptured(true);
  EXPECT_FALSE(input.IsCursorCaptured());
  Mouse(PointerPhase::Move, {200, 200}, 0, {5, 5});  // hovering touches nothing
  Mouse(PointerPhase::Down, {300, 600}, 3);          // nor does the right button
  app.Step(1.0 / 60);
  EXPECT_FALSE(stick.IsHeld());
  // A hovering mouse may or may not have a pointer entry; the rule is only that the entry is not
  // down.
  EXPECT_TRUE(input.Pointers().empty() || !input.Pointers().begin()->second.down);
  Mouse(PointerPhase::Down, {300, 600});
  Mouse(PointerPhase::Move, {360, 600}, 0, {60, 0});
  app.Step(1.0 / 60);
  app.Step(1.0 / 60);
  EXPECT_TRUE(stick.IsHeld());
  EXPECT_NEAR(stick.Horizontal(), 0.5f, 1e-3);
  EXPECT_TRUE(input.TouchInUse());
  EXPECT_FALSE(input.KeyboardInUse());
  // The drag carried a delta of (60, 0), but a mouse acting as a finger reports none.
  EXPECT_EQ(input.MouseDelta(), glm::vec2(0));
  Mouse(PointerPhase::Up, {360, 600});
  app.Step(1.0 / 60);
  EXPECT_FALSE(stick.IsHeld());
}

}  // namespace
