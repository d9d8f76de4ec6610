// A mixer description that is missing or wrong costs the volume settings, not the sound.

#include <gmock/gmock.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/loopback_mix.h"
#include "foundation/init/init_manager.h"
#include "foundation/preferences/prefs_manager.h"
#include "presentation/assets/asset_manager.h"
#include "presentation/assets/mixer_catalogue.h"
#include "presentation/media_test.h"
#include "presentation/sound/sound_manager.h"

using Presentation::Assets::AssetManager;
using Presentation::Sound::SoundManager;

namespace {
class BrokenMixer : public MediaTest {};
}  // namespace

TEST_F(BrokenMixer, IsOneErrorNamingItAndTheGamePlaysOnAtFullVolume) {
  struct Case {
    const char* what;
    const char* catalogue;
    const char* named;  // what the error names
  };
  // Only the catalogue differs between the cases: the first leads to the file written below, the
  // second to a path where nothing was written, the third has no entry for the mixer.
  const Case cases[] = {
      {"broken file", R"({"keys": {"BaseMainMixer": "Audio/Mixer"}})", "Audio/Mixer.json"},
      {"missing file", R"({"keys": {"BaseMainMixer": "Audio/Gone"}})", "Audio/Gone.json"},
      {"missing key", R"({"keys": {}})", "\"BaseMainMixer\""},
  };
  for (const Case& c : cases) {
    ScratchAssets scratch;
    scratch.Write("catalogue.json", c.catalogue);
    // The JSON parses, but Music names a parent group that the file does not list.
    scratch.Write("Resources/Audio/Mixer.json", R"({"groups": [{"name": "Music", "parent": "Master"}]})");
    // Cleared for each case, so the counts of exactly one error leave out earlier cases and their
    // shutdowns.
    log.lines.clear();
    StartApplication(scratch.root);
    auto audio =
        std::shared_ptr<Engine::AudioSystem>(Engine::AudioSystem::OpenLoopback(Engine::Testing::MixRate));
    app->AddSystem(audio);
    State::Core::Init::InitManager::SetProjectInit([] { SoundManager::Instance()->Init(); });
    State::Core::Init::InitManager::Instance()->Init();
    ASSERT_TRUE(app->RunUntil([] { return SoundManager::Instance()->IsReady(); }, 20)) << c.what;
    auto& sound = *SoundManager::Instance();
    EXPECT_EQ(sound.Mixer(), nullptr) << c.what;
    EXPECT_EQ(CountLines(c.named, Engine::LogLevel::Error), 1) << c.what;
    // Together with the line above: the one error that names the culprit is also the only error.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1) << c.what;

    // Asking for the mixer again logs nothing more.
    auto again = Presentation::Assets::MixerCatalogue::Load(SoundManager::MixerKey);
    app->RunUntil([&] { return again.IsDone(); }, 5);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1) << c.what;

    // Without a mixer there is no group to play through, so the clip is registered with a null
    // one.
    AssetManager::Instance()->AddSound("Click", std::make_shared<AssetManager::MixerAudioClip>(
                                                    nullptr, std::vector{Engine::Testing::Tone(0.5f)}));
    sound.SetEffectVolume(0.2f);
    // The setting is saved although there is no mixer to apply it to.
    EXPECT_EQ(State::Core::Save::PrefsManager::GetFloat("EffectVolume"), 0.2f) << c.what;
    sound.PlayOneShot("Click");
    app->Step(0.02);
    EXPECT_GT(Engine::Testing::Measure(audio->Render(4800)).Both(), 0.1f) << c.what;
    // The application belongs to the fixture but `scratch` to this pass of the loop, so it must go
    // first, while its assets still exist.
    app.reset();
  }
}
