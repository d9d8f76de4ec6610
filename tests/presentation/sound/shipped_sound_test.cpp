// The shipped sounds through the whole start-up: the registry's sounds play through the groups of the
// very mixer whose volumes the settings change.

#include <gmock/gmock.h>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/loopback_mix.h"
#include "foundation/init/init_manager.h"
#include "presentation/assets/asset_manager.h"
#include "presentation/media_test.h"
#include "presentation/sound/sound_manager.h"

using Presentation::Assets::AssetManager;
using Presentation::Sound::SoundManager;
using State::Core::Init::InitManager;
using State::Core::Init::InitPhase;

namespace {

class ShippedSoundTest : public MediaTest {
 protected:
  void SetUp() override {
    StartApplication(ShippedAssets());
    audio = Engine::AudioSystem::OpenLoopback(Engine::Testing::MixRate);
    app->AddSystem(audio);
    // The two steps in their start-up order.
    InitManager::SetProjectInit([] {
      AssetManager::Instance()->Init();
      SoundManager::Instance()->Init();
    });
    InitManager::Instance()->Init();
    ASSERT_TRUE(app->RunUntil([] { return InitManager::Current() == InitPhase::Completed; }, 60));
    ASSERT_TRUE(SoundManager::Instance()->IsReady());
  }
  /// The loudness of the next `seconds` of the mix.
  float Loudness(float seconds) {
    std::vector<float> all;
    const int frames = static_cast<int>(0.02f * Engine::Testing::MixRate);
    for (float t = 0.0f; t < seconds - 1e-6f; t += 0.02f) {
      auto part = audio->Render(frames);
      all.insert(all.end(), part.begin(), part.end());
      app->Step(0.02);
    }
    return Engine::Testing::Measure(all).Both();
  }

  std::shared_ptr<Engine::AudioSystem> audio;
};

}  // namespace

TEST_F(ShippedSoundTest, TheMenuMusicFadesInAndTheMusicSettingSilencesIt) {
  auto& sound = *SoundManager::Instance();
  EXPECT_EQ(AssetManager::Instance()->GetAudioClip("MusicMenu")->mixerGroup,
            sound.Mixer()->FindGroup("Music"));
  EXPECT_LT(Loudness(0.2f), 1e-4f);
  sound.SetMusicClip("MusicMenu", SoundManager::Transition::SmoothPause);
  const float fadingIn = Loudness(0.3f);
  Loudness(1.8f);
  const float full = Loudness(1.0f);
  EXPECT_GT(full, 0.01f);
  EXPECT_LT(fadingIn, 0.5f * full);

  sound.SetMusicVolume(0.0f);
  Loudness(0.1f);
  EXPECT_LT(Loudness(0.5f), 1e-4f);
  // The effects keep their own volume.
  sound.PlayOneShot("Click");
  EXPECT_GT(Loudness(0.2f), 1e-3f);
}
