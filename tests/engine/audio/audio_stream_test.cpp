// Long sounds (music) stream: sources decode them a little at a time as they play.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/loopback_mix.h"
#include "support/log_capture.h"

namespace Engine::Testing {
namespace {

const std::filesystem::path Data = std::filesystem::path(CORDON_TEST_SOURCE_DIR) / "engine/audio/data";

using AudioStreamMix = LoopbackMix;

std::vector<std::byte> ReadFile(const std::filesystem::path& path) {
  std::vector<std::byte> bytes(std::filesystem::file_size(path));
  std::ifstream(path, std::ios::binary)
      .read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

TEST(AudioStream, LongOggFilesAreStreamedAndKnowTheirLengthWithoutDecoding) {
  const std::filesystem::path music =
      std::filesystem::path(CORDON_TEST_ASSET_DIR) / "sounds/music/MusicMenu.ogg";
  auto clip = AudioClip::Load(music);
  ASSERT_TRUE(clip->IsStreamed());
  EXPECT_FALSE(clip->IsEmpty());
  EXPECT_GT(clip->Length(), 10.0f);
  // Decoded whole (which only tools do), it has as many frames, give or take the padding of the last block.
  const double decoded = static_cast<double>(clip->Samples().size()) / clip->Channels();
  EXPECT_NEAR(decoded, static_cast<double>(clip->Frames()), 2048.0);
  EXPECT_FALSE(AudioClip::Load(Data / "tone_stereo.ogg")->IsStreamed()) << "a short sound is decoded whole";
}

TEST(AudioStream, AStreamThatCannotBeReadIsASilentClip) {
  LogCapture log;
  auto clip = AudioClip::Streamed("broken", "broken.ogg", std::vector<std::byte>(4096, std::byte{7}));
  EXPECT_TRUE(clip->IsEmpty());
  EXPECT_TRUE(log.Contains("broken.ogg"));
}

TEST_F(AudioStreamMix, AStreamedTrackLoopsWithoutAGapPausesResumesAndEndsOnceItStopsLooping) {
  auto clip = AudioClip::Streamed("tone", "tone_stereo.ogg", ReadFile(Data / "tone_stereo.ogg"));
  ASSERT_TRUE(clip->IsStreamed());
  EXPECT_EQ(clip->Channels(), 2);
  EXPECT_NEAR(clip->Length(), 0.5f, 0.01f);
  AudioSource& source = Speaker();
  source.SetClip(clip);
  source.SetLoop(true);
  source.Play();
  // Ten times round the half-second tone, past what was queued at the start, and every 20 ms of it sounds
  // on both sides.
  float quietest = 1.0f;
  for (int frame = 0; frame < 250; ++frame) {
    const Levels levels = Play(0.02f);
    quietest = std::min({quietest, levels.left, levels.right});
  }
  EXPECT_GT(quietest, 0.2f);
  EXPECT_TRUE(source.IsPlaying());

  source.Pause();
  Play(0.02f);
  EXPECT_FLOAT_EQ(Play(0.1f).Both(), 0.0f);
  source.Resume();
  Play(0.02f);
  EXPECT_GT(Play(0.1f).Both(), 0.2f);

  // What is queued (three seconds) plays out, then the track ends.
  source.SetLoop(false);
  Play(4.0f);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_FLOAT_EQ(Play(0.1f).Both(), 0.0f);
}

}  // namespace
}  // namespace Engine::Testing
