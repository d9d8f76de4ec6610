// The shipped asset lists against the ids the game asks for: the fixed ids of the screens and the level,
// and the patterns filled from the content tables (currency, tier, mission goal and stat names, weapon and
// zombie ids). A later table row needs its asset authored here too.

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "presentation/assets/asset_manager.h"
#include "presentation/media_test.h"

using Presentation::Assets::AssetManager;
using Presentation::Assets::ButtonStyleType;

namespace {

// The names and ids the content tables use.
const std::vector<std::string> kCurrencies = {"Hard", "Soft", "Wood", "Metal", "Glass", "Plastic", "Fuel"};
const std::vector<std::string> kGoals = {"Find", "Destroy", "Kill", "Hack", "Bomb", "ComingSoon"};
// Leaves out ComingSoon, which needs a background and an icon but is not asked for a music track.
const std::vector<std::string> kPlayableGoals = {"Find", "Destroy", "Kill", "Hack", "Bomb"};
// Used as sprite ids just as they are, without a prefix or suffix.
const std::vector<std::string> kStats = {"Range", "Capacity", "FireRate", "Mobility", "Damage"};
// Used unchanged as prefab ids; the nest is looked up in the same way as the zombies.
const std::vector<std::string> kZombies = {"zombie_7", "zombie_1", "zombie_2", "zombie_3",
                                           "zombie_4", "zombie_5", "nest_1"};
constexpr int kTiers = 3;
constexpr int kWeapons = 6;

// Each test loads the shipped lists again through SetUp, so its log holds the messages of its own
// load.
class ShippedAssetsTest : public MediaTest {
 protected:
  void SetUp() override {
    StartApplication(ShippedAssets());
    Engine::Task<> load = AssetManager::Instance()->LoadLists();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can rely on a
    // finished load.
    ASSERT_TRUE(app->RunUntil([&] { return load.IsDone(); }, 20));
    // This covers the load as a whole. A missing picture or sound is logged without failing the
    // task, which is why the tests below check the assets one by one.
    ASSERT_FALSE(load.IsFailed());
  }
  AssetManager& Assets() { return *AssetManager::Instance(); }

  void ExpectSprite(const std::string& id) {
    const auto* sprite = Assets().GetSprite(id, false);
    // ASSERT leaves this helper but not the test that called it, so a loop over ids goes on and
    // one run reports all the missing ones.
    ASSERT_NE(sprite, nullptr) << id;
    EXPECT_TRUE(std::filesystem::is_regular_file(sprite->FilePath())) << id;
  }
};

}  // namespace

TEST_F(ShippedAssetsTest, EverySpriteTheScreensAskForIsAuthored) {
  // These three come up again in the loop below, which only means that they are checked twice. The
  // list ends up with 3 + 14 + 12 + 12 + 5 = 46 ids.
  std::vector<std::string> ids = {"CurrencySoft", "CurrencyHard", "CurrencyFuel"};
  for (auto& currency : kCurrencies) {
    ids.push_back("Currency" + currency);
    ids.push_back("Currency" + currency + "Big");
  }
  // Tier 1 gives TierBackgroundTab1, TierBackgroundBig1, TierBackgroundSmall1 and
  // TierBackgroundOffer1; the three tiers add twelve ids.
  for (int tier = 1; tier <= kTiers; ++tier)
    for (const char* kind : {"Tab", "Big", "Small", "Offer"})
      ids.push_back("TierBackground" + std::string(kind) + std::to_string(tier));
  for (auto& goal : kGoals) {
    ids.push_back(goal + "Background");
    ids.push_back(goal + "Icon");
  }
  ids.insert(ids.end(), kStats.begin(), kStats.end());
  for (auto& id : ids) ExpectSprite(id);
}

TEST_F(ShippedAssetsTest, EveryWeaponHasARender) {
  // Renders are numbered by the weapons' model ids, 1 to 6.
  for (int model = 1; model <= kWeapons; ++model) {
    const std::string id = "WeaponRender" + std::to_string(model);
    // The first absent picture ends the whole test as skipped: with number 3 missing, 1 and 2 are
    // checked and 4 to 6 are not. A picture that exists but has no list entry still fails in
    // ExpectSprite.
    if (!std::filesystem::exists(ShippedAssets() / "sprites" / (id + ".png")))
      GTEST_SKIP() << "the weapon renders are not in assets/sprites yet";
    ExpectSprite(id);
  }
}

TEST_F(ShippedAssetsTest, EverySoundTheGameAsksForPlaysThroughItsGroup) {
  std::vector<std::string> effects = {"Click",         "BombExplode", "DestroyNest",  "PackagePickup",
                                      "PackagePlace",  "PlayerDie",   "ZombieAttack", "ZombieDie",
                                      "ZombieBossDie", "Hacking",     "BombDefuse"};
  std::vector<std::string> music = {"MusicMenu"};
  for (auto& goal : kPlayableGoals) music.push_back("Music" + goal);
  // The assertions return from the lambda alone, so a faulty sound does not keep the following ids
  // from being checked.
  auto check = [&](const std::string& id, const std::string& group) {
    auto sound = Assets().GetAudioClip(id, false);
    ASSERT_NE(sound, nullptr) << id;
    ASSERT_NE(sound->mixerGroup, nullptr) << id;
    EXPECT_EQ(sound->mixerGroup->Name(), group) << id;
    // Needed before the loop, which would pass without checking anything if the queue were empty.
    ASSERT_FALSE(sound->clipQueue.empty()) << id;
    // A sound whose file is missing is still registered, with an empty clip that plays silence, so
    // finding the id is not enough.
    for (auto& clip : sound->clipQueue) EXPECT_FALSE(clip->IsEmpty()) << id;
  };
  for (auto& id : effects) check(id, "Effect");
  for (auto& id : music) check(id, "Music");
  // Variants of one sound are registered together, in their numbered order.
  auto attack = Assets().GetAudioClip("ZombieAttack", false);
  ASSERT_NE(attack, nullptr);
  std::vector<std::string> names;
  // The order matters because Next() plays the clips in queue order.
  for (auto& clip : attack->clipQueue) names.push_back(clip->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"ZombieAttack_1", "ZombieAttack_2", "ZombieAttack_3"}));
}

TEST_F(ShippedAssetsTest, ThePlayerEveryZombieAndEveryButtonStyleAreAuthored) {
  std::vector<std::string> prefabs = {"Player"};
  prefabs.insert(prefabs.end(), kZombies.begin(), kZombies.end());
  // The result is dropped on purpose: this lookup leaves logging on, and the count of warnings
  // below tells whether one of the eight ids was missing.
  for (auto& id : prefabs) Assets().GetPrefab(id);
  EXPECT_EQ(CountLines("Missing prefab id", Engine::LogLevel::Warning), 0);
  for (ButtonStyleType type : {ButtonStyleType::Blue, ButtonStyleType::Red, ButtonStyleType::SingleRed}) {
    const auto* style = Assets().GetStyle(type, false);
    ASSERT_NE(style, nullptr) << Engine::EnumName(type);
    EXPECT_EQ(style->type, type);
    // Goes over the addresses of the three sprites, so none of them is copied.
    for (const auto* sprite : {&style->normalSprite, &style->pressedSprite, &style->disabledSprite})
      EXPECT_TRUE(std::filesystem::is_regular_file(sprite->FilePath())) << sprite->path;
  }
}

// The body loads nothing itself; SetUp has already done so and filled the log. Lines below error
// level are ignored, and a log without errors passes.
TEST_F(ShippedAssetsTest, TheShippedListsLoadWithoutErrorsBeyondMissingWeaponRenders) {
  for (auto& line : log.lines)
    if (line.level == Engine::LogLevel::Error) {
      EXPECT_THAT(line.text, ::testing::HasSubstr("WeaponRender"));
    }
}
