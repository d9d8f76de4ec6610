/*
 * Starts the whole game at a given window size, opens a generic popup with one button, and checks
 * its layout, its texts and the effect of a tap. The same test body runs once for each size listed
 * at the end. The steps depend on their order: start-up must complete before the popup opens, and
 * the layout is measured before the tap closes it.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/game.h"
#include "engine/ui/text.h"
#include "foundation/init/init_manager.h"
#include "presentation/windows/generic_popup_window.h"
#include "presentation/windows/window_manager.h"
#include "support/game_driver.h"

using Presentation::Windows::GenericPopupWindow;
using Presentation::Windows::WindowManager;
using Presentation::Windows::WindowType;
using State::Core::Init::InitManager;
using State::Core::Init::InitPhase;

namespace {

struct ScreenSize {
  int width, height;
};

// Holds no state; it only hands the screen size to the test through GetParam.
class GenericPopupLook : public ::testing::TestWithParam<ScreenSize> {};

}  // namespace

// The popup at the screen shapes the game supports: everything inside the screen, the text readable, and a
// tap on its button runs the action and closes it.
TEST_P(GenericPopupLook, FitsTheScreenAndItsButtonActs) {
  ScreenSize size = GetParam();
  GameDriver game({.window = true, .size = {size.width, size.height}, .setup = [](Engine::Application& app) {
                     App::StartGame(app);
                   }});
  // An assertion, not an expectation: without a completed start-up the steps below would have
  // nothing valid to work on.
  ASSERT_TRUE(game.RunUntil([] { return InitManager::Last() == InitPhase::Completed; }, 20));
  bool pressed = false;
  auto data = std::make_shared<GenericPopupWindow::Data>();
  data->titleId = "shop_packs_popup";
  data->description = "Supplies were dropped at the checkpoint. Collect them before the horde finds them.";
  // The button is given a text id, and its caption is later expected to read Okay, whereas the
  // description is expected on screen word for word.
  data->actionList.push_back({[&pressed] { pressed = true; }, "button_okay", {}});
  WindowManager::Instance()->Open(WindowType::GenericPopup, data);
  game.Wait(1.0);

  Engine::Node& panel = game.Get("Windows/GenericPopup/Panel");
  Engine::Rect rect = game.ScreenRect(panel);
  EXPECT_GE(rect.x, 0);
  EXPECT_GE(rect.y, 0);
  // Position plus size gives the far edge, so at 1024x768 the panel may reach 1024 and 768 but not
  // pass them.
  EXPECT_LE(rect.x + rect.width, static_cast<float>(size.width));
  EXPECT_LE(rect.y + rect.height, static_cast<float>(size.height));
  auto& text = game.Component<Engine::Text>("Windows/GenericPopup/Panel/Description");
  EXPECT_EQ(text.text, data->description);
  EXPECT_GE(text.ShownSize(), 26.0f);
  // Saves a picture only when the variable is set, for example generic_popup_1280x720.png; the
  // checks do not depend on it.
  if (const char* folder = std::getenv("CORDON_SCREENSHOTS"))
    game.SaveFrame(std::filesystem::path(folder) / ("generic_popup_" + std::to_string(size.width) + "x" +
                                                    std::to_string(size.height) + ".png"));

  // One action was pushed, so the first child is taken as its button.
  Engine::Node* button = game.Get("Windows/GenericPopup/Panel/Buttons").GetChildren().front();
  auto* caption = button->GetComponentInChildren<Engine::Text>();
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->text, "Okay");
  EXPECT_GE(caption->ShownSize(), 26.0f);
  game.Tap(game.ScreenCentre(*button));
  // Gives the popup time to close before the window manager is asked about it.
  game.Wait(1.0);
  EXPECT_TRUE(pressed);
  EXPECT_FALSE(WindowManager::Instance()->IsOpen(WindowType::GenericPopup));
}

INSTANTIATE_TEST_SUITE_P(Screens, GenericPopupLook,
                         ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1024, 768},
                                           ScreenSize{2340, 1080}),
                         [](const auto& info) {
                           // Becomes the end of the test's name, such as 1280x720. GoogleTest
                           // accepts only letters, digits and underscores there, and each name
                           // must be unique.
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });
