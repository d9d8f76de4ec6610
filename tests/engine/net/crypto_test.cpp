/*
 * Signs data with throwaway key files and checks the signature with OpenSSL itself, so the code
 * under test is not its own judge. A helper makes a key and certificate, packs them in an older or
 * a newer encryption, and verifies against the same key. The remaining tests cover refused key
 * files, what their error text may reveal, and the URL-safe Base64 form.
 */
#include "engine/net/crypto.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <stdexcept>

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// A fresh RSA key with a self-signed certificate, packed into PKCS#12 in either encoding.
struct KeyFile {
  // Both handles are owned and freed by the destructor, so the struct must not be copied.
  EVP_PKEY* key = nullptr;
  X509* cert = nullptr;

  KeyFile() {
    key = EVP_RSA_gen(2048);
    cert = X509_new();
    // X.509 versions count from zero: 2 means version 3.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    // This name belongs to the certificate, so entries added to it change the certificate directly
    // and it is not freed here.
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("sheets"), -1,
                               -1, 0);
    // Using the subject as issuer makes it self-signed. Signing comes last because the signature
    // covers all the fields set above.
    X509_set_issuer_name(cert, name);
    X509_sign(cert, key, EVP_sha256());
  }
  ~KeyFile() {
    X509_free(cert);
    EVP_PKEY_free(key);
  }

  std::string Pack(const char* password, bool legacy) const {
    // RC2 lives in OpenSSL's legacy provider. Loading a provider explicitly stops the default one
    // from loading by itself, so both are named.
    OSSL_PROVIDER_load(nullptr, "legacy");
    OSSL_PROVIDER_load(nullptr, "default");
    const int keyNid = legacy ? NID_pbe_WithSHA1And3_Key_TripleDES_CBC : NID_aes_256_cbc;
    const int certNid = legacy ? NID_pbe_WithSHA1And40BitRC2_CBC : NID_aes_256_cbc;
    PKCS12* p12 = PKCS12_create(password, "sheets", key, cert, nullptr, keyNid, certNid, 0, 0, 0);
    if (!p12) throw std::runtime_error("could not make a test key file");
    unsigned char* der = nullptr;
    // With a null pointer passed in, OpenSSL allocates the buffer, which is why it is released
    // with OPENSSL_free.
    const int length = i2d_PKCS12(p12, &der);
    std::string bytes(reinterpret_cast<char*>(der), static_cast<std::size_t>(length));
    OPENSSL_free(der);
    PKCS12_free(p12);
    return bytes;
  }

  bool Verifies(std::string_view data, std::string_view signature) const {
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    // Only 1 means success; a bad signature gives 0 and other errors may be negative, so a plain
    // truth test would be wrong.
    bool ok =
        EVP_DigestVerifyInit(context, nullptr, EVP_sha256(), nullptr, key) == 1 &&
        EVP_DigestVerify(context, reinterpret_cast<const unsigned char*>(signature.data()), signature.size(),
                         reinterpret_cast<const unsigned char*>(data.data()), data.size()) == 1;
    EVP_MD_CTX_free(context);
    return ok;
  }
};

}  // namespace

TEST(SheetAccess, SignsWithKeyFilesInTheOldAndTheNewEncoding) {
  KeyFile keyFile;
  for (bool legacy : {true, false}) {
    const std::string signature =
        Engine::Crypto::SignRs256WithPkcs12(keyFile.Pack("pw", legacy), "pw", "head.claims");
    // A 2048-bit RSA key always gives 2048 / 8 = 256 bytes.
    EXPECT_EQ(signature.size(), 256u) << (legacy ? "legacy" : "current");
    EXPECT_TRUE(keyFile.Verifies("head.claims", signature)) << (legacy ? "legacy" : "current");
    EXPECT_FALSE(keyFile.Verifies("head.claimz", signature));
  }
}

TEST(SheetAccess, WrongPasswordOrGarbageFailsWithoutShowingThePassword) {
  KeyFile keyFile;
  // Both passwords contain "horse", so one search of the message catches either of them.
  const std::string packed = keyFile.Pack("right-horse", false);
  try {
    Engine::Crypto::SignRs256WithPkcs12(packed, "wrong-horse", "x");
    ADD_FAILURE() << "signed with a wrong password";
  } catch (const std::runtime_error& e) {
    EXPECT_THAT(e.what(), HasSubstr("Could not open the key file"));
    EXPECT_THAT(e.what(), Not(HasSubstr("horse")));
  }
  EXPECT_THROW(Engine::Crypto::SignRs256WithPkcs12("not a key file", "pw", "x"), std::runtime_error);
  EXPECT_THROW(Engine::Crypto::SignRs256WithPkcs12("", "pw", "x"), std::runtime_error);
}

TEST(SheetAccess, Base64UrlHasNoPaddingPlusOrSlash) {
  struct Case {
    std::string in, out;
  };
  // FB FF FE splits into the six-bit values 62, 63, 63, 62, which covers both characters that
  // differ from plain Base64.
  const Case cases[] = {{"", ""},
                        {"f", "Zg"},
                        {"fo", "Zm8"},
                        {"foo", "Zm9v"},
                        {"\xfb\xff\xfe", "-__-"},
                        {R"({"alg":"RS256","typ":"JWT"})", "eyJhbGciOiJSUzI1NiIsInR5cCI6IkpXVCJ9"}};
  for (const Case& c : cases) EXPECT_EQ(Engine::Crypto::Base64UrlEncode(c.in), c.out) << c.in;
}
