/*
 * Builds an application, optionally with a hidden window, and advances it by a fixed time step
 * instead of real time. Each input action feeds its event to the input stage and then runs a
 * frame, so its effects are in place when the call returns. Actions aimed at a node by name look
 * it up first, turn its canvas rectangle into pixels and send the pointer there. Reading pixels
 * back goes through a system that is added on first use and copies the frame while it is being
 * drawn.
 */
#include "game_driver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "engine/core/log.h"
#include "engine/graphics/graphics_system.h"
#include "engine/input/input.h"
#include "engine/platform/window.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

using namespace Engine;

GameDriver::GameDriver(Options driverOptions) : options(std::move(driverOptions)) {
  // A folder given in the options wins over CORDON_ASSETS; with neither, the path stays empty.
  if (options.app.assetDir.empty())
    if (const char* assets = std::getenv("CORDON_ASSETS")) options.app.assetDir = assets;
  app = std::make_unique<Application>(options.app);
  if (options.window) {
    WindowOptions window;
    window.width = options.size.x;
    window.height = options.size.y;
    window.hidden = true;
    graphics = &GraphicsSystem::Install(*app, window);
    graphics->GetWindow().SetFrameRateLimit(0);  // the clock is fixed; frames run as fast as they can
  } else {
    // No window exists to give the UI its size, so layout and hit testing are told it here.
    UiSystem::Current().SetScreenSize(glm::vec2(options.size));
  }
  if (options.setup) options.setup(*app);
}

GameDriver::~GameDriver() {
  // The application goes first, while the options, with whatever the setup function captured, and
  // the frame reader are still alive.
  app.reset();
}

// Records the failure with the test framework, then throws to leave the test body, so callers need
// no return after it.
void GameDriver::Fail(const std::string& message) {
  ADD_FAILURE() << message;
  throw std::runtime_error(message);
}

glm::vec2 GameDriver::ScreenSize() const {
  return UiSystem::Current().ScreenSize();
}

void GameDriver::Step(int frames) {
  for (int i = 0; i < frames; ++i) app->Step(options.step);
}

void GameDriver::Wait(double seconds) {
  // Rounds to the nearest frame and runs at least one: at 1/60 s, 0.1 s gives 6 frames and 0.001 s
  // still gives 1.
  const int frames = static_cast<int>(seconds / options.step + 0.5);
  Step(frames < 1 ? 1 : frames);
}

bool GameDriver::RunUntil(const std::function<bool()>& condition, double seconds) {
  // Cuts down and adds one, so a part of a frame is covered too: 0.51 s at 1/60 s is 30.6 steps,
  // which allows 31 frames.
  const int frames = static_cast<int>(seconds / options.step) + 1;
  return app->RunUntil(condition, frames, options.step);
}

Node& GameDriver::Root(const std::string& name, bool canvas) {
  if (!scene) scene = &app->GetWorld().CreateScene("Driver");
  Node& root = scene->CreateRoot(name);
  if (canvas) {
    root.AddComponent<Canvas>();
    root.AddComponent<RectTransform>();
  }
  return root;
}

namespace {
// Depth-first, the node itself before its children. An inactive node ends the search of its whole
// subtree unless inactive ones are wanted.
Node* FindByName(Node& node, std::string_view name, bool includeInactive) {
  if (!includeInactive && !node.IsActiveInHierarchy()) return nullptr;
  if (node.GetName() == name) return &node;
  for (Node* child : node.GetChildren())
    if (Node* found = FindByName(*child, name, includeInactive)) return found;
  return nullptr;
}
}  // namespace

Node* GameDriver::Find(std::string_view pathOrName, bool includeInactive) const {
  const size_t slash = pathOrName.find('/');
  // The kept nodes last: overlays that stay across scene loads (the tester's ad) live there.
  std::vector<Scene*> scenes = app->GetWorld().LoadedScenes();
  scenes.push_back(&app->GetWorld().PersistentScene());
  for (Scene* each : scenes) {
    for (Node* root : each->GetRoots()) {
      if (!includeInactive && !root->IsActiveInHierarchy()) continue;
      if (slash == std::string_view::npos) {
        if (Node* found = FindByName(*root, pathOrName, includeInactive)) return found;
        continue;
      }
      // "Menu/Panel/Play" picks a root called "Menu" and asks it for "Panel/Play". If that root
      // has no match, the loop goes on, so a later root of the same name can still supply it.
      if (root->GetName() != pathOrName.substr(0, slash)) continue;
      Node* found = root->Find(pathOrName.substr(slash + 1));
      if (found && (includeInactive || found->IsActiveInHierarchy())) return found;
    }
  }
  return nullptr;
}

Node& GameDriver::Get(std::string_view pathOrName) const {
  Node* found = Find(pathOrName);
  if (!found) Fail("no active node \"" + std::string(pathOrName) + "\"");
  return *found;
}

Rect GameDriver::ScreenRect(const Node& node) const {
  auto* rect = node.GetComponent<RectTransform>();
  Canvas* canvas = node.GetComponentInParent<Canvas>();
  // Without a rectangle of its own or a canvas at or above it, the node has no place on the
  // screen.
  if (!rect || !canvas) return {};
  // The rectangle is in canvas units: at scale 2, a width of 30 becomes 60 pixels.
  const Rect units = rect->WorldRect();
  const float scale = canvas->ScaleFactor();
  return {units.x * scale, units.y * scale, units.width * scale, units.height * scale};
}

Node* GameDriver::HitAt(glm::vec2 pixels) const {
  return UiSystem::Current().Raycast(pixels);
}

bool GameDriver::IsTappable(const Node& node) const {
  // Climbs from the node that was hit, so a label inside a button counts as the button. No hit
  // gives false.
  for (Node* hit = HitAt(ScreenCentre(node)); hit; hit = hit->GetParent())
    if (hit == &node) return true;
  return false;
}

void GameDriver::Send(int phase, glm::vec2 pixels, int finger) {
  PointerEvent event;
  event.phase = static_cast<PointerPhase>(phase);
  event.id = finger;
  event.position = pixels;
  // The event must be fed before the step, or the frame would run without it.
  Input::Current().Feed(event);
  Step();
}

void GameDriver::Down(glm::vec2 pixels, int finger) {
  Send(static_cast<int>(PointerPhase::Down), pixels, finger);
}
void GameDriver::Move(glm::vec2 pixels, int finger) {
  Send(static_cast<int>(PointerPhase::Move), pixels, finger);
}
void GameDriver::Up(glm::vec2 pixels, int finger) {
  Send(static_cast<int>(PointerPhase::Up), pixels, finger);
}

void GameDriver::Tap(glm::vec2 pixels, int finger) {
  Down(pixels, finger);
  Up(pixels, finger);
}

void GameDriver::Tap(std::string_view pathOrName) {
  Tap(ScreenCentre(Get(pathOrName)));
}

void GameDriver::Drag(glm::vec2 from, glm::vec2 to, int steps, int finger) {
  Down(from, finger);
  // The last move lands on the target: from x 100 to 200 in 10 steps the finger goes 110, 120 and
  // so on to 200, then lifts there. With the press and the release that is 12 frames.
  for (int i = 1; i <= steps; ++i) Move(from + (to - from) * (static_cast<float>(i) / steps), finger);
  Up(to, finger);
}

void GameDriver::Drag(std::string_view pathOrName, glm::vec2 pixels, int steps) {
  // The centre is taken once, so the path stays fixed even if the node follows the finger.
  const glm::vec2 from = ScreenCentre(Get(pathOrName));
  Drag(from, from + pixels, steps);
}

void GameDriver::Wheel(glm::vec2 at, glm::vec2 delta) {
  Input::Current().Feed(WheelEvent{delta, at});
  Step();
}

void GameDriver::Key(int scancode) {
  // Press and release arrive within the same frame.
  Input::Current().Feed(KeyEvent{.down = true, .scancode = scancode});
  Input::Current().Feed(KeyEvent{.down = false, .scancode = scancode});
  Step();
}

void GameDriver::Back() {
  Input::Current().Feed(KeyEvent{.down = true, .scancode = Keys::Escape, .name = "Escape"});
  // The back event comes between the press and release of Escape, all in one frame.
  Input::Current().Feed(BackEvent{});
  Input::Current().Feed(KeyEvent{.down = false, .scancode = Keys::Escape, .name = "Escape"});
  Step();
}

void GameDriver::Type(const std::string& utf8) {
  Input::Current().Feed(TextInputEvent{utf8});
  Step();
}

// Reads the frame after everything has drawn and before it is shown.
struct GameDriver::FrameReader : System {
  GraphicsSystem* graphics = nullptr;
  Bitmap frame;
  // True just for the frame that is asked for; other frames skip the read-back.
  bool armed = false;
  int Order() const override { return 1000; }
  void OnDraw() override {
    if (!armed) return;
    frame = graphics->ReadFrame();
    armed = false;
  }
};

Bitmap GameDriver::Frame() {
  if (!graphics) return {};
  if (!reader) {
    reader = std::make_shared<FrameReader>();
    reader->graphics = graphics;
    app->AddSystem(reader);
  }
  reader->armed = true;
  Step();
  // Disarms even if the step drew nothing, so that a later step does not read a frame nobody asked
  // for.
  reader->armed = false;
  return std::move(reader->frame);
}

bool GameDriver::SaveFrame(const std::filesystem::path& path) {
  const Bitmap frame = Frame();
  if (frame.Empty()) {
    Log::Error("no frame to save as " + path.string() + ": the driver has no window");
    return false;
  }
  try {
    SavePng(frame, path.string());
    return true;
  } catch (const ImageError& error) {
    Log::Error(error.what());
    return false;
  }
}
