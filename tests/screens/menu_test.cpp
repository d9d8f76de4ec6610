#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "presentation/scenes/scene_manager.h"
#include "presentation/sound/sound_manager.h"
#include "screens/menu/currency_display.h"
#include "screens/menu_game.h"
#include "state/currencies/currency_manager.h"
#include "state/currencies/production_handler.h"
#include "state/save/save_manager.h"
#include "state/tutorial/tutorial_manager.h"
#include "support/log_capture.h"

using namespace MenuTesting;
using Presentation::Windows::Window;
using Presentation::Windows::WindowLayer;

namespace {

/// A game past the age question, on the main menu.
std::unique_ptr<GameDriver> StartOnTheMainMenu(StartOptions options = {}) {
  if (options.dataDir.empty()) options.dataDir = FreshDataFolder();
  auto game = StartGame(options);
  Settle(*game);
  // Answer the question as a player of 30 would.
  game->Component<Engine::Slider>("Windows/AgeTagPopup/Panel/AgeSlider/Slider").SetValue(30);
  game->Tap("Windows/AgeTagPopup/Panel/Actions/Confirm");
  Settle(*game);
  EXPECT_TRUE(IsOpen(WindowType::MainMenu));
  return game;
}

std::string Amount(GameDriver& game, const char* pill) {
  return game.Component<Engine::Text>(std::string("Menu/CurrencyBar/Safe/Bar/") + pill + "/Amount").text;
}

/// Ends the tutorial the way the debug window does: its guide goes and the real screens come back.
void FinishTutorial(GameDriver& game) {
  State::Tutorial::TutorialManager::Instance()->FinishTutorial();
  Settle(game);
}

}  // namespace

TEST(MainMenu, ButtonsOpenTheirScreensAndSkipScreensThatAreNotThere) {
  auto game = StartOnTheMainMenu();
  // The tutorial's guide would cover the buttons.
  FinishTutorial(*game);
  // Without a workshop registered the button leaves everything as it is, and the menu keeps working.
  bool workshopThere = true;
  try {
    WindowManager::Instance()->GetReferencedWindow(WindowType::Weapon);
  } catch (const std::out_of_range&) {
    workshopThere = false;
  }
  if (!workshopThere) {
    LogCapture log;
    game->Tap("Windows/MainMenu/Safe/Workshop");
    Settle(*game);
    EXPECT_TRUE(log.Contains("No screen is registered for Weapon"));
    EXPECT_FALSE(WindowManager::Instance()->IsBusy());
  }

  struct Case {
    const char* button;
    WindowType opens;
  };
  for (Case c : {Case{"Workshop", WindowType::Weapon}, Case{"Shop", WindowType::Shop},
                 Case{"Play", WindowType::MissionSelect}, Case{"Settings", WindowType::SettingsPopup}}) {
    SCOPED_TRACE(c.button);
    ScreenFor(*game, c.opens);
    game->Tap(std::string("Windows/MainMenu/Safe/") + c.button);
    Settle(*game);
    EXPECT_TRUE(IsOpen(c.opens));
    WindowManager::Instance()->CloseTop(c.opens);
    Settle(*game);
    EXPECT_FALSE(IsOpen(c.opens));
    // The menu the tutorial stood in with stays on screen until it closes.
    EXPECT_NE(game->Find("Windows/MainMenu"), nullptr);
  }
}

TEST(MainMenu, TheBackKeyQuitsTheGame) {
  auto game = StartOnTheMainMenu();
  // While the tutorial waits for the menu the back key does nothing.
  game->Back();
  game->Step(2);
  EXPECT_FALSE(game->App().QuitRequested());
  FinishTutorial(*game);
  EXPECT_FALSE(game->App().QuitRequested());
  game->Back();
  game->Step(2);
  EXPECT_TRUE(game->App().QuitRequested());
}

TEST(MainMenu, CurrencyBarFollowsTheCurrencies) {
  auto game = StartOnTheMainMenu();
  auto& currencies = *State::Currency::CurrencyManager::Instance();
  EXPECT_EQ(Amount(*game, "Soft"), std::to_string(currencies.Soft().Amount()));
  EXPECT_EQ(Amount(*game, "Hard"), std::to_string(currencies.Hard().Amount()));
  EXPECT_EQ(Amount(*game, "Fuel"), std::to_string(currencies.Fuel().Amount()));

  // Plain digits, without grouping or suffix, on the frame after the change.
  currencies.Soft().SetAmount(1234567);
  currencies.Hard().ChangeAmount(-currencies.Hard().Amount());
  game->Step(3);
  EXPECT_EQ(Amount(*game, "Soft"), "1234567");
  EXPECT_EQ(Amount(*game, "Hard"), "0");
}

TEST(MainMenu, FuelTimerShowsOnlyWhileTheTankIsNotFull) {
  auto game = StartOnTheMainMenu();
  auto& fuel = State::Currency::CurrencyManager::Instance()->Fuel();
  Engine::Node* timerNode = game->Find("Menu/CurrencyBar/Safe/Bar/Fuel/Timer", true);
  ASSERT_NE(timerNode, nullptr);
  Engine::Node& timer = *timerNode;

  fuel.SetAmount(fuel.Production()->LimitMax());
  game->Wait(1.2);
  EXPECT_FALSE(timer.IsActiveInHierarchy());

  fuel.SetAmount(0);
  game->Wait(1.2);
  ASSERT_TRUE(timer.IsActiveInHierarchy());
  const std::string& text = game->Component<Engine::Text>("Menu/CurrencyBar/Safe/Bar/Fuel/Timer/Time").text;
  EXPECT_FALSE(text.empty());
  EXPECT_EQ(text.find('H'), std::string::npos) << text;
}

TEST(MainMenu, CurrencyButtonsOpenTheShopOnlyAfterTheTutorial) {
  auto game = StartOnTheMainMenu();
  ScreenFor(*game, WindowType::Shop);
  ASSERT_FALSE(State::Tutorial::TutorialManager::Instance()->IsFinished());
  game->Tap("Menu/CurrencyBar/Safe/Bar/Soft");
  Settle(*game);
  EXPECT_FALSE(IsOpen(WindowType::Shop));

  FinishTutorial(*game);
  game->Tap("Menu/CurrencyBar/Safe/Bar/Hard");
  Settle(*game);
  EXPECT_TRUE(IsOpen(WindowType::Shop));
}

TEST(MainMenu, ACurrencyDisplayServesOnlyHardSoftAndFuel) {
  auto game = StartOnTheMainMenu();
  Engine::Node& node = game->Root("Counter");
  node.SetActive(false);
  auto& display = node.AddComponent<Presentation::Menu::CurrencyDisplay>();
  display.currencyType = State::Currency::CurrencyType::Wood;
  EXPECT_THROW(display.Handler(), std::out_of_range);
  display.currencyType = State::Currency::CurrencyType::Fuel;
  EXPECT_EQ(&display.Handler(), &State::Currency::CurrencyManager::Instance()->Fuel());
}

// A mission closes the top layer and unloads the menu scene; coming back loads it again, which closes the
// bottom layer, opens the main menu afresh and starts the menu's music.
TEST(MainMenu, OpensAgainWhenTheMenuSceneReturns) {
  auto game = StartOnTheMainMenu();
  FinishTutorial(*game);
  Window& lower = ScreenFor(*game, WindowType::Debug, WindowLayer::Bottom);
  WindowManager::Instance()->Open(WindowType::Debug);
  Settle(*game);
  ASSERT_TRUE(IsOpen(WindowType::Debug));

  auto scenes = Presentation::Scenes::SceneManager::Instance();
  WindowManager::Instance()->CloseLayer(WindowLayer::Top);
  scenes->UnloadSceneAsync("Menu").Forget();
  Settle(*game);
  game->Wait(1.0);
  EXPECT_FALSE(IsOpen(WindowType::MainMenu));
  EXPECT_EQ(game->Find("Menu/Backdrop"), nullptr);
  Engine::Node* menu = game->Find("Windows/MainMenu", true);
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(menu->IsActiveInHierarchy());
  // Nothing of the menu takes a tap where its Play button stood.
  Engine::Node* hit = game->HitAt({game->ScreenSize().x - 100, game->ScreenSize().y - 60});
  EXPECT_EQ(hit, nullptr) << hit->GetName();

  scenes->LoadSceneAsync("Menu", Engine::LoadMode::Additive, true).Forget();
  ASSERT_TRUE(game->RunUntil([] { return IsOpen(WindowType::MainMenu); }, 10));
  Settle(*game);
  EXPECT_FALSE(WindowManager::Instance()->IsOpen(lower));
  EXPECT_TRUE(game->Get("Menu/CurrencyBar/Safe/Bar").IsActiveInHierarchy());
  EXPECT_TRUE(Presentation::Sound::SoundManager::Instance()->MusicTracks().contains("MusicMenu"));
}
