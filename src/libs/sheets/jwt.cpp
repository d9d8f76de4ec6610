#include "libs/sheets/jwt.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/net/crypto.h"

namespace Ulvex::GoogleDriveAccess::Internal {

std::string JWTParams::ToString() const {
  return fmt::format("[JWTParams: user={}, scope={}, aud={}, expireSeconds={}, keyPath={}]", user, scope, aud,
                     expireSeconds, keyPath);
}

JWTParams JWTParams::FromJson(const std::string& text) {
  try {
    const nlohmann::json json = nlohmann::json::parse(text);
    if (!json.is_object()) throw std::runtime_error("not a JSON object");
    JWTParams params;
    auto textOf = [&](const char* key) {
      auto it = json.find(key);
      return it == json.end() || it->is_null() ? std::string() : it->get<std::string>();
    };
    params.user = textOf("user");
    params.scope = textOf("scope");
    params.aud = textOf("aud");
    params.keyPath = textOf("keyPath");
    if (auto it = json.find("expireSeconds"); it != json.end() && !it->is_null())
      params.expireSeconds = it->get<int>();
    return params;
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(e.what());
  }
}

JWT::JWT(const JWTParams& params)
    : user(params.user), scope(params.scope), aud(params.aud), expireSeconds(params.expireSeconds) {}

JWT::JWT(std::string user, std::string scope, std::string aud, std::int64_t startSeconds)
    : JWT(std::move(user), std::move(scope), std::move(aud), startSeconds, DefaultExpirationSeconds) {}

JWT::JWT(std::string user, std::string scope, std::string aud, std::int64_t startSeconds,
         std::int64_t expireSeconds)
    : user(std::move(user)),
      scope(std::move(scope)),
      aud(std::move(aud)),
      issueSeconds(startSeconds),
      expireSeconds(expireSeconds) {}

JWT& JWT::SetUser(std::string value) {
  user = std::move(value);
  return *this;
}

JWT& JWT::SetScope(std::string value) {
  scope = std::move(value);
  return *this;
}

std::string JWT::GetClaimJson() const {
  nlohmann::ordered_json claims = {{"iss", user},
                                   {"scope", scope},
                                   {"aud", aud},
                                   {"exp", issueSeconds + expireSeconds},
                                   {"iat", issueSeconds}};
  return claims.dump();
}

std::string JWT::EncodeToBase64Url(std::string_view bytes) {
  return Engine::Crypto::Base64UrlEncode(bytes);
}

std::string JWT::GetSignature(std::string_view header, std::string_view claims) const {
  if (certData.empty()) throw std::runtime_error("[JWT] No key file to sign with");
  std::string signingInput(header);
  signingInput += '.';
  signingInput += claims;
  return EncodeToBase64Url(Engine::Crypto::SignRs256WithPkcs12(certData, certPassword, signingInput));
}

std::string JWT::Get() const {
  if (issueSeconds == 0) Engine::Log::Error("[JWT] Attepmting to get packed JWT without setting start time");
  const std::string header = EncodeToBase64Url(Header);
  const std::string claims = EncodeToBase64Url(GetClaimJson());
  return header + "." + claims + "." + GetSignature(header, claims);
}

}  // namespace Ulvex::GoogleDriveAccess::Internal
