/*
 * Tests the stored privacy record, which completes an age or a year of birth from the current year
 * as told by a time server. TimeServer answers over a loopback connection and counts requests,
 * while ScriptedNetwork decides whether the record believes it is online. Online, a setter asks
 * the server at once and saves; offline, it saves the half-known record and waits for a network
 * report, finishing on the main thread. SetUp puts the settings and the network in place, and must
 * run before UserPrivacyData::Global() is first used. The views and the date parser are checked at
 * the end.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "engine/storage/preference_store.h"
#include "libs/core/networking/network_state.h"
#include "libs/core/privacy/privacy_views.h"
#include "libs/core/privacy/user_privacy_data.h"
#include "libs/core/privacy/user_privacy_settings.h"
#include "libs/core/settings/project_settings_database.h"
#include "libs/libs_fixture.h"

using Ulvex::ProjectSettingsDatabase;
using Ulvex::Networking::INetworkStateBroadcaster;
using Ulvex::Networking::NetworkState;
using Ulvex::Networking::NetworkStateEvent;
using Ulvex::Privacy::UserPrivacyData;
using Ulvex::Privacy::UserPrivacySettings;

namespace {

/// A network whose state the test sets, reporting changes from a thread of its own as the monitor does.
class ScriptedNetwork : public INetworkStateBroadcaster {
 public:
  NetworkStateEvent& StateChanged() override { return changed; }
  bool IsConnected() override { return connected; }
  bool IsConnectedWifi() override { return connected; }
  bool IsConnectedMobile() override { return false; }
  // Invokes the event on a second thread and joins it, so on return the handlers have run but work
  // they posted to the main thread is still waiting for a step.
  void ReportFromItsThread(bool value) {
    connected = value;
    std::thread monitor([this, value] { changed.Invoke(value); });
    monitor.join();
  }
  std::atomic<bool> connected{false};
  NetworkStateEvent changed;
};

/// The time server: answers POST /system/time with the given "date" header.
class TimeServer {
 public:
  TimeServer() {
    server.server.Post("/system/time", [this](const httplib::Request&, httplib::Response& res) {
      ++requests;
      // Requests are handled on another thread than the one calling Answer, so the date and status
      // are read together under the lock.
      std::lock_guard guard(lock);
      res.status = status;
      // An empty date leaves the header out entirely, which is how a test plays a server that
      // sends none.
      if (!date.empty()) res.set_header("date", date);
    });
  }
  void Answer(std::string value, int code = 200) {
    std::lock_guard guard(lock);
    date = std::move(value);
    status = code;
  }
  std::atomic<int> requests{0};
  libs_test::LoopbackServer server;

 private:
  std::mutex lock;
  std::string date = "Tue, 29 Dec 2026 15:52:45 GMT";
  int status = 200;
};

class PrivacyRecord : public ::testing::Test {
 protected:
  void SetUp() override {
    settings->timeServerUrl = time.server.Url();
    ProjectSettingsDatabase::SetSettingsAsset(settings);
    NetworkState::SetBroadcaster(network);
  }
  std::string Stored() { return Engine::PreferenceStore::Current().GetString("UserDataGlobal"); }

  TimeServer time;
  std::unique_ptr<Engine::Application> app = libs_test::MakeApp(libs_test::ShippedAssets());
  std::shared_ptr<UserPrivacySettings> settings = std::make_shared<UserPrivacySettings>();
  std::shared_ptr<ScriptedNetwork> network = std::make_shared<ScriptedNetwork>();
};

TEST_F(PrivacyRecord, AtTheFirstStartTheRecordIsEmptyAndNothingIsRequested) {
  network->connected = true;
  auto record = UserPrivacyData::Global();
  EXPECT_EQ(record->YearOfBirth(), 0);
  EXPECT_EQ(record->Age(), 0);
  EXPECT_FALSE(record->AdTargeting());
  EXPECT_EQ(record->PrefsKey(), "UserDataGlobal");
  EXPECT_EQ(UserPrivacyData::Global(), record);
  EXPECT_EQ(time.requests, 0);
}

// The server's date is in 2026, so age 20 gives 2026 - 20 = 2006. One request is enough for both
// the value and the saved text.
TEST_F(PrivacyRecord, AnAgeGivenOnlineCompletesTheYearOfBirthFromTheServersYear) {
  network->connected = true;
  UserPrivacyData::Global()->SetAge(20);
  EXPECT_EQ(UserPrivacyData::Global()->YearOfBirth(), 2006);
  EXPECT_EQ(Stored(), R"({"yearOfBirth":2006,"age":20,"adTargeting":false,"prefsKey":"UserDataGlobal"})");
  EXPECT_EQ(time.requests, 1);
}

TEST_F(PrivacyRecord, AYearOfBirthGivenOnlineCompletesTheAge) {
  network->connected = true;
  UserPrivacyData::Global()->SetYearOfBirth(1990);
  EXPECT_EQ(UserPrivacyData::Global()->Age(), 36);
}

// The age is saved at once with yearOfBirth 0. A report of false changes nothing and keeps the
// wait. A report of true only posts the completion, so the year is still 0 until the next step
// sets it to 2006, saves again and drops the subscription.
TEST_F(PrivacyRecord, AnAgeGivenOfflineIsCompletedOnTheMainThreadWhenTheNetworkComes) {
  auto record = UserPrivacyData::Global();
  record->SetAge(20);
  EXPECT_EQ(Stored(), R"({"yearOfBirth":0,"age":20,"adTargeting":false,"prefsKey":"UserDataGlobal"})");
  EXPECT_TRUE(record->WaitsForNetwork());

  network->ReportFromItsThread(false);
  app->RunFrames(2);
  EXPECT_EQ(record->YearOfBirth(), 0);
  EXPECT_EQ(time.requests, 0);

  network->ReportFromItsThread(true);
  EXPECT_EQ(record->YearOfBirth(), 0) << "the record belongs to the main thread";
  app->Step(1.0 / 60);
  EXPECT_EQ(record->YearOfBirth(), 2006);
  EXPECT_FALSE(record->WaitsForNetwork());
  EXPECT_EQ(network->changed.Count(), 0u);
  EXPECT_EQ(Stored(), R"({"yearOfBirth":2006,"age":20,"adTargeting":false,"prefsKey":"UserDataGlobal"})");
}

TEST_F(PrivacyRecord, RepeatedOfflineUpdatesWaitOnceAndComplete) {
  auto record = UserPrivacyData::Global();
  record->SetAge(30);
  record->TryUpdateDataBasedOnServerTime();
  record->TryUpdateDataBasedOnServerTime();
  // SetAge and two further tries leave a single subscription, not three.
  EXPECT_EQ(network->changed.Count(), 1u);
  // Two reports of the network coming back reach the queue; one completion runs.
  network->ReportFromItsThread(true);
  network->ReportFromItsThread(true);
  app->Step(1.0 / 60);
  EXPECT_EQ(record->YearOfBirth(), 1996);
  // The first completion makes the record whole, so the second queued report finds nothing to ask
  // for.
  EXPECT_EQ(time.requests, 1);
}

// The three cases are a missing header, a date without its weekday, and a good date under status
// 500: the status counts even when the header could be read.
TEST_F(PrivacyRecord, AFailedTimeRequestCompletesNothingAndStillSaves) {
  network->connected = true;
  struct Case {
    const char* date;
    int status;
  };
  for (Case c :
       {Case{"", 200}, Case{"29 Dec 2026 15:52:45 GMT", 200}, Case{"Tue, 29 Dec 2026 15:52:45 GMT", 500}}) {
    time.Answer(c.date, c.status);
    // Built directly rather than through Global(), which would return the same record in each
    // round.
    auto record = std::make_shared<UserPrivacyData>("UserDataGlobal");
    record->SetAge(20);
    EXPECT_EQ(record->YearOfBirth(), 0) << c.date << " " << c.status;
    EXPECT_EQ(Stored(), R"({"yearOfBirth":0,"age":20,"adTargeting":false,"prefsKey":"UserDataGlobal"})");
  }
}

TEST_F(PrivacyRecord, WithoutATimeServerNothingIsRequested) {
  network->connected = true;
  settings->timeServerUrl.clear();
  UserPrivacyData::Global()->SetAge(20);
  EXPECT_EQ(UserPrivacyData::Global()->YearOfBirth(), 0);
  EXPECT_EQ(time.requests, 0);
}

// A record is read on the first Global() call, so the stored text is written before it. With both
// values known nothing is requested; with the year at 0 and age 26, one request gives 2026 - 26 =
// 2000.
TEST_F(PrivacyRecord, AStoredRecordIsReadBackAndCompletesItselfOnlyWhenHalfKnown) {
  network->connected = true;
  Engine::PreferenceStore::Current().SetString(
      "UserDataGlobal", R"({"yearOfBirth":2000,"age":26,"adTargeting":true,"prefsKey":"UserDataGlobal"})");
  auto record = UserPrivacyData::Global();
  EXPECT_EQ(record->Age(), 26);
  EXPECT_TRUE(record->AdTargeting());
  EXPECT_EQ(time.requests, 0);

  app.reset();
  app = libs_test::MakeApp(libs_test::ShippedAssets());
  // Called by hand to put the settings and the network in place for the second application.
  SetUp();
  Engine::PreferenceStore::Current().SetString(
      "UserDataGlobal", R"({"yearOfBirth":0,"age":26,"adTargeting":false,"prefsKey":"UserDataGlobal"})");
  EXPECT_EQ(UserPrivacyData::Global()->YearOfBirth(), 2000);
  EXPECT_EQ(time.requests, 1);
}

// Text that fails to parse is treated like no record: the values are empty and the key is still
// set.
TEST_F(PrivacyRecord, AnUnreadableStoredRecordGivesAFreshOne) {
  Engine::PreferenceStore::Current().SetString("UserDataGlobal", "{not json");
  auto record = UserPrivacyData::Global();
  EXPECT_EQ(record->Age(), 0);
  EXPECT_EQ(record->PrefsKey(), "UserDataGlobal");
}

TEST_F(PrivacyRecord, ConsentIsStoredAtOnce) {
  UserPrivacyData::Global()->SetAdTargeting(true);
  EXPECT_EQ(Stored(), R"({"yearOfBirth":0,"age":0,"adTargeting":true,"prefsKey":"UserDataGlobal"})");
}

TEST_F(PrivacyRecord, TheConsentControllerOpensOnlyAConfiguredPolicyAddress) {
  std::vector<std::string> opened;
  // Replaces the step that would open a browser, so the test only collects the addresses.
  Ulvex::Privacy::UserConsentController::UrlOpener() = [&](const std::string& url) { opened.push_back(url); };
  auto& controller = app->GetWorld()
                         .PersistentScene()
                         .CreateRoot("Consent")
                         .AddComponent<Ulvex::Privacy::UserConsentController>();
  controller.OpenPrivacyPolicy();
  EXPECT_TRUE(opened.empty());
  // Changed after the controller was created: the address is looked up at each call, not kept from
  // the start.
  settings->privacyPolicyUrl = "https://example.org/privacy";
  controller.OpenPrivacyPolicy();
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/privacy"}));
  // Tests the real opener, which turns down a file address and returns false.
  EXPECT_FALSE(Ulvex::Privacy::OpenInSystemBrowser("file:///etc/passwd"));
}

// The slider starts at 1, and 80 is cut to the limit of 65. At the limit the label gets a plus
// sign, standing for that age or older; below it the number is shown alone. Confirm passes the age
// to the global record, which the server completes to 2006.
TEST_F(PrivacyRecord, TheAgeViewKeepsTheSliderInItsLimitsAndConfirmsTheAge) {
  network->connected = true;
  settings->maxAge = 65;
  auto& view =
      app->GetWorld().PersistentScene().CreateRoot("Age").AddComponent<Ulvex::Privacy::AgeVerificationView>();
  EXPECT_EQ(view.Value(), 1);
  view.SetValue(80);
  EXPECT_EQ(view.Label(), "65+");
  view.SetValue(20);
  EXPECT_EQ(view.Label(), "20");
  view.Confirm();
  EXPECT_EQ(UserPrivacyData::Global()->YearOfBirth(), 2006);
}

TEST(ServerDate, OnlyTheExactPatternIsRead) {
  using std::chrono::sys_days;
  auto expected = sys_days(std::chrono::year(2026) / 12 / 29) + std::chrono::hours(15) +
                  std::chrono::minutes(52) + std::chrono::seconds(45);
  // The weekday is checked against the date as well: 29 December 2026 is a Tuesday, so the same
  // text with Wed is refused below. So are another zone name, day 32, hour 25, a misspelt month
  // and even one trailing space.
  EXPECT_EQ(UserPrivacyData::ParseServerDate("Tue, 29 Dec 2026 15:52:45 GMT"), expected);
  for (const char* bad :
       {"", "Tue, 29 Dec 2026 15:52:45 UTC", "Wed, 29 Dec 2026 15:52:45 GMT", "Tue, 32 Dec 2026 15:52:45 GMT",
        "Tue, 29 Dez 2026 15:52:45 GMT", "Tue, 29 Dec 2026 25:52:45 GMT", "Tue, 29 Dec 2026 15:52:45 GMT ",
        "Tuesday, 29 Dec 2026"})
    EXPECT_FALSE(UserPrivacyData::ParseServerDate(bad)) << bad;
}

TEST(ServerDate, ASilentServerHoldsTheCallerForAtMostASecond) {
  libs_test::LoopbackServer silent;
  silent.server.Post("/system/time", [](const httplib::Request&, httplib::Response& res) {
    // Sleeps past the one second limit, then sends a valid date, so only the time limit can make
    // GetNetTime come back without a value.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    res.set_header("date", "Tue, 29 Dec 2026 15:52:45 GMT");
  });
  auto app = libs_test::MakeApp(libs_test::ShippedAssets());
  auto settings = std::make_shared<UserPrivacySettings>();
  settings->timeServerUrl = silent.Url();
  ProjectSettingsDatabase::SetSettingsAsset(settings);
  EXPECT_FALSE(UserPrivacyData::GetNetTime());
}

}  // namespace
