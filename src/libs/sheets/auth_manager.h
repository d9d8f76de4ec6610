#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/net/http_client.h"
#include "libs/sheets/access_token_info.h"
#include "libs/sheets/jwt.h"
#include "libs/sheets/mono_singleton.h"
#include "libs/sheets/universal_coroutine.h"

namespace Ulvex::GoogleDriveAccess::Internal {

/// Trades a signed assertion of the service account for a bearer token, keeps it for an hour (in the
/// keyring across runs) and clears it when it expires.
class AuthManager : public MonoSingleton<AuthManager> {
 public:
  enum class AuthStatus { NotAuthd = 0, Authing = 1, Authd = 2, AuthFailed = 3, AuthExpired = 4 };
  enum class LogLevel { None = 0, ErrorsOnly = 1, All = 2 };

  static constexpr const char* JWTParamsPath = "AuthParams/jwtParams";
  /// How long a received token is used, whatever the endpoint says.
  static constexpr std::chrono::seconds TokenLifetime{3600};

  /// Raised after a new token was received.
  static Engine::Event<>& AccessTokenRefreshedEvent();

  void Init() override;
  void RequestAuth();
  void ClearToken();
  bool IsTokenValid() const { return status == AuthStatus::Authd && accessToken.has_value(); }
  bool IsReadyToRequest() const;
  bool LogLevelAtLeast(LogLevel level) const { return logLevel >= level; }

  AuthStatus Status() const { return status; }
  const std::optional<AccessTokenInfo>& AccessToken() const { return accessToken; }
  const std::string& AuthFailureReason() const { return authFailureReason; }
  std::chrono::system_clock::time_point RequestDate() const { return requestDate; }

  /// A routine that ends after that much real time.
  static Engine::Task<> WaitForRealSeconds(double seconds);

  static std::filesystem::path EditorAuthParamsPath();
  static std::filesystem::path EditorJWTParamsPath() { return EditorAuthParamsPath() / "jwtParams.json"; }
  static std::filesystem::path EditorKeyPath() { return EditorAuthParamsPath() / "key.bytes"; }

  void OnFrame() override { client.Poll(); }
  void OnDisable() override;

  LogLevel logLevel = LogLevel::All;

 private:
  static Engine::Task<> AuthRoutine(AuthManager* self, std::string assertion);
  static Engine::Task<> ExpiryRoutine(AuthManager* self);
  void StartExpiryWait();
  void Fail(std::string reason);

  Engine::HttpClient client;
  AuthStatus status = AuthStatus::NotAuthd;
  std::optional<AccessTokenInfo> accessToken;
  std::string authFailureReason;
  std::chrono::system_clock::time_point requestDate;
  std::shared_ptr<UniversalCoroutine> authCoroutine;
  std::shared_ptr<UniversalCoroutine> invalidatorCoroutine;
  std::optional<JWTParams> jwtParams;
};

}  // namespace Ulvex::GoogleDriveAccess::Internal
