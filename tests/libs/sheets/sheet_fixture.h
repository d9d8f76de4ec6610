/*
 * Gives sheet tests an isolated place to run in. ServiceKey makes a fresh key pair, packs it into
 * a key file and later checks signatures made with that file, while SheetWorkspace creates the
 * folders, points the shared settings at them and owns the application. A test builds the
 * workspace first, installs an account if it needs tokens, and only then asks for the managers,
 * which read those settings. After that RunUntil moves time forward frame by frame until the
 * expected state is reached.
 */
#pragma once
// A throw-away tooling set-up: data and persistent folders in a temporary place, a service account key,
// its signer parameters, and an application whose frames the test runs.

#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>
#include <openssl/x509.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/core/application.h"
#include "libs/sheets/access_token_info.h"
#include "libs/sheets/sheets_settings.h"

namespace sheets_test {

// Creates missing parent folders and replaces an existing file. Binary mode keeps tabs and line
// ends byte for byte.
inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// A file that cannot be opened reads as empty text, so comparing with expected content also fails
// when the file is gone.
inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

/// An RSA key with a self-signed certificate, packed as PKCS#12.
class ServiceKey {
 public:
  ServiceKey() {
    key = EVP_RSA_gen(2048);
    cert = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    // The certificate takes its own reference to the key, which is why the destructor frees both.
    X509_set_pubkey(cert, key);
    X509_sign(cert, key, EVP_sha256());
  }
  ~ServiceKey() {
    X509_free(cert);
    EVP_PKEY_free(key);
  }
  // A copy would free the same key and certificate a second time.
  ServiceKey(const ServiceKey&) = delete;
  ServiceKey& operator=(const ServiceKey&) = delete;

  std::string Pack(const char* password, bool legacy) const {
    OSSL_PROVIDER_load(nullptr, "legacy");
    // Loading a provider explicitly stops OpenSSL from loading the default one by itself, so it
    // has to be named as well.
    OSSL_PROVIDER_load(nullptr, "default");
    // The legacy form uses triple DES for the key and 40-bit RC2 for the certificate; the other
    // form uses AES-256 for both.
    const int keyNid = legacy ? NID_pbe_WithSHA1And3_Key_TripleDES_CBC : NID_aes_256_cbc;
    const int certNid = legacy ? NID_pbe_WithSHA1And40BitRC2_CBC : NID_aes_256_cbc;
    PKCS12* p12 = PKCS12_create(password, "account", key, cert, nullptr, keyNid, certNid, 0, 0, 0);
    if (!p12) throw std::runtime_error("could not make a test key file");
    unsigned char* der = nullptr;
    // With a null pointer passed in, OpenSSL allocates the buffer. Its bytes are copied into the
    // string before it is released.
    const int length = i2d_PKCS12(p12, &der);
    std::string bytes(reinterpret_cast<char*>(der), static_cast<std::size_t>(length));
    OPENSSL_free(der);
    PKCS12_free(p12);
    return bytes;
  }

  /// Checks an RS256 signature with the public half.
  bool Verifies(const std::string& data, const std::string& signature) const {
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    // These calls can return negative values on errors, which would count as true, so each result
    // is compared with 1.
    const bool ok =
        EVP_DigestVerifyInit(context, nullptr, EVP_sha256(), nullptr, key) == 1 &&
        EVP_DigestVerify(context, reinterpret_cast<const unsigned char*>(signature.data()), signature.size(),
                         reinterpret_cast<const unsigned char*>(data.data()), data.size()) == 1;
    EVP_MD_CTX_free(context);
    return ok;
  }

 private:
  EVP_PKEY* key = nullptr;
  X509* cert = nullptr;
};

// Turns the URL alphabet into the plain one and restores the padding. "QQ" becomes "QQ==", decodes
// to three bytes, and loses one for each padding sign, leaving "A". Invalid input gives empty
// text.
inline std::string Base64UrlDecode(std::string text) {
  for (char& c : text) c = c == '-' ? '+' : c == '_' ? '/' : c;
  while (text.size() % 4) text += '=';
  std::string out(text.size(), '\0');
  const int n =
      EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                      reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  out.resize(static_cast<std::size_t>(n < 0 ? 0 : n));
  while (!out.empty() && text.ends_with("=")) {  // EVP_DecodeBlock counts padding as zero bytes
    out.pop_back();
    text.pop_back();
  }
  return out;
}

/// Temporary folders, settings pointing at them, and a running application.
class SheetWorkspace {
 public:
  // The clock ticks in the folder name keep repeated runs with the same test name apart.
  explicit SheetWorkspace(const std::string& name) {
    root = std::filesystem::temp_directory_path() /
           ("cordon-sheets-" + name + "-" +
            std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(root);
    // Keep the tests off the desktop's own keyring; the keyring tests bring a private one.
    if (!std::getenv("CORDON_KEYRING_CHILD")) setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
    // A token left by an earlier test in the same process would let the next one start already
    // authorized.
    Ulvex::GoogleDriveAccess::AccessTokenInfo::ClearFromPrefs();
    app = std::make_unique<Engine::Application>(Engine::ApplicationOptions{.logToFile = false});
    auto& settings = Ulvex::GoogleDriveAccess::ActiveSheetsSettings();
    settings.dataFolder = root / "data";
    settings.persistentDataFolder = root / "persistent";
    settings.keyFilePassword = "account-pass";
    settings.testSheetId = "test-spreadsheet";
  }
  ~SheetWorkspace() {
    // The application goes first, so nothing it owns is still using the folders when they are
    // removed. The error code overload keeps a failed removal from throwing out of the destructor.
    app.reset();
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }

  std::filesystem::path Resources() const { return root / "data/Ulvex/GoogleDriveAccess/Resources"; }
  std::filesystem::path Stored(const std::string& name) const {
    return root / "persistent/Ulvex/GoogleDriveAccess/TSV" / (name + ".txt");
  }

  /// Signer parameters and a key file for the service account.
  void InstallAccount(const ServiceKey& key, const std::string& aud, bool legacyKey = true) {
    WriteFile(Resources() / "AuthParams/jwtParams.json",
              R"({"user":"importer@cordon.test","scope":"sheets.read","aud":")" + aud +
                  R"(","expireSeconds":3600,"keyPath":"AuthParams/key"})");
    WriteFile(Resources() / "AuthParams/key.bytes", key.Pack("account-pass", legacyKey));
  }

  /// Runs frames of 1/60 s, letting the HTTP worker run between them, until `done` or a frame limit.
  bool RunUntil(const std::function<bool()>& done, const std::function<void(float)>& eachFrame = {},
                int maxFrames = 20000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      app->Step(1.0 / 60);
      if (eachFrame) eachFrame(1.0f / 60);
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return done();
  }

  std::filesystem::path root;
  std::unique_ptr<Engine::Application> app;
};

}  // namespace sheets_test
