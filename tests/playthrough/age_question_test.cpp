#include <gtest/gtest.h>

#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "libs/core/privacy/user_privacy_data.h"
#include "presentation/windows/window_manager.h"
#include "screens/menu_game.h"
#include "state/save/save_manager.h"

using namespace MenuTesting;

// The first start asks the player's age before anything else; the answer opens the main menu, and the
// next start goes straight to the main menu.
TEST(AgeQuestion, IsAnsweredOnTheFirstStartAndNotAskedAgain) {
  std::filesystem::path data = FreshDataFolder();
  {
    auto game = StartGame({.dataDir = data, .window = true});
    Settle(*game);
    ASSERT_TRUE(IsOpen(WindowType::AgeTagPopup));
    EXPECT_FALSE(IsOpen(WindowType::MainMenu));
    Screenshot(*game, "first_start_age_question");

    // Neither the back key nor a tap beside the panel gets past the question.
    game->Back();
    Settle(*game);
    game->Tap({20, 20});
    Settle(*game);
    EXPECT_TRUE(IsOpen(WindowType::AgeTagPopup));

    // Drag the age to the far right: the oldest age, with the consent switched on by itself.
    game->Drag("Windows/AgeTagPopup/Panel/AgeSlider/Slider", {2000, 0});
    Settle(*game);
    EXPECT_EQ(game->Component<Engine::Text>("Windows/AgeTagPopup/Panel/Age/Value").text, "65+");
    EXPECT_TRUE(game->Component<Engine::Toggle>("Windows/AgeTagPopup/Panel/Consent/Button/Box").isOn);
    // The player turns it off again.
    game->Tap("Windows/AgeTagPopup/Panel/Consent/Button");
    Settle(*game);
    Screenshot(*game, "first_start_age_chosen");

    game->Tap("Windows/AgeTagPopup/Panel/Actions/Confirm");
    Settle(*game);
    EXPECT_FALSE(IsOpen(WindowType::AgeTagPopup));
    EXPECT_TRUE(IsOpen(WindowType::MainMenu));
    EXPECT_TRUE(State::Core::Save::SaveManager::Instance()->state->privacyPolicyAccepted);
    EXPECT_EQ(Ulvex::Privacy::UserPrivacyData::Global()->Age(), 65);
    EXPECT_FALSE(Ulvex::Privacy::UserPrivacyData::Global()->AdTargeting());
    Screenshot(*game, "first_start_main_menu");
  }
  auto again = StartGame({.dataDir = data});
  Settle(*again);
  EXPECT_FALSE(IsOpen(WindowType::AgeTagPopup));
  EXPECT_TRUE(IsOpen(WindowType::MainMenu));
  EXPECT_EQ(Ulvex::Privacy::UserPrivacyData::Global()->Age(), 65);
}
