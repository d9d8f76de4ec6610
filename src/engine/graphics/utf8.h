#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// The character shown in place of bytes that are not UTF-8.
inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

/// Decodes UTF-8 into code points. Bytes that do not form a valid sequence (stray continuation
/// bytes, cut-off sequences, overlong forms, surrogates, values past U+10FFFF) become one
/// `kReplacementCharacter` per maximal broken part, and decoding goes on after it.
std::u32string DecodeUtf8(std::string_view text);

/// Appends one code point as UTF-8; invalid ones are written as `kReplacementCharacter`.
void AppendUtf8(std::string& out, char32_t codepoint);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace Engine
