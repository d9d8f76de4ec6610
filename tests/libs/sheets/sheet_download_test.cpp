// The whole road of a sheet: signed assertion, token, authorized download, storage and parsing, against
// real servers on loopback.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <nlohmann/json.hpp>

#include "libs/sheets/auth_manager.h"
#include "libs/sheets/auto_downloader.h"
#include "libs/sheets/log_lines.h"
#include "libs/sheets/sheet_fixture.h"
#include "libs/sheets/tsv_manager.h"

using namespace Ulvex::GoogleDriveAccess;
using Internal::AuthManager;
using sheets_test::ReadFile;
using sheets_test::ServiceKey;
using sheets_test::SheetWorkspace;
using sheets_test::WriteFile;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// The identity and spreadsheet services in one loopback server.
class FakeServices {
 public:
  // The port is bound before the listening thread starts, so Base() is already right for
  // everything set up afterwards. The constructor returns only once the server is running, so a
  // test's first request finds it listening.
  explicit FakeServices(const ServiceKey& key) : key(key) {
    port = server.bind_to_any_port("127.0.0.1");
    server.Post("/oauth2/v3/token",
                [this](const httplib::Request& req, httplib::Response& res) { Token(req, res); });
    server.Get("/spreadsheets/export",
               [this](const httplib::Request& req, httplib::Response& res) { Sheet(req, res); });
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // A handler for the "hang" sheet may still be waiting here. It has to be let go before the join,
  // because the listening thread ends only after its workers have. Setting the flag under the
  // mutex keeps that handler from missing the wake-up between its check and its wait.
  ~FakeServices() {
    {
      std::lock_guard lock(mutex);
      released = true;
    }
    release.notify_all();
    server.stop();
    thread.join();
  }
  std::string Base() const { return "http://127.0.0.1:" + std::to_string(port); }

  // Handlers run on the server's own threads while the test reads these counters, hence the
  // atomics.
  std::atomic<int> tokensIssued = 0;
  std::atomic<int> badAssertions = 0;
  std::atomic<int> unauthorizedSheets = 0;
  std::atomic<int> tooFastAnswers = 0;
  // Guards sheetQueries and released. It is public because a test must hold it too while reading
  // sheetQueries.
  std::mutex mutex;
  std::vector<std::string> sheetQueries;

 private:
  // Accepts an assertion of the form header.claims.signature. For "aa.bb.cc" the dots are at 2 and
  // 5: the signed text is "aa.bb", the claims are "bb" and the signature is "cc".
  void Token(const httplib::Request& req, httplib::Response& res) {
    const std::string assertion = req.get_param_value("assertion");
    const std::size_t first = assertion.find('.');
    const std::size_t second = assertion.find('.', first + 1);
    // The order of the conditions matters: the dots are checked before substr uses their
    // positions, and short-circuiting skips the signature check when one is absent.
    bool good =
        req.get_param_value("grant_type") == "urn:ietf:params:oauth:grant-type:jwt-bearer" &&
        first != std::string::npos && second != std::string::npos &&
        key.Verifies(assertion.substr(0, second), sheets_test::Base64UrlDecode(assertion.substr(second + 1)));
    if (good) {
      // Claims are parsed only after the signature has matched, so text that was not signed with
      // the test key never reaches the JSON parser.
      const auto claims = nlohmann::json::parse(
          sheets_test::Base64UrlDecode(assertion.substr(first + 1, second - first - 1)));
      // The audience must be this server's own token address, the same string the tests pass to
      // InstallAccount, and the lifetime exactly 3600 seconds.
      good = claims["iss"] == "importer@cordon.test" && claims["aud"] == Base() + "/oauth2/v3/token" &&
             claims["exp"].get<long long>() == claims["iat"].get<long long>() + 3600;
    }
    if (!good) {
      ++badAssertions;
      res.status = 400;
      res.set_content(R"({"error":"invalid_grant"})", "application/json");
      return;
    }
    ++tokensIssued;
    // The stated lifetime of 60 s deliberately differs from the 3600 s in the claims, so the
    // expiry test can tell which of the two is followed.
    res.set_content(R"({"access_token":"sheet-token-1","expires_in":60})", "application/json");
  }

  // Plays one behaviour per gid: two good sheets, one that is refused at first, one that never
  // answers in time, and 404 for the rest.
  void Sheet(const httplib::Request& req, httplib::Response& res) {
    {
      // Recorded before the authorization check, so refused and repeated requests show up in the
      // list as well.
      std::lock_guard lock(mutex);
      sheetQueries.push_back(req.get_param_value("id") + "/" + req.get_param_value("gid"));
    }
    if (req.get_header_value("Authorization") != "Bearer sheet-token-1") {
      ++unauthorizedSheets;
      res.status = 401;
      return;
    }
    const std::string gid = req.get_param_value("gid");
    if (gid == "zombies") {
      res.set_content("Zombie balance\t\t\nid\thealth\tspeed\nwalker\t100\t1.5\nrunner\t60\t4",
                      "text/tab-separated-values");
    } else if (gid == "weapons") {
      // Only the first request sees 0 here and gets 429. The next one sees 1 and receives the
      // sheet, which makes a retry visible as a second query.
      if (tooFastAnswers++ == 0) {
        res.status = 429;
        return;
      }
      res.set_content("Weapons\t\nid\tdamage\npistol\t12", "text/tab-separated-values");
    } else if (gid == "hang") {
      // The wait gives up the mutex while it sleeps, so other requests can still be recorded. It
      // ends only when the destructor sets released.
      std::unique_lock lock(mutex);
      release.wait(lock, [this] { return released; });
    } else {
      res.status = 404;
    }
  }

  // Held by reference, so a test must declare its ServiceKey before the FakeServices.
  const ServiceKey& key;
  httplib::Server server;
  int port = 0;
  std::thread thread;
  std::condition_variable release;
  bool released = false;
};

// Arguments are the list name, the document id and the tab; FakeServices picks its answer by the
// tab alone.
std::shared_ptr<TSVFile> Sheet(const std::string& name, const std::string& id, const std::string& gid) {
  return std::make_shared<TSVFile>(name, id, gid);
}

}  // namespace

// Four sheets go through one queue: a plain success, a success after a retry, a failure, and one
// behind the failure that must not be fetched.
TEST(SheetRoad, AuthorDownloadsTheBalanceSheetsThroughTheWholeQueue) {
  ServiceKey key;
  SheetWorkspace workspace("road");
  FakeServices services(key);
  // The addresses can be set only now, since the port is known once FakeServices exists.
  auto& settings = ActiveSheetsSettings();
  settings.tokenService = services.Base();
  settings.sheetService = services.Base();
  workspace.InstallAccount(key, services.Base() + "/oauth2/v3/token");
  LogCapture log;

  TSVManager& manager = *TSVManager::Instance();
  manager.Files().spreadsheetId = "balance-doc";
  // A first start puts "testfile" into the list. Left there, it would be queued too and the count
  // below would be 5.
  ASSERT_TRUE(manager.RemoveTSVDefinition("testfile"));
  ASSERT_TRUE(manager.AddTSVDefinition(Sheet("zombies", "", "zombies")));
  // The space and the ampersand in the id must be encoded in the address; the server decodes them,
  // so the recorded query shows whether the id arrived whole.
  ASSERT_TRUE(manager.AddTSVDefinition(Sheet("weapons", "weapons doc&x", "weapons")));
  ASSERT_TRUE(manager.AddTSVDefinition(Sheet("shop", "", "gone")));
  ASSERT_TRUE(manager.AddTSVDefinition(Sheet("missions", "", "zombies")));
  // Text from an earlier download, there to prove that the 404 does not overwrite it.
  WriteFile(workspace.Stored("shop"), "kept\nas it was");

  AutoDownloader downloader;
  downloader.QueueAll();
  EXPECT_EQ(downloader.QueuedFileCount(), 4u);
  EXPECT_FALSE(downloader.IsActive()) << "a new queue waits for its first frame";
  downloader.Update(1.0f / 60);
  downloader.Resume();
  // The test hands each frame's time to the downloader itself. The limit of 20000 frames at 1/60 s
  // is about 333 s of frame time, ample for the 10 s retry pause.
  workspace.RunUntil([&] { return !downloader.IsActive() && !downloader.IsDownloadingFile(); },
                     [&](float dt) { downloader.Update(dt); });

  ASSERT_EQ(downloader.FinishedFiles().size(), 3u) << downloader.GetDebugInfo();
  EXPECT_EQ(downloader.FinishedFiles()[0].ToString(), "[FinishedFile: name=zombies, result=Success]");
  EXPECT_EQ(downloader.FinishedFiles()[1].ToString(), "[FinishedFile: name=weapons, result=Success]");
  EXPECT_EQ(downloader.FinishedFiles()[2].ToString(),
            "[FinishedFile: name=shop, result=Error - HTTP status 404]");
  // With three sheets finished, missions is the only one left and so stands at position 0.
  EXPECT_EQ(downloader.GetQueuePosition("missions"), 0) << "a failure stops the queue";
  EXPECT_TRUE(log.Contains("[AutoDownloader] Downloading too fast, retrying in 10s"));

  // One token serves all the sheet requests, the retry included.
  EXPECT_EQ(services.tokensIssued, 1);
  EXPECT_EQ(services.badAssertions, 0);
  EXPECT_EQ(services.unauthorizedSheets, 0);
  {
    std::lock_guard lock(services.mutex);
    // The weapons sheet appears twice, once for the 429 and once for the retry, and missions does
    // not appear at all.
    EXPECT_THAT(services.sheetQueries, ElementsAre("balance-doc/zombies", "weapons doc&x/weapons",
                                                   "weapons doc&x/weapons", "balance-doc/gone"));
  }
  EXPECT_EQ(AuthManager::Instance()->Status(), AuthManager::AuthStatus::Authd);

  std::optional<TSVData> zombies = manager.LoadTSV("zombies");
  ASSERT_TRUE(zombies.has_value());
  // The served text has a title line, a row of column names and two data rows. That gives a count
  // of 2, and row 1 is the runner with speed 4.
  ASSERT_EQ(zombies->Count(), 2u);
  EXPECT_EQ((*zombies)[1]["speed"], "4");
  EXPECT_EQ(manager.Files()["zombies"]->status, FileUpdateStatus::Ready);
  EXPECT_TRUE(manager.Files()["zombies"]->modifiedDate.has_value());
  EXPECT_EQ(manager.Files()["shop"]->status, FileUpdateStatus::Error);
  EXPECT_EQ(ReadFile(workspace.Stored("shop")), "kept\nas it was");

  // Nothing secret reaches the log.
  for (const Engine::LogLine& line : log.lines) {
    EXPECT_THAT(line.text, ::testing::Not(HasSubstr("sheet-token-1")));
    EXPECT_THAT(line.text, ::testing::Not(HasSubstr("account-pass")));
    // A JSON text that starts with a brace, a quote and a lower-case letter always encodes to
    // Base64 beginning with these three characters.
    EXPECT_THAT(line.text, ::testing::Not(HasSubstr("eyJ")));  // an assertion's header
  }
}

// The server accepts the connection but holds back its answer, so only the client's own time limit
// can end the download.
TEST(SheetRoad, HangingSheetServiceTimesOutAndKeepsTheStoredSheet) {
  ServiceKey key;
  SheetWorkspace workspace("hang");
  FakeServices services(key);
  auto& settings = ActiveSheetsSettings();
  settings.tokenService = services.Base();
  settings.sheetService = services.Base();
  settings.timeoutSeconds = 1;
  // The false packs the key file with AES instead of the older ciphers, so this test also covers
  // reading that kind.
  workspace.InstallAccount(key, services.Base() + "/oauth2/v3/token", false);

  TSVManager& manager = *TSVManager::Instance();
  ASSERT_TRUE(manager.AddTSVDefinition(Sheet("enemies", "doc", "hang")));
  WriteFile(workspace.Stored("enemies"), "old\ttext");
  std::optional<std::string> failure;
  bool succeeded = false;
  manager.DownloadTSV(
      "enemies", [&] { succeeded = true; }, [&](const std::string& reason) { failure = reason; });
  // Success ends the loop too, so a wrong outcome shows at once. With 300 microseconds of sleep
  // per frame, 20000 frames last at least 6 real seconds and 333 s of frame time, so a limit of 1
  // s passes on either clock.
  workspace.RunUntil([&] { return failure.has_value() || succeeded; });
  ASSERT_TRUE(failure.has_value());
  EXPECT_THAT(*failure, HasSubstr("Timed out"));
  EXPECT_EQ(manager.Files()["enemies"]->status, FileUpdateStatus::Error);
  EXPECT_EQ(ReadFile(workspace.Stored("enemies")), "old\ttext");
}

TEST(SheetRoad, MissingKeyFileEndsInAuthFailedWithItsReason) {
  ServiceKey key;
  SheetWorkspace workspace("nokey");
  FakeServices services(key);
  ActiveSheetsSettings().tokenService = services.Base();
  workspace.InstallAccount(key, services.Base() + "/oauth2/v3/token");
  // The parameters stay in place and still name the key, so the failure is about the key file and
  // not about missing parameters.
  std::filesystem::remove(workspace.Resources() / "AuthParams/key.bytes");
  LogCapture log;

  AuthManager& auth = *AuthManager::Instance();
  auth.RequestAuth();
  // No frame has run since the request: a key that cannot be used fails inside RequestAuth itself.
  EXPECT_EQ(auth.Status(), AuthManager::AuthStatus::AuthFailed);
  EXPECT_EQ(auth.AuthFailureReason(), "Key not found: AuthParams/key");
  EXPECT_TRUE(log.Contains("[JWT] Key not found!"));

  sheets_test::WriteFile(workspace.Resources() / "AuthParams/key.bytes", "garbage");
  // A failed attempt does not block the next one. This request reads the key again and gets a
  // different reason.
  auth.RequestAuth();
  EXPECT_EQ(auth.Status(), AuthManager::AuthStatus::AuthFailed);
  EXPECT_THAT(auth.AuthFailureReason(), HasSubstr("Cannot sign"));
  // Both attempts end before anything is sent to the token service.
  EXPECT_EQ(services.tokensIssued, 0);
}

TEST(SheetRoad, WrongKeyPasswordFailsWithoutShowingIt) {
  ServiceKey key;
  SheetWorkspace workspace("password");
  FakeServices services(key);
  ActiveSheetsSettings().tokenService = services.Base();
  workspace.InstallAccount(key, services.Base() + "/oauth2/v3/token");
  // InstallAccount packed the key with the password that SheetWorkspace puts into the settings.
  // Changing the setting afterwards makes the two differ.
  ActiveSheetsSettings().keyFilePassword = "not-the-pass";
  LogCapture log;
  AuthManager& auth = *AuthManager::Instance();
  auth.RequestAuth();
  EXPECT_EQ(auth.Status(), AuthManager::AuthStatus::AuthFailed);
  EXPECT_THAT(auth.AuthFailureReason(), HasSubstr("Could not open the key file"));
  for (const Engine::LogLine& line : log.lines)
    EXPECT_THAT(line.text, ::testing::Not(HasSubstr("not-the-pass")));
}

TEST(SheetRoad, TokenExpiresAnHourAfterItWasRequestedWhateverTheAnswerSays) {
  ServiceKey key;
  SheetWorkspace workspace("expiry");
  FakeServices services(key);
  ActiveSheetsSettings().tokenService = services.Base();
  workspace.InstallAccount(key, services.Base() + "/oauth2/v3/token");
  // 10:00:00 local time on the frame loop's wall clock, which the expiry follows.
  std::tm ten{};
  // With tm_isdst at -1, mktime itself works out whether daylight saving applies, so the hour
  // stays 10 in any time zone.
  ten.tm_year = 126, ten.tm_mon = 4, ten.tm_mday = 3, ten.tm_hour = 10, ten.tm_isdst = -1;
  const auto requestedAt = std::chrono::system_clock::from_time_t(std::mktime(&ten));
  // The callback shares ownership of the time point, so it stays valid as long as the application
  // holds the callback. The value never moves, which lets the expiry date be compared exactly.
  auto clock = std::make_shared<std::chrono::system_clock::time_point>(requestedAt);
  workspace.app->GetTime().SetWallClock([clock] { return *clock; });

  int refreshed = 0;
  AuthManager::AccessTokenRefreshedEvent().Subscribe([&] { ++refreshed; });
  AuthManager& auth = *AuthManager::Instance();
  auth.RequestAuth();
  // The answer is handled only when frames run, so the state is still Authing right after the
  // request.
  EXPECT_EQ(auth.Status(), AuthManager::AuthStatus::Authing);
  ASSERT_TRUE(workspace.RunUntil([&] { return auth.Status() != AuthManager::AuthStatus::Authing; }));
  ASSERT_EQ(auth.Status(), AuthManager::AuthStatus::Authd) << auth.AuthFailureReason();
  EXPECT_EQ(refreshed, 1);
  EXPECT_EQ(auth.AccessToken()->ExpirationDate(), requestedAt + std::chrono::hours(1))
      << "the answer said 60 s";

  // The expiry wait counts real time on the frame loop.
  for (int i = 0; i < 35990; ++i) workspace.app->Step(0.1);
  EXPECT_EQ(auth.Status(), AuthManager::AuthStatus::Authd);
  for (int i = 0; i < 20; ++i) workspace.app->Step(0.1);
  EXPECT_EQ(auth.Status(), AuthManager::AuthStatus::AuthExpired);
  // Expiry drops the token from the manager and from the saved copy, so a later start cannot pick
  // it up again.
  EXPECT_FALSE(auth.AccessToken().has_value());
  EXPECT_FALSE(AccessTokenInfo::GetFromPrefs().has_value());
}
