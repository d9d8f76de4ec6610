/*
 * Turns SDL events into the engine's input events and remembers enough between calls to give them
 * stable meaning. Poll drains SDL's queue and WaitForEvent sleeps for a single event, and both
 * pass what they get through Translate. Translate also updates the finger map, the mouse state and
 * the quit, pause and focus flags, so Pointers and the flag getters are only as fresh as the last
 * event translated. The flags also filter repeats: a pause, resume, focus change or quit is passed
 * on only when it changes the flag.
 */
#include "engine/platform/event_pump.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <utility>

#include "engine/platform/window.h"

// g++ 12 warns wrongly that a moved variant holding a KeyEvent may be uninitialised when the event
// vector grows.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

namespace Engine {

namespace {

// Each KMOD mask covers the left and right key together, so the two sides can't be told apart in
// the result. Lock keys such as Caps Lock are dropped.
std::uint32_t Modifiers(Uint16 mod) {
  std::uint32_t result = KeyModifierNone;
  if (mod & KMOD_SHIFT) result |= KeyModifierShift;
  if (mod & KMOD_CTRL) result |= KeyModifierControl;
  if (mod & KMOD_ALT) result |= KeyModifierAlt;
  if (mod & KMOD_GUI) result |= KeyModifierSuper;
  return result;
}

}  // namespace

struct EventPump::State {
  struct Finger {
    std::int64_t id = 0;
    glm::vec2 position{0.0f};
  };
  // Keyed by the device's touch id and finger id, which are large and reused across devices.
  std::map<std::pair<SDL_TouchID, SDL_FingerID>, Finger> fingers;
  glm::vec2 mousePosition{0.0f};
  // One SDL_BUTTON bit for each held button; zero means the mouse is not pressed.
  Uint32 mouseButtons = 0;
  // What `WaitForEvent` took from the platform's queue.
  std::vector<InputEvent> waited;

  // Counts up from 0 until no finger holds the id. With ids 0 and 2 held it returns 1, and with no
  // fingers 0. The map is finite, so the loop ends.
  std::int64_t LowestFreeId() const {
    for (std::int64_t id = 0;; ++id) {
      const bool used =
          std::any_of(fingers.begin(), fingers.end(), [id](const auto& f) { return f.second.id == id; });
      if (!used) return id;
    }
  }
};

EventPump::EventPump(const Window& window) : window(window), state(std::make_unique<State>()) {}

// Defined here because unique_ptr needs the complete State to destroy it, and the header only
// declares that type.
EventPump::~EventPump() = default;

std::vector<InputEvent> EventPump::Poll() {
  std::vector<InputEvent> out;
  Poll(out);
  return out;
}

void EventPump::Poll(std::vector<InputEvent>& out) {
  // Events taken by WaitForEvent left SDL's queue before the ones still in it, so they must go out
  // first to keep the order.
  for (InputEvent& waited : state->waited) out.push_back(std::move(waited));
  state->waited.clear();
  SDL_Event event;
  while (SDL_PollEvent(&event)) Translate(&event, out);
}

bool EventPump::WaitForEvent(int milliseconds) {
  // Events from an earlier wait are still unpolled, so sleeping now would delay them.
  if (!state->waited.empty()) return true;
  SDL_Event event;
  if (SDL_WaitEventTimeout(&event, milliseconds) != 1) return false;
  // Translated now, handed out first by the next poll.
  Translate(&event, state->waited);
  return true;
}

std::vector<TrackedPointer> EventPump::Pointers() const {
  std::vector<TrackedPointer> result;
  for (const auto& [key, finger] : state->fingers) result.push_back({finger.id, finger.position, true});
  // The map is ordered by device key, not by our ids, hence the sort. The mouse is added
  // afterwards so that it stays last whatever its id is.
  std::sort(result.begin(), result.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
  result.push_back({kMousePointerId, state->mousePosition, state->mouseButtons != 0});
  return result;
}

void EventPump::SetTextInput(bool enabled) {
  if (enabled)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
}

// A pure scale without an offset, so it serves for movements as well as positions. At a density of
// 2, (100, 50) becomes (200, 100).
glm::vec2 EventPump::FromWindowUnits(float x, float y) const {
  const float density = window.PixelDensity();
  return {x * density, y * density};
}

// Ends every touch before a pause is reported, as the ups may not arrive while paused. Once the
// map is empty, later moves and ups of these fingers are ignored until a new down.
void EventPump::CancelFingers(std::vector<InputEvent>& out) {
  for (const auto& [key, finger] : state->fingers) {
    PointerEvent cancel;
    cancel.phase = PointerPhase::Cancel;
    cancel.id = finger.id;
    cancel.position = finger.position;
    out.push_back(cancel);
  }
  state->fingers.clear();
}

void EventPump::Translate(const void* raw, std::vector<InputEvent>& out) {
  const SDL_Event& event = *static_cast<const SDL_Event*>(raw);
  switch (event.type) {
    case SDL_QUIT:
      // Closing the last window arrives as this; a close request of the window comes before it.
      if (!quitRequested) out.push_back(WindowEvent{WindowEventKind::CloseRequested});
      quitRequested = true;
      break;

    case SDL_APP_WILLENTERBACKGROUND:
      // The window's minimise and hide events share this flag, so going to the background and
      // being hidden together report one pause.
      if (!paused) {
        CancelFingers(out);
        out.push_back(WindowEvent{WindowEventKind::Paused});
      }
      paused = true;
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      if (paused) out.push_back(WindowEvent{WindowEventKind::Resumed});
      paused = false;
      break;

    case SDL_WINDOWEVENT: {
      if (event.window.windowID != window.Id()) break;
      switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          if (!paused) {
            CancelFingers(out);
            out.push_back(WindowEvent{WindowEventKind::Paused});
          }
          paused = true;
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
          if (paused) out.push_back(WindowEvent{WindowEventKind::Resumed});
          paused = false;
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          if (!focused) out.push_back(WindowEvent{WindowEventKind::FocusGained});
          focused = true;
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          if (focused) out.push_back(WindowEvent{WindowEventKind::FocusLost});
          focused = false;
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
          // Asked of the window because the event's own size is in window units, not pixels.
          const glm::ivec2 size = window.DrawableSize();
          out.push_back(WindowEvent{WindowEventKind::Resized, size.x, size.y});
          break;
        }
        default:
          break;
      }
      break;
    }

    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const auto key = std::make_pair(event.tfinger.touchId, event.tfinger.fingerId);
      // SDL gives touch positions and movements as fractions of the window: 0.5 across a drawable
      // 1920 wide is 960.
      const glm::vec2 drawable = window.DrawableSize();
      const glm::vec2 position{event.tfinger.x * drawable.x, event.tfinger.y * drawable.y};
      PointerEvent pointer;
      pointer.position = position;
      pointer.delta = {event.tfinger.dx * drawable.x, event.tfinger.dy * drawable.y};
      pointer.pressure = event.tfinger.pressure;
      auto found = state->fingers.find(key);
      if (event.type == SDL_FINGERDOWN) {
        // A down for a finger we hold already means its up was lost: it goes on under its old id.
        if (found == state->fingers.end())
          found = state->fingers.emplace(key, State::Finger{state->LowestFreeId(), position}).first;
        pointer.phase = PointerPhase::Down;
      } else if (found == state->fingers.end()) {
        break;  // moves and ups of fingers that went down before we looked (or were cancelled)
      } else {
        pointer.phase = event.type == SDL_FINGERUP ? PointerPhase::Up : PointerPhase::Move;
      }
      pointer.id = found->second.id;
      found->second.position = position;
      // Must follow the uses of found above, since erasing invalidates it. The id is free again
      // for the next finger that goes down.
      if (event.type == SDL_FINGERUP) state->fingers.erase(found);
      out.push_back(pointer);
      break;
    }

    case SDL_MOUSEMOTION: {
      // SDL marks mouse events it made up from touches with this id. The finger events already
      // report them, so passing these on would count a touch twice.
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      PointerEvent pointer;
      pointer.phase = PointerPhase::Move;
      pointer.position =
          FromWindowUnits(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
      pointer.delta =
          FromWindowUnits(static_cast<float>(event.motion.xrel), static_cast<float>(event.motion.yrel));
      state->mousePosition = pointer.position;
      out.push_back(pointer);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID) break;
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      PointerEvent pointer;
      pointer.phase = down ? PointerPhase::Down : PointerPhase::Up;
      pointer.position =
          FromWindowUnits(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      pointer.button = event.button.button;
      const Uint32 mask = SDL_BUTTON(event.button.button);
      // Left is bit value 1 and right is 4: holding both gives 5, and releasing left leaves 4, so
      // the mouse still counts as pressed.
      state->mouseButtons = down ? (state->mouseButtons | mask) : (state->mouseButtons & ~mask);
      state->mousePosition = pointer.position;
      out.push_back(pointer);
      break;
    }
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
      // A flipped wheel reports its movement with the opposite sign; multiplying by -1 gives both
      // settings the same direction.
      const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      WheelEvent wheel;
      wheel.delta = {event.wheel.preciseX * flip, event.wheel.preciseY * flip};
      // The position comes from the last motion or button event, not from the wheel event.
      wheel.position = state->mousePosition;
      out.push_back(wheel);
      break;
    }

    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      KeyEvent key;
      key.down = event.type == SDL_KEYDOWN;
      key.repeat = event.key.repeat != 0;
      key.scancode = static_cast<int>(event.key.keysym.scancode);
      const char* name = SDL_GetKeyName(event.key.keysym.sym);
      // Some keys have no name in the current layout, so the name of the physical key stands in.
      if (!name || !*name) name = SDL_GetScancodeName(event.key.keysym.scancode);
      key.name = name ? name : "";
      key.modifiers = Modifiers(event.key.keysym.mod);
      const SDL_Scancode code = event.key.keysym.scancode;
      // Escape and the system back key both count as back, but only on the first press, so holding
      // the key goes back once. The key event itself still goes out, ahead of the back event.
      const bool back =
          key.down && !key.repeat && (code == SDL_SCANCODE_ESCAPE || code == SDL_SCANCODE_AC_BACK);
      out.emplace_back(std::move(key));
      if (back) out.push_back(BackEvent{});
      break;
    }
    case SDL_TEXTINPUT:
      out.push_back(TextInputEvent{event.text.text});
      break;

    default:
      break;
  }
}

}  // namespace Engine
