/*
 * Checks that WAV and Ogg Vorbis data decode to the right samples, and that the resulting clips
 * can be heard through a loopback device. The WAV cases are built byte by byte in memory, so each
 * expected sample can be worked out by hand; the Ogg cases load a short tone from the data folder.
 * The remaining tests close the audio device and open another, to show that clips and sources
 * outlive it. There the `audio` pointer must be replaced through Install() before anything is
 * rendered again.
 */
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/audio/audio_source.h"
#include "engine/audio/loopback_mix.h"

namespace Engine::Testing {
namespace {

const std::filesystem::path Data = std::filesystem::path(CORDON_TEST_SOURCE_DIR) / "engine/audio/data";

// A WAV file in memory: the format chunk, then `payload` as the data chunk.
std::vector<std::byte> Wav(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits,
                           const std::vector<uint8_t>& payload) {
  std::vector<uint8_t> out;
  // Appends the low `bytes` bytes of the value, lowest first, as WAV stores numbers: put(22050, 4)
  // writes 22 56 00 00 in hex.
  auto put = [&](uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
  };
  auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
  tag("RIFF");
  put(4 + 8 + 16 + 8 + payload.size(), 4);
  tag("WAVE");
  tag("LIST");  // a chunk the reader must skip
  // The stated size is 3 but four bytes follow, because RIFF chunks are padded to an even length.
  // A reader that skips just 3 bytes would look for the format chunk one byte too early.
  put(3, 4);
  out.insert(out.end(), {'a', 'b', 'c', 0});  // odd size, padded
  tag("fmt ");
  put(16, 4);
  put(format, 2);
  put(channels, 2);
  put(rate, 4);
  put(rate * channels * bits / 8, 4);
  put(channels * bits / 8, 2);
  put(bits, 2);
  tag("data");
  put(payload.size(), 4);
  out.insert(out.end(), payload.begin(), payload.end());
  std::vector<std::byte> bytes(out.size());
  std::memcpy(bytes.data(), out.data(), out.size());
  return bytes;
}

// Copies the floats in the machine's own byte order, which matches the file's order on a
// little-endian machine.
std::vector<uint8_t> FloatBytes(std::initializer_list<float> values) {
  std::vector<uint8_t> out(values.size() * 4);
  std::memcpy(out.data(), std::data(values), out.size());
  return out;
}

struct WavCase {
  const char* name;
  std::vector<std::byte> file;
  int channels;
  int rate;
  // Expected 16-bit samples, interleaved by channel after any mixing down.
  std::vector<int16_t> samples;
  // GoogleTest finds this by its name and prints the case name in place of the struct's raw bytes.
  friend void PrintTo(const WavCase& c, std::ostream* out) { *out << c.name; }
};

class WavFormats : public ::testing::TestWithParam<WavCase> {};

TEST_P(WavFormats, AWavFileDecodesToItsSamples) {
  const WavCase& c = GetParam();
  auto clip = AudioClip::Decode("shot", c.file);
  ASSERT_FALSE(clip->IsEmpty());
  EXPECT_EQ(clip->Name(), "shot");
  EXPECT_EQ(clip->Channels(), c.channels);
  EXPECT_EQ(clip->SampleRate(), c.rate);
  EXPECT_EQ(std::vector<int16_t>(clip->Samples().begin(), clip->Samples().end()), c.samples);
}

// All formats end as 16-bit samples. 8-bit data is unsigned around 128, so 0xFF gives (255 - 128)
// * 256 = 32512. 24-bit data keeps its upper two bytes: 0x123455 becomes 0x1234. Floats are scaled
// by 32767 and cut towards zero, so 0.5 gives 16383, while 2.0 is clamped to 32767. Five bytes of
// 16-bit stereo hold one whole 4-byte frame, and the odd byte is dropped. Four channels are
// averaged: (4 + 8 + 12 + 16) / 4 = 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, WavFormats,
    ::testing::Values(
        WavCase{"Pcm16Stereo",
                Wav(1, 2, 22050, 16, {0x01, 0x00, 0xFF, 0xFF, 0x00, 0x80, 0xFF, 0x7F}),
                2,
                22050,
                {1, -1, -32768, 32767}},
        WavCase{"Pcm8Mono", Wav(1, 1, 8000, 8, {0x80, 0x00, 0xFF}), 1, 8000, {0, -32768, 32512}},
        WavCase{"Pcm24Mono",
                Wav(1, 1, 44100, 24, {0x55, 0x34, 0x12, 0x00, 0x00, 0x80}),
                1,
                44100,
                {0x1234, -32768}},
        WavCase{"Float32Mono",
                Wav(3, 1, 48000, 32, FloatBytes({0.5f, -1.0f, 2.0f})),
                1,
                48000,
                {16383, -32767, 32767}},
        WavCase{"CutOffInAFrame", Wav(1, 2, 22050, 16, {0x01, 0x00, 0x02, 0x00, 0x03}), 2, 22050, {1, 2}},
        WavCase{"FourChannelsMixedToMono",
                Wav(1, 4, 22050, 16, {0x04, 0, 0x08, 0, 0x0C, 0, 0x10, 0}),
                1,
                22050,
                {10}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AudioClip, AnOggVorbisFileDecodesWithItsChannelsRateAndLength) {
  auto clip = AudioClip::Load(Data / "tone_stereo.ogg");
  ASSERT_FALSE(clip->IsEmpty());
  EXPECT_EQ(clip->Name(), "tone_stereo");
  EXPECT_EQ(clip->Channels(), 2);
  EXPECT_EQ(clip->SampleRate(), 22050);
  EXPECT_NEAR(clip->Length(), 0.5f, 0.01f);
  // The file holds a tone at half of full scale.
  int16_t peak = 0;
  for (int16_t s : clip->Samples()) peak = std::max<int16_t>(peak, static_cast<int16_t>(std::abs(s)));
  EXPECT_NEAR(peak, 16384, 1200);
}

using AudioClipMix = LoopbackMix;

TEST_F(AudioClipMix, ALoadedOggClipIsHeard) {
  AudioSource& source = Speaker();
  source.SetClip(AudioClip::Load(Data / "tone_stereo.ogg"));
  source.Play();
  const Levels levels = Play(0.2f);
  EXPECT_GT(levels.left, 0.1f);
  EXPECT_GT(levels.right, 0.1f);
  // With the 0.2 s above this makes 0.6 s, past the end of the half-second tone.
  Play(0.4f);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioClipMix, AClipPlaysAgainAfterTheSoundDeviceWasReopened) {
  auto clip = Tone(1.0f);
  AudioSource& first = Speaker();
  first.SetClip(clip);
  first.Play();
  ASSERT_GT(Play(0.05f).Both(), 0.1f);
  app.GetWorld().DestroyImmediate(first.GetNode());
  audio->OnShutdown();  // the clip keeps its samples; its device buffer is gone
  audio = Install(AudioSystem::OpenLoopback(MixRate));
  AudioSource& source = Speaker();
  source.SetClip(clip);
  source.Play();
  EXPECT_GT(Play(0.05f).Both(), 0.1f);
}

TEST_F(AudioClipMix, ASourcePlayingWhenTheDeviceClosesGoesOnSilently) {
  AudioSource& source = Speaker();
  source.SetClip(Tone(0.5f));
  source.Play();
  Play(0.1f);
  audio->OnShutdown();
  EXPECT_TRUE(source.IsPlaying());
  source.SetVolume(0.5f);  // no device: every call still works
  // Without a device the source counts time from this call: 0.1 s already played plus 0.5 s passes
  // the end of the 0.5 s clip.
  AudioSource::UpdateAll(0.5f);
  EXPECT_FALSE(source.IsPlaying()) << "it kept time and ended";
  audio = Install(AudioSystem::OpenLoopback(MixRate));
  source.Play();
  // The volume of 0.5 set while there was no device still holds, hence a lower threshold than in
  // the test before.
  EXPECT_GT(Play(0.05f).Both(), 0.05f);
}

}  // namespace
}  // namespace Engine::Testing
