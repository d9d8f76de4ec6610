// A sound file that is missing or broken is one logged error that names it, and a silent clip.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/loopback_mix.h"
#include "support/log_capture.h"

namespace Engine::Testing {
namespace {

// The name becomes the file's stem, the clip's expected name and the test's suffix, so it must be
// unique and made of letters, digits or underscores, as gtest demands.
struct BrokenFile {
  const char* name;
  std::string bytes;
  // gtest finds this by argument-dependent lookup and prints the case's name in place of a raw
  // dump of the object.
  friend void PrintTo(const BrokenFile& file, std::ostream* out) { *out << file.name; }
};

class BrokenSoundFiles : public LoopbackMix, public ::testing::WithParamInterface<BrokenFile> {
 protected:
  std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                 // One folder per test process: ctest runs the cases side by side.
                                 ("cordon-broken-sound-" + std::to_string(getpid()));
  void SetUp() override { std::filesystem::create_directories(folder); }
  void TearDown() override { std::filesystem::remove_all(folder); }
};

TEST_P(BrokenSoundFiles, IsOneErrorNamingTheFileAndPlaysAsSilence) {
  const std::filesystem::path path = folder / (std::string(GetParam().name) + ".ogg");
  // The temporary stream closes at the end of this statement, so the bytes are on disk before Load
  // opens the file. Binary mode keeps them from being translated.
  std::ofstream(path, std::ios::binary) << GetParam().bytes;

  LogCapture log;
  auto clip = AudioClip::Load(path);
  ASSERT_NE(clip, nullptr);
  EXPECT_TRUE(clip->IsEmpty());
  EXPECT_EQ(clip->Name(), GetParam().name);
  EXPECT_EQ(clip->Length(), 0.0f);
  // An ASSERT, because the next lines index the first entry.
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].level, LogLevel::Error);
  EXPECT_TRUE(log.Contains(path.string())) << log.lines[0].text;

  AudioSource& source = Speaker();
  source.SetClip(clip);
  // An empty clip set to loop has no end to reach, so it must count as not playing from the start,
  // both as the source's clip and as a one-shot.
  source.SetLoop(true);
  source.Play();
  source.PlayOnce(clip);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_FLOAT_EQ(Play(0.1f).Both(), 0.0f);
  EXPECT_EQ(log.lines.size(), 1u) << "playing it says nothing more";
}

// The length of 12 is passed because the literal holds zero bytes, and a string built from the
// bare pointer would stop at the first one.
std::string WavHeader(const std::string& afterWave) {
  return std::string("RIFF\x40\0\0\0WAVE", 12) + afterWave;
}

// Literals with zero bytes carry their length, which must match when a case is edited: 36 is a
// 24-byte format chunk followed by a 12-byte data chunk.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenSoundFiles,
    ::testing::Values(
        BrokenFile{"Empty", ""}, BrokenFile{"Text", "these are not the sounds you want"},
        BrokenFile{"OggWithGarbage", std::string("OggS") + std::string(300, '\x5a')},
        BrokenFile{"WavWithoutData",
                   WavHeader(std::string("fmt \x10\0\0\0\1\0\1\0\x44\xac\0\0\x88\x58\1\0\2\0\x10\0", 24))},
        BrokenFile{"WavDataBeforeFormat", WavHeader(std::string("data\4\0\0\0\1\2\3\4", 12))},
        BrokenFile{"WavOfACompressedFormat",
                   WavHeader(std::string(
                       "fmt \x10\0\0\0\2\0\1\0\x44\xac\0\0\x88\x58\1\0\2\0\4\0data\4\0\0\0\1\2\3\4", 36))},
        BrokenFile{"WavWithoutChannels",
                   WavHeader(std::string(
                       "fmt \x10\0\0\0\1\0\0\0\x44\xac\0\0\x88\x58\1\0\2\0\x10\0data\4\0\0\0\1\2\3\4", 36))},
        BrokenFile{"WavCutInTheFormat", WavHeader(std::string("fmt \x10\0\0\0\1\0", 10))},
        BrokenFile{"WavWithAHugeChunkSize", WavHeader(std::string("LIST\xff\xff\xff\xff", 8))}),
    [](const auto& info) { return std::string(info.param.name); });

// Here even the folder is absent. The caller still gets a clip, not null, named after the file
// without its folder or extension.
TEST(MissingSoundFile, IsOneErrorNamingTheFileAndASilentClip) {
  LogCapture log;
  const std::filesystem::path path = "no/such/folder/ZombieDie.ogg";
  auto clip = AudioClip::Load(path);
  ASSERT_NE(clip, nullptr);
  EXPECT_TRUE(clip->IsEmpty());
  EXPECT_EQ(clip->Name(), "ZombieDie");
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].level, LogLevel::Error);
  EXPECT_TRUE(log.Contains(path.string()));
}

}  // namespace
}  // namespace Engine::Testing
