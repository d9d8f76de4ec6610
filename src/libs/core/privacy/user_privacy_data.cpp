/*
 * Loads, completes and saves the shared privacy record. Zero marks an age or year of birth as
 * unknown, and giving one value zeroes the other; completion then derives the missing one from the
 * current year, read from the date header of a time server's reply. Online, this happens within
 * the call and blocks it. Offline, a network handler posts the completion to the main thread.
 */
#include "libs/core/privacy/user_privacy_data.h"

#include <algorithm>
#include <array>
#include <thread>

#include "engine/net/http_client.h"
#include "engine/storage/preference_store.h"
#include "libs/core/main_thread_runner.h"
#include "libs/core/networking/network_state.h"
#include "libs/core/privacy/user_privacy_settings.h"
#include "libs/core/settings/project_settings_database.h"

namespace Ulvex::Privacy {

using Networking::NetworkState;
using Clock = std::chrono::system_clock;

namespace {

Engine::AppStatic<std::shared_ptr<Engine::HttpClient>> timeClient;

// This is the year of the UTC date, which around New Year can differ from the local one.
int YearOf(Clock::time_point time) {
  auto days = std::chrono::floor<std::chrono::days>(time);
  return static_cast<int>(std::chrono::year_month_day(days).year());
}

// Returns -1 at the first character that is not a digit: "07" gives 7, " 7" gives -1. The caller
// must make sure that the range lies within the text.
int Digits(std::string_view text, size_t at, size_t count) {
  int value = 0;
  for (size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

void UserPrivacyData::Visit(Engine::RecordArchive& archive) {
  archive.Field("yearOfBirth", yearOfBirth);
  archive.Field("age", age);
  archive.Field("adTargeting", adTargeting);
  archive.Field("prefsKey", prefsKey);
}

std::shared_ptr<UserPrivacyData> UserPrivacyData::Global() {
  std::shared_ptr<UserPrivacyData>& shared = global.Get();
  if (shared) return shared;
  auto loaded = std::make_shared<UserPrivacyData>();
  const std::string text = Engine::PreferenceStore::Current().GetString(GlobalPrefsKey);
  // A true result from the parser counts as a failed read, so a partly filled record is replaced
  // by a fresh one.
  if (text.empty() || Engine::FromJsonText(text, *loaded))
    loaded = std::make_shared<UserPrivacyData>(GlobalPrefsKey);
  // `Save` writes under this key, so a stored record without one gets the global key.
  if (loaded->prefsKey.empty()) loaded->prefsKey = GlobalPrefsKey;
  shared = loaded;
  // Holds when exactly one value is known: age 30 with year 0 tries to complete, while an empty or
  // full pair does not.
  if ((shared->age != 0) != (shared->yearOfBirth != 0)) shared->TryUpdateDataBasedOnServerTime();
  return shared;
}

void UserPrivacyData::SetAge(int value) {
  yearOfBirth = 0;
  age = value;
  // Online, this has already saved the record; the save below keeps the new age when completion
  // has to wait for the network.
  TryUpdateDataBasedOnServerTime();
  Save();
}

void UserPrivacyData::SetYearOfBirth(int value) {
  yearOfBirth = value;
  age = 0;
  TryUpdateDataBasedOnServerTime();
  Save();
}

void UserPrivacyData::SetAdTargeting(bool value) {
  adTargeting = value;
  Save();
}

void UserPrivacyData::Save() {
  Engine::PreferenceStore& store = Engine::PreferenceStore::Current();
  store.SetString(prefsKey, Engine::ToJsonText(*this));
  store.Flush();
}

// If the time request fails while online, no wait is registered: the missing value stays zero
// until a later call tries again.
void UserPrivacyData::TryUpdateDataBasedOnServerTime() {
  if (NetworkState::IsConnected()) {
    CompleteWith(GetNetTime());
    return;
  }
  // The handler already waiting is enough, since it completes the record with the values held at
  // that time.
  if (registeredNetworkStateHandler) return;
  registeredNetworkStateHandler = true;
  // Done here on the main thread, because the handler below runs on another thread and may only
  // post.
  MainThreadRunner::Initialize();
  // Weak, so a waiting handler does not keep the record alive. The record must be owned by a
  // shared_ptr, or this pointer is empty and the deferred completion does nothing.
  std::weak_ptr<UserPrivacyData> self = weak_from_this();
  // Runs on the network monitor's thread: the record belongs to the main thread, so the completion goes
  // there.
  networkHandler = NetworkState::StateChanged().Subscribe([self](bool connected) {
    if (!connected) return;
    MainThreadRunner::Enqueue([self] {
      if (auto record = self.lock()) record->CompleteDeferred();
    });
  });
}

void UserPrivacyData::CompleteDeferred() {
  // Two "connected" reports may both have reached the queue; the first completes.
  if (!registeredNetworkStateHandler) return;
  NetworkState::StateChanged().Unsubscribe(networkHandler);
  // Cleared so that a second queued completion stops at the check above and a later offline call
  // can register again.
  registeredNetworkStateHandler = false;
  CompleteWith(GetNetTime());
}

void UserPrivacyData::CompleteWith(std::optional<Clock::time_point> now) {
  if (now) {
    const int year = YearOf(*now);
    // In 2026, age 30 gives 1996, and 1996 gives age 30. Only years are compared, so the result
    // can be one off, depending on the birthday.
    if (yearOfBirth == 0 && age > 0) yearOfBirth = year - age;
    if (yearOfBirth > 0 && age == 0) age = year - yearOfBirth;
  }
  Save();
}

std::optional<Clock::time_point> UserPrivacyData::GetNetTime() {
  auto settings = ProjectSettingsDatabase::LoadOrCreateSettingsAsset<UserPrivacySettings>();
  std::string base = settings->TimeServerUrl();
  if (base.empty()) return std::nullopt;
  while (!base.empty() && base.back() == '/') base.pop_back();

  Engine::HttpRequest request;
  request.method = Engine::HttpRequest::Method::Post;
  request.url = base + "/system/time";
  request.connectTimeout = kTimeRequestLimit;
  request.timeout = kTimeRequestLimit;
  request.maxResponseBytes = 64 * 1024;

  std::shared_ptr<Engine::HttpClient>& client = timeClient.Get();
  if (!client) client = std::make_shared<Engine::HttpClient>();
  std::optional<Engine::HttpResponse> answer;
  const Engine::HttpClient::Id id = client->Send(
      std::move(request), [&answer](const Engine::HttpResponse& response) { answer = response; });
  // The caller waits: the confirmation of the age question is held up for at most the limit.
  const auto deadline = std::chrono::steady_clock::now() + kTimeRequestLimit + std::chrono::milliseconds(100);
  // Waits 100 ms beyond the request's own limit, 1100 ms in all, which leaves the client time to
  // report its timeout.
  while (!answer && std::chrono::steady_clock::now() < deadline) {
    client->Poll();
    if (!answer) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  if (!answer) {
    // The callback refers to the local `answer`, so the request must not outlive this call.
    client->Cancel(id);
    return std::nullopt;
  }
  if (!answer->ok) return std::nullopt;
  return ParseServerDate(answer->Header("date"));
}

std::optional<Clock::time_point> UserPrivacyData::ParseServerDate(std::string_view text) {
  // Starts on Sunday to match `c_encoding`, where Sunday is 0: 29 December 2026 is a Tuesday,
  // index 2.
  static constexpr std::array<std::string_view, 7> kDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // "Tue, 29 Dec 2026 15:52:45 GMT"
  if (text.size() != 29 || text.substr(3, 2) != ", " || text[7] != ' ' || text[11] != ' ' ||
      text[16] != ' ' || text[19] != ':' || text[22] != ':' || text.substr(25) != " GMT")
    return std::nullopt;
  // The length check above keeps the fixed offsets from here on within the text.
  auto dayName = std::find(kDays.begin(), kDays.end(), text.substr(0, 3));
  auto monthName = std::find(kMonths.begin(), kMonths.end(), text.substr(8, 3));
  if (dayName == kDays.end() || monthName == kMonths.end()) return std::nullopt;
  const int day = Digits(text, 5, 2), year = Digits(text, 12, 4);
  const int hour = Digits(text, 17, 2), minute = Digits(text, 20, 2), second = Digits(text, 23, 2);
  // A leap second, written as 60, is refused.
  if (day < 0 || year < 0 || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
    return std::nullopt;
  const std::chrono::year_month_day date{
      std::chrono::year(year), std::chrono::month(static_cast<unsigned>(monthName - kMonths.begin() + 1)),
      std::chrono::day(static_cast<unsigned>(day))};
  // Rejects days that the month does not have, such as 30 February or day 00.
  if (!date.ok()) return std::nullopt;
  const std::chrono::sys_days days(date);
  // The weekday must agree with the date, or the text is not what the server meant.
  if (std::chrono::weekday(days).c_encoding() != static_cast<unsigned>(dayName - kDays.begin()))
    return std::nullopt;
  return Clock::time_point(days) + std::chrono::hours(hour) + std::chrono::minutes(minute) +
         std::chrono::seconds(second);
}

}  // namespace Ulvex::Privacy
