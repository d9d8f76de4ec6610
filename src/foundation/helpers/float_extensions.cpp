#include "foundation/helpers/float_extensions.h"

#include <charconv>
#include <limits>

namespace Utility::Extensions::FloatExtensions {

namespace {

constexpr std::string_view kCurrencySign = "\xC2\xA4";  // "¤", the neutral currency sign

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

class Reader {
 public:
  Reader(std::string_view text, const NumberFormat& format, NumberStyle style)
      : text(text), format(format), style(style) {}

  std::optional<ParsedNumber> Read() {
    const bool any = style == NumberStyle::Any;
    const bool decimals = style != NumberStyle::Integer;
    ParsedNumber number;
    bool signSeen = false;
    bool parentheses = false;
    bool currencySeen = false;

    // Leading part: blanks, then a sign, an opening parenthesis or the currency sign, in any order.
    while (pos < text.size()) {
      char c = text[pos];
      if (IsBlank(c) && !signSeen) {
        ++pos;
      } else if ((c == '+' || c == '-') && !signSeen) {
        signSeen = true;
        number.negative = c == '-';
        ++pos;
      } else if (any && c == '(' && !signSeen) {
        signSeen = true;
        parentheses = true;
        number.negative = true;
        ++pos;
      } else if (any && !currencySeen && Match(kCurrencySign)) {
        currencySeen = true;
      } else {
        break;
      }
    }

    // Digits, with one decimal point and thousands separators between the integer digits.
    bool digitsSeen = false;
    bool decimalSeen = false;
    int64_t fractionDigits = 0;
    while (pos < text.size()) {
      char c = text[pos];
      if (IsDigit(c)) {
        digitsSeen = true;
        if (!(number.digits.empty() && c == '0')) number.digits += c;
        if (decimalSeen) ++fractionDigits;
        ++pos;
      } else if (decimals && !decimalSeen && c == format.decimalSeparator) {
        decimalSeen = true;
        ++pos;
      } else if (style != NumberStyle::Integer && !decimalSeen && digitsSeen && c == format.groupSeparator) {
        ++pos;
      } else {
        break;
      }
    }
    if (!digitsSeen) return std::nullopt;
    // Leading zeros of the fraction were dropped with the other leading zeros; the exponent accounts for
    // them through the count of fraction digits.
    number.exponent = -fractionDigits;

    // Exponent: "e" or "E", an optional sign and at least one digit; without digits the "e" is no exponent.
    if (decimals && pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
      size_t start = pos++;
      bool negativeExponent = false;
      if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negativeExponent = text[pos++] == '-';
      int64_t exponent = 0;
      bool exponentDigits = false;
      while (pos < text.size() && IsDigit(text[pos])) {
        exponentDigits = true;
        // Far beyond every type's range already; more digits cannot bring it back.
        if (exponent < 1000000) exponent = exponent * 10 + (text[pos] - '0');
        ++pos;
      }
      if (exponentDigits) {
        number.exponent += negativeExponent ? -exponent : exponent;
      } else {
        pos = start;
      }
    }

    // Trailing part: blanks, a sign, the closing parenthesis or the currency sign.
    while (pos < text.size()) {
      char c = text[pos];
      if (IsBlank(c)) {
        ++pos;
      } else if (any && (c == '+' || c == '-') && !signSeen) {
        signSeen = true;
        number.negative = c == '-';
        ++pos;
      } else if (c == ')' && parentheses) {
        parentheses = false;
        ++pos;
      } else if (any && !currencySeen && Match(kCurrencySign)) {
        currencySeen = true;
      } else {
        return std::nullopt;
      }
    }
    if (parentheses) return std::nullopt;
    if (number.digits.empty()) number.exponent = 0;
    return number;
  }

 private:
  bool Match(std::string_view token) {
    if (text.substr(pos, token.size()) != token) return false;
    pos += token.size();
    return true;
  }

  std::string_view text;
  NumberFormat format;
  NumberStyle style;
  size_t pos = 0;
};

template <class T>
std::optional<T> AsFloating(const ParsedNumber& number) {
  if (number.digits.empty()) return T(0);
  std::string text = number.digits + "e" + std::to_string(number.exponent);
  T value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    // Too small to tell from zero reads as zero; too large is beyond the type.
    if (static_cast<int64_t>(number.digits.size()) + number.exponent <= 0) return T(0);
    return std::nullopt;
  }
  return number.negative ? -value : value;
}

}  // namespace

std::optional<ParsedNumber> ParseNumber(std::string_view text, const NumberFormat& format,
                                        NumberStyle style) {
  return Reader(text, format, style).Read();
}

std::optional<int32_t> AsInt(const ParsedNumber& number) {
  std::string digits = number.digits;
  int64_t exponent = number.exponent;
  if (exponent < 0) {
    // Decimals are allowed only when they are all zero.
    if (static_cast<int64_t>(digits.size()) < -exponent) {
      if (digits.find_first_not_of('0') != std::string::npos) return std::nullopt;
      digits.clear();
    } else {
      std::string fraction = digits.substr(digits.size() + exponent);
      if (fraction.find_first_not_of('0') != std::string::npos) return std::nullopt;
      digits.resize(digits.size() + exponent);
    }
    exponent = 0;
  }
  if (digits.empty()) return 0;
  if (static_cast<int64_t>(digits.size()) + exponent > 10) return std::nullopt;
  digits.append(static_cast<size_t>(exponent), '0');
  int64_t value = std::stoll(digits);
  if (number.negative) value = -value;
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
    return std::nullopt;
  return static_cast<int32_t>(value);
}

std::optional<float> AsFloat(const ParsedNumber& number) {
  return AsFloating<float>(number);
}
std::optional<double> AsDouble(const ParsedNumber& number) {
  return AsFloating<double>(number);
}
std::optional<long double> AsLongDouble(const ParsedNumber& number) {
  return AsFloating<long double>(number);
}

}  // namespace Utility::Extensions::FloatExtensions
