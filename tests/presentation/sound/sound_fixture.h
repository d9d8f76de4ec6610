#pragma once
// The sound manager over a loopback device: what the game would play is rendered into memory, and each
// test tone has its own pitch, so the level of every track can be read from the mix.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/loopback_mix.h"
#include "foundation/init/init_manager.h"
#include "presentation/assets/asset_manager.h"
#include "presentation/media_test.h"
#include "presentation/sound/sound_manager.h"

class SoundTest : public MediaTest {
 protected:
  using Sound = Presentation::Sound::SoundManager;
  using Assets = Presentation::Assets::AssetManager;
  static constexpr float kMenu = 440.0f, kKill = 660.0f, kFirst = 880.0f, kSecond = 1100.0f,
                         kHacking = 550.0f, kClick = 330.0f;

  void SetUp() override {
    StartApplication(ShippedAssets());
    audio = Engine::AudioSystem::OpenLoopback(Engine::Testing::MixRate);
    app->AddSystem(audio);
  }

  /// Runs the start-up with the sound manager in it and registers the test sounds with the shipped mixer's
  /// groups.
  void StartSound() {
    using State::Core::Init::InitManager;
    InitManager::SetProjectInit([] { Sound::Instance()->Init(); });
    InitManager::Instance()->Init();
    ASSERT_TRUE(app->RunUntil([] { return Sound::Instance()->IsReady(); }, 20));
    ASSERT_NE(Manager().Mixer(), nullptr);
    auto music = Manager().Mixer()->FindGroup("Music");
    auto effect = Manager().Mixer()->FindGroup("Effect");
    Add("MusicMenu", music, {Tone(kMenu)});
    Add("MusicKill", music, {Tone(kKill)});
    Add("MusicTwo", music, {Tone(kFirst), Tone(kSecond)});
    Add("Hacking", effect, {Tone(kHacking)});
    Add("Click", effect, {Tone(kClick, 0.3f)});
  }

  Sound& Manager() { return *Sound::Instance(); }

  /// Renders `seconds` in frames of 20 ms, running the game's frame after each.
  std::vector<float> Play(float seconds) {
    std::vector<float> all;
    const int frames = static_cast<int>(0.02f * Engine::Testing::MixRate);
    for (float t = 0.0f; t < seconds - 1e-6f; t += 0.02f) {
      auto part = audio->Render(frames);
      all.insert(all.end(), part.begin(), part.end());
      app->Step(0.02);
    }
    return all;
  }
  /// The amplitude of `frequency` in the left channel of a stereo stretch.
  static float Level(const std::vector<float>& stereo, float frequency) {
    const size_t frames = stereo.size() / 2;
    double re = 0.0, im = 0.0;
    for (size_t f = 0; f < frames; ++f) {
      const double phase =
          2.0 * std::numbers::pi * frequency * static_cast<double>(f) / Engine::Testing::MixRate;
      re += stereo[2 * f] * std::cos(phase);
      im += stereo[2 * f] * std::sin(phase);
    }
    return frames ? static_cast<float>(2.0 * std::sqrt(re * re + im * im) / static_cast<double>(frames))
                  : 0.0f;
  }

  std::shared_ptr<Engine::AudioSystem> audio;

 private:
  static std::shared_ptr<Engine::AudioClip> Tone(float frequency, float seconds = 1.0f) {
    auto tone = Engine::Testing::Tone(seconds, 0.5f, 1, frequency);
    return tone;
  }
  static void Add(const std::string& id, std::shared_ptr<Engine::AudioMixerGroup> group,
                  std::vector<std::shared_ptr<Engine::AudioClip>> clips) {
    Assets::Instance()->AddSound(
        id, std::make_shared<Assets::MixerAudioClip>(std::move(group), std::move(clips)));
  }
};
