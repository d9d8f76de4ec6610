#pragma once

#include <string>
#include <string_view>

namespace Engine::Crypto {

/// Base64 with "+" as "-", "/" as "_" and no "=" padding.
std::string Base64UrlEncode(std::string_view bytes);

/// Signs `data` (RSASSA-PKCS1-v1_5 over SHA-256) with the RSA private key of a PKCS#12 container, in the
/// older (RC2, 3DES) and the current (AES, PBKDF2) encodings alike. Throws std::runtime_error with the
/// reason when the container cannot be opened or holds no RSA key; the password never appears in it.
std::string SignRs256WithPkcs12(std::string_view pkcs12, std::string_view password, std::string_view data);

}  // namespace Engine::Crypto
