/*
 * Checks the mixer both as plain data and by the sound it lets through. A mixer is built from JSON
 * that names a tree of groups and the exposed volumes that control them; setting an exposed volume
 * in decibels changes its group's gain, and a source sent to a group is scaled by that gain times
 * those of the groups above. The fixture tests render two looping tones through a loopback device,
 * calling Settle() after most volume changes before they measure. The others read gains and values
 * directly.
 */
#include "engine/audio/audio_mixer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_source.h"
#include "engine/audio/loopback_mix.h"

namespace Engine::Testing {
namespace {

std::shared_ptr<AudioMixer> GameMixer() {
  return AudioMixer::FromJson("Main", nlohmann::json::parse(R"({
    "groups": [{"name": "Master"}, {"name": "Music", "parent": "Master"}, {"name": "Effects", "parent": "Master"}],
    "exposed": {"MasterVolume": "Master", "MusicVolume": "Music", "EffectVolume": "Effects"}
  })"));
}

// Plays one looping tone through Music and another through Effects. The pitches differ so that the
// tones do not add up or cancel in phase, which lets a test predict their combined level from
// their powers.
class MixerMix : public LoopbackMix {
 protected:
  std::shared_ptr<AudioMixer> mixer = GameMixer();
  AudioSource& music = Speaker();
  AudioSource& effect = Speaker();

  void SetUp() override {
    music.SetClip(Tone(2.0f, 0.5f, 1, 440.0f));
    music.SetOutput(mixer->FindGroup("Music"));
    effect.SetClip(Tone(2.0f, 0.5f, 1, 1000.0f));
    effect.SetOutput(mixer->FindGroup("Effects"));
    for (AudioSource* source : {&music, &effect}) {
      source->SetLoop(true);
      source->Play();
    }
  }
};

// Gain is 10^(dB / 20), so -40 dB gives 0.01. The formula would give 0.0001 at -80 dB, but from
// there down the result is exactly 0, which is why these two checks compare without a tolerance.
TEST(DecibelsToGain, MapsDecibelsToAmplitudeAndMinus80ToSilence) {
  EXPECT_FLOAT_EQ(DecibelsToGain(0.0f), 1.0f);
  EXPECT_NEAR(DecibelsToGain(-6.0206f), 0.5f, 1e-4f);
  EXPECT_NEAR(DecibelsToGain(-40.0f), 0.01f, 1e-6f);
  EXPECT_EQ(DecibelsToGain(-80.0f), 0.0f);
  EXPECT_EQ(DecibelsToGain(-200.0f), 0.0f);
  EXPECT_NEAR(DecibelsToGain(60.0f), 10.0f, 1e-4f) << "boosts stop at +20 dB";
}

TEST_F(MixerMix, AGroupsVolumeChangesOnlyItsOwnSources) {
  // Each tone is first measured alone at 0 dB. These two levels are the base for every expected
  // value below, so both sources must be playing again before the loop starts.
  effect.Stop();
  const float musicAlone = Play(0.2f).Both();
  music.Stop();
  effect.Play();
  const float effectAlone = Play(0.2f).Both();
  music.Play();

  struct Case {
    float musicDb;
    float effectDb;
  };
  for (Case c : {Case{0, 0}, Case{-6.0206f, 0}, Case{-80, 0}, Case{0, -80}, Case{-12.041f, -6.0206f}}) {
    ASSERT_TRUE(mixer->SetFloat("MusicVolume", c.musicDb));
    ASSERT_TRUE(mixer->SetFloat("EffectVolume", c.effectDb));
    Settle();
    // For -12.041 and -6.0206 dB the factors are 0.25 and 0.5; two tones of equal level L would
    // then give L * sqrt(0.0625 + 0.25), about 0.56 L.
    const float m = musicAlone * DecibelsToGain(c.musicDb), e = effectAlone * DecibelsToGain(c.effectDb);
    // Different tones: their powers add.
    EXPECT_NEAR(Play(0.2f).Both(), std::sqrt(m * m + e * e), musicAlone * 0.03f)
        << "music " << c.musicDb << " dB, effects " << c.effectDb << " dB";
  }
}

TEST_F(MixerMix, TheMasterGroupSilencesEverythingBelowIt) {
  ASSERT_GT(Play(0.1f).Both(), 0.1f);
  mixer->SetFloat("MasterVolume", -80.0f);
  Settle();
  EXPECT_FLOAT_EQ(Play(0.1f).Both(), 0.0f);
  EXPECT_TRUE(music.IsPlaying()) << "silenced, not stopped";
  mixer->SetFloat("MasterVolume", 0.0f);
  EXPECT_GT(Play(0.1f).Both(), 0.1f);
}

TEST_F(MixerMix, ASourceMovedToAnotherGroupFollowsThatGroup) {
  effect.Stop();
  // Music is still in its own group here, so it must stay audible until SetOutput() moves it under
  // the silenced one.
  mixer->SetFloat("EffectVolume", -80.0f);
  ASSERT_GT(Play(0.1f).Both(), 0.1f);
  music.SetOutput(mixer->FindGroup("Effects"));
  Settle();
  EXPECT_FLOAT_EQ(Play(0.1f).Both(), 0.0f);
}

TEST(AudioMixer, ExposedVolumesReadBackClampedAndUnknownNamesChangeNothing) {
  auto mixer = GameMixer();
  float value = 1.0f;
  ASSERT_TRUE(mixer->GetFloat("MusicVolume", value));
  EXPECT_EQ(value, 0.0f);
  mixer->SetFloat("MusicVolume", -6.02f);
  mixer->GetFloat("MusicVolume", value);
  EXPECT_FLOAT_EQ(value, -6.02f);
  // Values below the floor are stored as the floor itself, so reading back gives SilentDecibels
  // and not -1000.
  mixer->SetFloat("MusicVolume", -1000.0f);
  mixer->GetFloat("MusicVolume", value);
  EXPECT_EQ(value, SilentDecibels);
  EXPECT_EQ(mixer->FindGroup("Music")->Gain(), 0.0f);

  EXPECT_FALSE(mixer->SetFloat("Volume", 0.0f));
  // 7 is a marker: a failed GetFloat() must leave the caller's variable as it was.
  value = 7.0f;
  EXPECT_FALSE(mixer->GetFloat("Volume", value));
  EXPECT_EQ(value, 7.0f);
}

TEST(AudioMixer, AGroupsGainIncludesTheGroupsAboveIt) {
  auto mixer = GameMixer();
  mixer->SetFloat("MasterVolume", -6.0206f);
  mixer->SetFloat("MusicVolume", -6.0206f);
  // Music has its own 0.5 times Master's 0.5; Effects is at 0 dB and has only Master's 0.5.
  EXPECT_NEAR(mixer->FindGroup("Music")->Gain(), 0.25f, 1e-4f);
  EXPECT_NEAR(mixer->FindGroup("Effects")->Gain(), 0.5f, 1e-4f);
  EXPECT_EQ(mixer->FindGroup("Music")->Parent(), mixer->FindGroup("Master"));
  EXPECT_EQ(mixer->FindGroup("Nothing"), nullptr);
}

// Each text is valid JSON, so the refusal has to come from FromJson(): no groups, a parent that is
// not listed, a repeated name, an exposed volume for an unknown group, and a group without a name.
// The message must contain the word in `says`, and an exception of another type fails the test.
TEST(AudioMixer, ABrokenDescriptionIsRefusedWithWhatIsWrong) {
  struct Case {
    const char* json;
    const char* says;
  };
  for (Case c :
       {Case{R"({})", "groups"}, Case{R"({"groups": [{"name": "Music", "parent": "Master"}]})", "Master"},
        Case{R"({"groups": [{"name": "A"}, {"name": "A"}]})", "A"},
        Case{R"({"groups": [{"name": "A"}], "exposed": {"V": "B"}})", "B"},
        Case{R"({"groups": [{"title": "A"}]})", "name"}}) {
    try {
      AudioMixer::FromJson("Main", nlohmann::json::parse(c.json));
      ADD_FAILURE() << c.json << " was accepted";
    } catch (const std::invalid_argument& error) {
      EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
    }
  }
}

TEST(AudioMixer, ADescriptionsStartingVolumesAreKept) {
  auto mixer = AudioMixer::FromJson("Main", nlohmann::json::parse(R"({
    "groups": [{"name": "Master", "decibels": -6}], "exposed": {"MasterVolume": "Master"}})"));
  float value = 0.0f;
  mixer->GetFloat("MasterVolume", value);
  EXPECT_FLOAT_EQ(value, -6.0f);
  EXPECT_EQ(mixer->Name(), "Main");
}

}  // namespace
}  // namespace Engine::Testing
