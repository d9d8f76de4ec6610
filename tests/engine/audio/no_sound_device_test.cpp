// Without a sound device the game plays on silently: one line in the log, and every call still works.

#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/loopback_mix.h"
#include "support/log_capture.h"

namespace Engine::Testing {
namespace {

// Members are built in the order they are declared, so the log must come before the audio system:
// the warning is written while the system is being opened, and a later capture would miss it.
class NoSoundDevice : public ::testing::Test {
 protected:
  LogCapture log;
  Application app{ApplicationOptions{.logToFile = false}};
  Scene& scene = app.GetWorld().CreateScene("Sound");
  // No device has this name, so opening falls back to a silent system; it does not return null.
  std::shared_ptr<AudioSystem> audio = AudioSystem::Open("Cordon test: an output that is not there");

  void SetUp() override { app.AddSystem(audio); }

  AudioSource& Speaker() { return scene.CreateRoot("Speaker").AddComponent<AudioSource>(); }
};

TEST_F(NoSoundDevice, SaysSoOnceAndTheGameGoesOn) {
  EXPECT_FALSE(audio->IsAudible());
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].level, LogLevel::Warning);

  scene.CreateRoot("Ears").AddComponent<AudioListener>();
  auto mixer = std::make_shared<AudioMixer>("Main");
  auto music = mixer->AddGroup("Music");
  mixer->Expose("MusicVolume", music);
  AudioSource& source = Speaker();
  source.SetOutput(music);
  source.SetClip(Tone(0.5f, 0.5f, 2));
  source.SetSpatial(true);
  source.SetVolume(0.3f);
  source.SetPitch(1.5f);
  source.Play();
  source.PlayOnce(Tone(0.1f));
  EXPECT_TRUE(mixer->SetFloat("MusicVolume", -20.0f));
  app.RunFrames(10, 0.02);
  EXPECT_EQ(log.lines.size(), 1u) << "nothing more to say";
  // Rendering into memory is refused with an exception here, unlike the calls above, which go
  // through quietly.
  EXPECT_THROW(audio->Render(100), std::logic_error) << "only a loopback renders";
}

// Time is counted in frames of 0.02 s. Six frames make 0.12 s, past the 0.1 s one-shot but short
// of the 0.15 s that the plain source needs; two more make 0.16 s and end that as well.
TEST_F(NoSoundDevice, SourcesStillKeepTimeSoThatOneShotsEndAndLoopsGoOn) {
  AudioSource& once = Speaker();
  once.PlayOnce(Tone(0.1f));
  AudioSource& plain = Speaker();
  plain.SetClip(Tone(0.3f));
  plain.SetPitch(2.0f);
  plain.Play();
  AudioSource& looping = Speaker();
  looping.SetClip(Tone(0.1f));
  looping.SetLoop(true);
  looping.Play();
  EXPECT_TRUE(once.IsPlaying());
  EXPECT_TRUE(plain.IsPlaying());

  app.RunFrames(6, 0.02);
  EXPECT_FALSE(once.IsPlaying());
  EXPECT_TRUE(plain.IsPlaying()) << "0.3 s at double speed lasts 0.15 s";
  app.RunFrames(2, 0.02);
  EXPECT_FALSE(plain.IsPlaying());

  looping.Pause();
  // This pause lasts 0.2 s, twice the clip's length, so a source that kept counting while paused
  // would show. The same stretch after Resume takes the loop past its end.
  app.RunFrames(10, 0.02);
  EXPECT_TRUE(looping.IsPaused());
  looping.Resume();
  app.RunFrames(10, 0.02);
  EXPECT_TRUE(looping.IsPlaying());
  looping.Stop();
  EXPECT_FALSE(looping.IsPlaying());
}

// Nothing calls AddSystem here: adding the first AudioSource installs the system, and the
// application and Current must then agree on the same one.
TEST(NoAudioSystem, AnApplicationThatOpenedNoneGetsASilentOneWithItsFirstSource) {
  LogCapture log;
  Application app{ApplicationOptions{.logToFile = false}};
  AudioSource& source = app.GetWorld().CreateScene("Sound").CreateRoot("Speaker").AddComponent<AudioSource>();
  ASSERT_NE(AudioSystem::Current(), nullptr);
  EXPECT_EQ(app.FindSystem<AudioSystem>(), AudioSystem::Current());
  EXPECT_FALSE(AudioSystem::Current()->IsAudible());
  source.PlayOnce(Tone(0.1f));
  EXPECT_TRUE(app.RunUntil([&] { return !source.IsPlaying(); }, 10, 0.02)) << "the one-shot ends";
  // Opening a named device that is absent logs a warning, but this fallback must stay quiet.
  EXPECT_TRUE(log.lines.empty()) << "it never looked for a device";
}

}  // namespace
}  // namespace Engine::Testing
