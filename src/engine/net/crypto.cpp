/*
 * Signs data with an RSA key taken from a PKCS#12 container, and turns raw bytes into unpadded
 * URL-safe Base64. Signing runs in a fixed order: load the OpenSSL providers, decode the
 * container, unlock it with the password, check the key type, then digest and sign. Each OpenSSL
 * object goes into an owning pointer, so a throw at a later step still frees it. Failures become
 * exceptions whose text comes from OpenSSL's error queue.
 */
#include "engine/net/crypto.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>
#include <openssl/x509.h>

#include <memory>
#include <mutex>
#include <stdexcept>

namespace Engine::Crypto {
namespace {

// Older key files are encrypted with ciphers that only the legacy provider has; loading a provider
// explicitly stops the default one from loading by itself, so both are named.
void LoadProvidersOnce() {
  static std::once_flag once;
  std::call_once(once, [] {
    OSSL_PROVIDER_load(nullptr, "legacy");
    OSSL_PROVIDER_load(nullptr, "default");
    // A provider that fails to load leaves an entry in the error queue, which a later failure
    // would otherwise report as its own reason.
    ERR_clear_error();
  });
}

// Empties the calling thread's error queue, so nothing is left over for the next failure; an empty
// queue gives "unknown error".
std::string OpenSslReason() {
  unsigned long code = ERR_get_error();
  std::string reason;
  while (code != 0) {
    char buffer[256];
    ERR_error_string_n(code, buffer, sizeof buffer);
    reason = buffer;  // the earliest error names the cause best
    code = ERR_get_error();
  }
  return reason.empty() ? "unknown error" : reason;
}

// The free function is a template argument, so the deleter holds no state and the owning pointers
// need no deleter at construction.
template <typename T, void (*Free)(T*)>
struct Deleter {
  void operator()(T* p) const { Free(p); }
};
using Pkcs12Ptr = std::unique_ptr<PKCS12, Deleter<PKCS12, PKCS12_free>>;
using KeyPtr = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using CertPtr = std::unique_ptr<X509, Deleter<X509, X509_free>>;
using DigestPtr = std::unique_ptr<EVP_MD_CTX, Deleter<EVP_MD_CTX, EVP_MD_CTX_free>>;

void FreeCertStack(STACK_OF(X509) * certs) {
  sk_X509_pop_free(certs, X509_free);
}

}  // namespace

// Every 3 bytes become 4 characters of 6 bits each: "Man" is 0x4D616E, which splits into 19, 22,
// 5, 46 and gives "TWFu".
std::string Base64UrlEncode(std::string_view bytes) {
  static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    // The casts keep bytes above 0x7F from being sign-extended and spilling ones over the higher
    // bits.
    const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 |
                       static_cast<unsigned char>(bytes[i + 1]) << 8 |
                       static_cast<unsigned char>(bytes[i + 2]);
    out += alphabet[v >> 18 & 63];
    out += alphabet[v >> 12 & 63];
    out += alphabet[v >> 6 & 63];
    out += alphabet[v & 63];
  }
  const std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    // One byte left gives 2 characters and two give 3, with the missing low bits as zero: "M"
    // becomes "TQ" and "Ma" becomes "TWE".
    unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
    if (rest == 2) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    out += alphabet[v >> 18 & 63];
    out += alphabet[v >> 12 & 63];
    if (rest == 2) out += alphabet[v >> 6 & 63];
  }
  return out;
}

std::string SignRs256WithPkcs12(std::string_view pkcs12, std::string_view password, std::string_view data) {
  LoadProvidersOnce();
  ERR_clear_error();
  // d2i_PKCS12 advances the pointer it is given, so it gets a local one.
  const auto* cursor = reinterpret_cast<const unsigned char*>(pkcs12.data());
  Pkcs12Ptr container(d2i_PKCS12(nullptr, &cursor, static_cast<long>(pkcs12.size())));
  if (!container) throw std::runtime_error("Key file is not a PKCS#12 container: " + OpenSslReason());
  // A string_view need not end in a zero byte, which the C call relies on.
  const std::string pass(password);
  EVP_PKEY* rawKey = nullptr;
  X509* rawCert = nullptr;
  STACK_OF(X509)* rawChain = nullptr;
  if (PKCS12_parse(container.get(), pass.c_str(), &rawKey, &rawCert, &rawChain) != 1) {
    throw std::runtime_error("Could not open the key file (wrong password?): " + OpenSslReason());
  }
  // Ownership is taken before the checks below can throw; the certificate and chain are not used
  // for signing.
  KeyPtr key(rawKey);
  CertPtr cert(rawCert);
  FreeCertStack(rawChain);
  if (!key) throw std::runtime_error("Key file holds no private key");
  if (EVP_PKEY_is_a(key.get(), "RSA") != 1) throw std::runtime_error("Key file holds no RSA key");

  DigestPtr context(EVP_MD_CTX_new());
  std::size_t length = 0;
  // The final call with a null buffer only asks for the largest signature size, which sizes the
  // string below.
  if (!context || EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1 ||
      EVP_DigestSignUpdate(context.get(), data.data(), data.size()) != 1 ||
      EVP_DigestSignFinal(context.get(), nullptr, &length) != 1) {
    throw std::runtime_error("Could not sign: " + OpenSslReason());
  }
  std::string signature(length, '\0');
  if (EVP_DigestSignFinal(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &length) != 1) {
    throw std::runtime_error("Could not sign: " + OpenSslReason());
  }
  // The second call stores the length actually written, which may be below the size asked for.
  signature.resize(length);
  return signature;
}

}  // namespace Engine::Crypto
