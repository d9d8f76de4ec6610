#pragma once
/// Number formats and the number reader behind the text helpers. Table cells and remote switches are written
/// by hand, with "." or "," as the decimal point, so the reader accepts the loose forms that such texts take.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Utility::Extensions {

/// The separators of one number format. The group (thousands) separator is "," in both formats.
struct NumberFormat {
  char decimalSeparator = '.';
  char groupSeparator = ',';
};

/// Which parts a number text may have.
enum class NumberStyle {
  /// Blanks around, a sign before or after the digits or parentheses, a decimal point, thousands
  /// separators, an exponent and the currency sign "¤".
  Any,
  /// Blanks around and a leading sign.
  Integer,
  /// Blanks around, a leading sign, a decimal point, thousands separators and an exponent.
  Float,
};

/// A number read from text: `digits` (no leading zeros; empty for zero) times ten to `exponent`.
struct ParsedNumber {
  bool negative = false;
  std::string digits;
  int64_t exponent = 0;
};

namespace FloatExtensions {
inline constexpr NumberFormat PointFormat{'.', ','};
inline constexpr NumberFormat CommaFormat{',', ','};

/// Reads the whole text as a number; none when any part of it does not fit the style.
std::optional<ParsedNumber> ParseNumber(std::string_view text, const NumberFormat& format, NumberStyle style);

/// The exact 32-bit integer of a parsed number; none when it has non-zero decimals or is out of range.
std::optional<int32_t> AsInt(const ParsedNumber& number);
/// The nearest float or double; none when it is beyond the type's range.
std::optional<float> AsFloat(const ParsedNumber& number);
std::optional<double> AsDouble(const ParsedNumber& number);
std::optional<long double> AsLongDouble(const ParsedNumber& number);
}  // namespace FloatExtensions

}  // namespace Utility::Extensions
