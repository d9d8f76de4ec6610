#pragma once
/// The player's privacy record: the age or year of birth given at the first start and the ad-targeting
/// consent, kept as one JSON text in the preference "UserDataGlobal". When only one of age and year of birth
/// is known, the record completes the other from the current year as the time server tells it: at once when
/// online, else when the device next comes online. Main thread; a deferred completion is handed from the
/// network monitor's thread to the main thread.

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/application.h"
#include "engine/core/record.h"

namespace Ulvex::Privacy {

class UserPrivacyData : public std::enable_shared_from_this<UserPrivacyData> {
 public:
  static constexpr const char* GlobalPrefsKey = "UserDataGlobal";
  /// How long a time request may hold up its caller.
  static constexpr std::chrono::milliseconds kTimeRequestLimit{1000};

  UserPrivacyData() = default;
  explicit UserPrivacyData(std::string prefsKey) : prefsKey(std::move(prefsKey)) {}

  /// The shared record, read from the preferences at the first call (a fresh one when there is none or it
  /// cannot be read). A record with only one of age and year of birth then tries to complete itself.
  static std::shared_ptr<UserPrivacyData> Global();

  int Age() const { return age; }
  /// Clears the year of birth, completes it from the current year, saves.
  void SetAge(int value);
  int YearOfBirth() const { return yearOfBirth; }
  /// Clears the age, completes it from the current year, saves.
  void SetYearOfBirth(int value);
  bool AdTargeting() const { return adTargeting; }
  void SetAdTargeting(bool value);
  const std::string& PrefsKey() const { return prefsKey; }
  /// A completion waits for the network.
  bool WaitsForNetwork() const { return registeredNetworkStateHandler; }

  /// Completes the missing value now when online, else once the device comes online (one wait at most).
  void TryUpdateDataBasedOnServerTime();
  /// Writes the record under its key and flushes the preference store.
  void Save();
  /// Asks the time server (blocking, for at most `kTimeRequestLimit`); nothing when none is configured or
  /// the answer has no valid "date" header.
  static std::optional<std::chrono::system_clock::time_point> GetNetTime();
  /// Reads "ddd, dd MMM yyyy HH:mm:ss GMT" exactly, as universal time.
  static std::optional<std::chrono::system_clock::time_point> ParseServerDate(std::string_view text);

  /// Sets both values without completing (the age view's confirmation).
  void SetAgeOnly(int value) {
    yearOfBirth = 0;
    age = value;
  }

  void Visit(Engine::RecordArchive& archive);

 private:
  void CompleteWith(std::optional<std::chrono::system_clock::time_point> now);
  void CompleteDeferred();

  int yearOfBirth = 0;
  int age = 0;
  bool adTargeting = false;
  std::string prefsKey;
  bool registeredNetworkStateHandler = false;  // not stored
  uint64_t networkHandler = 0;

  inline static Engine::AppStatic<std::shared_ptr<UserPrivacyData>> global;
};

}  // namespace Ulvex::Privacy
