#include "libs/sheets/access_token_info.h"

#include <charconv>
#include <ctime>
#include <mutex>

#include "engine/core/log.h"
#include "engine/net/keyring.h"

namespace Ulvex::GoogleDriveAccess {
namespace {

constexpr long long kTicksPerSecond = 10'000'000;
constexpr long long kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 counted from 0001-01-01

// The stand-in for the keyring when there is none: this process only.
struct MemoryCache {
  std::mutex mutex;
  std::optional<std::string> token;
  std::optional<std::string> expiration;
  bool usesKeyring = true;
  bool warned = false;
};

MemoryCache& Memory() {
  static MemoryCache cache;
  return cache;
}

void NoteKeyringFailure(const std::string& error) {
  MemoryCache& memory = Memory();
  memory.usesKeyring = false;
  if (!memory.warned) {
    memory.warned = true;
    Engine::Log::Warning("[AccessTokenInfo] No keyring (" + error + "): the token is kept in memory only");
  }
}

long long UtcOffsetSeconds(std::time_t t) {
  std::tm local{};
  localtime_r(&t, &local);
  return local.tm_gmtoff;
}

}  // namespace

AccessTokenInfo::AccessTokenInfo(std::string token, std::chrono::system_clock::time_point expirationDate)
    : token(std::move(token)), expirationDate(expirationDate) {}

long long AccessTokenInfo::ExpirationSeconds(std::chrono::system_clock::time_point now) const {
  const auto left = std::chrono::duration_cast<std::chrono::seconds>(expirationDate - now);
  return left.count() > 0 ? left.count() : 0;
}

long long AccessTokenInfo::ToLocalTicks(std::chrono::system_clock::time_point time) {
  const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(time.time_since_epoch()).count();
  const long long seconds = micros / 1'000'000;
  return kUnixEpochTicks + (seconds + UtcOffsetSeconds(static_cast<std::time_t>(seconds))) * kTicksPerSecond +
         (micros % 1'000'000) * 10;
}

std::chrono::system_clock::time_point AccessTokenInfo::FromLocalTicks(long long ticks) {
  const long long localSeconds = (ticks - kUnixEpochTicks) / kTicksPerSecond;
  const long long rest = (ticks - kUnixEpochTicks) % kTicksPerSecond;
  // The offset in force at that moment; near a clock change the guess is corrected once.
  long long seconds = localSeconds - UtcOffsetSeconds(static_cast<std::time_t>(localSeconds));
  seconds = localSeconds - UtcOffsetSeconds(static_cast<std::time_t>(seconds));
  return std::chrono::system_clock::time_point(std::chrono::seconds(seconds) +
                                               std::chrono::microseconds(rest / 10));
}

void AccessTokenInfo::SaveToPrefs() const {
  const std::string expiration = std::to_string(ToLocalTicks(expirationDate));
  std::string error;
  if (Engine::Keyring::Store(KeyringService, TokenPrefsKey, token, error) &&
      Engine::Keyring::Store(KeyringService, TokenExpPrefsKey, expiration, error)) {
    Memory().usesKeyring = true;
    return;
  }
  std::string ignored;
  Engine::Keyring::Remove(KeyringService, TokenPrefsKey, ignored);  // never one key without the other
  NoteKeyringFailure(error);
  MemoryCache& memory = Memory();
  std::lock_guard lock(memory.mutex);
  memory.token = token;
  memory.expiration = expiration;
}

std::optional<AccessTokenInfo> AccessTokenInfo::GetFromPrefs(std::chrono::system_clock::time_point now) {
  std::string error;
  std::optional<std::string> token = Engine::Keyring::Lookup(KeyringService, TokenPrefsKey, error);
  std::optional<std::string> expiration;
  if (error.empty() && token) expiration = Engine::Keyring::Lookup(KeyringService, TokenExpPrefsKey, error);
  if (!error.empty()) {
    NoteKeyringFailure(error);
    MemoryCache& memory = Memory();
    std::lock_guard lock(memory.mutex);
    token = memory.token;
    expiration = memory.expiration;
  } else {
    Memory().usesKeyring = true;
  }
  if (!token || !expiration) return std::nullopt;
  long long ticks = 0;
  const auto [end, ec] = std::from_chars(expiration->data(), expiration->data() + expiration->size(), ticks);
  if (ec != std::errc() || end != expiration->data() + expiration->size()) return std::nullopt;
  const auto expirationDate = FromLocalTicks(ticks);
  if (expirationDate <= now) return std::nullopt;
  return AccessTokenInfo(std::move(*token), expirationDate);
}

void AccessTokenInfo::ClearFromPrefs() {
  std::string error;
  const bool cleared = Engine::Keyring::Remove(KeyringService, TokenPrefsKey, error) &&
                       Engine::Keyring::Remove(KeyringService, TokenExpPrefsKey, error);
  if (!cleared) NoteKeyringFailure(error);
  MemoryCache& memory = Memory();
  std::lock_guard lock(memory.mutex);
  memory.token.reset();
  memory.expiration.reset();
}

bool AccessTokenInfo::UsesKeyring() {
  return Memory().usesKeyring;
}

}  // namespace Ulvex::GoogleDriveAccess
