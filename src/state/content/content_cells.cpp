/*
 * Turns the text of table cells into numbers, flags, enum values and lists. Every number goes
 * through ParseNumber, whose NumberStyle says which notations count. Whole cells are read loosely,
 * with a second attempt and a silent 0 at the end, while list elements are read once and report an
 * error before becoming 0. Errors go to the installed sink, or to the engine log when there is
 * none, together with the calling thread's cell location.
 */
#include "state/content/content_cells.h"

#include "engine/core/log.h"

#include <cmath>
#include <limits>
#include <mutex>
#include <optional>

namespace Content {

namespace {

// Guards the sink below, which both SetSink and Error reach.
std::mutex sinkMutex;
DiagnosticSink sink;

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The defaults are the style of float list elements; the other readers switch notations on or off
// from here.
struct NumberStyle {
  bool trailingSign = false;
  bool parentheses = false;
  bool decimalPoint = true;
  bool thousands = true;
  bool exponent = true;
  bool commaDecimal = false;  // the second attempt of the loose reading
};

struct Number {
  long double value = 0;
  bool hasFraction = false;  // a non-zero digit after the decimal point, before the exponent is applied
};

// Strips the sign, collects whole and fractional digits, then reads an exponent. The whole text
// must be used up: "12px" gives nothing rather than 12.
std::optional<Number> ParseNumber(std::string_view text, const NumberStyle& style) {
  text = Cells::Detail::Trim(text);
  bool negative = false;
  // Parentheses mean negative, so "(12)" is -12. A leading sign inside them is refused.
  if (style.parentheses && text.size() >= 2 && text.front() == '(' && text.back() == ')') {
    negative = true;
    text = Cells::Detail::Trim(text.substr(1, text.size() - 2));
  }
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    if (negative) return std::nullopt;
    negative = text.front() == '-';
    text.remove_prefix(1);
  } else if (style.trailingSign && !text.empty() && (text.back() == '-' || text.back() == '+')) {
    // Reached only without a leading sign, so "5-" is -5 but "-5-" fails on the leftover sign.
    negative = text.back() == '-';
    text.remove_suffix(1);
    text = Cells::Detail::Trim(text);
  }
  std::string digits;
  std::string fraction;
  bool anyDigit = false;
  bool inFraction = false;
  std::size_t i = 0;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (IsDigit(c)) {
      (inFraction ? fraction : digits) += c;
      anyDigit = true;
    } else if (c == '.' && style.decimalPoint && !inFraction) {
      inFraction = true;
    } else if (c == ',' && style.commaDecimal && !inFraction) {
      inFraction = true;
    } else if (c == ',' && style.thousands && !style.commaDecimal && anyDigit && !inFraction) {
      // a thousands separator: group sizes are not checked
    } else {
      break;
    }
  }
  // One digit on either side of the point is enough: "5." and ".5" pass, "." and "-" do not.
  if (!anyDigit) return std::nullopt;
  int exponent = 0;
  if (i < text.size()) {
    if (!style.exponent || (text[i] != 'e' && text[i] != 'E')) return std::nullopt;
    ++i;
    bool negativeExponent = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negativeExponent = text[i++] == '-';
    // An exponent mark needs digits after it, so "1e" and "1e-" are refused.
    if (i >= text.size()) return std::nullopt;
    long long e = 0;
    for (; i < text.size(); ++i) {
      if (!IsDigit(text[i])) return std::nullopt;
      // The cap keeps a long row of digits from overflowing and keeps the later cast to int in
      // range.
      e = std::min<long long>(e * 10 + (text[i] - '0'), 100000);
    }
    exponent = static_cast<int>(negativeExponent ? -e : e);
  }
  Number number;
  std::string all = (digits.empty() ? "0" : digits) + "." + (fraction.empty() ? "0" : fraction);
  number.value = std::strtold(all.c_str(), nullptr) * std::pow(10.0L, exponent);
  if (negative) number.value = -number.value;
  // Whether the value is whole once the exponent applies.
  number.hasFraction = number.value != std::trunc(number.value);
  return number;
}

// Wholeness is judged on the final value: "1.5e1" is 15 and passes, "1.5" does not. The range is
// checked before the cast, since converting an out-of-range value is undefined.
std::optional<std::int32_t> AsInt(const std::optional<Number>& number) {
  if (!number || number->hasFraction) return std::nullopt;
  if (number->value < std::numeric_limits<std::int32_t>::min() ||
      number->value > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(number->value);
}

NumberStyle LooseStyle(bool commaDecimal) {
  NumberStyle style;
  style.trailingSign = true;
  style.parentheses = true;
  style.commaDecimal = commaDecimal;
  return style;
}

void ElementError(std::string_view text, std::string_view type, std::string_view message) {
  Diagnostics::Error("Couldn't parse " + std::string(text) + " to type " + std::string(type) + ": " +
                     std::string(message));
}

}  // namespace

namespace Diagnostics {

// Hands back the sink it replaces, so a caller can restore it afterwards.
DiagnosticSink SetSink(DiagnosticSink next) {
  std::lock_guard lock(sinkMutex);
  DiagnosticSink previous = std::move(sink);
  sink = std::move(next);
  return previous;
}

CellLocation& Current() {
  thread_local CellLocation location;
  return location;
}

void Error(std::string_view message) {
  // The sink is copied under the lock and called outside it. A sink that itself calls Error or
  // SetSink would otherwise block on the mutex it already holds.
  DiagnosticSink current;
  {
    std::lock_guard lock(sinkMutex);
    current = sink;
  }
  const CellLocation& at = Current();
  if (current) {
    current(at, message);
    return;
  }
  Engine::Log::Errorf("{}:{}: {}: {}", at.file, at.line, at.column, message);
}

}  // namespace Diagnostics

namespace Cells {

namespace Detail {

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Accepts either one integer or names separated by commas, whose values are combined bit by bit:
// with A = 1 and C = 4, "A, C" gives 5. An integer is taken as it is, without asking whether a
// member has that value.
bool ParseEnumValue(std::string_view text, const std::function<bool(std::string_view, std::int64_t&)>& byName,
                    std::int64_t& value, std::string& message) {
  std::string_view trimmed = Trim(text);
  if (trimmed.empty()) {
    message = "the text is empty";
    return false;
  }
  NumberStyle integer;
  integer.decimalPoint = false;
  integer.thousands = false;
  integer.exponent = false;
  // Text that starts like a number but is not a valid integer goes on to the name lookup.
  if (IsDigit(trimmed.front()) || trimmed.front() == '-' || trimmed.front() == '+') {
    if (auto number = AsInt(ParseNumber(trimmed, integer))) {
      value = *number;
      return true;
    }
  }
  value = 0;
  std::size_t start = 0;
  // The bound includes the end of the text, so a trailing comma leads to a lookup of an empty name
  // instead of being ignored.
  while (start <= trimmed.size()) {
    std::size_t comma = trimmed.find(',', start);
    std::string_view name =
        Trim(trimmed.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    std::int64_t member = 0;
    if (!byName(name, member)) {
      message = "Requested value '" + std::string(name) + "' was not found.";
      // The value may already hold the members found before this one, so it means nothing after a
      // failure.
      return false;
    }
    value |= member;
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return true;
}

}  // namespace Detail

// A fraction is not rounded: "2.0" gives 2, but "1.5" fails both attempts and gives 0.
std::int32_t ToInt(std::string_view text) {
  if (auto first = AsInt(ParseNumber(text, LooseStyle(false)))) return *first;
  if (auto second = AsInt(ParseNumber(text, LooseStyle(true)))) return *second;
  return 0;
}

// The comma counts as the decimal mark only after the first attempt has failed. "1,5" already
// reads as 15 with the comma as a separator, while ",5" fails there and becomes 0.5.
float ToFloat(std::string_view text) {
  if (auto first = ParseNumber(text, LooseStyle(false))) return static_cast<float>(first->value);
  if (auto second = ParseNumber(text, LooseStyle(true))) return static_cast<float>(second->value);
  return 0;
}

// The comparison is exact and does not trim, so "true" and " 1" are both false.
bool ToBool(std::string_view text) {
  return text == "1";
}

// Plain digits with an optional leading sign; "1,000" and "1e3" are errors here, though ToInt
// reads both as 1000.
std::int32_t ToIntElement(std::string_view text) {
  NumberStyle style;
  style.decimalPoint = false;
  style.thousands = false;
  style.exponent = false;
  if (auto value = AsInt(ParseNumber(text, style))) return *value;
  ElementError(text, "int", "Input string was not in a correct format.");
  return 0;
}

float ToFloatElement(std::string_view text) {
  if (auto value = ParseNumber(text, NumberStyle{})) return static_cast<float>(value->value);
  ElementError(text, "float", "Input string was not in a correct format.");
  return 0;
}

// Empty text gives no parts, but an empty part between or after separators is kept: "1;" gives "1"
// and "".
std::vector<std::string> Split(std::string_view text) {
  std::vector<std::string> parts;
  if (text.empty()) return parts;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find(';', start);
    parts.emplace_back(
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return parts;
}

// A bad element becomes 0 instead of being left out, so the later ones keep their positions. A
// trailing semicolon therefore logs an error and adds a 0.
std::vector<std::int32_t> ToIntList(std::string_view text) {
  std::vector<std::int32_t> result;
  for (const std::string& part : Split(text)) result.push_back(ToIntElement(part));
  return result;
}

std::vector<float> ToFloatList(std::string_view text) {
  std::vector<float> result;
  for (const std::string& part : Split(text)) result.push_back(ToFloatElement(part));
  return result;
}

std::vector<std::string> ToTextList(std::string_view text) {
  return Split(text);
}

}  // namespace Cells
}  // namespace Content
