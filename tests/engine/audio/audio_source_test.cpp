/*
 * Checks what a source sounds like and what it reports about itself while clips, one-shots,
 * volume, pitch, pause, position and activation change. Each test sets up a source with Speaker(),
 * gives it a generated tone and calls Play(seconds), which moves the audio on and returns the left
 * and right levels heard. Expected levels are mostly ratios to a level measured earlier in the
 * same test, so they do not depend on the absolute loudness. Where a sounding source is altered,
 * Settle() usually runs before the next measurement.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/loopback_mix.h"

namespace Engine::Testing {
namespace {

using AudioSourceMix = LoopbackMix;

TEST_F(AudioSourceMix, AQuieterSourceIsHeardQuieter) {
  AudioSource& source = Speaker();
  source.SetClip(Tone(2.0f));
  source.SetLoop(true);
  source.Play();
  const float full = Play(0.2f).Both();
  ASSERT_GT(full, 0.1f);

  for (float volume : {0.5f, 0.25f, 0.0f}) {
    source.SetVolume(volume);
    Settle();
    // The tolerance is 2% of the full level, not of the expected one, so it still leaves room at
    // volume 0.
    EXPECT_NEAR(Play(0.2f).Both(), full * volume, full * 0.02f) << "volume " << volume;
  }
}

TEST_F(AudioSourceMix, AVolumeChangedEveryFrameFadesTheSoundOut) {
  AudioSource& source = Speaker();
  source.SetClip(Tone(1.0f));
  source.SetLoop(true);
  source.Play();
  // A one-second fade, one volume change per 20 ms frame, as a music fader does it.
  std::vector<float> levels;
  float volume = 1.0f;
  // Five stretches of ten frames lower the volume by 0.02 each frame, 1.0 in all. The average
  // volume per stretch runs about 0.91, 0.71, 0.51, 0.31, 0.11, so each is well under 0.9 times
  // the one before and the last is about an eighth of the first.
  for (int stretch = 0; stretch < 5; ++stretch) {
    std::vector<float> mix;
    for (int frame = 0; frame < 10; ++frame) {
      // A fiftieth of a second is rendered before the volume changes, so a new volume is first
      // heard in the next frame's part.
      auto part = audio->Render(MixRate / 50);
      mix.insert(mix.end(), part.begin(), part.end());
      volume = std::max(0.0f, volume - 0.02f);
      source.SetVolume(volume);
      audio->Update(0.02f);
    }
    levels.push_back(Measure(mix).Both());
  }
  for (size_t i = 1; i < levels.size(); ++i) EXPECT_LT(levels[i], levels[i - 1] * 0.9f) << "stretch " << i;
  EXPECT_LT(levels.back(), levels.front() * 0.25f);
  Settle();
  EXPECT_FLOAT_EQ(Play(0.1f).Both(), 0.0f);
  EXPECT_TRUE(source.IsPlaying()) << "a silent source still plays: music fades back in from there";
}

TEST_F(AudioSourceMix, ALoopingClipKeepsPlayingAndAPlainOneEnds) {
  AudioSource& looping = Speaker();
  looping.SetClip(Tone(0.1f));
  looping.SetLoop(true);
  looping.Play();
  AudioSource& plain = Speaker();
  plain.SetClip(Tone(0.1f, 0.5f, 1, 660.0f));
  plain.Play();

  // Half a second is five times the length of either clip, so only looping can keep a source
  // playing.
  Play(0.5f);
  EXPECT_TRUE(looping.IsPlaying());
  EXPECT_FALSE(plain.IsPlaying());
  looping.Stop();
  EXPECT_FALSE(looping.IsPlaying());
  EXPECT_FLOAT_EQ(Play(0.1f).Both(), 0.0f) << "both are silent now";
}

TEST_F(AudioSourceMix, OneShotsOverlapOnOneSourceAndEnd) {
  AudioSource& source = Speaker();
  auto clip = Tone(0.2f);
  source.PlayOnce(clip);
  const float one = Play(0.06f).Both();
  // Stop() must end one-shots too, or the first would still sound beneath the next two and spoil
  // the comparison.
  source.Stop();

  source.PlayOnce(clip);
  source.PlayOnce(clip);  // in phase with the first: twice the amplitude
  const float two = Play(0.06f).Both();
  EXPECT_NEAR(two, 2.0f * one, one * 0.05f);
  EXPECT_TRUE(source.IsPlaying());

  // 0.06 s and 0.2 s together pass the 0.2 s length of both one-shots.
  Play(0.2f);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_FLOAT_EQ(Play(0.05f).Both(), 0.0f);
}

TEST_F(AudioSourceMix, AOneShotPlaysOverTheSourcesOwnClipAtItsVolume) {
  AudioSource& source = Speaker();
  source.SetClip(Tone(1.0f, 0.5f, 1, 440.0f));
  source.SetLoop(true);
  source.SetVolume(0.5f);
  source.Play();
  const float clipOnly = Play(0.1f).Both();
  source.PlayOnce(Tone(1.0f, 0.5f, 1, 1000.0f), 0.5f);
  const float both = Play(0.1f).Both();
  // Two unrelated tones add in power; the one-shot has a quarter of the clip's amplitude.
  EXPECT_NEAR(both, clipOnly * std::sqrt(1.0f + 0.25f), clipOnly * 0.05f);
}

TEST_F(AudioSourceMix, APausedSourceIsSilentAndResumesWhereItWas) {
  AudioSource& source = Speaker();
  source.SetClip(Tone(0.3f));
  source.Play();
  Play(0.2f);
  source.Pause();
  EXPECT_TRUE(source.IsPaused());
  EXPECT_FALSE(source.IsPlaying());
  // The pause lasts longer than the whole 0.3 s clip, so time that wrongly ran on would leave
  // nothing to resume.
  EXPECT_FLOAT_EQ(Play(0.5f).Both(), 0.0f);

  source.Resume();
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_GT(Play(0.06f).Both(), 0.1f) << "the last 0.1 s of the clip";
  Play(0.1f);
  EXPECT_FALSE(source.IsPlaying()) << "and no more than that";
}

TEST_F(AudioSourceMix, ResumeOnAStoppedSourceStartsNothing) {
  AudioSource& source = Speaker();
  source.SetClip(Tone(0.3f));
  source.Resume();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_FLOAT_EQ(Play(0.05f).Both(), 0.0f);
}

TEST_F(AudioSourceMix, AHigherPitchPlaysTheClipFaster) {
  AudioSource& source = Speaker();
  source.SetClip(Tone(0.4f));
  source.SetPitch(2.0f);
  source.Play();
  // 0.16 s is short of the 0.2 s the clip lasts at this pitch; the next 0.08 s brings the total to
  // 0.24 s, past its end.
  Play(0.16f);
  EXPECT_TRUE(source.IsPlaying());
  Play(0.08f);
  EXPECT_FALSE(source.IsPlaying()) << "0.4 s at double speed lasts 0.2 s";
}

TEST_F(AudioSourceMix, PlayStartsTheClipAgainFromItsBeginning) {
  AudioSource& source = Speaker();
  source.SetClip(Tone(0.3f));
  source.Play();
  Play(0.2f);
  source.Play();
  // Without the restart the total would be 0.4 s, and the 0.3 s clip would have ended.
  Play(0.2f);
  EXPECT_TRUE(source.IsPlaying()) << "restarted 0.2 s ago, 0.1 s to go";
}

// One placement of listener and source, with the side that should be louder. With y up and the
// listener facing +z, +x is on the right.
struct SideCase {
  const char* name;
  float listenerYaw;  // degrees to the right of straight ahead (+z)
  glm::vec3 source;
  bool spatial;
  int louder;  // -1 left, 0 even, 1 right
  friend void PrintTo(const SideCase& side, std::ostream* out) { *out << side.name; }
};

class AudioSourceSides : public LoopbackMix, public ::testing::WithParamInterface<SideCase> {};

TEST_P(AudioSourceSides, ASpatialSourceIsHeardFromItsSide) {
  const SideCase& side = GetParam();
  // Turning about y by a positive angle swings +z towards +x. At -90 degrees the listener faces
  // -x, which puts a source at +z on the right; at 180 degrees a source at +x is on the left.
  scene.CreateRoot("Ears").AddComponent<AudioListener>().GetNode().SetRotation(
      glm::angleAxis(glm::radians(side.listenerYaw), glm::vec3(0, 1, 0)));
  AudioSource& source = Speaker(side.source);
  source.SetClip(Tone(1.0f, 0.5f, 2));  // stereo clips are mixed to mono for the world
  source.SetLoop(true);
  source.SetSpatial(side.spatial);
  source.Play();
  const Levels levels = Play(0.2f);
  ASSERT_GT(levels.Both(), 0.01f);
  switch (side.louder) {
    case -1:
      // A factor of two between the sides is asked for, so a slight imbalance does not count as
      // hearing a direction.
      EXPECT_GT(levels.left, levels.right * 2.0f);
      break;
    case 1:
      EXPECT_GT(levels.right, levels.left * 2.0f);
      break;
    default:
      EXPECT_NEAR(levels.left, levels.right, levels.left * 0.02f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AudioSourceSides,
    ::testing::Values(SideCase{"RightOfTheListener", 0, {3, 0, 0}, true, 1},
                      SideCase{"LeftOfTheListener", 0, {-3, 0, 0}, true, -1},
                      SideCase{"RightButTheListenerTurnedAround", 180, {3, 0, 0}, true, -1},
                      SideCase{"AheadWhenFacingLeftIsOnTheRight", -90, {0, 0, 3}, true, 1},
                      SideCase{"AheadOfTheListener", 0, {0, 0, 3}, true, 0},
                      SideCase{"ToTheRightButTwoDimensional", 0, {3, 0, 0}, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioSourceMix, AFarSpatialSourceIsQuieterThanANearOne) {
  AudioSource& source = Speaker();
  source.SetClip(Tone(1.0f));
  source.SetLoop(true);
  source.SetSpatial(true);
  source.GetNode().SetPosition({0, 0, 2});
  source.Play();
  const float near = Play(0.1f).Both();
  // Ten times the distance, 20 against 2, should give a tenth of the level.
  source.GetNode().SetPosition({0, 0, 20});
  Settle();
  const float far = Play(0.1f).Both();
  EXPECT_NEAR(far, near / 10.0f, near * 0.02f) << "the level falls with distance";

  source.SetSpatial(false);
  Settle();
  // It must be louder even than the near position, because without distance there is no falloff at
  // all.
  EXPECT_GT(Play(0.1f).Both(), near) << "a 2D source ignores where it is";
}

TEST_F(AudioSourceMix, ASourceOnADeactivatedNodeFallsSilentAndStaysStopped) {
  AudioSource& source = Speaker();
  source.SetClip(Tone(1.0f));
  source.SetLoop(true);
  source.Play();
  ASSERT_GT(Play(0.05f).Both(), 0.1f);

  source.GetNode().SetActive(false);  // as a pool does with a player it takes back
  EXPECT_FALSE(source.IsPlaying());
  // Both ways of starting are tried, since Play() and PlayOnce() must each be ignored while the
  // node is inactive.
  source.Play();
  source.PlayOnce(Tone(0.5f));
  EXPECT_FALSE(source.IsPlaying()) << "an inactive source plays nothing";
  Settle();
  EXPECT_FLOAT_EQ(Play(0.05f).Both(), 0.0f);

  source.GetNode().SetActive(true);
  // Activating the node again does not bring the old sound back; a new Play() is needed.
  EXPECT_FALSE(source.IsPlaying());
  source.Play();
  EXPECT_GT(Play(0.05f).Both(), 0.1f);

  // Disabling only the component has to silence it as well, with its node still active.
  source.SetEnabled(false);
  Settle();
  EXPECT_FLOAT_EQ(Play(0.05f).Both(), 0.0f);
}

TEST_F(AudioSourceMix, DestroyingAPlayingSourceEndsItsSound) {
  AudioSource& source = Speaker();
  source.SetClip(Tone(1.0f));
  source.SetLoop(true);
  source.Play();
  // The looping clip and the one-shot both have to end with the node, so both are sounding when it
  // is destroyed. `source` must not be used after that.
  source.PlayOnce(Tone(1.0f));
  ASSERT_GT(Play(0.05f).Both(), 0.1f);
  app.GetWorld().Destroy(source.GetNode());
  Settle();
  EXPECT_FLOAT_EQ(Play(0.05f).Both(), 0.0f);
}

// The source stands at z = 10 and the level follows 1 / distance. The far listener at the origin
// is 10 away; one at z = 8 is 2 away and hears 5 times as much, and at z = 9 it is 1 away and
// hears 10 times as much.
TEST_F(AudioSourceMix, TheListenerEnabledLastHearsAndTheOneBeforeTakesOver) {
  AudioSource& source = Speaker({0, 0, 10});
  source.SetClip(Tone(1.0f));
  source.SetLoop(true);
  source.SetSpatial(true);
  source.Play();
  AudioListener& far = scene.CreateRoot("Far").AddComponent<AudioListener>();
  Settle();
  const float fromAfar = Play(0.1f).Both();

  Node& near = scene.CreateRoot("Near");
  near.SetPosition({0, 0, 8});
  near.AddComponent<AudioListener>();
  Settle();
  EXPECT_NEAR(Play(0.1f).Both(), fromAfar * 5.0f, fromAfar * 0.1f) << "2 m away instead of 10";

  near.SetPosition({0, 0, 9});  // the ears follow their node
  Settle();
  EXPECT_NEAR(Play(0.1f).Both(), fromAfar * 10.0f, fromAfar * 0.2f);

  // Deactivating the newer listener's node must hand hearing back to the older one, which was
  // never disabled, so the first level returns.
  near.SetActive(false);
  Settle();
  EXPECT_NEAR(Play(0.1f).Both(), fromAfar, fromAfar * 0.05f);
  EXPECT_EQ(AudioListener::Active(), &far);
}

}  // namespace
}  // namespace Engine::Testing
