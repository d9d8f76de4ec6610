#pragma once
/// A decoded sound: 16-bit PCM in memory, mono or stereo. Clips are shared (a sound list, the sources
/// that play it), so they live in `shared_ptr`s. Loading never fails: a missing or broken file logs one
/// error naming it and gives a silent clip. A short loaded file is decoded on a background thread, so that
/// the start-up does not wait for every sound; the first question about a clip's samples waits for (or does)
/// that decoding, and a broken file's error is logged then. A long Ogg Vorbis file (music) is streamed: a
/// source decodes it bit by bit as it plays, so that only a second or two of it is ever decoded.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class AudioStream;

class AudioClip {
 public:
  /// Reads an Ogg Vorbis or WAV file (told apart by its first bytes). The clip's name is the file's stem.
  static std::shared_ptr<AudioClip> Load(const std::filesystem::path& path);
  /// Decodes a file already in memory; `name` is used for the clip and in the error message.
  static std::shared_ptr<AudioClip> Decode(std::string name, std::span<const std::byte> data);
  /// A clip from interleaved samples (generated sounds, tests). One or two channels.
  static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<int16_t> samples, int channels,
                                                int sampleRate);

  /// A clip that sources decode as they play; a stream that cannot be read logs its error and gives a
  /// silent clip. `label` names the file in an error.
  static std::shared_ptr<AudioClip> Streamed(std::string name, std::string label, std::vector<std::byte> ogg);

  AudioClip(std::string name, std::vector<int16_t> samples, int channels, int sampleRate);
  /// A clip to be decoded from `encoded` when first needed; `label` names the file in an error.
  AudioClip(std::string name, std::string label, std::vector<std::byte> encoded);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& Name() const { return name; }
  int Channels() const;
  int SampleRate() const;
  /// Sample frames (one sample per channel each).
  size_t Frames() const;
  /// Seconds at pitch 1.
  float Length() const;
  /// True for the silent stand-in of a file that could not be read: sources play nothing for it.
  bool IsEmpty() const { return Frames() == 0; }
  /// All of the sound (a streamed clip decodes it whole for this: tools and tests only).
  std::span<const int16_t> Samples() const { return Decoded().samples; }
  /// True for a clip that sources stream.
  bool IsStreamed() const;
  /// A reader from the clip's start, for a streamed clip (null for others).
  std::unique_ptr<AudioStream> OpenStream() const;

  /// The OpenAL buffer of the current audio system, made on first use; `mono` asks for a down-mix, which
  /// spatial sources need. 0 without a device. (OpenAL types stay out of this header.)
  uint32_t Buffer(bool mono) const;

  struct Pcm {
    std::vector<int16_t> samples;
    int channels = 1;
    int sampleRate = 44100;
  };
  /// The file and its decoding, shared with the background thread (which holds it weakly).
  struct Decoding;
  /// The decoded sound, decoded now unless that was done; a broken file's error is logged at the first ask.
  const Pcm& Decoded() const;

 private:
  std::string name;
  std::shared_ptr<Decoding> decoding;
  // Buffers belong to one opening of the audio system; `bufferEpoch` says which.
  mutable uint32_t buffers[2] = {0, 0};  // [0] as decoded, [1] mono down-mix
  mutable uint64_t bufferEpoch = 0;
};

/// Reads a streamed clip in order, as many frames at a time as asked.
class AudioStream {
 public:
  explicit AudioStream(std::shared_ptr<AudioClip::Decoding> decoding);
  ~AudioStream();
  AudioStream(const AudioStream&) = delete;
  AudioStream& operator=(const AudioStream&) = delete;

  /// Fills `out` with whole interleaved frames of the clip's channels, or of one channel (a down-mix) if
  /// `mono`; returns the frames read, fewer than asked only at the end.
  size_t Read(std::span<int16_t> out, bool mono);
  /// Back to the start (a loop).
  void Rewind();
  bool IsOpen() const;

 private:
  struct Decoder;
  std::unique_ptr<Decoder> decoder;
};

}  // namespace Engine
