/*
 * Holds and drags an on-screen joystick in a real window and checks that its base moves to the
 * thumb, its knob follows the drag, its axes read the right way, and the base returns on release.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "support/game_driver.h"

namespace {

// A stick in the lower left as the level builds it: a clear area, the base, and the knob on it.
Engine::Joystick& BuildStick(Engine::Node& canvas) {
  Engine::Node& area = canvas.CreateChild("Area");
  area.AddComponent<Engine::RectTransform>().Place({0, 1}, {0, 0}, {860, 700});
  // Alpha 0 leaves the area unseen while still giving it an image for the thumb to land on.
  area.AddComponent<Engine::Image>().color = {1, 1, 1, 0};
  Engine::Node& base = area.CreateChild("Base");
  auto& baseRect = base.AddComponent<Engine::RectTransform>();
  baseRect.Place({0, 1}, {180, -180}, {300, 300});
  // Set after Place, so that the offset of 180 by 180 from the area's lower left corner is that of
  // the base's middle.
  baseRect.pivot = {0.5f, 0.5f};
  base.AddComponent<Engine::Image>().sprite = "JoystickBase";
  Engine::Node& knob = base.CreateChild("Knob");
  auto& knobRect = knob.AddComponent<Engine::RectTransform>();
  knobRect.Place({0.5f, 0.5f}, {0, 0}, {140, 140});
  knob.AddComponent<Engine::Image>().sprite = "JoystickKnob";
  auto& stick = area.AddComponent<Engine::Joystick>();
  stick.handleRange = 110;
  stick.background = Engine::Ref<Engine::RectTransform>(baseRect);
  stick.handle = Engine::Ref<Engine::RectTransform>(knobRect);
  return stick;
}

TEST(JoystickLook, TheStickMovesUnderTheThumbAndItsKnobFollows) {
  GameDriver game({.window = true, .size = {1280, 720}});
  Engine::Joystick& stick = BuildStick(game.Root("Controls"));
  game.Step(2);
  // Taken before the touch, to compare with where the base returns.
  const glm::vec2 rest = game.ScreenCentre(game.Get("Controls/Area/Base"));
  const glm::vec2 thumb{380, 460};
  game.Down(thumb);
  // About 58 pixels from the thumb's first point, short of the handle range, so the knob can stay
  // right under it. Screen y grows downwards, so -30 is a push up and Vertical reads positive.
  game.Move(thumb + glm::vec2(50, -30));
  game.Step(1);
  if (const char* folder = std::getenv("CORDON_SCREENSHOTS"); folder && *folder) {
    std::filesystem::create_directories(folder);
    game.SaveFrame(std::filesystem::path(folder) / "joystick_held.png");
  }
  EXPECT_NEAR(glm::distance(game.ScreenCentre(game.Get("Controls/Area/Base")), thumb), 0, 2);
  EXPECT_NEAR(
      glm::distance(game.ScreenCentre(game.Get("Controls/Area/Base/Knob")), thumb + glm::vec2(50, -30)), 0,
      2);
  EXPECT_GT(stick.Horizontal(), 0.5f);
  EXPECT_GT(stick.Vertical(), 0.25f);
  // The knob is drawn where it is: its centre is not the background of the base's middle.
  const Engine::Bitmap frame = game.Frame();
  const glm::u8vec4 knob = frame.At(static_cast<int>(thumb.x + 50), static_cast<int>(thumb.y - 30));
  // A point far from the stick, to stand for the background.
  const glm::u8vec4 empty = frame.At(1200, 100);
  EXPECT_NE(knob, empty);
  game.Up(thumb + glm::vec2(50, -30));
  EXPECT_NEAR(glm::distance(game.ScreenCentre(game.Get("Controls/Area/Base")), rest), 0, 1);
}

}  // namespace
