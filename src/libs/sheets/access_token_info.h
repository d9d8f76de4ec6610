#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace Ulvex::GoogleDriveAccess {

/// A bearer token for the spreadsheet service and when it stops working.
///
/// The cache keeps it in the desktop keyring under "AccessToken" and "AccessTokenExp" (the expiry as
/// 100-nanosecond ticks since the year 1, local time). Without a keyring it lives in this process's memory
/// only, never in a plain file.
class AccessTokenInfo {
 public:
  static constexpr const char* TokenPrefsKey = "AccessToken";
  static constexpr const char* TokenExpPrefsKey = "AccessTokenExp";
  /// The keyring's service attribute for both keys.
  static constexpr const char* KeyringService = "cordon-sheets";

  AccessTokenInfo(std::string token, std::chrono::system_clock::time_point expirationDate);

  const std::string& Token() const { return token; }
  std::chrono::system_clock::time_point ExpirationDate() const { return expirationDate; }
  /// Whole seconds until it expires, 0 once it has.
  long long ExpirationSeconds(
      std::chrono::system_clock::time_point now = std::chrono::system_clock::now()) const;

  /// Stores both keys together; falls back to memory when the keyring fails.
  void SaveToPrefs() const;
  /// Nothing when none is stored or the stored one has expired.
  static std::optional<AccessTokenInfo> GetFromPrefs(
      std::chrono::system_clock::time_point now = std::chrono::system_clock::now());
  static void ClearFromPrefs();
  /// Whether the last cache operation reached the keyring (false: memory only).
  static bool UsesKeyring();

  static long long ToLocalTicks(std::chrono::system_clock::time_point time);
  static std::chrono::system_clock::time_point FromLocalTicks(long long ticks);

 private:
  std::string token;
  std::chrono::system_clock::time_point expirationDate;
};

}  // namespace Ulvex::GoogleDriveAccess
