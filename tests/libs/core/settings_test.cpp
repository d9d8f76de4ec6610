/*
 * Checks how settings objects are loaded from asset files, cached, and refreshed from JSON served
 * over HTTP, and how a date counts and serializes. Each asset test starts an application on a
 * folder and then asks ProjectSettingsDatabase for an object by type. The remote tests share a
 * fixture whose loopback server answers from its own thread, while the settings routine advances
 * on the test thread's frame loop. The result arrives through a callback, so each test first runs
 * the routine to its end and then reads the reported value and the object's fields.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <optional>

#include "libs/ads/ads_settings.h"
#include "libs/core/privacy/user_privacy_settings.h"
#include "libs/core/settings/date.h"
#include "libs/core/settings/project_settings_database.h"
#include "libs/libs_fixture.h"
#include "support/log_capture.h"

using Ulvex::JsonRemoteSettings;
using Ulvex::ProjectSettingsDatabase;
using Ulvex::Ads::AdsSettings;
using Ulvex::Privacy::UserPrivacySettings;
using FetchResult = JsonRemoteSettings::FetchResult;

namespace {

TEST(SettingsAssets, TheShippedAdSettingsNameTheTesterClientAndThreePlacements) {
  auto app = libs_test::MakeApp(libs_test::ShippedAssets());
  auto settings = ProjectSettingsDatabase::LoadOrCreateSettingsAsset<AdsSettings>();
  EXPECT_EQ(settings->Name(), "AdsSettings.settings");
  EXPECT_EQ(settings->AdClientId, "Mock");
  ASSERT_EQ(settings->Ads.size(), 3u);
  EXPECT_EQ((*settings)["Fuel"]->Type(), Ulvex::Ads::AdType::Rewarded);
  EXPECT_EQ((*settings)["Interstitial"]->Type(), Ulvex::Ads::AdType::Interstitial);
  auto privacy = ProjectSettingsDatabase::LoadOrCreateSettingsAsset<UserPrivacySettings>();
  EXPECT_TRUE(privacy->TimeServerUrl().empty()) << "with the shipped settings the game must not go online";
}

// The folder has no resource file, so both requests fall back to a created object. The comparison
// is between pointers: the second request must return the first object and not an equal copy.
TEST(SettingsAssets, WithoutAResourceEveryRequestGetsOneObjectWithTheDefaults) {
  libs_test::TempAssets assets;
  auto app = libs_test::MakeApp(assets.dir);
  auto first = ProjectSettingsDatabase::LoadOrCreateSettingsAsset<AdsSettings>();
  auto second = ProjectSettingsDatabase::LoadOrCreateSettingsAsset<AdsSettings>();
  EXPECT_EQ(first, second);
  EXPECT_EQ(first->AdClientId, "Mock");
  EXPECT_TRUE(first->Ads.empty());
  Ulvex::Ads::AdPlacement found;
  EXPECT_FALSE(first->TryGet("Fuel", found));
}

// One field of the wrong type discards the whole document. maxAge 40 is valid by itself, yet the
// object keeps 65, because minAge holds a string where a number is expected.
TEST(SettingsAssets, AResourceThatDoesNotFitTheTypeCountsAsMissing) {
  libs_test::TempAssets assets;
  assets.Write("UserPrivacySettings.settings.json", R"({"minAge": "one", "maxAge": 40})");
  auto app = libs_test::MakeApp(assets.dir);
  auto settings = ProjectSettingsDatabase::LoadOrCreateSettingsAsset<UserPrivacySettings>();
  EXPECT_EQ(settings->MinAge(), 1);
  EXPECT_EQ(settings->MaxAge(), 65);
}

// Equality here is pointer identity, so a copy of the object with the same client id would fail
// the test.
TEST(SettingsAssets, AnObjectSetByHandReplacesTheCachedOne) {
  auto app = libs_test::MakeApp(libs_test::ShippedAssets());
  auto mine = std::make_shared<AdsSettings>();
  mine->AdClientId = "Mediation";
  ProjectSettingsDatabase::SetSettingsAsset(mine);
  EXPECT_EQ(ProjectSettingsDatabase::LoadOrCreateSettingsAsset<AdsSettings>(), mine);
}

// Member order matters. The handler on the server thread uses lock, body and status, so they are
// declared before server and outlive its thread, which is joined when server is destroyed. In the
// same way, assets must exist before app takes its folder, and app before settings is loaded.
class RemoteSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server.server.Get("/settings.json", [this](const httplib::Request&, httplib::Response& res) {
      // The handler runs on the server's thread while Serve writes from the test's thread, so both
      // take the lock and a response gets a body and status that belong together.
      std::lock_guard guard(lock);
      res.status = status;
      res.set_content(body, "application/json");
    });
  }
  /// What the server answers from now on.
  void Serve(std::string text, int code = 200) {
    std::lock_guard guard(lock);
    body = std::move(text);
    status = code;
  }
  /// Runs a settings routine to its end on the frame loop.
  void Run(Engine::Task<> routine) {
    // The routine is a parameter held here, so it stays alive while the frames run. A failed
    // ASSERT leaves only this helper; the test goes on, and its optional result stays empty if the
    // callback did not run.
    ASSERT_TRUE(libs_test::RunUntilReal(*app, [&] { return routine.IsDone(); }));
  }

  std::mutex lock;
  std::string body;
  int status = 200;
  libs_test::LoopbackServer server;
  libs_test::TempAssets assets;
  std::unique_ptr<Engine::Application> app = libs_test::MakeApp(assets.dir);
  // The asset folder is empty at this point, so the tests start from the defaults: minAge 1,
  // maxAge 65, age of consent 18.
  std::shared_ptr<UserPrivacySettings> settings = [] {
    auto s = ProjectSettingsDatabase::LoadOrCreateSettingsAsset<UserPrivacySettings>();
    return s;
  }();
};

TEST_F(RemoteSettingsTest, ADocumentWithOneKeyChangesOnlyThatField) {
  Serve(R"({"maxAge": 99})");
  settings->SetRemoteJsonUrl(server.Url("/settings.json"));
  // An optional tells a callback that did not run (empty) from one that reported false.
  std::optional<bool> reported;
  // Callbacks taking bool and callbacks taking FetchResult are both accepted, so the lambda is
  // wrapped in an explicit std::function to state which is meant.
  Run(settings->LoadFromRemoteCoroutine(std::function<void(bool)>([&](bool ok) { reported = ok; })));
  EXPECT_EQ(reported, true);
  EXPECT_EQ(settings->MaxAge(), 99);
  EXPECT_EQ(settings->MinAge(), 1);
  EXPECT_EQ(settings->AgeOfConsent(), 18);
  EXPECT_EQ(settings->RemoteJsonUrl(), server.Url("/settings.json"));
}

// The empty address in the document is not taken over, while minAge from the same document is.
// Without that rule one such document would cut the object off from later updates.
TEST_F(RemoteSettingsTest, ADocumentThatClearsTheAddressLeavesItAsItWas) {
  Serve(R"({"remoteJsonUrl": "", "minAge": 13})");
  settings->SetRemoteJsonUrl(server.Url("/settings.json"));
  std::optional<FetchResult> reported;
  Run(settings->LoadFromRemoteCoroutine(
      std::function<void(FetchResult)>([&](FetchResult r) { reported = r; })));
  // A completed load reports Latest even though minAge has just gone from 1 to 13; NewVersion is
  // what a fetch without applying reports for a difference.
  EXPECT_EQ(reported, FetchResult::Latest);
  EXPECT_EQ(settings->MinAge(), 13);
  EXPECT_EQ(settings->RemoteJsonUrl(), server.Url("/settings.json"));
}

TEST_F(RemoteSettingsTest, AnUnreachableAddressReportsFailureAndLogsTheAssetsName) {
  LogCapture log;
  settings->SetRemoteJsonUrl(libs_test::DeadUrl());
  std::optional<bool> reported;
  Run(settings->LoadFromRemoteCoroutine(std::function<void(bool)>([&](bool ok) { reported = ok; })));
  EXPECT_EQ(reported, false);
  EXPECT_TRUE(log.Contains("Remote data fetch failed. [UserPrivacySettings.settings]"));
}

// The body is a valid document, so only the status 503 can cause the rejection, and maxAge must
// stay 65 instead of becoming 99.
TEST_F(RemoteSettingsTest, AnErrorStatusIsAConnectionProblem) {
  Serve(R"({"maxAge": 99})", 503);
  LogCapture log;
  settings->SetRemoteJsonUrl(server.Url("/settings.json"));
  std::optional<FetchResult> reported;
  Run(settings->LoadFromRemoteCoroutine(
      std::function<void(FetchResult)>([&](FetchResult r) { reported = r; })));
  EXPECT_EQ(reported, FetchResult::ConnectionProblem);
  EXPECT_EQ(settings->MaxAge(), 65);
}

// In the first body the valid maxAge stands before the bad minAge, so a reader that assigned
// fields as it went would leave 99 behind. The second body fails at parsing. Both give InvalidJson
// and exactly one error line.
TEST_F(RemoteSettingsTest, ADocumentInvalidForTheTypeLeavesTheAssetWhollyUnchanged) {
  for (const char* body : {R"({"maxAge": 99, "minAge": "thirteen"})", "not json at all"}) {
    Serve(body);
    // A new capture for each body keeps the count at one per pass instead of adding up.
    LogCapture log;
    settings->SetRemoteJsonUrl(server.Url("/settings.json"));
    std::optional<FetchResult> reported;
    Run(settings->LoadFromRemoteCoroutine(
        std::function<void(FetchResult)>([&](FetchResult r) { reported = r; })));
    EXPECT_EQ(reported, FetchResult::InvalidJson) << body;
    EXPECT_EQ(settings->MaxAge(), 65) << body;
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1) << body;
  }
}

TEST_F(RemoteSettingsTest, AFetchComparesWithoutTouchingTheAsset) {
  settings->SetRemoteJsonUrl(server.Url("/settings.json"));
  // The fresh object gets the address back, so an address-only difference does not count.
  Serve(R"({"maxAge": 65})");
  std::optional<FetchResult> reported;
  auto report = std::function<void(FetchResult)>([&](FetchResult r) { reported = r; });
  Run(settings->FetchCoroutine(report));
  EXPECT_EQ(reported, FetchResult::Latest) << settings->WriteJson();
  // 70 differs from the 65 in the object, so the fetch reports NewVersion, yet the object keeps 65
  // since a fetch only compares.
  Serve(R"({"maxAge": 70})");
  Run(settings->FetchCoroutine(report));
  EXPECT_EQ(reported, FetchResult::NewVersion);
  EXPECT_EQ(settings->MaxAge(), 65);
}

TEST(RemoteSettingsUpdate, EveryShippedRemoteAssetIsRefreshedAndLogged) {
  libs_test::LoopbackServer server;
  server.server.Get("/ads.json", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"AdClientId": "Mediation"})", "application/json");
  });
  libs_test::TempAssets assets;
  assets.Write("AdsSettings.settings.json", R"({"remoteJsonUrl": ")" + server.Url("/ads.json") + R"("})");
  assets.Write("UserPrivacySettings.settings.json",
               R"({"remoteJsonUrl": ")" + libs_test::DeadUrl() + R"("})");
  auto app = libs_test::MakeApp(assets.dir);
  LogCapture log;
  // One address answers and the other refuses the connection, so a failing asset must not stop the
  // other from being updated. Each gets its own log line.
  auto update = ProjectSettingsDatabase::UpdateAllRemoteSettings();
  ASSERT_TRUE(libs_test::RunUntilReal(*app, [&] { return update.IsDone(); }));
  EXPECT_TRUE(log.Contains("Updated [True] of AdsSettings.settings"));
  EXPECT_TRUE(log.Contains("Updated [False] of UserPrivacySettings.settings"));
  EXPECT_EQ(ProjectSettingsDatabase::LoadOrCreateSettingsAsset<AdsSettings>()->AdClientId, "Mediation");
}

TEST(SettingsDate, TicksCountFromYearOneAndSurviveSerialization) {
  Ulvex::Date date(2026, 12, 29);
  // The sum is 54000 + 3120 + 45 = 57165 seconds after midnight, which stays within the same day.
  date = date + std::chrono::hours(15) + std::chrono::minutes(52) + std::chrono::seconds(45);
  EXPECT_EQ(date.Year(), 2026);
  EXPECT_EQ(date.Month(), 12);
  EXPECT_EQ(date.Day(), 29);
  EXPECT_EQ(date.Hour(), 15);
  EXPECT_EQ(date.ToString(), "12/29/2026 15:52:45");
  EXPECT_EQ(Ulvex::Date(1970, 1, 1).GetTicks(), Ulvex::Date::kEpochTicks);
  Ulvex::Date copy;
  // FromJsonText returns a value that tests false on success, hence ASSERT_FALSE.
  ASSERT_FALSE(Engine::FromJsonText(Engine::ToJsonText(date), copy));
  EXPECT_EQ(copy, date);
  EXPECT_LT(Ulvex::Date(2026, 12, 28), date);
}

}  // namespace
