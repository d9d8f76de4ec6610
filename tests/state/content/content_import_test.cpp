/*
 * Follows balance tables through import into stored JSON assets and back into the game by direct
 * access, queued load or start-up phase. Content assets are held in static instances, which an
 * import also fills, so a test that wants a real load from disk first clears the instance with a
 * null. The fixture's tests write below its temporary folder; the shipped-content check reads the
 * real asset folder and compares.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "foundation/init/init_manager.h"
#include "state/content/content_constants.h"
#include "state/content/content_fixture.h"
#include "state/content/content_import.h"
#include "state/content/content_loading.h"
#include "state/content/content_missions.h"
#include "state/content/content_shop.h"
#include "state/content/content_weapons.h"

namespace {

// Without the environment variable the path is relative, so the tests then have to run from the
// directory that holds assets.
std::filesystem::path ShippedTables() {
  const char* assets = std::getenv("CORDON_ASSETS");
  return std::filesystem::path(assets ? assets : "assets") / "Res" / "Content";
}

std::string Read(const std::filesystem::path& path) {
  return Content::ContentFiles::ReadText(path);
}

}  // namespace

using ContentImport = ContentFixture;

TEST_F(ContentImport, TheGameLoadsWhatTheImportWrote) {
  auto out = ContentResources();
  Content::ImportResult result = Content::ImportContentInto(ShippedTables(), out);
  ASSERT_TRUE(result.Ok()) << result.errors.front();
  ASSERT_EQ(result.assets.size(), 13u);
  // The texts are taken while the imported instances are at hand, to compare with what loading
  // from disk gives later.
  std::vector<std::string> imported;
  for (const auto& asset : result.assets) imported.push_back(asset->ToJsonText());

  // Forget the imported instances: the next use of each loads its stored asset.
  ContentConstants::SetInstance(nullptr);
  ContentWeapons::SetInstance(nullptr);
  ContentMissionsMain::SetInstance(nullptr);
  Content::Shop::ContentPurchase::SetInstance(nullptr);
  // The numbers are positions in the import's asset order: adding or moving an asset there shifts
  // them.
  EXPECT_EQ(ContentWeapons::Instance().ToJsonText(), imported[9]);
  EXPECT_EQ(ContentMissionsMain::Instance().ToJsonText(), imported[6]);
  EXPECT_EQ(Content::Shop::ContentPurchase::Instance().ToJsonText(), imported[10]);
  EXPECT_EQ(ContentConstants::Instance().startSoft, 300);
  EXPECT_EQ(ContentConstants::GetPath(), "Content/ContentConstants");
  EXPECT_EQ(Content::Shop::ContentPurchase::GetPath(), "Content/ContentPurchase");

  // A weapon level's upgrades are the asset's own upgrade records, also after loading.
  const auto& weapons = ContentWeapons::Instance();
  const auto& first = weapons.weapons[0]->weaponLevels[0]->upgrades[0];
  // Pointers are compared here, not contents, so a load that gave the level an equal copy of the
  // upgrade would fail.
  EXPECT_NE(std::find(weapons.parsedUpgrades.begin(), weapons.parsedUpgrades.end(), first),
            weapons.parsedUpgrades.end());
  EXPECT_EQ(weapons.weapons[0]->parsedTiers, weapons.parsedTiers[0]);
}

TEST_F(ContentImport, AFailedImportNamesTheTableAndLeavesTheEarlierOutput) {
  auto out = ContentResources();
  ASSERT_TRUE(Content::ImportContentInto(ShippedTables(), out).Ok());
  std::string before = Read(out / "ContentShop.json");

  // The shipped tables are copied so that the edits below touch only the temporary folder.
  for (const auto& entry : std::filesystem::directory_iterator(ShippedTables())) {
    std::filesystem::copy_file(entry.path(), folder / "tables" / entry.path().filename());
  }
  std::string shop = Read(folder / "tables" / "shop.txt");
  // This edit is valid and would change ContentShop.json if it were written, so the unchanged file
  // later proves that a fault in one table holds back the others too. If the shipped row changes,
  // find returns npos and replace throws.
  shop.replace(shop.find("-50\t5000"), 8, "-50\t9999");
  Raw("shop.txt", shop);
  std::string slots = Read(folder / "tables" / "resources.txt");
  slots.replace(slots.find("Wood;Metal\tSoft"), 15, "Wood;Metl\tSoft");
  Raw("resources.txt", slots);

  Content::ImportResult result = Content::ImportContentInto(folder / "tables", out);
  ASSERT_FALSE(result.Ok());
  ASSERT_EQ(result.errors.size(), 1u);
  EXPECT_EQ(result.errors[0].rfind("resources.txt:4: column \"resource\": Couldn't parse Metl", 0), 0u)
      << result.errors[0];
  EXPECT_EQ(Read(out / "ContentShop.json"), before) << "nothing is written when a table is at fault";

  std::filesystem::remove(folder / "tables" / "Tutorial.txt");
  result = Content::ImportContent(folder / "tables");
  // resources.txt is still faulty at this point, so the message is searched for among the errors
  // instead of expected at a fixed place.
  EXPECT_TRUE(std::any_of(result.errors.begin(), result.errors.end(), [](const std::string& e) {
    return e.find("Tutorial.txt: cannot read the table") != std::string::npos;
  }));
}

TEST_F(ContentImport, AMissingOrForeignAssetStopsTheGameWithItsPath) {
  ContentTutorial::SetInstance(nullptr);
  try {
    (void)ContentTutorial::Instance();
    FAIL();
  } catch (const Content::ContentLoadError& error) {
    EXPECT_NE(std::string(error.what()).find("Content/ContentTutorial is missing"), std::string::npos);
    EXPECT_NE(std::string(error.what()).find((ContentResources() / "ContentTutorial.json").string()),
              std::string::npos);
  }
  EXPECT_FALSE(ContentTutorial::IsLoaded());
  std::filesystem::create_directories(ContentResources());
  std::ofstream(ContentResources() / "ContentTutorial.json")
      << R"({"type": "ContentShop", "dataTrades": []})";
  // A failed load leaves no instance behind, so the next access reads the file again; that lets
  // the following steps just rewrite it.
  EXPECT_THROW((void)ContentTutorial::Instance(), Content::ContentLoadError);
  std::ofstream(ContentResources() / "ContentTutorial.json") << R"({"type": "ContentTutorial", "prizeAmo)";
  EXPECT_THROW((void)ContentTutorial::Instance(), Content::ContentLoadError);
  std::ofstream(ContentResources() / "ContentTutorial.json")
      << R"({"type": "ContentTutorial", "prizeAmounts": [5], "prizeItems": [1]})";
  EXPECT_EQ(ContentTutorial::Instance().prizeItems.at(0), State::Currency::CurrencyType::Soft);
}

TEST_F(ContentImport, AQueuedLoadHoldsTheAssetOnALaterFrame) {
  ASSERT_TRUE(Content::ImportContentInto(ShippedTables(), ContentResources()).Ok());
  ContentWeapons::SetInstance(nullptr);
  ContentTutorial::SetInstance(nullptr);
  Engine::Task<> weapons = ContentWeapons::LoadAsync();
  EXPECT_FALSE(weapons.IsDone());
  EXPECT_TRUE(application->RunUntil([&] { return weapons.IsDone(); }, 10));
  weapons.Result();
  ASSERT_TRUE(ContentWeapons::IsLoaded());
  EXPECT_EQ(ContentWeapons::Instance().weapons.size(), 6u);

  // This load starts while an instance is held. Replacing it would leave references from
  // Instance() dangling, so the address must be the same once the task is done.
  Engine::Task<> again = ContentWeapons::LoadAsync();
  ContentWeapons* held = &ContentWeapons::Instance();
  application->RunUntil([&] { return again.IsDone(); }, 10);
  EXPECT_EQ(&ContentWeapons::Instance(), held) << "a reader's asset stays valid";

  std::filesystem::remove(ContentResources() / "ContentTutorial.json");
  // Its instance was cleared above and its file is now gone, so the load fails; the task keeps the
  // error and Result() throws it, not the frame loop.
  Engine::Task<> tutorial = ContentTutorial::LoadAsync();
  application->RunUntil([&] { return tutorial.IsDone(); }, 10);
  ASSERT_TRUE(tutorial.IsFailed());
  EXPECT_THROW(tutorial.Result(), Content::ContentLoadError);
  EXPECT_FALSE(ContentTutorial::IsLoaded());
}

TEST(ShippedContent, StoredAssetsAreTheImportOfTheTables) {
  const char* env = std::getenv("CORDON_ASSETS");
  std::filesystem::path assets = env ? env : "assets";
  Engine::Application application({.dataDir = {}, .assetDir = assets, .seed = 1, .logToFile = false});
  Content::ImportResult result = Content::ImportContent(assets / "Res" / "Content");
  ASSERT_TRUE(result.Ok());
  for (const auto& asset : result.assets) {
    auto stored = assets / "Resources" / "Content" / (std::string(asset->TypeName()) + ".json");
    ASSERT_TRUE(std::filesystem::exists(stored)) << stored << " (the build writes it)";
    // The whole text is compared, so a change in how assets are written as JSON counts as drift as
    // well as a changed table.
    EXPECT_EQ(Read(stored), asset->ToJsonText()) << stored << " drifted from its table: rebuild";
  }
}

TEST_F(ContentImport, TheStartUpWaitsInContentUntilEveryAssetIsHeld) {
  using State::Core::Init::InitManager;
  using State::Core::Init::InitPhase;
  ASSERT_TRUE(Content::ImportContentInto(ShippedTables(), ContentResources()).Ok());
  ContentWeapons::SetInstance(nullptr);
  ContentTutorial::SetInstance(nullptr);
  InitManager::SetProjectInit([] { Content::QueueContentLoads(); });
  InitManager::Instance()->Init();
  EXPECT_EQ(InitManager::Current(), InitPhase::Content);
  EXPECT_FALSE(ContentWeapons::IsLoaded());
  // Current() is already Content right after Init, so the wait goes by Last(), which gets there
  // once the queued loads are done.
  ASSERT_TRUE(application->RunUntil([] { return InitManager::Last() >= InitPhase::Content; }, 100));
  EXPECT_TRUE(ContentWeapons::IsLoaded());
  EXPECT_TRUE(ContentTutorial::IsLoaded());
}

TEST_F(ContentImport, AMissingAssetStopsTheStartUpInContent) {
  using State::Core::Init::InitManager;
  using State::Core::Init::InitPhase;
  ASSERT_TRUE(Content::ImportContentInto(ShippedTables(), ContentResources()).Ok());
  std::filesystem::remove(ContentResources() / "ContentShop.json");
  // An instance left over from the import would count as loaded and hide the deleted file.
  Content::Shop::ContentShop::SetInstance(nullptr);
  InitManager::SetProjectInit([] { Content::QueueContentLoads(); });
  InitManager::Instance()->Init();
  // The phase is expected to stay stuck, so there is no condition to wait for, just a fixed number
  // of frames.
  application->RunFrames(30);
  EXPECT_EQ(InitManager::Current(), InitPhase::Content) << "no later phase starts";
  EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& e) {
    return e.find("Content asset Content/ContentShop is missing") != std::string::npos;
  })) << "the log says which asset and where it was looked for";
}
