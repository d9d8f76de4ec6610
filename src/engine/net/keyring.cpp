/*
 * Stores, reads and deletes secrets through libsecret's blocking calls, each secret found by its
 * service and key attributes. The three operations use the same schema and attribute names, which
 * must agree for a stored secret to be found again. A GError from the library is turned into the
 * caller's `error` text.
 */
#include "engine/net/keyring.h"

#include <libsecret/secret.h>

namespace Engine::Keyring {
namespace {

// Static, so the pointer stays valid for every call; the entry with a null name ends the attribute
// list.
const SecretSchema* Schema() {
  static const SecretSchema schema = {
      "org.cordon.Secret",
      SECRET_SCHEMA_NONE,
      {{"service", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"key", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, {}}},
      0,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr};
  return &schema;
}

// Copies the message before freeing the error that owns it. With no error it leaves `error`
// untouched.
bool TakeError(GError* gerror, std::string& error) {
  if (!gerror) return false;
  error = gerror->message ? gerror->message : "secret store failed";
  g_error_free(gerror);
  return true;
}

}  // namespace

bool Store(std::string_view service, std::string_view key, std::string_view secret, std::string& error) {
  // The C calls need zero-terminated strings, which a string_view does not promise.
  const std::string s(service), k(key), value(secret);
  const std::string label = "Cordon " + s + " " + k;
  GError* gerror = nullptr;
  const gboolean stored =
      secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), value.c_str(), nullptr,
                                 &gerror, "service", s.c_str(), "key", k.c_str(), nullptr);
  if (TakeError(gerror, error)) return false;
  // Covers a refusal that comes without a GError, so a false result still has a reason.
  if (!stored) error = "secret store refused the secret";
  return stored;
}

std::optional<std::string> Lookup(std::string_view service, std::string_view key, std::string& error) {
  const std::string s(service), k(key);
  GError* gerror = nullptr;
  gchar* found = secret_password_lookup_sync(Schema(), nullptr, &gerror, "service", s.c_str(), "key",
                                             k.c_str(), nullptr);
  if (TakeError(gerror, error)) return std::nullopt;
  // A missing secret leaves `error` as it was, so a caller that passes it in empty can tell this
  // from a failure.
  if (!found) return std::nullopt;
  std::string value(found);
  secret_password_free(found);  // wipes the copy in memory
  return value;
}

bool Remove(std::string_view service, std::string_view key, std::string& error) {
  const std::string s(service), k(key);
  GError* gerror = nullptr;
  // The call's own result is ignored, since it is also false when nothing matched; only a GError
  // counts as failure.
  secret_password_clear_sync(Schema(), nullptr, &gerror, "service", s.c_str(), "key", k.c_str(), nullptr);
  return !TakeError(gerror, error);
}

}  // namespace Engine::Keyring
