/*
 * Turns Ogg Vorbis and WAV files into 16-bit samples, handed to OpenAL as one buffer or read piece
 * by piece. Load picks the path: small files go to the background decoder, large Ogg Vorbis files
 * stay encoded for AudioStream, and other large files wait for the first call that needs their
 * samples. A clip and its streams share one Decoding, which the background queue refers to weakly;
 * its once flag makes whole decoding run a single time, on whichever thread comes first. A file
 * that cannot be read or decoded is logged and leaves an empty clip.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <fstream>
#include <iterator>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <pthread.h>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <fmt/core.h>

#include "engine/audio/audio_system.h"
#include "engine/audio/openal_private.h"
#include "engine/core/log.h"

namespace Engine {
namespace {

struct Pcm {
  std::vector<int16_t> samples;
  int channels = 0;
  int sampleRate = 0;
};

// Little-endian reads that never pass the end of `data`.
class Reader {
 public:
  explicit Reader(std::span<const std::byte> data) : data(data) {}
  size_t Left() const { return data.size() - at; }
  uint32_t U32() { return static_cast<uint32_t>(Unsigned(4)); }
  uint16_t U16() { return static_cast<uint16_t>(Unsigned(2)); }
  std::string Tag() {
    Need(4);
    std::string tag(reinterpret_cast<const char*>(data.data() + at), 4);
    at += 4;
    return tag;
  }
  std::span<const std::byte> Take(size_t count) {
    Need(count);
    auto part = data.subspan(at, count);
    at += count;
    return part;
  }
  // Clamped rather than thrown: a chunk whose stated size runs past the end just ends the search
  // for further chunks.
  void Skip(size_t count) { at += std::min(count, Left()); }

 private:
  // Puts the lowest byte first, whatever the machine's own order: bytes 0x44 0xAC 0 0 give 0x44 +
  // 0xAC * 256 = 44100.
  uint64_t Unsigned(int bytes) {
    Need(static_cast<size_t>(bytes));
    uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) {
      value |= static_cast<uint64_t>(std::to_integer<uint8_t>(data[at + static_cast<size_t>(i)])) << (8 * i);
    }
    at += static_cast<size_t>(bytes);
    return value;
  }
  void Need(size_t count) const {
    // Compares with what is left instead of testing `at + count`, which could wrap around for a
    // huge count.
    if (count > Left()) throw std::runtime_error("the file ends early");
  }
  std::span<const std::byte> data;
  size_t at = 0;
};

int16_t FromFloat(float value) {
  // Clamped first, as a sample beyond 1 would not fit into 16 bits: 1.5 becomes 32767, and -1
  // becomes -32767.
  value = std::clamp(value, -1.0f, 1.0f);
  return static_cast<int16_t>(value * 32767.0f);
}

// PCM integer (8, 16, 24, 32 bit) and 32/64-bit float WAV, any channel count (reduced later).
Pcm DecodeWav(std::span<const std::byte> data) {
  Reader file(data);
  if (file.Tag() != "RIFF") throw std::runtime_error("not a RIFF file");
  file.U32();
  if (file.Tag() != "WAVE") throw std::runtime_error("not a WAVE file");
  uint16_t format = 0, channels = 0, bits = 0;
  uint32_t rate = 0;
  bool haveFormat = false;
  while (file.Left() >= 8) {
    std::string tag = file.Tag();
    uint32_t size = file.U32();
    if (tag == "fmt ") {
      // A reader of its own for this chunk: fields it does not read are dropped, and `file`
      // already stands behind the chunk whatever its length.
      Reader fmt(file.Take(std::min<size_t>(size, file.Left())));
      format = fmt.U16();
      channels = fmt.U16();
      rate = fmt.U32();
      fmt.U32();  // bytes per second
      fmt.U16();  // block align
      bits = fmt.U16();
      if (format == 0xFFFE && fmt.Left() >= 10) {  // extensible: the real format is in the sub-format
        fmt.U16();
        fmt.U16();
        fmt.U32();
        format = fmt.U16();
      }
      haveFormat = true;
    } else if (tag == "data") {
      if (!haveFormat) throw std::runtime_error("sample data before the format");
      if (channels == 0 || rate == 0) throw std::runtime_error("no channels or no sample rate");
      const bool isFloat = format == 3 && (bits == 32 || bits == 64);
      const bool isInt = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
      if (!isFloat && !isInt)
        throw std::runtime_error(fmt::format("unsupported WAV format {} with {} bits", format, bits));
      const size_t bytesPerSample = bits / 8u;
      // A stream that was cut off keeps its whole frames.
      std::span<const std::byte> raw = file.Take(std::min<size_t>(size, file.Left()));
      const size_t frameBytes = bytesPerSample * channels;
      // Divides first to drop a broken last frame: 10 bytes of 16-bit stereo are 10 / 4 = 2
      // frames, so 4 samples.
      const size_t count = raw.size() / frameBytes * channels;
      Pcm pcm{{}, channels, static_cast<int>(rate)};
      pcm.samples.resize(count);
      for (size_t i = 0; i < count; ++i) {
        const std::byte* p = raw.data() + i * bytesPerSample;
        auto byte = [p](size_t k) { return static_cast<uint32_t>(std::to_integer<uint8_t>(p[k])); };
        int16_t value = 0;
        if (isFloat && bits == 32) {
          uint32_t bitsValue = byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
          float f;
          std::memcpy(&f, &bitsValue, 4);
          value = FromFloat(f);
        } else if (isFloat) {
          uint64_t bitsValue = 0;
          for (size_t k = 0; k < 8; ++k) bitsValue |= static_cast<uint64_t>(byte(k)) << (8 * k);
          double d;
          std::memcpy(&d, &bitsValue, 8);
          value = FromFloat(static_cast<float>(d));
        } else if (bits == 8) {
          // 8-bit WAV samples are unsigned with silence at 128: 128 gives 0, 255 gives 127 * 256 =
          // 32512, and 0 gives -32768.
          value = static_cast<int16_t>((static_cast<int>(byte(0)) - 128) << 8);
        } else {
          // The top two bytes of a 16, 24 or 32-bit little-endian sample.
          value = static_cast<int16_t>(byte(bytesPerSample - 2) | byte(bytesPerSample - 1) << 8);
        }
        pcm.samples[i] = value;
      }
      return pcm;
    } else {
      file.Skip(static_cast<size_t>(size) + (size & 1u));  // chunks are padded to even sizes
    }
  }
  throw std::runtime_error("no sample data");
}

Pcm DecodeVorbis(std::span<const std::byte> data) {
  // stb_vorbis takes the length as an int, so a larger size would not survive the cast below.
  if (data.size() > static_cast<size_t>(INT32_MAX)) throw std::runtime_error("the file is too large");
  int channels = 0, rate = 0;
  short* output = nullptr;
  const int frames = stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(data.data()),
                                              static_cast<int>(data.size()), &channels, &rate, &output);
  if (frames < 0 || !output) {
    // stb_vorbis allocates the output with malloc and leaves it to the caller. free also accepts
    // null, so both kinds of failure can share this path.
    std::free(output);
    throw std::runtime_error("not a readable Ogg Vorbis stream");
  }
  Pcm pcm{{}, channels, rate};
  pcm.samples.assign(output, output + static_cast<size_t>(frames) * static_cast<size_t>(channels));
  std::free(output);
  if (channels <= 0 || rate <= 0) throw std::runtime_error("no channels or no sample rate");
  return pcm;
}

/// Mixes interleaved frames of `channels` down to one channel, a frame's samples averaged, into `mono`
/// (one sample per frame).
void MixDown(std::span<const int16_t> interleaved, size_t channels, std::span<int16_t> mono) {
  for (size_t f = 0; f < mono.size(); ++f) {
    // Summed as int, since two samples can already exceed 16 bits: 30000 and 20000 add up to 50000
    // and average 25000. The division cuts towards zero.
    int sum = 0;
    for (size_t c = 0; c < channels; ++c) sum += interleaved[f * channels + c];
    mono[f] = static_cast<int16_t>(sum / static_cast<int>(channels));
  }
}

// OpenAL plays mono and stereo; anything wider is mixed down to mono.
void ReduceChannels(Pcm& pcm) {
  if (pcm.channels <= 2) return;
  const size_t channels = static_cast<size_t>(pcm.channels);
  std::vector<int16_t> mono(pcm.samples.size() / channels);
  MixDown(pcm.samples, channels, mono);
  pcm.samples = std::move(mono);
  pcm.channels = 1;
}

/// A reader of a whole Ogg Vorbis file in memory, or null for one that cannot be read.
stb_vorbis* OpenVorbis(const std::vector<std::byte>& file) {
  if (file.size() > static_cast<size_t>(INT32_MAX)) return nullptr;
  int failure = 0;
  return stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(file.data()),
                                static_cast<int>(file.size()), &failure, nullptr);
}

// Has no samples, yet a valid channel count and rate, so that Length divides by 44100 and gives 0.
std::shared_ptr<AudioClip> Silent(std::string name) {
  return std::make_shared<AudioClip>(std::move(name), std::vector<int16_t>{}, 1, 44100);
}

/// Throws what is wrong with a file that is neither readable Ogg Vorbis nor WAV.
Pcm DecodeFile(std::span<const std::byte> data) {
  auto starts = [&](const char* tag) { return data.size() >= 4 && std::memcmp(data.data(), tag, 4) == 0; };
  Pcm pcm;
  if (starts("OggS")) {
    pcm = DecodeVorbis(data);
  } else if (starts("RIFF")) {
    pcm = DecodeWav(data);
  } else {
    throw std::runtime_error("neither Ogg Vorbis nor WAV");
  }
  ReduceChannels(pcm);
  if (pcm.samples.empty()) throw std::runtime_error("no samples");
  return pcm;
}

}  // namespace

// What a clip shares with its streams and the background thread, so it can outlive the clip. For a
// streamed clip `pcm` holds channels and rate from the start, while its samples stay empty unless
// the whole is asked for.
struct AudioClip::Decoding {
  std::string label;
  std::vector<std::byte> encoded;  // emptied once decoded, unless streamed
  bool streamed = false;
  size_t streamFrames = 0;  // streamed: the length, read from the file's end
  std::once_flag once;
  std::string error;
  bool errorReported = false;  // only the main thread asks
  AudioClip::Pcm pcm;

  /// Safe from any thread; the first caller decodes, the others wait for it.
  void Run() {
    // Exceptions are caught inside, because call_once leaves the flag unset when one escapes, and
    // the next caller would decode again. A failed decoding sets `error` and leaves `pcm` as it
    // was.
    std::call_once(once, [this] {
      try {
        ::Engine::Pcm decoded = DecodeFile(encoded);
        pcm = {std::move(decoded.samples), decoded.channels, decoded.sampleRate};
      } catch (const std::exception& failure) {
        error = failure.what();
      }
      if (!streamed) encoded = {};
    });
  }
};

namespace {

/// One thread that decodes loaded clips in the order they were loaded, while the game goes on. It holds
/// the clips weakly: a clip dropped before its turn is skipped. Joined at exit.
class BackgroundDecoder {
 public:
  static BackgroundDecoder& Get() {
    static BackgroundDecoder decoder;
    return decoder;
  }
  void Add(const std::shared_ptr<AudioClip::Decoding>& clip) {
    {
      std::lock_guard lock(mutex);
      queue.push_back(clip);
      if (!worker.joinable())
        worker = std::jthread([this](std::stop_token stop) {
          pthread_setname_np(pthread_self(), "cordon-sounds");
          Run(stop);
        });
    }
    wake.notify_one();
  }
  ~BackgroundDecoder() {
    if (!worker.joinable()) return;
    {
      // Under the lock, so that the worker cannot miss the wake-up between testing and waiting.
      std::lock_guard lock(mutex);
      worker.request_stop();
    }
    wake.notify_one();
    worker.join();
  }

 private:
  void Run(const std::stop_token& stop) {
    while (true) {
      std::weak_ptr<AudioClip::Decoding> next;
      {
        std::unique_lock lock(mutex);
        wake.wait(lock, [&] { return stop.stop_requested() || !queue.empty(); });
        // Tested before the queue is touched, so clips still waiting at exit are left undecoded.
        if (stop.stop_requested()) return;
        next = std::move(queue.front());
        queue.pop_front();
      }
      // Runs outside the lock, so that Add does not have to wait for a decoding. The strong
      // reference keeps the data alive until Run returns, even if the clip is dropped meanwhile.
      if (std::shared_ptr<AudioClip::Decoding> clip = next.lock()) clip->Run();
    }
  }
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<std::weak_ptr<AudioClip::Decoding>> queue;
  std::jthread worker;
};

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& path) {
  std::string name = path.stem().string();
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    Log::Error(fmt::format("Sound file {} could not be opened; it plays as silence", path.string()));
    return Silent(std::move(name));
  }
  std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) {
    Log::Error(fmt::format("Sound file {} could not be read; it plays as silence", path.string()));
    return Silent(std::move(name));
  }
  const auto data = std::as_bytes(std::span(bytes));
  auto clip = std::make_shared<AudioClip>(std::move(name), path.string(),
                                          std::vector<std::byte>(data.begin(), data.end()));
  // Long sounds (music) decode when first played: most of them are never needed at once, and decoded they
  // take ten times their file's size.
  constexpr size_t kDecodedAhead = 128 * 1024;
  // The size test comes first and so keeps memcmp off a file shorter than four bytes. A large file
  // of another format, such as WAV, passes both tests by and is decoded on the thread that first
  // needs it.
  if (bytes.size() > kDecodedAhead && std::memcmp(bytes.data(), "OggS", 4) == 0)
    return Streamed(clip->name, path.string(), std::move(clip->decoding->encoded));
  if (bytes.size() <= kDecodedAhead) BackgroundDecoder::Get().Add(clip->decoding);
  return clip;
}

// Opens the file just to read its channels, rate and length, so that these can be answered without
// decoding. The name and label are copied into the clip because the failure path still needs them.
std::shared_ptr<AudioClip> AudioClip::Streamed(std::string name, std::string label,
                                               std::vector<std::byte> ogg) {
  auto clip = std::make_shared<AudioClip>(name, label, std::move(ogg));
  Decoding& decoding = *clip->decoding;
  decoding.streamed = true;
  stb_vorbis* vorbis = OpenVorbis(decoding.encoded);
  if (vorbis) {
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
    decoding.pcm.channels = info.channels > 2 ? 1 : info.channels;  // as a whole decoding reduces them
    decoding.pcm.sampleRate = static_cast<int>(info.sample_rate);
    decoding.streamFrames = stb_vorbis_stream_length_in_samples(vorbis);
    stb_vorbis_close(vorbis);
  }
  if (!vorbis || decoding.streamFrames == 0 || decoding.pcm.channels <= 0 || decoding.pcm.sampleRate <= 0) {
    Log::Error(fmt::format("Sound file {} is broken (not a readable Ogg Vorbis stream); it plays as silence",
                           label));
    return Silent(std::move(name));
  }
  return clip;
}

bool AudioClip::IsStreamed() const {
  return decoding->streamed;
}

std::unique_ptr<AudioStream> AudioClip::OpenStream() const {
  if (!decoding->streamed) return nullptr;
  return std::make_unique<AudioStream>(decoding);
}

int AudioClip::Channels() const {
  return decoding->streamed ? decoding->pcm.channels : Decoded().channels;
}

int AudioClip::SampleRate() const {
  return decoding->streamed ? decoding->pcm.sampleRate : Decoded().sampleRate;
}

// stb_vorbis reads the encoded bytes in place, without a copy, so `decoding` must be held as long
// as the decoder is open. `fileChannels` is the file's own count, which differs from
// `pcm.channels` for files wider than stereo.
struct AudioStream::Decoder {
  std::shared_ptr<AudioClip::Decoding> decoding;  // holds the encoded file the decoder reads
  stb_vorbis* vorbis = nullptr;
  int fileChannels = 0;
  std::vector<int16_t> scratch;
};

AudioStream::AudioStream(std::shared_ptr<AudioClip::Decoding> from) : decoder(std::make_unique<Decoder>()) {
  decoder->decoding = std::move(from);
  decoder->vorbis = OpenVorbis(decoder->decoding->encoded);
  if (decoder->vorbis) decoder->fileChannels = stb_vorbis_get_info(decoder->vorbis).channels;
}

AudioStream::~AudioStream() {
  if (decoder->vorbis) stb_vorbis_close(decoder->vorbis);
}

bool AudioStream::IsOpen() const {
  return decoder->vorbis != nullptr;
}

// Fills `out` with whole frames and returns the number of frames, not samples. Fewer than fit
// means that the stream gave no more, and a stream that did not open gives 0. Room for 4096
// samples holds 2048 stereo frames or 4096 mono ones.
size_t AudioStream::Read(std::span<int16_t> out, bool mono) {
  Decoder& d = *decoder;
  if (!d.vorbis || d.fileChannels <= 0) return 0;
  const size_t outChannels = mono ? 1 : static_cast<size_t>(d.decoding->pcm.channels);
  const size_t want = out.size() / outChannels;
  const auto fileWidth = static_cast<size_t>(d.fileChannels);
  d.scratch.resize(want * fileWidth);
  size_t got = 0;
  while (got < want) {
    // The call takes its room in samples over all channels but returns frames, hence the factor on
    // one side only: 100 missing frames of a 6-channel file ask for 600.
    const int frames =
        stb_vorbis_get_samples_short_interleaved(d.vorbis, d.fileChannels, d.scratch.data() + got * fileWidth,
                                                 static_cast<int>((want - got) * fileWidth));
    if (frames <= 0) break;
    got += static_cast<size_t>(frames);
  }
  // Mono and stereo pass as they are; a down-mix or a wider file averages its channels, as a whole
  // decoding does.
  if (outChannels == fileWidth)
    std::copy_n(d.scratch.begin(), got * fileWidth, out.begin());
  else
    MixDown(d.scratch, fileWidth, out.first(got));
  return got;
}

void AudioStream::Rewind() {
  if (decoder->vorbis) stb_vorbis_seek_start(decoder->vorbis);
}

// Decodes on the calling thread before returning, so a broken file is logged here and not at first
// use. The bytes are copied, so `data` need not outlive the call.
std::shared_ptr<AudioClip> AudioClip::Decode(std::string name, std::span<const std::byte> data) {
  std::string label = name;
  auto clip = std::make_shared<AudioClip>(std::move(name), std::move(label),
                                          std::vector<std::byte>(data.begin(), data.end()));
  clip->Decoded();
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<int16_t> samples,
                                                  int channels, int sampleRate) {
  // The constructor divides by the channel count and Length by the rate, so zero is refused before
  // either can happen.
  if (channels < 1 || channels > 2) throw std::invalid_argument("a clip has one or two channels");
  if (sampleRate <= 0) throw std::invalid_argument("a clip needs a sample rate above 0");
  return std::make_shared<AudioClip>(std::move(name), std::move(samples), channels, sampleRate);
}

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int channels, int sampleRate)
    : name(std::move(name)), decoding(std::make_shared<Decoding>()) {
  Pcm& pcm = decoding->pcm;
  pcm = {std::move(samples), channels, sampleRate};
  // Whole frames only.
  pcm.samples.resize(pcm.samples.size() / static_cast<size_t>(channels) * static_cast<size_t>(channels));
  // Uses up the flag with nothing to do; otherwise Run would try to decode the empty `encoded` and
  // set an error.
  std::call_once(decoding->once, [] {});
}

AudioClip::AudioClip(std::string name, std::string label, std::vector<std::byte> encoded)
    : name(std::move(name)), decoding(std::make_shared<Decoding>()) {
  decoding->label = std::move(label);
  decoding->encoded = std::move(encoded);
}

// Waits if the background thread is decoding this clip just now. `error` is read after Run, as
// passing its call_once makes the other thread's writes visible here.
const AudioClip::Pcm& AudioClip::Decoded() const {
  decoding->Run();
  if (!decoding->error.empty() && !decoding->errorReported) {
    decoding->errorReported = true;
    Log::Error(
        fmt::format("Sound file {} is broken ({}); it plays as silence", decoding->label, decoding->error));
  }
  return decoding->pcm;
}

size_t AudioClip::Frames() const {
  if (decoding->streamed) return decoding->streamFrames;
  const Pcm& decoded = Decoded();
  // A failed decoding leaves the channel count at 0, so the division is guarded and the clip
  // counts as having no frames.
  return decoded.channels > 0 ? decoded.samples.size() / static_cast<size_t>(decoded.channels) : 0;
}

AudioClip::~AudioClip() {
  AudioSystem* system = AudioSystem::Current();
  // Buffer names belong to the epoch they were made in; in a later one the same number could name
  // another clip's buffer.
  if (!system || system->Epoch() != bufferEpoch) return;  // the buffers went with their device
  for (uint32_t& buffer : buffers) {
    if (buffer == 0) continue;
    system->ForgetBuffer(buffer);
    ALuint id = buffer;
    alDeleteBuffers(1, &id);
    buffer = 0;
  }
}

float AudioClip::Length() const {
  return static_cast<float>(Frames()) / static_cast<float>(SampleRate());
}

// Makes the OpenAL buffer on the first request and keeps it; 0 means there is none to play. A
// streamed clip is decoded whole here, yet keeps its encoded bytes for its streams.
uint32_t AudioClip::Buffer(bool mono) const {
  AudioSystem* system = AudioSystem::Current();
  if (!system || !system->IsAudible() || IsEmpty()) return 0;
  const std::vector<int16_t>& samples = Decoded().samples;
  const int channels = decoding->pcm.channels;
  const int sampleRate = decoding->pcm.sampleRate;
  if (bufferEpoch != system->Epoch()) {
    buffers[0] = buffers[1] = 0;
    bufferEpoch = system->Epoch();
  }
  // Slot 0 holds the samples as they are, slot 1 the mono mix of a stereo clip. A mono clip uses
  // slot 0 for both requests, so it is uploaded once.
  const bool downMix = mono && channels == 2;
  uint32_t& slot = buffers[downMix ? 1 : 0];
  if (slot != 0) return slot;

  std::vector<int16_t> mixed;
  std::span<const int16_t> data = samples;
  if (downMix) {
    mixed.resize(Frames());
    MixDown(samples, 2, mixed);
    data = mixed;
  }
  // Takes away an error left by earlier calls, which the test below would blame on alGenBuffers.
  Audio::TakeError();
  ALuint id = 0;
  alGenBuffers(1, &id);
  if (Audio::TakeError() != AL_NO_ERROR) return 0;
  const ALenum format = (channels == 2 && !downMix) ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
  // OpenAL copies the samples during this call, so `mixed` may go out of scope afterwards.
  alBufferData(id, format, data.data(), static_cast<ALsizei>(data.size_bytes()), sampleRate);
  if (Audio::TakeError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &id);
    Log::Error(fmt::format("Sound {} could not be handed to the device", name));
    return 0;
  }
  system->TrackBuffer(id);
  // Stored after success alone, so a failed upload is tried again on the next call.
  slot = id;
  return slot;
}

}  // namespace Engine
