#include "libs/sheets/auth_manager.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/net/url.h"
#include "libs/sheets/sheets_settings.h"

namespace Ulvex::GoogleDriveAccess::Internal {
namespace {

Engine::AppStatic<Engine::Event<>> refreshedEvent;

std::chrono::system_clock::time_point Now() {
  return Engine::Application::Current().GetTime().Now();
}

}  // namespace

Engine::Event<>& AuthManager::AccessTokenRefreshedEvent() {
  return refreshedEvent.Get();
}

std::filesystem::path AuthManager::EditorAuthParamsPath() {
  return ActiveSheetsSettings().dataFolder / "Ulvex" / "GoogleDriveAccess" / "AuthParams";
}

void AuthManager::Init() {
  status = AuthStatus::NotAuthd;
  accessToken = AccessTokenInfo::GetFromPrefs(Now());
  if (accessToken) {
    StartExpiryWait();
    status = AuthStatus::Authd;
  }
}

bool AuthManager::IsReadyToRequest() const {
  return status != AuthStatus::Authing && IsNetworkReachable();
}

void AuthManager::ClearToken() {
  accessToken.reset();
  AccessTokenInfo::ClearFromPrefs();
}

void AuthManager::Fail(std::string reason) {
  status = AuthStatus::AuthFailed;
  authFailureReason = std::move(reason);
}

void AuthManager::RequestAuth() {
  jwtParams.reset();
  if (std::optional<std::string> text = LoadTextResource(JWTParamsPath); text && !text->empty()) {
    try {
      jwtParams = JWTParams::FromJson(*text);
    } catch (const std::exception& e) {
      if (LogLevelAtLeast(LogLevel::ErrorsOnly))
        Engine::Log::Warning(GetTag() + "Couldnt parse jwtParams: " + e.what());
    }
  }
  if (!IsNetworkReachable()) return Fail("No net");
  if (!jwtParams) return Fail("No JWT params");

  ClearToken();
  JWT jwt(*jwtParams);
  jwt.issueSeconds = std::chrono::duration_cast<std::chrono::seconds>(Now().time_since_epoch()).count();
  jwt.SetCertPassword(ActiveSheetsSettings().keyFilePassword);
  std::optional<std::string> key = LoadTextResource(jwtParams->keyPath);
  if (!key) {
    if (LogLevelAtLeast(LogLevel::ErrorsOnly)) Engine::Log::Error("[JWT] Key not found!");
    return Fail("Key not found: " + jwtParams->keyPath);
  }
  jwt.SetCertData(std::move(*key));
  std::string assertion;
  try {
    assertion = jwt.Get();
  } catch (const std::exception& e) {
    if (LogLevelAtLeast(LogLevel::ErrorsOnly)) Engine::Log::Error(GetTag() + "Cannot sign: " + e.what());
    return Fail(std::string("Cannot sign: ") + e.what());
  }

  if (invalidatorCoroutine) invalidatorCoroutine->Stop();
  if (authCoroutine) authCoroutine->Stop();
  status = AuthStatus::Authing;
  authCoroutine =
      UniversalCoroutine::Start(*this, [this, assertion] { return AuthRoutine(this, assertion); });
  requestDate = Now();
}

Engine::Task<> AuthManager::AuthRoutine(AuthManager* self, std::string assertion) {
  if (self->LogLevelAtLeast(LogLevel::All)) Engine::Log::Info(GetTag() + "Starting auth");
  const SheetsSettings& settings = ActiveSheetsSettings();
  Engine::HttpRequest request;
  request.method = Engine::HttpRequest::Method::Post;
  request.url =
      settings.tokenService.empty() ? std::string() : settings.tokenService + SheetsSettings::TokenPath();
  request.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
  request.body = Engine::FormEncode(
      {{"grant_type", "urn:ietf:params:oauth:grant-type:jwt-bearer"}, {"assertion", std::move(assertion)}});
  request.timeout = std::chrono::seconds(settings.timeoutSeconds);
  request.maxResponseBytes = 1u << 20;

  Engine::HttpResponse response;
  if (request.url.empty()) {
    response.error = "No token service address set (tokenService in the settings)";
  } else {
    auto exchange = self->client.Fetch(std::move(request));
    response = co_await exchange;
  }

  if (!response.ok) {
    if (self->LogLevelAtLeast(LogLevel::ErrorsOnly))
      Engine::Log::Error(GetTag() + "Auth failed:\n" + response.error);
    self->Fail("WWW error:\n" + response.error);
    co_return;
  }
  std::optional<std::string> token;
  try {
    const nlohmann::json json = nlohmann::json::parse(response.body);
    if (auto it = json.find("access_token"); json.is_object() && it != json.end() && it->is_string()) {
      token = it->get<std::string>();
    }
  } catch (const nlohmann::json::exception&) {
  }
  if (!token) {
    if (self->LogLevelAtLeast(LogLevel::ErrorsOnly)) {
      Engine::Log::Error(GetTag() + "Auth response, but no access token:\n" + response.body);
    }
    self->Fail("No token returned:\n" + response.body);
    co_return;
  }
  if (self->LogLevelAtLeast(LogLevel::All)) Engine::Log::Info(GetTag() + "Auth success: ");
  self->accessToken = AccessTokenInfo(std::move(*token), self->requestDate + TokenLifetime);
  self->status = AuthStatus::Authd;
  self->authFailureReason.clear();
  self->StartExpiryWait();
  AccessTokenRefreshedEvent().Invoke();
  if (self->accessToken) self->accessToken->SaveToPrefs();
}

void AuthManager::StartExpiryWait() {
  if (invalidatorCoroutine) invalidatorCoroutine->Stop();
  invalidatorCoroutine = UniversalCoroutine::Start(*this, [this] { return ExpiryRoutine(this); });
}

Engine::Task<> AuthManager::ExpiryRoutine(AuthManager* self) {
  const long long seconds = self->accessToken ? self->accessToken->ExpirationSeconds(Now()) : 0;
  auto wait = WaitForRealSeconds(static_cast<double>(seconds));
  co_await wait;
  if (self->LogLevelAtLeast(LogLevel::All)) Engine::Log::Info(GetTag() + "Token expired, clearing");
  self->status = AuthStatus::AuthExpired;
  self->ClearToken();
}

Engine::Task<> AuthManager::WaitForRealSeconds(double seconds) {
  auto wait = Engine::Delay(seconds, true);
  co_await wait;
}

void AuthManager::OnDisable() {
  if (authCoroutine) authCoroutine->Stop();
  if (invalidatorCoroutine) invalidatorCoroutine->Stop();
}

}  // namespace Ulvex::GoogleDriveAccess::Internal
