// The menu's screens at the screen shapes the game supports, in their empty and their full states: every
// control inside the safe area, no text below the smallest size or showing a string id, the hub's controls
// apart from one another, and touch targets large enough for a thumb.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "libs/core/privacy/user_privacy_settings.h"
#include "libs/core/settings/project_settings_database.h"
#include "screens/menu_game.h"
#include "screens/settings/settings_popup.h"
#include "state/currencies/currency_manager.h"
#include "state/currencies/production_handler.h"
#include "state/tutorial/tutorial_manager.h"

using namespace MenuTesting;

namespace {

struct Shape {
  int width, height, notch;
};

class MenuLook : public ::testing::TestWithParam<Shape> {
 protected:
  void SetUp() override {
    Shape shape = GetParam();
    game = StartGame({.dataDir = FreshDataFolder(),
                      .window = true,
                      .size = {shape.width, shape.height},
                      .notch = shape.notch});
    Settle(*game);
    safe = Engine::UiSystem::Current().SafeArea();
  }

  std::string Name(const std::string& state) const {
    Shape shape = GetParam();
    return state + "_" + std::to_string(shape.width) + "x" + std::to_string(shape.height) +
           (shape.notch ? "_notch" : "");
  }

  /// Every active node under `path`, depth first.
  void Each(Engine::Node& node, const std::function<void(Engine::Node&)>& visit) {
    if (!node.IsActiveInHierarchy()) return;
    visit(node);
    for (Engine::Node* child : node.GetChildren()) Each(*child, visit);
  }

  /// Texts readable and localized, controls inside the safe area and large enough.
  void CheckScreen(const std::string& path, const std::string& state) {
    SCOPED_TRACE(state);
    Screenshot(*game, Name(state));
    float scale = game->Get(path).GetComponent<Engine::RectTransform>()->GetCanvas()->ScaleFactor();
    Each(game->Get(path), [&](Engine::Node& node) {
      if (auto* text = node.GetComponent<Engine::Text>(); text && !text->text.empty()) {
        EXPECT_GE(text->ShownSize(), 26.0f) << node.GetName() << ": " << text->text;
        EXPECT_EQ(text->text.find('#'), std::string::npos) << node.GetName() << ": " << text->text;
        bool looksLikeId =
            text->text.find('_') != std::string::npos && text->text.find(' ') == std::string::npos;
        EXPECT_FALSE(looksLikeId) << node.GetName() << ": " << text->text;
      }
      // A switch inside a control that takes the press for it is not a target of its own.
      bool nested = node.GetParent() && node.GetParent()->GetComponent<Engine::Selectable>();
      if (node.GetComponent<Engine::Selectable>() && !nested) {
        Engine::Rect rect = game->ScreenRect(node);
        EXPECT_GE(rect.x, safe.x - 1) << node.GetName();
        EXPECT_GE(rect.y, safe.y - 1) << node.GetName();
        EXPECT_LE(rect.x + rect.width, safe.x + safe.width + 1) << node.GetName();
        EXPECT_LE(rect.y + rect.height, safe.y + safe.height + 1) << node.GetName();
        EXPECT_GE(rect.height / scale, 95.0f) << node.GetName();
        EXPECT_TRUE(game->IsTappable(node)) << node.GetName();
      }
    });
  }

  void ExpectApart(const std::vector<std::string>& paths) {
    for (size_t i = 0; i < paths.size(); ++i)
      for (size_t j = i + 1; j < paths.size(); ++j) {
        Engine::Rect a = game->ScreenRect(game->Get(paths[i]));
        Engine::Rect b = game->ScreenRect(game->Get(paths[j]));
        bool overlap =
            a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
        EXPECT_FALSE(overlap) << paths[i] << " and " << paths[j];
      }
  }

  std::unique_ptr<GameDriver> game;
  Engine::Rect safe;
};

}  // namespace

TEST_P(MenuLook, AgeQuestion) {
  CheckScreen("Windows/AgeTagPopup/Panel", "age_empty");
  // With a policy address, at the age of consent: the note and the link show too.
  WindowManager::Instance()->CloseTop(WindowType::AgeTagPopup);
  Settle(*game);
  Ulvex::ProjectSettingsDatabase::LoadOrCreateSettingsAsset<Ulvex::Privacy::UserPrivacySettings>()
      ->privacyPolicyUrl = "https://cordon.example/privacy";
  WindowManager::Instance()->Open(WindowType::AgeTagPopup);
  Settle(*game);
  game->Component<Engine::Slider>("Windows/AgeTagPopup/Panel/AgeSlider/Slider").SetValue(18);
  Settle(*game);
  ASSERT_NE(game->Find("Windows/AgeTagPopup/Panel/Note/TargetingOn"), nullptr);
  ASSERT_NE(game->Find("Windows/AgeTagPopup/Panel/Actions/PrivacyPolicy"), nullptr);
  CheckScreen("Windows/AgeTagPopup/Panel", "age_full");
}

TEST_P(MenuLook, MainMenuAndSettings) {
  game->Component<Engine::Slider>("Windows/AgeTagPopup/Panel/AgeSlider/Slider").SetValue(30);
  game->Tap("Windows/AgeTagPopup/Panel/Actions/Confirm");
  Settle(*game);
  // The hub as it looks once the tutorial's guide is gone.
  State::Tutorial::TutorialManager::Instance()->FinishTutorial();
  Settle(*game);
  auto& currencies = *State::Currency::CurrencyManager::Instance();
  const std::vector<std::string> hub = {"Menu/Backdrop/Safe/Title",       "Menu/CurrencyBar/Safe/Bar/Fuel",
                                        "Menu/CurrencyBar/Safe/Bar/Soft", "Menu/CurrencyBar/Safe/Bar/Hard",
                                        "Windows/MainMenu/Safe/Settings", "Windows/MainMenu/Safe/Workshop",
                                        "Windows/MainMenu/Safe/Shop",     "Windows/MainMenu/Safe/Play"};

  // Empty: nothing in the pockets, a full tank (no timer).
  currencies.Soft().SetAmount(0);
  currencies.Hard().SetAmount(0);
  currencies.Fuel().SetAmount(currencies.Fuel().Production()->LimitMax());
  game->Wait(1.2);
  CheckScreen("Windows/MainMenu/Safe", "main_menu_empty");
  CheckScreen("Menu/CurrencyBar/Safe", "main_menu_empty_bar");
  ExpectApart(hub);

  // Full: large amounts and the refill timer.
  currencies.Soft().SetAmount(9999999);
  currencies.Hard().SetAmount(999999);
  currencies.Fuel().SetAmount(0);
  game->Wait(1.2);
  ASSERT_NE(game->Find("Menu/CurrencyBar/Safe/Bar/Fuel/Timer"), nullptr);
  CheckScreen("Windows/MainMenu/Safe", "main_menu_full");
  CheckScreen("Menu/CurrencyBar/Safe", "main_menu_full_bar");
  ExpectApart(hub);
  for (const char* pill : {"Fuel", "Soft", "Hard"}) {
    auto& amount =
        game->Component<Engine::Text>(std::string("Menu/CurrencyBar/Safe/Bar/") + pill + "/Amount");
    EXPECT_LE(amount.PreferredSize().x, amount.GetNode().GetComponent<Engine::RectTransform>()->Size().x + 1)
        << pill << " " << amount.text;
  }

  // The settings: from the menu, then as a mission shows it.
  game->Tap("Windows/MainMenu/Safe/Settings");
  Settle(*game);
  CheckScreen("Windows/SettingsPopup/Panel", "settings_menu");
  WindowManager::Instance()->CloseTop(WindowType::SettingsPopup);
  auto mission = std::make_shared<Presentation::Settings::SettingsPopup::Data>();
  mission->isMissionSettings = true;
  WindowManager::Instance()->Open(WindowType::SettingsPopup, mission);
  Settle(*game);
  CheckScreen("Windows/SettingsPopup/Panel", "settings_mission");
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuLook,
                         ::testing::Values(Shape{1280, 720, 0}, Shape{1024, 768, 0}, Shape{2340, 1080, 110}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });
