/*
 * Checks how the sheet list and the stored sheets behave on disk, and how queued downloads and
 * requests end when they cannot go ahead. Except for plain list parsing, everything works inside a
 * SheetWorkspace. The first call to TSVManager::Instance() in a test loads or creates the list, so
 * files meant to be found there are written before it. No test here needs a server: requests
 * either fail before sending, are never run, or wait for a token that does not come.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "libs/sheets/auth_manager.h"
#include "libs/sheets/auto_downloader.h"
#include "libs/sheets/log_lines.h"
#include "libs/sheets/request.h"
#include "libs/sheets/sheet_fixture.h"
#include "libs/sheets/tsv_manager.h"

using namespace Ulvex::GoogleDriveAccess;
using Internal::AuthManager;
using Internal::Requester;
using sheets_test::ReadFile;
using sheets_test::SheetWorkspace;
using sheets_test::WriteFile;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(SheetList, FirstStartWritesTheListWithTheTestSheet) {
  SheetWorkspace workspace("first");
  TSVManager& manager = *TSVManager::Instance();
  // Read after Instance(), because creating the manager is what writes the list.
  const std::string stored = ReadFile(TSVManager::ExternalConfigPath());
  TSVFileList list = TSVFileList::FromJson(stored);
  ASSERT_EQ(list.Count(), 1u);
  // This id comes from testSheetId, which the workspace puts into the settings.
  EXPECT_EQ(list["testfile"]->id, "test-spreadsheet");
  EXPECT_EQ(list["testfile"]->gid, "0");
  EXPECT_EQ(manager.Files().Count(), 1u);
}

TEST(SheetList, EntriesAreNamedByTheirKeysAndGroupedByCategory) {
  // The entries carry no internal name, and the display name of "shop" is "zombies". Naming
  // entries by anything but their key would mix the two up.
  TSVFileList list = TSVFileList::FromJson(R"({"spreadsheetId":null,"Count":3,"tsvs":{
    "zombies":{"displayName":"Zombie stats","category":"enemies","id":null,"gid":"5","descriptorRow":3},
    "shop":{"displayName":"zombies","category":"uncategorized","id":"d","gid":"1","descriptorRow":2},
    "misc":{"displayName":"Misc","category":null,"id":"","gid":"2","descriptorRow":2}}})");
  ASSERT_EQ(list.Count(), 3u);
  EXPECT_EQ(list["zombies"]->internalName, "zombies");
  EXPECT_EQ(list["shop"]->internalName, "shop");
  EXPECT_EQ(list["zombies"]->descriptorRow, 3);
  // Writing, reading and writing again must give the same text, so saving a loaded list loses
  // nothing that is stored.
  EXPECT_EQ(TSVFileList::FromJson(list.ToJson()).ToJson(), list.ToJson());

  SheetWorkspace workspace("groups");
  TSVManager& manager = *TSVManager::Instance();
  manager.Files() = list;
  // The list was replaced directly, so the groups have to be rebuilt by hand.
  manager.RefreshFilesByCategory();
  ASSERT_EQ(manager.FilesByCategory().size(), 2u);
  EXPECT_EQ(manager.FilesByCategory().at("enemies").size(), 1u);
  // "misc" has a null category and joins "shop" here, which makes two groups for three entries.
  EXPECT_EQ(manager.FilesByCategory().at("uncategorized").size(), 2u);
  manager.Files() = TSVFileList::FromJson(R"({"tsvs":{}})");
  manager.RefreshFilesByCategory();
  // The uncategorized group exists even with no sheets; otherwise at() would throw.
  EXPECT_TRUE(manager.FilesByCategory().at("uncategorized").empty());
}

TEST(SheetStorage, SheetNamesCannotLeadOutOfTheSheetsFolder) {
  SheetWorkspace workspace("names");
  LogCapture log;
  TSVManager& manager = *TSVManager::Instance();
  // Covers parent steps, both kinds of slash, an absolute path, and names that leave no file name
  // of their own. Adding such a sheet is refused with false, while asking for its path throws.
  for (const char* name : {"../escape", "a/b", "..", ".", "", "back\\slash", "/etc/passwd"}) {
    EXPECT_FALSE(manager.AddTSVDefinition(std::make_shared<TSVFile>(name, "d", "1"))) << name;
    EXPECT_THROW(TSVManager::GetTSVPath(name, true), std::invalid_argument) << name;
  }
  EXPECT_TRUE(log.Contains("would lead out of the sheets folder"));
  // Dots are fine inside a name; only names that could change the folder are refused.
  EXPECT_TRUE(manager.AddTSVDefinition(std::make_shared<TSVFile>("zombies.v2", "d", "1")));
  // For a folder path that ends in a separator, parent_path() merely strips the separator, so both
  // sides name the sheets folder itself.
  EXPECT_EQ(TSVManager::GetTSVPath("zombies.v2", true).parent_path(),
            TSVManager::ExternalTSVPath().parent_path());
}

// Without encoding, the ampersand in the id would start a second gid parameter, and the # in the
// tab would cut the address off there. Here & becomes %26, = becomes %3D, a space %20 and # %23.
TEST(SheetStorage, SheetAddressEncodesDocumentAndTab) {
  SheetWorkspace workspace("address");
  ActiveSheetsSettings().sheetService = "https://sheets.cordon.test";
  EXPECT_EQ(TSVManager::Instance()->GetUrlForTSV("doc&gid=9", "0 #x"),
            "https://sheets.cordon.test/spreadsheets/export?id=doc%26gid%3D9&gid=0%20%23x&exportFormat=tsv");
}

TEST(SheetStorage, ClearCacheComparesResolvedFolders) {
  SheetWorkspace workspace("clear");
  TSVManager& manager = *TSVManager::Instance();
  LogCapture log;
  const std::filesystem::path persistent = ActiveSheetsSettings().persistentDataFolder;
  // Both name the persistent folder in their text, yet lie outside it.
  for (const std::filesystem::path& outside :
       {persistent / ".." / "elsewhere", std::filesystem::path(persistent.string() + "-other")}) {
    WriteFile(outside / "precious.txt", "keep me");
    TSVManager::externalTSVPath() = outside.string();
    EXPECT_FALSE(manager.ClearCache()) << outside;
    EXPECT_EQ(ReadFile(outside / "precious.txt"), "keep me");
  }
  // One error per refused folder, and nothing else logged at that level.
  EXPECT_THAT(Errors(log),
              ElementsAre("[TSVManager] External tsv path doesnt contain persistent data path!",
                          "[TSVManager] External tsv path doesnt contain persistent data path!"));

  TSVManager::externalTSVPath() = "";
  // With the override gone, the sheets folder is again the one Stored() names, inside the
  // persistent folder, so clearing is allowed.
  WriteFile(workspace.Stored("zombies"), "old");
  EXPECT_TRUE(manager.ClearCache());
  EXPECT_FALSE(std::filesystem::exists(workspace.Stored("zombies")));
  EXPECT_TRUE(std::filesystem::exists(TSVManager::ExternalConfigPath())) << "loading again writes a new list";
}

TEST(SheetStorage, UnreadableListIsReportedAndLeftAsItIs) {
  SheetWorkspace workspace("broken");
  // The text stops in the middle of a name, as after an interrupted write. It has to be in place
  // before Instance() loads the list.
  WriteFile(workspace.root / "persistent/Ulvex/GoogleDriveAccess/TSV/tsvcfg.json", "{\"tsvs\": {\"zomb");
  LogCapture log;
  TSVManager& manager = *TSVManager::Instance();
  EXPECT_FALSE(manager.ConfigError().empty());
  EXPECT_TRUE(log.Contains("cannot be read"));
  // Either adding or saving may refuse; what must not happen is that both succeed, since that
  // would write over the damaged list.
  EXPECT_FALSE(manager.AddTSVDefinition(std::make_shared<TSVFile>("zombies", "d", "1")) && manager.Save());
  // The broken text is kept byte for byte, so its entries can still be rescued by hand.
  EXPECT_EQ(ReadFile(TSVManager::ExternalConfigPath()), "{\"tsvs\": {\"zomb");
}

TEST(SheetStorage, ListAndSheetsAreReplacedWhole) {
  SheetWorkspace workspace("atomic");
  TSVManager& manager = *TSVManager::Instance();
  ASSERT_TRUE(manager.AddTSVDefinition(std::make_shared<TSVFile>("zombies", "d", "1")));
  manager.SaveTSV("zombies", "Zombies\t\nid\thp\nwalker\t1");
  // The second save must replace the first completely, with no old row left behind.
  manager.SaveTSV("zombies", "Zombies\t\nid\thp\nrunner\t2");
  EXPECT_EQ(ReadFile(workspace.Stored("zombies")), "Zombies\t\nid\thp\nrunner\t2");
  for (const auto& entry : std::filesystem::directory_iterator(TSVManager::ExternalTSVPath())) {
    EXPECT_THAT(entry.path().filename().string(), ::testing::Not(HasSubstr(".tmp")))
        << "no temporary left behind";
  }
  std::optional<TSVData> table = manager.LoadTSV("zombies");
  ASSERT_TRUE(table.has_value());
  EXPECT_EQ((*table)[0]["id"], "runner");
}

TEST(SheetStorage, LoadingAnUnlistedSheetWarnsTwice) {
  SheetWorkspace workspace("unlisted");
  TSVManager& manager = *TSVManager::Instance();
  // Capture starts after the manager exists, so messages from its start do not count.
  LogCapture log;
  EXPECT_FALSE(manager.LoadTSV("bosses").has_value());
  // The lookup in the list warns first, then the manager that asked for it. ElementsAre checks the
  // order and that there is no third warning.
  EXPECT_THAT(Warnings(log), ElementsAre("[TSVFileList] No file by name: bosses",
                                         "[TSVManager] File is not defined: bosses"));
}

// The sheet leaves the list after it was queued but before its download starts, so the queue holds
// an entry the manager no longer knows.
TEST(DownloadQueue, SheetRemovedFromTheListEndsAsAFailedDownload) {
  SheetWorkspace workspace("removed");
  TSVManager& manager = *TSVManager::Instance();
  auto sheet = std::make_shared<TSVFile>("zombies", "d", "1");
  ASSERT_TRUE(manager.AddTSVDefinition(sheet));
  AutoDownloader downloader;
  downloader.QueueFile(sheet);
  EXPECT_FALSE(downloader.IsActive()) << "the first pause is still pending";
  ASSERT_TRUE(manager.RemoveTSVDefinition("zombies"));
  downloader.Update(0.1f);
  // Resume ends the first pause, and the next update takes up the sheet. The lookup fails within
  // that same update, so no application frames are needed.
  downloader.Resume();
  downloader.Update(0.1f);
  EXPECT_FALSE(downloader.IsDownloadingFile());
  EXPECT_FALSE(downloader.IsActive());
  ASSERT_EQ(downloader.FinishedFiles().size(), 1u);
  EXPECT_THAT(downloader.FinishedFiles()[0].result,
              HasSubstr("Error - Sheet zombies is no longer in the sheet list"));
  // The failed sheet is taken out of the queue and not left for another try.
  EXPECT_THAT(downloader.GetDebugInfo(), HasSubstr("\nQueue: []\n"));
}

TEST(TokenFlow, RequestWithoutNetworkFailsAtOnceAndMakesNoObject) {
  SheetWorkspace workspace("offline");
  SetNetworkCheck([] { return false; });
  std::string reason;
  Requester& requester = *Requester::Instance();
  // The failure callback runs inside StartRequest, so the reason is already set when the null
  // pointer comes back.
  auto* request = requester.StartRequest<Internal::AuthorizedRequest>(
      "http://127.0.0.1:9/x", {}, [&](const std::string& r) { reason = r; });
  EXPECT_EQ(request, nullptr);
  EXPECT_EQ(reason, "No net");
  EXPECT_EQ(requester.GetNode().ChildCount(), 0u);
  AuthManager& auth = *AuthManager::Instance();
  // Authorization makes the same network check and gives the same reason, ahead of any complaint
  // about the missing signer parameters.
  auth.RequestAuth();
  EXPECT_EQ(auth.AuthFailureReason(), "No net");
}

TEST(TokenFlow, RequestsAreNamedWithRunningNumbers) {
  SheetWorkspace workspace("names");
  Requester& requester = *Requester::Instance();
  // No frame runs in this test, so both requests are still waiting when they are counted.
  requester.StartRequest<Internal::AuthorizedRequest>("http://127.0.0.1:9/a", {}, {});
  requester.StartRequest<Internal::AuthorizedRequest>("http://127.0.0.1:9/b", {}, {});
  ASSERT_EQ(requester.GetNode().ChildCount(), 2u);
  EXPECT_EQ(requester.GetNode().GetChild(0).GetName(), "Ulvex.GoogleDriveAccess.Internal.AuthorizedRequest0");
  EXPECT_EQ(requester.GetNode().GetChild(1).GetName(), "Ulvex.GoogleDriveAccess.Internal.AuthorizedRequest1");
  EXPECT_EQ(requester.ActiveRequestCount(), 2u);
}

TEST(TokenFlow, RequestWhoseTokenNeverArrivesTimesOutAfterTwelveSeconds) {
  SheetWorkspace workspace("notoken");  // no signer parameters installed
  std::optional<double> failedAt;
  std::string reason;
  Engine::Application& app = *workspace.app;
  Requester::Instance()->StartRequest<Internal::AuthorizedRequest>("http://127.0.0.1:9/sheet", {},
                                                                   [&](const std::string& r) {
                                                                     reason = r;
                                                                     failedAt = app.GetTime().RealTime();
                                                                   });
  // No frame has passed since the request was made, so this is also its start time.
  const double start = app.GetTime().RealTime();
  // 2000 frames of 0.05 s allow 100 s, far more than the 12 s expected, so a request that never
  // fails still ends the loop.
  app.RunUntil([&] { return failedAt.has_value(); }, 2000, 0.05);
  ASSERT_TRUE(failedAt.has_value());
  EXPECT_EQ(reason, "Timed out authing");
  // One frame before the wait begins, then six checks two seconds apart.
  EXPECT_GE(*failedAt - start, 12.0);
  // The extra 0.3 s leaves room for the starting frame and for checks that fall a frame late.
  EXPECT_LT(*failedAt - start, 12.3);
  // The request reports its own timeout, while the real cause stays with the manager.
  EXPECT_EQ(AuthManager::Instance()->AuthFailureReason(), "No JWT params");
  // A failed request is removed only in a later frame, not in the one that reports the failure.
  app.Step(0.05);
  EXPECT_EQ(Requester::Instance()->ActiveRequestCount(), 0u);
  EXPECT_EQ(Requester::Instance()->GetNode().ChildCount(), 0u);
}
