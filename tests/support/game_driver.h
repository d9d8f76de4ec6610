#pragma once
// Runs the application on a fixed clock, with or without a window, and plays it as a player would: taps and
// drags go through the real input stage and hit testing, nodes are found by name or path, and a frame can be
// saved as a PNG.
//
//     GameDriver game({.window = true, .size = {1280, 720}});
//     BuildMenu(game.Root("Menu"));
//     game.Tap("Menu/Play");                       // the centre of the node, if nothing covers it
//     EXPECT_TRUE(game.RunUntil([&] { return started; }));
//     game.SaveFrame("menu.png");

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/core/application.h"
#include "engine/core/node.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/rect.h"

namespace Engine {
class GraphicsSystem;
}

class GameDriver {
 public:
  struct Options {
    /// Opens a window (on the offscreen driver in tests) so that frames are drawn and can be read back.
    bool window = false;
    /// The screen in pixels.
    glm::ivec2 size{1280, 720};
    /// Seconds of game time per frame.
    double step = 1.0 / 60.0;
    /// Empty folders take the test environment's assets and no data folder.
    Engine::ApplicationOptions app{.logToFile = false};
    /// Runs once the application (and window) exist: register the game's systems and scenes here.
    std::function<void(Engine::Application&)> setup;
  };

  GameDriver() : GameDriver(Options{}) {}
  explicit GameDriver(Options options);
  ~GameDriver();
  GameDriver(const GameDriver&) = delete;
  GameDriver& operator=(const GameDriver&) = delete;

  Engine::Application& App() { return *app; }
  /// Null without a window.
  Engine::GraphicsSystem* Graphics() const { return graphics; }
  glm::vec2 ScreenSize() const;

  // --- time
  void Step(int frames = 1);
  /// Runs frames for `seconds` of game time.
  void Wait(double seconds);
  /// Runs frames until `condition` holds, for at most `seconds`; true when it held.
  bool RunUntil(const std::function<bool()>& condition, double seconds = 10.0);

  // --- scene
  /// A new root in a scene of the driver's own (created on first use), with a canvas when asked.
  Engine::Node& Root(const std::string& name, bool canvas = true);
  /// A node by path from a root ("Menu/Panel/Play"), or by name anywhere (the first in depth-first order, the
  /// nodes kept across scene loads last);
  /// only nodes active in the hierarchy unless `includeInactive`. Null when there is none.
  Engine::Node* Find(std::string_view pathOrName, bool includeInactive = false) const;
  /// As `Find`, but a missing node fails the test with its path, and throws.
  Engine::Node& Get(std::string_view pathOrName) const;
  template <class T>
  T& Component(std::string_view pathOrName) const {
    T* found = Get(pathOrName).GetComponent<T>();
    if (!found) Fail(std::string(pathOrName) + " has no such component");
    return *found;
  }
  /// Where a UI node is on the screen, in pixels.
  Engine::Rect ScreenRect(const Engine::Node& node) const;
  glm::vec2 ScreenCentre(const Engine::Node& node) const { return ScreenRect(node).Centre(); }
  /// The node a tap at `pixels` would reach (the topmost graphic), or null.
  Engine::Node* HitAt(glm::vec2 pixels) const;
  /// Whether a tap on the node's centre reaches the node or something inside it (nothing covers it).
  bool IsTappable(const Engine::Node& node) const;

  // --- the player's hands; each action takes one frame per event
  void Down(glm::vec2 pixels, int finger = 0);
  void Move(glm::vec2 pixels, int finger = 0);
  void Up(glm::vec2 pixels, int finger = 0);
  void Tap(glm::vec2 pixels, int finger = 0);
  /// Taps the centre of a node; fails the test when the node is missing.
  void Tap(std::string_view pathOrName);
  void Drag(glm::vec2 from, glm::vec2 to, int steps = 10, int finger = 0);
  /// Drags from the centre of a node by `pixels`.
  void Drag(std::string_view pathOrName, glm::vec2 pixels, int steps = 10);
  void Wheel(glm::vec2 at, glm::vec2 delta);
  void Key(int scancode);
  void Back();
  /// Typed text, as the platform's text input sends it.
  void Type(const std::string& utf8);

  // --- pixels (with a window)
  /// Draws one frame and reads it back; empty without a window.
  Engine::Bitmap Frame();
  /// Draws one frame and saves it; false (with the reason in the log) when it cannot.
  bool SaveFrame(const std::filesystem::path& path);

 private:
  struct FrameReader;
  static void Fail(const std::string& message);
  void Send(int phase, glm::vec2 pixels, int finger);

  Options options;
  std::unique_ptr<Engine::Application> app;
  Engine::GraphicsSystem* graphics = nullptr;
  Engine::Scene* scene = nullptr;
  std::shared_ptr<FrameReader> reader;
};
