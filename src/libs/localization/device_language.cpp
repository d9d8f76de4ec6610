/*
 * Maps a locale name to a language by cutting out its leading code, lowering the case and
 * searching a fixed table. The device language is the same mapping applied to the first usable
 * environment variable. Nothing is cached, so each call reads the environment again.
 */
#include "libs/localization/device_language.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>

namespace Ulvex::Localization {

namespace {

// The codes are views of string literals, which live as long as the program. They must be in lower
// case, since the locale's code is lowered before the comparison.
struct CodeLanguage {
  std::string_view code;
  DeviceLanguage language;
};

// ISO 639 codes as locales carry them; "iw" and "in" are the old codes some systems still use, and
// Norwegian comes as Bokmål, Nynorsk or the plain code.
constexpr CodeLanguage kCodes[] = {
    {"ar", DeviceLanguage::Arabic},     {"bg", DeviceLanguage::Bulgarian},
    {"ca", DeviceLanguage::Catalan},    {"zh", DeviceLanguage::Chinese},
    {"cs", DeviceLanguage::Czech},      {"da", DeviceLanguage::Danish},
    {"nl", DeviceLanguage::Dutch},      {"en", DeviceLanguage::English},
    {"et", DeviceLanguage::Estonian},   {"fi", DeviceLanguage::Finnish},
    {"fr", DeviceLanguage::French},     {"de", DeviceLanguage::German},
    {"el", DeviceLanguage::Greek},      {"he", DeviceLanguage::Hebrew},
    {"iw", DeviceLanguage::Hebrew},     {"hu", DeviceLanguage::Hungarian},
    {"is", DeviceLanguage::Icelandic},  {"id", DeviceLanguage::Indonesian},
    {"in", DeviceLanguage::Indonesian}, {"it", DeviceLanguage::Italian},
    {"ja", DeviceLanguage::Japanese},   {"ko", DeviceLanguage::Korean},
    {"lv", DeviceLanguage::Latvian},    {"lt", DeviceLanguage::Lithuanian},
    {"nb", DeviceLanguage::Norwegian},  {"nn", DeviceLanguage::Norwegian},
    {"no", DeviceLanguage::Norwegian},  {"pl", DeviceLanguage::Polish},
    {"pt", DeviceLanguage::Portuguese}, {"ro", DeviceLanguage::Romanian},
    {"ru", DeviceLanguage::Russian},    {"sk", DeviceLanguage::Slovak},
    {"sl", DeviceLanguage::Slovenian},  {"es", DeviceLanguage::Spanish},
    {"sv", DeviceLanguage::Swedish},    {"th", DeviceLanguage::Thai},
    {"tr", DeviceLanguage::Turkish},    {"uk", DeviceLanguage::Ukrainian},
    {"vi", DeviceLanguage::Vietnamese},
};

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The parameter is an unsigned char because `tolower` is undefined for negative values other
  // than EOF, which a plain char may hold for non-ASCII bytes.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

}  // namespace

DeviceLanguage DeviceLanguageOfLocale(const std::string& locale) {
  // "language[_territory][.codeset][@modifier]"
  const std::string_view name(locale);
  // "pl_PL.UTF-8" is cut at position 2, leaving "pl"; the hyphen also admits names like "pt-BR".
  // With no separator `end` is `npos`, and `substr` takes the whole name.
  const std::size_t end = name.find_first_of("_.@-");
  const std::string code = Lower(name.substr(0, end));
  // Tested after the cut, so "C.UTF-8" is English too.
  if (code == "c" || code == "posix") return DeviceLanguage::English;
  // The whole code must match: "fil" is not taken for "fi" and ends as Unknown.
  for (const CodeLanguage& entry : kCodes)
    if (entry.code == code) return entry.language;
  return DeviceLanguage::Unknown;
}

DeviceLanguage CurrentDeviceLanguage() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // The first non-empty variable decides even when its language is not in the table: LC_ALL "xx"
    // with LANG "de_DE" gives Unknown, not German.
    if (value && *value) return DeviceLanguageOfLocale(value);
  }
  return DeviceLanguage::Unknown;
}

}  // namespace Ulvex::Localization
