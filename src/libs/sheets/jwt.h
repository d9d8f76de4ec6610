#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Ulvex::GoogleDriveAccess::Internal {

/// The service account's signer parameters, read from the resource "AuthParams/jwtParams".
struct JWTParams {
  std::string user;  // the service account, sent as the issuer
  std::string scope;
  std::string aud;  // the token endpoint's audience
  int expireSeconds = 0;
  std::string keyPath;  // resource path of the PKCS#12 key file

  std::string ToString() const;
  /// Throws std::runtime_error with the parser's message.
  static JWTParams FromJson(const std::string& text);
};

/// The signed assertion traded for an access token (RS256 over header and claims).
class JWT {
 public:
  static constexpr std::string_view Header = R"({"alg":"RS256","typ":"JWT"})";
  static constexpr std::int64_t DefaultExpirationSeconds = 3600;

  JWT() = default;
  explicit JWT(const JWTParams& params);
  JWT(std::string user, std::string scope, std::string aud, std::int64_t startSeconds);
  JWT(std::string user, std::string scope, std::string aud, std::int64_t startSeconds,
      std::int64_t expireSeconds);

  JWT& SetUser(std::string value);
  JWT& SetScope(std::string value);
  void SetCertData(std::string bytes) { certData = std::move(bytes); }
  void SetCertPassword(std::string password) { certPassword = std::move(password); }

  /// header.claims.signature, each part base64url. Throws std::runtime_error when it cannot sign.
  std::string Get() const;
  /// {"iss","scope","aud","exp","iat"} in this order, compact.
  std::string GetClaimJson() const;
  std::string GetSignature(std::string_view header, std::string_view claims) const;
  static std::string EncodeToBase64Url(std::string_view bytes);

  std::string user;
  std::string scope;
  std::string aud;
  std::int64_t issueSeconds = 0;  // Unix seconds
  std::int64_t expireSeconds = DefaultExpirationSeconds;
  std::string certData;  // the key file's bytes

 private:
  std::string certPassword;
};

}  // namespace Ulvex::GoogleDriveAccess::Internal
