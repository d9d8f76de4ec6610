/*
 * Runs an application against a hidden 160 by 120 window on SDL's offscreen driver and checks what
 * window events, touches and picture requests do to it. The tests push events into SDL's own
 * queue, and these take effect when app->Step or graphics->Turn handles them. The fixture owns the
 * application and reaches the graphics system installed in it through a plain pointer.
 */
#include "engine/graphics/graphics_system.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/graphics/renderer_2d.h"
#include "engine/input/input.h"
#include "engine/ui/ui_system.h"
#include "support/log_capture.h"

namespace Engine {
namespace {

class GraphicsSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before Install, since SDL reads this variable when its video starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    app = std::make_unique<Application>(ApplicationOptions{});
    graphics = &GraphicsSystem::Install(*app, {.width = 160, .height = 120, .hidden = true});
    graphics->GetWindow().SetFrameRateLimit(0);
  }
  void TearDown() override { app.reset(); }

  void PushWindowEvent(SDL_WindowEventID what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = graphics->GetWindow().Id();
    event.window.event = what;
    SDL_PushEvent(&event);
  }

  std::unique_ptr<Application> app;
  GraphicsSystem* graphics = nullptr;
};

TEST_F(GraphicsSystemTest, ClosingTheWindowAsksTheGameToQuit) {
  app->Step(1.0 / 60);
  EXPECT_FALSE(app->QuitRequested());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  app->Step(1.0 / 60);
  EXPECT_TRUE(app->QuitRequested());
}

TEST_F(GraphicsSystemTest, MinimisingPausesAndRestoringResumesTheGame) {
  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  app->Step(1.0 / 60);
  EXPECT_TRUE(app->IsPaused());
  PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  // Both events are handled in one step: the game resumes although it has lost focus, so pause and
  // focus are separate states.
  app->Step(1.0 / 60);
  EXPECT_FALSE(app->IsPaused());
  EXPECT_FALSE(app->IsFocused());
}

TEST_F(GraphicsSystemTest, AMinimisedGameRunsNoFrameAndSleepsUntilItIsRestored) {
  EXPECT_TRUE(graphics->Turn(*app, 1.0 / 60));
  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_TRUE(graphics->Turn(*app, 1.0 / 60));
  ASSERT_TRUE(app->IsPaused());
  // Taken after the turn that received the minimise event, because that turn still returns true.
  const uint64_t frames = app->GetTime().FrameCount();
  const double gameTime = app->GetTime().GameTime();
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(graphics->Turn(*app, 1.0 / 60, 1));
  EXPECT_EQ(app->GetTime().FrameCount(), frames) << "nothing updates or draws while minimised";
  EXPECT_EQ(app->GetTime().GameTime(), gameTime);
  // The restore wakes the sleeping turn; the next one runs a frame again.
  PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  // The event is already queued, so the long timeout is not waited out.
  EXPECT_FALSE(graphics->Turn(*app, 1.0 / 60, 10000));
  EXPECT_FALSE(app->IsPaused());
  EXPECT_TRUE(graphics->Turn(*app, 1.0 / 60));
  EXPECT_EQ(app->GetTime().FrameCount(), frames + 1);
}

TEST_F(GraphicsSystemTest, FingersReachTheGamesInputInTheSameFrame) {
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.touchId = 1;
  finger.tfinger.fingerId = 77;
  finger.tfinger.x = 0.5f;
  finger.tfinger.y = 0.5f;
  SDL_PushEvent(&finger);
  app->Step(1.0 / 60);
  const auto& pointers = Input::Current().Pointers();
  ASSERT_EQ(pointers.count(0), 1u);
  EXPECT_TRUE(pointers.at(0).down);
  // SDL gives finger positions as fractions of the window: 0.5 of 160 by 120 is 80, 60. The finger
  // becomes pointer 0 although its SDL id is 77.
  EXPECT_EQ(pointers.at(0).position, glm::vec2(80, 60));
  EXPECT_EQ(UiSystem::Current().ScreenSize(), glm::vec2(160, 120)) << "the UI knows the screen in pixels";
}

TEST_F(GraphicsSystemTest, AScreenshotSavesTheFrameAsDrawn) {
  LogCapture log;
  const auto path =
      std::filesystem::temp_directory_path() / ("cordon_shot_" + std::to_string(::getpid()) + ".png");
  graphics->clearColour = {1, 0, 0, 1};
  graphics->RequestScreenshot(path);
  // A second request that cannot be written must cost one logged error and leave the first picture
  // intact.
  graphics->RequestScreenshot("/nonexistent-folder/shot.png");
  app->Step(1.0 / 60);
  const Bitmap shot = LoadImage(path.string());
  std::filesystem::remove(path);
  EXPECT_EQ(shot.Size(), glm::ivec2(160, 120));
  EXPECT_EQ(shot.At(80, 60), glm::u8vec4(255, 0, 0, 255));
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("/nonexistent-folder/shot.png"));
}

TEST_F(GraphicsSystemTest, AMissingPictureIsOneLoggedErrorNamingTheFile) {
  LogCapture log;
  // The failed load must be remembered, or a sprite fetched in each frame would log each time.
  for (int i = 0; i < 3; ++i) graphics->Sprites().Get("/nonexistent/weapon_pistol.png");
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("weapon_pistol.png"));
}

}  // namespace
}  // namespace Engine
