/*
 * Checks how the pump turns raw SDL events into the engine's own input events. The tests push
 * hand-made events on SDL's queue, poll, and pick the kind they care about out of the returned
 * list. Some then compare this with the pointer state that the pump keeps from one poll to the
 * next. Since the queue is shared with SDL itself, set-up polls once to empty it, so that events
 * from opening the window are not mistaken for a test's own.
 */
#include "engine/platform/event_pump.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "offscreen_window.h"

namespace Engine {
namespace {

class EventPumpTest : public Testing::OffscreenWindowTest {
 protected:
  void SetUp() override {
    // Comes first because the pump is built on the window that the base class provides.
    OffscreenWindowTest::SetUp();
    pump = std::make_unique<EventPump>(*window);
    pump->Poll();  // whatever opening the window sent
  }

  // Positions are fractions of the window, from 0 to 1, as SDL reports touches; the pump scales
  // them to pixels.
  static void Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = touch;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    event.tfinger.pressure = 1.0f;
    SDL_PushEvent(&event);
  }
  void WindowChange(SDL_WindowEventID what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    // Names the window that the change belongs to; left at zero, it would not match the pump's
    // window.
    event.window.windowID = window->Id();
    event.window.event = what;
    SDL_PushEvent(&event);
  }
  static void Key(Uint32 type, SDL_Scancode code) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.scancode = code;
    // The key code follows from the scancode through the current keyboard layout.
    event.key.keysym.sym = SDL_GetKeyFromScancode(code);
    SDL_PushEvent(&event);
  }
  // Keeps the events of one type in their order. It returns copies, so the result of Poll can be
  // passed straight in as a temporary.
  template <typename T>
  static std::vector<T> Only(const std::vector<InputEvent>& events) {
    std::vector<T> result;
    for (const InputEvent& event : events)
      if (const T* e = std::get_if<T>(&event)) result.push_back(*e);
    return result;
  }

  std::unique_ptr<EventPump> pump;
};

// SDL's finger ids can be any number, so the pump hands out small ones in order of arrival: 9001
// becomes 0 and 42 becomes 1. A finger keeps its id until it is lifted, even when the one below it
// is freed first.
TEST_F(EventPumpTest, FingersArePointersWithSmallIdsAndPositionsInPixels) {
  Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.5f);
  Finger(SDL_FINGERDOWN, 42, 0.75f, 0.5f);
  auto pointers = Only<PointerEvent>(pump->Poll());
  ASSERT_EQ(pointers.size(), 2u);
  EXPECT_EQ(pointers[0].phase, PointerPhase::Down);
  EXPECT_EQ(pointers[0].id, 0);
  EXPECT_EQ(pointers[1].id, 1);
  EXPECT_FLOAT_EQ(pointers[0].position.x, 0.25f * kWidth);
  EXPECT_FLOAT_EQ(pointers[0].position.y, 0.5f * kHeight);

  Finger(SDL_FINGERMOTION, 42, 0.5f, 0.25f);
  Finger(SDL_FINGERUP, 9001, 0.25f, 0.5f);
  pointers = Only<PointerEvent>(pump->Poll());
  ASSERT_EQ(pointers.size(), 2u);
  EXPECT_EQ(pointers[0].phase, PointerPhase::Move);
  EXPECT_EQ(pointers[0].id, 1);
  EXPECT_EQ(pointers[1].phase, PointerPhase::Up);
  EXPECT_EQ(pointers[1].id, 0);

  // The state follows the events: one finger down, then the mouse.
  const auto state = pump->Pointers();
  // The lifted finger has left the state, the other keeps its id 1, and the mouse comes last.
  ASSERT_EQ(state.size(), 2u);
  EXPECT_EQ(state[0].id, 1);
  EXPECT_FLOAT_EQ(state[0].position.y, 0.25f * kHeight);
  EXPECT_EQ(state[1].id, kMousePointerId);

  // A new finger takes the lowest free id again.
  Finger(SDL_FINGERDOWN, 7, 0.1f, 0.1f);
  pointers = Only<PointerEvent>(pump->Poll());
  ASSERT_EQ(pointers.size(), 1u);
  EXPECT_EQ(pointers[0].id, 0);
}

TEST_F(EventPumpTest, TheMouseIsOneMorePointerAndFingersDoNotFakeIt) {
  SDL_Event event{};
  event.type = SDL_MOUSEBUTTONDOWN;
  event.button.which = 0;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.x = 30;
  event.button.y = 40;
  // SDL copies the event into its queue, so the same struct can be changed and pushed again.
  SDL_PushEvent(&event);
  event.button.which = SDL_TOUCH_MOUSEID;  // what a touch would fake
  SDL_PushEvent(&event);
  const auto pointers = Only<PointerEvent>(pump->Poll());
  ASSERT_EQ(pointers.size(), 1u);
  EXPECT_EQ(pointers[0].id, kMousePointerId);
  EXPECT_EQ(pointers[0].button, 1);
  // Mouse positions are already in window coordinates and are not scaled as the touches are.
  EXPECT_EQ(pointers[0].position, glm::vec2(30, 40));
  EXPECT_TRUE(pump->Pointers().back().pressed);
}

// Without a finger going down first there is no id to report under.
TEST_F(EventPumpTest, MovesAndUpsOfUnknownFingersAreDropped) {
  Finger(SDL_FINGERMOTION, 5, 0.5f, 0.5f);
  Finger(SDL_FINGERUP, 5, 0.5f, 0.5f);
  EXPECT_TRUE(Only<PointerEvent>(pump->Poll()).empty());
}

TEST_F(EventPumpTest, EscapeIsTheBackKeyAndKeysCarryPositionAndName) {
  Key(SDL_KEYDOWN, SDL_SCANCODE_W);
  Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);
  Key(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK);
  const auto events = pump->Poll();
  const auto keys = Only<KeyEvent>(events);
  ASSERT_EQ(keys.size(), 3u);
  EXPECT_EQ(keys[0].scancode, SDL_SCANCODE_W);
  EXPECT_EQ(keys[0].name, "W");
  EXPECT_TRUE(keys[0].down);
  EXPECT_EQ(keys[1].name, "Escape");
  // Escape and the system's back key each give a back event in addition to their key event: three
  // keys, two of them back.
  EXPECT_EQ(Only<BackEvent>(events).size(), 2u);
}

TEST_F(EventPumpTest, ClosingMinimisingAndFocusBecomeWindowEvents) {
  Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f);
  // Polled on its own, so the finger is already held when the window is minimised.
  pump->Poll();
  WindowChange(SDL_WINDOWEVENT_MINIMIZED);
  WindowChange(SDL_WINDOWEVENT_RESTORED);
  WindowChange(SDL_WINDOWEVENT_HIDDEN);
  WindowChange(SDL_WINDOWEVENT_SHOWN);
  WindowChange(SDL_WINDOWEVENT_FOCUS_LOST);
  WindowChange(SDL_WINDOWEVENT_FOCUS_GAINED);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  const auto events = pump->Poll();

  // A finger held while the game goes away is cancelled, not left stuck.
  const auto pointers = Only<PointerEvent>(events);
  // The minimising cancels the finger and drops it, so the later hiding and loss of focus have
  // nothing left to cancel.
  ASSERT_EQ(pointers.size(), 1u);
  EXPECT_EQ(pointers[0].phase, PointerPhase::Cancel);
  // What remains is the mouse.
  EXPECT_EQ(pump->Pointers().size(), 1u);

  const auto windows = Only<WindowEvent>(events);
  std::vector<WindowEventKind> kinds;
  for (const WindowEvent& e : windows) kinds.push_back(e.kind);
  // Hiding counts as a pause just as minimising does, and each has its own way back. Losing the
  // focus is reported separately and does not pause.
  EXPECT_EQ(kinds, (std::vector<WindowEventKind>{WindowEventKind::Paused, WindowEventKind::Resumed,
                                                 WindowEventKind::Paused, WindowEventKind::Resumed,
                                                 WindowEventKind::FocusLost, WindowEventKind::FocusGained,
                                                 WindowEventKind::CloseRequested}));
  EXPECT_TRUE(pump->QuitRequested());
}

// Waiting tells whether something has come without taking it; a wait that used up the event would
// leave the poll without its key.
TEST_F(EventPumpTest, WaitingForAnEventLeavesItForThePoll) {
  pump->Poll();
  EXPECT_FALSE(pump->WaitForEvent(1)) << "nothing came";
  Key(SDL_KEYDOWN, SDL_SCANCODE_W);
  EXPECT_TRUE(pump->WaitForEvent(1000));
  const auto keys = Only<KeyEvent>(pump->Poll());
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(keys[0].scancode, SDL_SCANCODE_W);
}

TEST_F(EventPumpTest, TextInputAndWheelArrive) {
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // A character of two bytes, which must arrive whole.
  std::snprintf(text.text.text, sizeof(text.text.text), "%s", "\xC3\xA9");
  SDL_PushEvent(&text);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.preciseY = 1.5f;
  wheel.wheel.y = 1;
  SDL_PushEvent(&wheel);
  const auto events = pump->Poll();
  const auto texts = Only<TextInputEvent>(events);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "\xC3\xA9");
  const auto wheels = Only<WheelEvent>(events);
  ASSERT_EQ(wheels.size(), 1u);
  // The precise value wins over the whole step of 1, so fine scrolling is not rounded away.
  EXPECT_FLOAT_EQ(wheels[0].delta.y, 1.5f);
}

}  // namespace
}  // namespace Engine
