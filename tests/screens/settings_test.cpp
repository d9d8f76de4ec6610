/*
 * Drives the settings popup as opened from the menu and from a mission, and checks when its values
 * take effect, when the game pauses and how a level is left. SettingsGame starts the game and
 * records pause events; the tests move sliders and press buttons through it, then read the sound
 * manager, the mixer, the settings or the loaded scenes. Slider moves wait for Confirm or the way
 * back to the menu, while the control switches act at once.
 */
#include <gtest/gtest.h>

#include <typeinfo>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "gameplay/core/controls_manager.h"
#include "gameplay/core/gameplay_manager.h"
#include "presentation/scenes/scene_manager.h"
#include "presentation/sound/sound_manager.h"
#include "screens/menu_game.h"
#include "screens/settings/on_off_button.h"
#include "screens/settings/settings_popup.h"
#include "state/remote/remote_config.h"
#include "state/save/save_manager.h"
#include "state/settings/setting_manager.h"
#include "support/log_capture.h"

using namespace MenuTesting;
using Presentation::Settings::SettingsPopup;
using Presentation::Sound::SoundManager;
using State::Game::GameplayManager;

namespace {

const char* kPanel = "Windows/SettingsPopup/Panel";

std::string Path(const std::string& tail) {
  return std::string(kPanel) + "/" + tail;
}

// The pause handler captures this, so the object must stay where it was built; each test keeps it
// as a local variable.
struct SettingsGame {
  std::unique_ptr<GameDriver> game = StartGame({.dataDir = FreshDataFolder()});
  /// Every pause event raised since the start.
  std::vector<bool> pauses;

  SettingsGame() {
    Settle(*game);
    // Subscribed after the start has settled, so pause events raised while starting up are not in
    // the list.
    GameplayManager::PauseAction->Subscribe([this](bool paused) { pauses.push_back(paused); });
  }

  // From the menu the popup gets null data; for a mission it gets its own Data with the flag set.
  void Open(bool mission) {
    Presentation::Windows::Window::DataRef data;
    if (mission) {
      auto own = std::make_shared<SettingsPopup::Data>();
      own->isMissionSettings = true;
      data = own;
    }
    WindowManager::Instance()->Open(WindowType::SettingsPopup, data);
    Settle(*game);
    // A failed ASSERT leaves only this function, and it needs a void return type. The calling test
    // runs on after it.
    ASSERT_TRUE(IsOpen(WindowType::SettingsPopup));
  }
  Engine::Slider& Slider(const char* row) { return game->Component<Engine::Slider>(Path(row) + "/Slider"); }
  /// Drags a row's knob to the far left or the far right.
  void Push(const char* row, bool right) {
    // The distance is far longer than the row, so the knob ends at the slider's limit wherever it
    // started.
    game->Drag(Path(row) + "/Slider", {right ? 3000.0f : -3000.0f, 0});
  }
  float MixerDecibels(const char* parameter) {
    // Starts at a value the tests do not expect, so a failed read is not taken for a real level.
    // EXPECT is used because ASSERT cannot stand in a function that returns a value.
    float decibels = 1.0f;
    EXPECT_TRUE(SoundManager::Instance()->Mixer()->GetFloat(parameter, decibels));
    return decibels;
  }
};

}  // namespace

TEST(Settings, FromTheMenuOffersNoWayBackAndDoesNotPause) {
  SettingsGame s;
  s.Open(false);
  EXPECT_EQ(s.game->Find(Path("Actions/MainMenu")), nullptr);
  EXPECT_EQ(s.game->Find(Path("Sprint")), nullptr);
  EXPECT_EQ(s.game->Component<Engine::Text>(Path("MusicVolume/Title")).text, "Music volume");
  s.game->Tap(Path("Header/Close"));
  Settle(*s.game);
  EXPECT_FALSE(IsOpen(WindowType::SettingsPopup));
  // Opening and closing from the menu must raise no pause event at all, not even an unpause.
  EXPECT_TRUE(s.pauses.empty());
}

TEST(Settings, ConfirmChangesTheMixAndClosingDiscards) {
  SettingsGame s;
  // The drag to the left only proves something if the volume starts at the other end.
  ASSERT_FLOAT_EQ(SoundManager::Instance()->GetMusicVolume(), 1.0f);
  s.Open(false);
  s.Push("MusicVolume", false);
  Settle(*s.game);
  EXPECT_EQ(s.game->Component<Engine::Text>(Path("MusicVolume/Value")).text, "0%");
  // Nothing changes before the confirm.
  EXPECT_FLOAT_EQ(SoundManager::Instance()->GetMusicVolume(), 1.0f);
  s.game->Tap(Path("Header/Close"));
  Settle(*s.game);
  EXPECT_FLOAT_EQ(SoundManager::Instance()->GetMusicVolume(), 1.0f);

  // The discarded move is gone when the popup opens again; this time the player confirms.
  s.Open(false);
  EXPECT_FLOAT_EQ(s.Slider("MusicVolume").Value(), 1.0f);
  s.Push("MusicVolume", false);
  s.Slider("EffectVolume").SetValue(0.5f);
  s.game->Tap(Path("Actions/Confirm"));
  Settle(*s.game);
  EXPECT_FALSE(IsOpen(WindowType::SettingsPopup));
  EXPECT_FLOAT_EQ(SoundManager::Instance()->GetMusicVolume(), 0.0f);
  EXPECT_FLOAT_EQ(SoundManager::Instance()->GetEffectVolume(), 0.5f);
  // Zero has no finite logarithm, so silence is expected as -80 dB. Half volume follows 20 *
  // log10(0.5), which is about -6.02 dB.
  EXPECT_FLOAT_EQ(s.MixerDecibels(SoundManager::MusicVolumeKey), -80.0f);
  EXPECT_NEAR(s.MixerDecibels(SoundManager::EffectVolumeKey), -6.02f, 0.01f);
}

TEST(Settings, SensitivityEndsAreTheRemoteRange) {
  SettingsGame s;
  auto& settings = *State::Settings::SettingManager::Instance();
  // Confirm closes the popup, so each pass opens it again. The second pass starts from the maximum
  // saved by the first and has to cross the whole range.
  for (bool right : {true, false}) {
    s.Open(false);
    s.Push("Sensitivity", right);
    s.game->Tap(Path("Actions/Confirm"));
    Settle(*s.game);
    EXPECT_FLOAT_EQ(settings.Sensitivity(),
                    right ? External::Analytics::RemoteConfig::SteeringSensitivityMax()
                          : External::Analytics::RemoteConfig::SteeringSensitivityMin());
  }
}

TEST(Settings, InAMissionPausesWhileOpen) {
  SettingsGame s;
  s.Open(true);
  // Only one pause may be raised on opening; the list is compared as a whole, so a repeated one
  // fails too.
  EXPECT_EQ(s.pauses, std::vector<bool>{true});
  EXPECT_NE(s.game->Find(Path("Actions/MainMenu")), nullptr);
  EXPECT_NE(s.game->Find(Path("Sprint")), nullptr);

  // Closing without confirm keeps the old values and unpauses once.
  float before = SoundManager::Instance()->GetEffectVolume();
  s.Push("EffectVolume", false);
  s.game->Back();
  Settle(*s.game);
  EXPECT_EQ(s.pauses, (std::vector<bool>{true, false}));
  EXPECT_FLOAT_EQ(SoundManager::Instance()->GetEffectVolume(), before);

  // Confirm unpauses twice.
  s.pauses.clear();
  s.Open(true);
  s.game->Tap(Path("Actions/Confirm"));
  Settle(*s.game);
  EXPECT_EQ(s.pauses, (std::vector<bool>{true, false, false}));
}

TEST(Settings, RefusesOpenDataOfAnotherScreen) {
  SettingsGame s;
  struct Other : Presentation::Windows::Window::IData {};
  auto& popup =
      static_cast<SettingsPopup&>(WindowManager::Instance()->GetReferencedWindow(WindowType::SettingsPopup));
  // The popup is fetched without being opened, so SetData is tested alone.
  EXPECT_THROW(popup.SetData(std::make_shared<Other>()), std::bad_cast);
  // Null is accepted, unlike a foreign type, and leaves default data in place, so currentData can
  // be read and counts as not in a mission.
  popup.SetData(nullptr);
  EXPECT_FALSE(popup.currentData->isMissionSettings);
}

// The way back from a mission: the level's screens close, the level goes, the menu comes back once, however
// often the button is pressed during the close.
TEST(Settings, ReturnToTheMenuSwitchesTheScenesOnce) {
  SettingsGame s;
  State::Core::Save::SaveManager::Instance()->state->privacyPolicyAccepted = true;
  auto scenes = Presentation::Scenes::SceneManager::Instance();
  // As a mission's start leaves it: the top layer closed, the menu gone, the level loaded.
  WindowManager::Instance()->CloseLayer(Presentation::Windows::WindowLayer::Top);
  scenes->UnloadSceneAsync("Menu").Forget();
  Settle(*s.game);
  scenes->LoadSceneAsync("Level1", Engine::LoadMode::Additive, true).Forget();
  // Loading runs on over several frames, so the test steps the game until the scene exists and
  // gives up at the limit.
  ASSERT_TRUE(s.game->RunUntil([&] { return s.game->App().GetWorld().GetScene("Level1") != nullptr; }, 10));
  Settle(*s.game);

  ScreenFor(*s.game, WindowType::GameHud);
  WindowManager::Instance()->Open(WindowType::GameHud);
  Settle(*s.game);
  // Drops events from the preparations, so the list below covers only this opening and the return.
  s.pauses.clear();
  s.Open(true);
  s.Slider("MusicVolume").SetValue(0.25f);
  glm::vec2 back = s.game->ScreenCentre(s.game->Get(Path("Actions/MainMenu")));
  auto& popup =
      static_cast<SettingsPopup&>(WindowManager::Instance()->GetReferencedWindow(WindowType::SettingsPopup));
  s.game->Tap(back);
  // Calls the handler directly, so the result does not depend on whether the closing popup still
  // takes taps.
  popup.ReturnToMainMenu();  // a second press while the popup closes
  bool opened = s.game->RunUntil([] { return IsOpen(WindowType::MainMenu); }, 15);
  ASSERT_TRUE(opened);
  Settle(*s.game);
  auto& world = s.game->App().GetWorld();
  EXPECT_EQ(world.GetScene("Level1"), nullptr);
  ASSERT_NE(world.GetScene("Menu"), nullptr);
  EXPECT_EQ(world.GetActiveScene()->GetName(), "Menu");
  EXPECT_FALSE(IsOpen(WindowType::SettingsPopup));
  EXPECT_FALSE(IsOpen(WindowType::GameHud));
  // Confirm was never pressed: going back to the menu applies the slider values too.
  EXPECT_FLOAT_EQ(SoundManager::Instance()->GetMusicVolume(), 0.25f);
  // The same sequence as after Confirm. The second press must not add another unpause.
  EXPECT_EQ(s.pauses, (std::vector<bool>{true, false, false}));
  int menus = 0;
  for (Engine::Scene* scene : world.LoadedScenes())
    if (scene->GetName() == "Menu") ++menus;
  EXPECT_EQ(menus, 1);
}

// The level's control switches act on the level's controls at once, and on nothing once the level is gone.
TEST(Settings, ControlSwitchesActOnTheLevelsControlsOnly) {
  SettingsGame s;
  Engine::Node& switchNode = s.game->Root("Switch");
  // Kept inactive while it is put together, so the switch first becomes active with its label,
  // button and btnType in place.
  switchNode.SetActive(false);
  Engine::Node& label = switchNode.CreateChild("Label");
  label.AddComponent<Engine::Text>().text = "configured";
  switchNode.AddComponent<Engine::Button>();
  auto& aim = switchNode.AddComponent<Presentation::Settings::OnOffButton>();
  aim.btnType = Presentation::Settings::OnOffButton::ButtonType::DoubleTapToAim;

  // Without a level the switch keeps its look.
  switchNode.SetActive(true);
  s.game->Step();
  EXPECT_EQ(label.GetComponent<Engine::Text>()->text, "configured");
  switchNode.SetActive(false);

  Engine::Node& level = s.game->Root("Controls");
  auto& controls = level.AddComponent<Presentation::ControlsManager>();
  // The switch was turned off before the controls were added and is activated again here, after
  // which its label has to show their state.
  switchNode.SetActive(true);
  s.game->Step();
  EXPECT_EQ(label.GetComponent<Engine::Text>()->text, "Double tap to aip ON");
  LogCapture log;
  // One click has to change three things at once: the log line, the controls' flag and the label.
  aim.Click();
  EXPECT_TRUE(log.Contains("Enabled: False"));
  EXPECT_FALSE(controls.IsAimDoubleTapOn);
  EXPECT_EQ(label.GetComponent<Engine::Text>()->text, "Double tap to aip OFF");

  // The popup's sprint switch shows the controls' state in a mission.
  s.Open(true);
  EXPECT_EQ(s.game->Component<Engine::Text>(Path("Sprint/SprintToggle/Label")).text, "Toggle sprint OFF");
  s.game->Tap(Path("Sprint/SprintToggle"));
  s.game->Step();
  EXPECT_EQ(s.game->Component<Engine::Text>(Path("Sprint/SprintToggle/Label")).text, "Toggle sprint ON");

  s.game->App().GetWorld().Destroy(level);
  s.game->Step(2);
  aim.Click();  // the level is gone: nothing to switch, and nothing breaks
  // The label still flips from OFF to ON, although there are no controls left to change.
  EXPECT_EQ(label.GetComponent<Engine::Text>()->text, "Double tap to aip ON");
}
