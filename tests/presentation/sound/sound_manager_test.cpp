/*
 * Checks the sound manager by listening to it: a test starts a sound, lets time pass with Play and
 * reads the level of that sound's pitch from the rendered samples. Play moves the mix and the game
 * on together in 20 ms frames, so fades need Play calls to progress. Levels are largely compared
 * with a reference taken while the track plays in full, which keeps the checks independent of
 * absolute loudness. StartSound comes before any playing, as it runs the set-up and registers the
 * test sounds.
 */
#include "presentation/sound/sound_manager.h"

#include <gmock/gmock.h>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/node.h"
#include "engine/ui/selectable.h"
#include "foundation/preferences/prefs_manager.h"
#include "presentation/sound/sound_button.h"
#include "presentation/sound/sound_fixture.h"

using Presentation::Pools::PoolManager;
using Presentation::Sound::MusicSource;
using Presentation::Sound::SoundButton;
using State::Core::Save::PrefsManager;
using Transition = Presentation::Sound::SoundManager::Transition;

TEST_F(SoundTest, GoingBackToTheMenuCrossFadesAndKeepsTheMissionTrackPaused) {
  StartSound();
  Manager().SetMusicClip("MusicKill", Transition::SmoothPause);
  // Just past the two-second fade, so the next stretch measures the track at its full level.
  Play(2.1f);
  const float full = Level(Play(0.2f), kKill);
  ASSERT_GT(full, 0.1f);
  Engine::Ref<MusicSource> mission = Manager().MusicTracks().at("MusicKill");

  Manager().SetMusicClip("MusicMenu", Transition::SmoothPause);
  Play(0.9f);
  // The stretch covers 0.9 s to 1.1 s of the fade, centred on its middle, so both tracks should be
  // near half; the tolerance allows for the change within it.
  auto halfway = Play(0.2f);  // around one second into the two-second fade
  EXPECT_NEAR(Level(halfway, kKill) / full, 0.5f, 0.12f);
  EXPECT_NEAR(Level(halfway, kMenu) / full, 0.5f, 0.12f);

  Play(1.2f);
  auto after = Play(0.2f);
  EXPECT_LT(Level(after, kKill) / full, 0.02f);
  EXPECT_NEAR(Level(after, kMenu) / full, 1.0f, 0.05f);
  // SmoothPause keeps the faded track in the map with its player, paused, rather than giving the
  // player back.
  ASSERT_EQ(Manager().MusicTracks().size(), 2u);
  ASSERT_TRUE(mission);
  EXPECT_TRUE(mission->Source()->IsPaused());

  // The kept track comes back from where it was, on the same player.
  Manager().SetMusicClip("MusicKill", Transition::SmoothPause);
  EXPECT_EQ(Manager().MusicTracks().at("MusicKill").Get(), mission.Get());
  Play(2.1f);
  auto back = Play(0.2f);
  EXPECT_NEAR(Level(back, kKill) / full, 1.0f, 0.05f);
  EXPECT_LT(Level(back, kMenu) / full, 0.02f);
}

TEST_F(SoundTest, AnInstantStopSilencesTheOtherTracksAndPoolsTheirPlayersAtOnce) {
  StartSound();
  Manager().SetMusicClip("MusicKill", Transition::InstantStop);
  const float full = Level(Play(0.2f), kKill);
  ASSERT_GT(full, 0.1f);
  Engine::Ref<MusicSource> mission = Manager().MusicTracks().at("MusicKill");

  Manager().SetMusicClip("MusicMenu", Transition::InstantStop);
  // Nothing has been played since the switch, so the old track must have left the map within the
  // call itself.
  ASSERT_EQ(Manager().MusicTracks().size(), 1u);
  // The mission's player went back to the pool at once, so the menu track got that same player.
  EXPECT_EQ(Manager().MusicTracks().at("MusicMenu").Get(), mission.Get());
  auto now = Play(0.2f);
  EXPECT_LT(Level(now, kKill) / full, 0.02f);
  EXPECT_NEAR(Level(now, kMenu) / full, 1.0f, 0.05f);
}

TEST_F(SoundTest, EachSwitchToATwoVariantTrackFadesOverToTheOtherVariant) {
  StartSound();
  Manager().SetMusicClip("MusicTwo", Transition::SmoothPause);
  Play(2.1f);
  const float full = Level(Play(0.2f), kFirst);
  ASSERT_GT(full, 0.1f);

  Manager().SetMusicClip("MusicTwo", Transition::SmoothPause);
  // The new variant takes the plain id at once, so the old one is kept under the "_removal" key
  // while it fades out.
  EXPECT_EQ(Manager().MusicTracks().count("MusicTwo_removal"), 1u);
  Play(2.1f);
  auto after = Play(0.2f);
  EXPECT_LT(Level(after, kFirst) / full, 0.02f);
  EXPECT_NEAR(Level(after, kSecond) / full, 1.0f, 0.05f);
  // The old variant is disposed, never kept paused, even though the switch asked to keep tracks.
  EXPECT_EQ(Manager().MusicTracks().size(), 1u);
}

TEST_F(SoundTest, QuickSwitchesBetweenVariantsLeaveNoPlayerBehind) {
  StartSound();
  // The third switch comes while the first variant is still fading out.
  Manager().SetMusicClip("MusicTwo", Transition::SmoothPause);
  Play(1.0f);
  Manager().SetMusicClip("MusicTwo", Transition::SmoothPause);
  // Only 0.3 s into the second switch, the first variant has about 1.7 s left to fade and still
  // holds the "_removal" key that the third switch needs for the second variant.
  Play(0.3f);
  Manager().SetMusicClip("MusicTwo", Transition::SmoothPause);
  Play(2.1f);
  EXPECT_EQ(Manager().MusicTracks().size(), 1u);
  EXPECT_EQ(Manager().MusicTracks().count("MusicTwo"), 1u);
}

TEST_F(SoundTest, ALoopingEffectHasOnePlayerUntilItIsRemoved) {
  StartSound();
  Manager().AddEffectClip("Hacking");
  Engine::Ref<Presentation::Sound::EffectSource> player = Manager().Effects().at("Hacking");
  Manager().AddEffectClip("Hacking");
  // Both ways of starting the effect find the running player and add no second one.
  Manager().SetEffectClipOnce("Hacking");
  EXPECT_EQ(Manager().Effects().size(), 1u);
  EXPECT_EQ(Manager().Effects().at("Hacking").Get(), player.Get());
  const float playing = Level(Play(0.2f), kHacking);
  EXPECT_GT(playing, 0.1f);

  Manager().PauseEffectClip(*player);
  EXPECT_LT(Level(Play(0.2f), kHacking), 0.02f * playing);
  Manager().AddEffectClip("Hacking");  // unpauses
  EXPECT_NEAR(Level(Play(0.2f), kHacking) / playing, 1.0f, 0.05f);

  Manager().RemoveEffectClip("Hacking");
  // Removing an effect that is already gone does nothing.
  Manager().RemoveEffectClip("Hacking");
  EXPECT_TRUE(Manager().Effects().empty());
  // The player still exists but is inactive: it was put away, not destroyed.
  EXPECT_FALSE(player->GetNode().IsActiveSelf());
  EXPECT_LT(Level(Play(0.2f), kHacking), 0.02f * playing);
}

TEST_F(SoundTest, TheVolumeSettingsSetTheMixerAndTheMixAndAreSaved) {
  StartSound();
  Manager().SetMusicClip("MusicMenu", Transition::InstantStop);
  // The music and the effect run through different mixer groups, so each volume can be checked
  // without disturbing the other.
  Manager().AddEffectClip("Hacking");
  Play(0.1f);
  const auto before = Play(0.2f);
  const float music = Level(before, kMenu), effect = Level(before, kHacking);

  Manager().SetMusicVolume(0.5f);
  Manager().SetEffectVolume(0.0f);
  float decibels = 0.0f;
  ASSERT_TRUE(Manager().Mixer()->GetFloat("MusicVolume", decibels));
  // 20 * log10(0.5) is -6.02 dB, which halves the amplitude, as the mix shows below. Zero has no
  // logarithm and gets the floor of -80 dB.
  EXPECT_NEAR(decibels, -6.02f, 0.01f);
  ASSERT_TRUE(Manager().Mixer()->GetFloat("EffectVolume", decibels));
  EXPECT_EQ(decibels, -80.0f);
  EXPECT_EQ(PrefsManager::GetFloat("MusicVolume"), 0.5f);
  EXPECT_EQ(PrefsManager::GetFloat("EffectVolume"), 0.0f);
  EXPECT_EQ(Manager().GetMusicVolume(), 0.5f);
  Play(0.1f);
  const auto after = Play(0.2f);
  EXPECT_NEAR(Level(after, kMenu) / music, 0.5f, 0.03f);
  EXPECT_LT(Level(after, kHacking) / effect, 0.01f);

  // 2.0 is limited to full volume, 0 dB; 0.1 gives 20 * -1 = -20; -1 falls to the floor; 0.0001
  // gives 20 * -4, exactly the floor.
  for (auto [volume, expected] : {std::pair{2.0f, 0.0f}, {0.1f, -20.0f}, {-1.0f, -80.0f}, {0.0001f, -80.0f}})
    EXPECT_NEAR(Presentation::Sound::SoundManager::ToDecibels(volume), expected, 0.01f) << volume;
}

TEST_F(SoundTest, TheSavedVolumesApplyOnceTheSetUpHasRun) {
  // Saved before the set-up runs, which must read it back and apply it: 20 * log10(0.25) is -12.04
  // dB. The effect volume is unsaved, so it defaults to 1, or 0 dB.
  PrefsManager::SetFloat("MusicVolume", 0.25f);
  EXPECT_EQ(Manager().GetEffectVolume(), 1.0f);  // nothing saved yet
  StartSound();
  float decibels = 1.0f;
  ASSERT_TRUE(Manager().Mixer()->GetFloat("MusicVolume", decibels));
  EXPECT_NEAR(decibels, -12.04f, 0.01f);
  ASSERT_TRUE(Manager().Mixer()->GetFloat("EffectVolume", decibels));
  EXPECT_EQ(decibels, 0.0f);
  // The manager's tree as the set-up left it; the audio listener is on the manager itself.
  Engine::Node& node = Manager().GetNode();
  EXPECT_NE(node.GetComponent<Engine::AudioListener>(), nullptr);
  for (const char* child : {"Music", "OneShots", "Prefabs/Music", "Prefabs/Effects"})
    EXPECT_NE(node.Find(child), nullptr) << child;
}

TEST_F(SoundTest, OneShotsOfAGroupOverlapOnOneSourceAndAnUnknownIdPlaysNothing) {
  StartSound();
  Manager().PlayOneShot("Click");
  Play(0.1f);
  // The first click lasts 0.3 s and is only 0.1 s old, so the two overlap, yet the group needs
  // just one source.
  Manager().PlayOneShot("Click");
  const float clicking = Level(Play(0.1f), kClick);
  EXPECT_GT(clicking, 0.1f);
  Engine::Node* oneShots = Manager().GetNode().Find("OneShots");
  ASSERT_NE(oneShots, nullptr);
  ASSERT_EQ(oneShots->ChildCount(), 1u);
  EXPECT_EQ(oneShots->GetChild(0).GetName(), "Effect");
  // The second click ends 0.4 s after the first began; the measurement starts at 0.5 s, when a
  // click that does not loop is over.
  Play(0.3f);
  EXPECT_LT(Level(Play(0.2f), kClick), 0.02f * clicking);  // once, not looped

  Manager().PlayOneShot("Nope");
  Manager().SetMusicClip("Nope", Transition::SmoothPause);
  Manager().AddEffectClip("Nope");
  // One warning for each of the three calls; none of them leaves a source, track or effect behind.
  EXPECT_EQ(CountLines("Missing prefab id: Nope", Engine::LogLevel::Warning), 3);
  EXPECT_EQ(oneShots->ChildCount(), 1u);
  EXPECT_TRUE(Manager().MusicTracks().empty());
  EXPECT_TRUE(Manager().Effects().empty());
}

TEST_F(SoundTest, ASoundButtonClicksWithItsSoundAndOneWithoutAnIdStaysSilent) {
  StartSound();
  Engine::Scene& scene = app->GetWorld().CreateScene("Menu");
  Engine::Node& withSound = scene.CreateRoot("Play");
  auto& button = withSound.AddComponent<Engine::Button>();
  withSound.AddComponent<SoundButton>().soundId = "Click";
  Engine::Node& silent = scene.CreateRoot("Quiet");
  auto& quietButton = silent.AddComponent<Engine::Button>();
  silent.AddComponent<SoundButton>();
  app->Step(0.02);  // the first frame subscribes

  // The silent button goes first, because a click from the other would still be sounding 0.1 s
  // later.
  quietButton.onClick.Invoke();
  EXPECT_LT(Level(Play(0.1f), kClick), 0.01f);
  button.onClick.Invoke();
  EXPECT_GT(Level(Play(0.1f), kClick), 0.1f);
}
