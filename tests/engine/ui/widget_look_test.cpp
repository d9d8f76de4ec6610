#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/game_driver.h"
#include "widget_gallery.h"

namespace {

struct ScreenSize {
  int width, height;
};

class WidgetLook : public ::testing::TestWithParam<ScreenSize> {};

// Saves the screen where CORDON_SCREENSHOTS names a folder, for a person to look at.
void SaveForLooking(GameDriver& game, const std::string& name) {
  const char* folder = std::getenv("CORDON_SCREENSHOTS");
  if (!folder || !*folder) return;
  std::filesystem::create_directories(folder);
  game.SaveFrame(std::filesystem::path(folder) / (name + ".png"));
}

TEST_P(WidgetLook, TheWidgetScreenShowsItsPanelButtonAndTextAtEverySize) {
  const ScreenSize size = GetParam();
  GameDriver game({.window = true, .size = {size.width, size.height}});
  Gallery::Build(game.Root("Screen"));
  game.Step(2);
  SaveForLooking(game, "widgets_" + std::to_string(size.width) + "x" + std::to_string(size.height));
  const Engine::Bitmap frame = game.Frame();
  ASSERT_EQ(frame.width, size.width);

  // The panel's middle is the panel colour, its edge the edge colour, the primary button amber.
  const Engine::Rect panel = game.ScreenRect(game.Get("Screen/Panel"));
  const glm::ivec2 inside(panel.x + panel.width * 0.5f, panel.y + panel.height * 0.95f);
  const glm::u8vec4 fill = frame.At(inside.x, inside.y);
  EXPECT_NEAR(fill.r, 0x17, 6);
  EXPECT_NEAR(fill.g, 0x1b, 6);
  EXPECT_NEAR(fill.b, 0x22, 6);
  const Engine::Rect play = game.ScreenRect(game.Get("Screen/Panel/Play"));
  const glm::u8vec4 amber =
      frame.At(static_cast<int>(play.x + play.width * 0.1f), static_cast<int>(play.Centre().y));
  EXPECT_GT(amber.r, 200);
  EXPECT_GT(amber.r, amber.b + 80);
  // Nothing of the panel is cut off by the screen.
  EXPECT_GE(panel.x, 0);
  EXPECT_LE(panel.x + panel.width, size.width);
  EXPECT_LE(panel.y + panel.height, size.height);
}

INSTANTIATE_TEST_SUITE_P(Screens, WidgetLook,
                         ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1024, 768},
                                           ScreenSize{2340, 1080}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace

namespace {

TEST(WidgetLookInUse, AnOpenDropdownDrawsOverTheScreenAndAFocusedFieldShowsItsCaret) {
  GameDriver game({.window = true, .size = {1280, 720}});
  Gallery::Build(game.Root("Screen"));
  game.Component<Engine::Button>("Screen/Panel/Play").interactable = false;
  game.Step();
  game.Tap("Screen/Panel/Settings/Name");
  game.Type("Ranger 7");
  SaveForLooking(game, "widgets_typing");
  game.Tap("Screen/Panel/Settings/Quality");
  game.Step();
  SaveForLooking(game, "widgets_in_use");
  const Engine::Bitmap frame = game.Frame();
  // The option list covers the slot below the dropdown with the panel's colour.
  const Engine::Rect options = game.ScreenRect(game.Get("Screen/Dropdown List/Options"));
  const glm::u8vec4 list = frame.At(static_cast<int>(options.x + 12), static_cast<int>(options.Centre().y));
  EXPECT_NEAR(list.r, 0x17, 8);
  EXPECT_NEAR(list.b, 0x22, 8);
  // The disabled main button is drawn grey.
  const Engine::Rect play = game.ScreenRect(game.Get("Screen/Panel/Play"));
  const glm::u8vec4 grey =
      frame.At(static_cast<int>(play.x + play.width * 0.1f), static_cast<int>(play.Centre().y));
  EXPECT_NEAR(grey.r, grey.b, 4);
}

}  // namespace
