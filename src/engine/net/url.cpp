/*
 * Encodes text byte by byte for use in URLs, and builds form bodies from it.
 */
#include "engine/net/url.h"

namespace Engine {

std::string PercentEncode(std::string_view text) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                            c == '-' || c == '.' || c == '_' || c == '~';
    if (unreserved) {
      out += ch;
    } else {
      out += '%';
      // The high four bits come first: a space (0x20) becomes "%20", and a two-byte UTF-8
      // character becomes two such groups.
      out += hex[c >> 4];
      out += hex[c & 0xF];
    }
  }
  return out;
}

std::string FormEncode(const std::vector<std::pair<std::string, std::string>>& fields) {
  std::string out;
  for (const auto& [name, value] : fields) {
    // Each pair adds at least "=", so only the first one goes without "&": (a, "b c") and (d, "")
    // give "a=b%20c&d=".
    if (!out.empty()) out += '&';
    out += PercentEncode(name) + '=' + PercentEncode(value);
  }
  return out;
}

}  // namespace Engine
