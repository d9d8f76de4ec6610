/*
 * Checks how the asset manager turns a catalogue and its list files into registered sprites and
 * sounds, and what it logs when one of them is unusable. A test first writes its files into a
 * scratch folder, then starts an application over that folder, and then loads the lists, either
 * directly through the fixture's Load or by running the start-up phases. What was registered is
 * read back through the lookups, and faults are counted in the log that the base fixture captures.
 * The last two tests load no lists and look at lookups and clip rotation on their own.
 */
#include "presentation/assets/asset_manager.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "foundation/init/init_manager.h"
#include "presentation/media_test.h"

using Presentation::Assets::AssetManager;
using Presentation::Assets::ButtonStyleType;
using State::Core::Init::InitManager;
using State::Core::Init::InitPhase;

namespace {

// The picture has the same 8 by 8 size that Sprite() writes into its entries, so file and entry
// agree when the size is checked.
constexpr const char* kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"></svg>)";

// The helpers build JSON by joining strings without escaping, so ids and paths passed to them must
// not contain quotes or backslashes.
class AssetListTest : public MediaTest {
 protected:
  /// Loads the lists of the scratch folder, as the start-up would, and waits for the load.
  Engine::Task<> Load() {
    // The files a test needs should be in the folder before this call, since the load reads them
    // from there.
    StartApplication(scratch.root);
    Engine::Task<> load = AssetManager::Instance()->LoadLists();
    // The result of RunUntil is not looked at, so a load that has not finished is returned as it
    // is. Callers therefore assert IsDone() before they check anything else.
    app->RunUntil([&] { return load.IsDone(); }, 20);
    return load;
  }
  // The argument goes between the brackets unchanged, so the caller supplies quoted names
  // separated by commas. A name leaves out the folder and the extension: "AssetLists/Menu" stands
  // for Resources/AssetLists/Menu.json.
  void Catalogue(const std::string& lists) {
    scratch.Write("catalogue.json", R"({"labels": {"AssetManager": [)" + lists +
                                        R"(]}, "keys": {"BaseMainMixer": "Audio/Mixer"}})");
    // The file the BaseMainMixer key points to. It has the groups Master and Effect and no others,
    // so a sound list that names another group finds none.
    scratch.Write("Resources/Audio/Mixer.json",
                  R"({"groups": [{"name": "Master"}, {"name": "Effect", "parent": "Master"}]})");
  }
  static std::string SpriteList(const std::string& entries) {
    return R"({"type": "SpriteList", "list": [)" + entries + "]}";
  }
  static std::string Sprite(const std::string& id, const std::string& path) {
    return R"({"id": ")" + id + R"(", "link": {"path": ")" + path + R"(", "width": 8, "height": 8}})";
  }

  // As a member of the derived fixture it is destroyed before the base's application, so the
  // folder is already gone when the application shuts down.
  ScratchAssets scratch;
};

}  // namespace

// Menu comes before Shop in the catalogue and both name CurrencySoft with different files. The
// path found afterwards tells which entry won.
TEST_F(AssetListTest, TheFirstListToNameASpriteKeepsIt) {
  Catalogue(R"("AssetLists/Menu", "AssetLists/Shop")");
  scratch.Write("sprites/Coin.svg", kSvg);
  scratch.Write("sprites/OtherCoin.svg", kSvg);
  scratch.Write("Resources/AssetLists/Menu.json", SpriteList(Sprite("CurrencySoft", "sprites/Coin.svg")));
  scratch.Write("Resources/AssetLists/Shop.json",
                SpriteList(Sprite("CurrencySoft", "sprites/OtherCoin.svg") + "," +
                           Sprite("CurrencyHard", "sprites/OtherCoin.svg")));
  Engine::Task<> load = Load();
  ASSERT_TRUE(load.IsDone());
  EXPECT_FALSE(load.IsFailed());
  const auto* coin = AssetManager::Instance()->GetSprite("CurrencySoft");
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->path, "sprites/Coin.svg");
  EXPECT_EQ(coin->size, glm::ivec2(8, 8));
  EXPECT_NE(AssetManager::Instance()->GetSprite("CurrencyHard"), nullptr);
  EXPECT_EQ(CountLines("[AssetManager]: Duplicated Sprite: CurrencySoft", Engine::LogLevel::Error), 1);
  // A total of one shows that rejecting the duplicate does not affect its neighbour: CurrencyHard
  // comes from the same list and the same picture file and loads without an error.
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
}

// Five lists hold six separate faults: a missing list file, cut-off JSON, an unknown list type, a
// sprite without its picture, an unknown mixer group and a sound without its file.
TEST_F(AssetListTest, ABrokenOrMissingFileIsOneErrorNamingItAndEverythingElseLoads) {
  Catalogue(R"("AssetLists/Gone", "AssetLists/Broken", "AssetLists/Strange", "AssetLists/Sprites",
               "AssetLists/Sounds")");
  // The text ends inside an entry, so it cannot be parsed, whereas the next file is valid JSON
  // with a type the manager does not know.
  scratch.Write("Resources/AssetLists/Broken.json", R"({"type": "SpriteList", "list": [{"id": )");
  scratch.Write("Resources/AssetLists/Strange.json", R"({"type": "ShaderList", "list": []})");
  scratch.Write("sprites/Here.svg", kSvg);
  scratch.Write("Resources/AssetLists/Sprites.json",
                SpriteList(Sprite("Here", "sprites/Here.svg") + "," + Sprite("Lost", "sprites/Lost.svg")));
  // A sound's link is an array of paths, unlike the single object of a sprite, because one sound
  // can have several variants.
  scratch.Write("Resources/AssetLists/Sounds.json", R"({"type": "AudioClipList", "audioMixerGroup": "Muzak",
      "list": [{"id": "Click", "link": ["sounds/Click.ogg"]}]})");
  Engine::Task<> load = Load();
  ASSERT_TRUE(load.IsDone());
  EXPECT_FALSE(load.IsFailed());

  EXPECT_EQ(CountLines("AssetLists/Gone.json", Engine::LogLevel::Error), 1);
  EXPECT_EQ(CountLines("AssetLists/Broken.json", Engine::LogLevel::Error), 1);
  EXPECT_EQ(CountLines("\"ShaderList\"", Engine::LogLevel::Error), 1);
  EXPECT_EQ(CountLines("sprites/Lost.svg", Engine::LogLevel::Error), 1);
  EXPECT_EQ(CountLines("\"Muzak\"", Engine::LogLevel::Error), 1);
  EXPECT_EQ(CountLines("Click.ogg", Engine::LogLevel::Error), 1);
  // One error for each of the six faults counted above. A follow-up error caused by one of them
  // would raise the total.
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 6);

  auto& assets = *AssetManager::Instance();
  EXPECT_NE(assets.GetSprite("Here"), nullptr);
  // A sprite without its file is not registered: its slot keeps what it showed.
  EXPECT_EQ(assets.GetSprite("Lost"), nullptr);
  // A sound without its file plays silence, straight to the output.
  auto click = assets.GetAudioClip("Click");
  ASSERT_NE(click, nullptr);
  EXPECT_EQ(click->mixerGroup, nullptr);
  ASSERT_NE(click->Next(), nullptr);
  EXPECT_TRUE(click->Next()->IsEmpty());
}

// The scratch folder stays empty. The ten frames give the start-up time to move on, so finding it
// still in Assets means that it has stopped there.
TEST_F(AssetListTest, WithoutACatalogueTheStartUpStopsAtPhaseAssets) {
  StartApplication(scratch.root);
  // The hook has to be set before InitManager starts, as it is what brings the asset manager into
  // the start-up.
  InitManager::SetProjectInit([] { AssetManager::Instance()->Init(); });
  InitManager::Instance()->Init();
  app->RunFrames(10);
  EXPECT_EQ(InitManager::Current(), InitPhase::Assets);
  EXPECT_EQ(InitManager::Last(), InitPhase::ManagerLink);
  EXPECT_EQ(CountLines("catalogue.json is missing or broken", Engine::LogLevel::Error), 1);
}

TEST_F(AssetListTest, TheListsAreRegisteredOnlyOnceTheirStartUpPhaseRuns) {
  Catalogue(R"("AssetLists/Sprites")");
  scratch.Write("sprites/Here.svg", kSvg);
  scratch.Write("Resources/AssetLists/Sprites.json", SpriteList(Sprite("Here", "sprites/Here.svg")));
  StartApplication(scratch.root);
  InitManager::SetProjectInit([] { AssetManager::Instance()->Init(); });
  InitManager::Instance()->Init();
  // No frame has run since Init(), so the lists are not registered yet and the sprite is unknown.
  // The same lookup succeeds once Completed is reached.
  EXPECT_EQ(AssetManager::Instance()->GetSprite("Here"), nullptr);
  ASSERT_TRUE(app->RunUntil([] { return InitManager::Current() == InitPhase::Completed; }, 20));
  EXPECT_NE(AssetManager::Instance()->GetSprite("Here"), nullptr);
}

// No list is loaded, so each lookup in the table misses.
TEST_F(AssetListTest, AnUnknownIdWarnsInTheSameWordsForEveryKindUnlessAskedNotTo) {
  StartApplication(scratch.root);
  auto& assets = *AssetManager::Instance();
  // The wording is the same for sprites, sounds, materials, textures and styles too. The id
  // follows it directly, so for the empty sprite id the line ends after the colon and space.
  const std::string warning = "[AssetManager]: Missing prefab id: ";
  struct Case {
    const char* kind;
    std::function<bool(bool)> missing;  // looks up with logMissing, true when nothing came back
    std::string named;
  };
  const std::vector<Case> cases = {
      {"prefab", [&](bool l) { return !assets.GetPrefab("Nope", l); }, "Nope"},
      {"sprite", [&](bool l) { return assets.GetSprite("", l) == nullptr; }, ""},
      {"sound", [&](bool l) { return assets.GetAudioClip("Nope", l) == nullptr; }, "Nope"},
      {"material", [&](bool l) { return assets.GetMaterial("Nope", l) == nullptr; }, "Nope"},
      {"texture", [&](bool l) { return assets.GetTexture("Nope", l) == nullptr; }, "Nope"},
      {"style", [&](bool l) { return assets.GetStyle(ButtonStyleType::SingleRed, l) == nullptr; },
       "SingleRed"},
  };
  for (const Case& c : cases) {
    // Cleared before each of the two lookups, so that lines from the start of the application or
    // from the previous lookup are not counted.
    log.lines.clear();
    EXPECT_TRUE(c.missing(true)) << c.kind;
    ASSERT_EQ(log.lines.size(), 1u) << c.kind;
    EXPECT_EQ(log.lines[0].level, Engine::LogLevel::Warning) << c.kind;
    EXPECT_EQ(log.lines[0].text, warning + c.named) << c.kind;
    log.lines.clear();
    EXPECT_TRUE(c.missing(false)) << c.kind;
    EXPECT_TRUE(log.lines.empty()) << c.kind;
  }
  // The sequence lookups answer in input order.
  assets.AddSprite("A", {"sprites/A.svg"});
  // A was just registered and B was not, which gives sprite, null, same sprite. A miss keeps its
  // place in the result, so callers can match results to ids by index.
  auto found = assets.GetSprites({"A", "B", "A"}, false);
  ASSERT_EQ(found.size(), 3u);
  EXPECT_NE(found[0], nullptr);
  EXPECT_EQ(found[1], nullptr);
  EXPECT_EQ(found[2], found[0]);
}

// Next() goes through the queue and starts again at its end, so five calls on three clips give a,
// b, c, a, b. The clips are built in memory and need no files.
TEST_F(AssetListTest, SoundVariantsTakeTurnsInAuthoringOrder) {
  StartApplication(scratch.root);
  auto a = Engine::AudioClip::FromSamples("a", {1}, 1, 48000);
  auto b = Engine::AudioClip::FromSamples("b", {2}, 1, 48000);
  auto c = Engine::AudioClip::FromSamples("c", {3}, 1, 48000);
  AssetManager::MixerAudioClip three(nullptr, {a, b, c});
  std::vector<std::string> played;
  for (int i = 0; i < 5; ++i) played.push_back(three.Next()->Name());
  EXPECT_EQ(played, (std::vector<std::string>{"a", "b", "c", "a", "b"}));
  AssetManager::MixerAudioClip one(nullptr, {a});
  EXPECT_EQ(one.Next(), a);
  EXPECT_EQ(one.Next(), a);
  // With no clip to give, Next() answers null, so a caller has to expect that from an empty queue.
  AssetManager::MixerAudioClip none(nullptr, {});
  EXPECT_EQ(none.Next(), nullptr);
}
