/*
 * Plays the age popup in a complete game: moves the slider, taps the consent switch and the
 * confirm button, and checks what is unlocked, stored and opened next. Each game starts on a new
 * data folder, so the popup appears by itself with no age stored. Nodes are looked up by their
 * path under the popup's panel at each use. After a change of age a frame must pass before the
 * result is read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/controls.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "libs/core/privacy/privacy_views.h"
#include "libs/core/privacy/user_privacy_data.h"
#include "libs/core/privacy/user_privacy_settings.h"
#include "libs/core/settings/project_settings_database.h"
#include "screens/age/age_tag_popup.h"
#include "screens/menu_game.h"
#include "state/save/save_manager.h"
#include "state/tutorial/tutorial_manager.h"

using namespace MenuTesting;
using Ulvex::Privacy::UserPrivacySettings;

namespace {

std::string Path(const std::string& tail) {
  return "Windows/AgeTagPopup/Panel/" + tail;
}

// The game is created by the member initializer, so it exists when the constructor lets it settle.
// Once constructed, the popup is ready for input.
struct AgeGame {
  std::unique_ptr<GameDriver> game = StartGame({.dataDir = FreshDataFolder()});

  AgeGame() { Settle(*game); }
  Engine::Slider& Slider() { return game->Component<Engine::Slider>(Path("AgeSlider/Slider")); }
  Engine::Toggle& Consent() { return game->Component<Engine::Toggle>(Path("Consent/Button/Box")); }
  Engine::Button& Confirm() { return game->Component<Engine::Button>(Path("Actions/Confirm")); }
  std::string Label() { return game->Component<Engine::Text>(Path("Age/Value")).text; }
  // The note counts as hidden when the lookup finds no node for it.
  bool NoteShown() { return game->Find(Path("Note/TargetingOn")) != nullptr; }
  // Sets the slider value directly instead of dragging, then steps one frame so that the label,
  // buttons and consent switch can follow.
  void Age(int years) {
    Slider().SetValue(static_cast<float>(years));
    game->Step();
  }
};

}  // namespace

TEST(AgePopup, StartsAtTheYoungestAgeWithConfirmAndConsentLocked) {
  AgeGame a;
  ASSERT_TRUE(IsOpen(WindowType::AgeTagPopup));
  EXPECT_FLOAT_EQ(a.Slider().Value(), 1.0f);
  EXPECT_EQ(a.Label(), "1");
  EXPECT_FALSE(a.Confirm().IsInteractable());
  EXPECT_FALSE(a.Consent().isOn);
  EXPECT_FALSE(a.Consent().interactable);
  EXPECT_FALSE(a.NoteShown());
  // Neither confirm nor the locked switch does anything yet.
  a.game->Tap(Path("Actions/Confirm"));
  a.game->Tap(Path("Consent/Button"));
  Settle(*a.game);
  EXPECT_TRUE(IsOpen(WindowType::AgeTagPopup));
  EXPECT_FALSE(a.Consent().isOn);
  // Without an address the privacy link is not offered.
  EXPECT_EQ(a.game->Find(Path("Actions/PrivacyPolicy")), nullptr);
}

TEST(AgePopup, ConsentUnlocksAtTheAgeOfConsentAndKeepsThePlayersChoice) {
  AgeGame a;
  // One year below the limit: the age can be confirmed, but consent stays off and locked.
  a.Age(17);
  EXPECT_TRUE(a.Confirm().IsInteractable());
  EXPECT_FALSE(a.Consent().isOn);
  EXPECT_FALSE(a.Consent().interactable);

  a.Age(18);
  // Reaching 18 turns consent on without a tap. After that the player's own choice counts, as the
  // steps to 40 and 30 show.
  EXPECT_TRUE(a.Consent().isOn);
  EXPECT_TRUE(a.Consent().interactable);
  EXPECT_TRUE(a.NoteShown());

  // The player switches it off; older ages keep that choice.
  a.game->Tap(Path("Consent/Button"));
  a.game->Step();
  EXPECT_FALSE(a.Consent().isOn);
  EXPECT_FALSE(a.NoteShown());
  a.Age(40);
  EXPECT_FALSE(a.Consent().isOn);
  a.game->Tap(Path("Consent/Button"));
  a.Age(30);
  EXPECT_TRUE(a.Consent().isOn);

  // Below the age of consent it is off and locked again.
  a.Age(12);
  EXPECT_FALSE(a.Consent().isOn);
  EXPECT_FALSE(a.Consent().interactable);
  a.Age(65);
  // The top value stands for everyone of that age or older, so it alone has a plus sign. 64 is
  // shown as a plain number.
  EXPECT_EQ(a.Label(), "65+");
  a.Age(64);
  EXPECT_EQ(a.Label(), "64");
}

TEST(AgePopup, ConfirmingAChildsAgeStoresItWithoutAdTargeting) {
  AgeGame a;
  a.Age(12);
  a.game->Tap(Path("Actions/Confirm"));
  Settle(*a.game);
  auto privacy = Ulvex::Privacy::UserPrivacyData::Global();
  EXPECT_EQ(privacy->Age(), 12);
  // At 12 the consent switch is locked off, and confirming stores that state along with the age.
  EXPECT_FALSE(privacy->AdTargeting());
  EXPECT_TRUE(State::Core::Save::SaveManager::Instance()->state->privacyPolicyAccepted);
  EXPECT_TRUE(State::Core::Save::SaveManager::Instance()->IsSaveQueued());
  EXPECT_FALSE(IsOpen(WindowType::AgeTagPopup));
  EXPECT_TRUE(IsOpen(WindowType::MainMenu));
}

TEST(AgePopup, PrivacyLinkOpensOnlyAWebAddress) {
  struct Case {
    const char* url;
    bool offered;
  };
  for (Case c : {Case{"https://cordon.example/privacy", true}, Case{"http://cordon.example/privacy", true},
                 Case{"file:///etc/passwd", false}, Case{"", false}}) {
    SCOPED_TRACE(c.url);
    AgeGame a;
    std::vector<std::string> opened;
    // Replaces the function that opens addresses with one that records them, so no browser starts
    // and the test sees exactly what was requested.
    Ulvex::Privacy::UserConsentController::UrlOpener() = [&opened](const std::string& url) {
      opened.push_back(url);
    };
    // The popup reads its settings at every open.
    WindowManager::Instance()->CloseTop(WindowType::AgeTagPopup);
    Settle(*a.game);
    // Changed while the popup is closed, so the next open picks up the address of this case.
    Ulvex::ProjectSettingsDatabase::LoadOrCreateSettingsAsset<UserPrivacySettings>()->privacyPolicyUrl =
        c.url;
    WindowManager::Instance()->Open(WindowType::AgeTagPopup);
    Settle(*a.game);
    Engine::Node* link = a.game->Find(Path("Actions/PrivacyPolicy"));
    EXPECT_EQ(link != nullptr, c.offered);
    auto& popup = static_cast<Presentation::Age::AgeTagPopup&>(
        WindowManager::Instance()->GetReferencedWindow(WindowType::AgeTagPopup));
    if (link) {
      a.game->Tap(Path("Actions/PrivacyPolicy"));
    } else {
      // With no link to tap, the action is called directly. It has to refuse the address itself
      // and not rely on the link being hidden.
      popup.ActionPrivacyPolicy();
    }
    EXPECT_EQ(opened, c.offered ? std::vector<std::string>{c.url} : std::vector<std::string>{});
  }
}
