/*
 * Builds the text in one pass over the format: ordinary bytes are copied, doubled braces become
 * single ones, and a lone opening brace goes to `AppendPlaceholder`. Both functions share the
 * position `at`, which the placeholder reader leaves just after the closing brace. A fault throws,
 * so the caller never receives a partly filled text.
 */
#include "libs/localization/composite_format.h"

#include <cstddef>

namespace Ulvex::Localization {

namespace {

constexpr const char* kBadFormat = "Input string was not in a correct format.";
constexpr const char* kBadIndex =
    "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";
// Larger indexes and widths than these are faults in a table, not texts to build.
constexpr std::size_t kLimit = 1000000;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

/// Characters as a reader counts them: UTF-8 continuation bytes do not add one.
std::size_t CountCharacters(std::string_view text) {
  // "é" is the bytes C3 A9; masked they give C0 and 80, so only the first counts and the result is
  // 1.
  std::size_t count = 0;
  for (char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  return count;
}

void SkipSpaces(std::string_view format, std::size_t& at) {
  while (at < format.size() && format[at] == ' ') ++at;
}

/// Reads one placeholder whose '{' is at `at`; leaves `at` after its '}'.
void AppendPlaceholder(std::string_view format, std::size_t& at, const std::vector<std::string>& arguments,
                       std::string& out) {
  ++at;  // '{'
  // The index must follow the brace directly: "{}", "{ 0}" and "{-1}" all throw here.
  if (at >= format.size() || !IsDigit(format[at])) throw FormatError(kBadFormat);
  std::size_t index = 0;
  while (at < format.size() && IsDigit(format[at])) {
    index = index * 10 + static_cast<std::size_t>(format[at] - '0');
    // Tested after each digit, so the number stays far below overflow however many digits follow.
    if (index >= kLimit) throw FormatError(kBadFormat);
    ++at;
  }
  SkipSpaces(format, at);

  bool leftAligned = false;
  std::size_t width = 0;
  // "{1,-6}" gives index 1, `leftAligned` true and width 6; with the argument "ab" the output is
  // "ab" and four spaces.
  if (at < format.size() && format[at] == ',') {
    ++at;
    SkipSpaces(format, at);
    if (at < format.size() && format[at] == '-') {
      leftAligned = true;
      ++at;
    }
    if (at >= format.size() || !IsDigit(format[at])) throw FormatError(kBadFormat);
    while (at < format.size() && IsDigit(format[at])) {
      width = width * 10 + static_cast<std::size_t>(format[at] - '0');
      if (width >= kLimit) throw FormatError(kBadFormat);
      ++at;
    }
    SkipSpaces(format, at);
  }

  if (at < format.size() && format[at] == ':') {
    // A format for the argument: texts have none of their own, so it is read and dropped.
    ++at;
    // The format part ends at the first closing brace, so a doubled brace is no escape inside it.
    while (at < format.size() && format[at] != '}') {
      if (format[at] == '{') throw FormatError(kBadFormat);
      ++at;
    }
  }
  if (at >= format.size() || format[at] != '}') throw FormatError(kBadFormat);
  ++at;

  // Checked after the syntax, so a malformed placeholder reports the format fault even if its
  // index is also too large.
  if (index >= arguments.size()) throw FormatError(kBadIndex);
  const std::string& argument = arguments[index];
  const std::size_t length = CountCharacters(argument);
  // The comparison guards an unsigned subtraction that would wrap. An argument longer than the
  // width is kept whole: width 2 with "abcd" adds nothing and cuts nothing.
  const std::string padding = width > length ? std::string(width - length, ' ') : std::string();
  if (leftAligned) {
    out += argument;
    out += padding;
  } else {
    out += padding;
    out += argument;
  }
}

}  // namespace

std::string CompositeFormat(std::string_view format, const std::vector<std::string>& arguments) {
  std::string out;
  out.reserve(format.size());
  std::size_t at = 0;
  while (at < format.size()) {
    const char c = format[at];
    if (c == '{') {
      // The pair is tested before a placeholder, so "{{0}}" yields the literal "{0}", while
      // "{{{0}}}" yields the first argument within braces.
      if (at + 1 < format.size() && format[at + 1] == '{') {
        out += '{';
        at += 2;
      } else {
        AppendPlaceholder(format, at, arguments, out);
      }
    } else if (c == '}') {
      if (at + 1 < format.size() && format[at + 1] == '}') {
        out += '}';
        at += 2;
      } else {
        throw FormatError(kBadFormat);
      }
    } else {
      out += c;
      ++at;
    }
  }
  return out;
}

}  // namespace Ulvex::Localization
