#pragma once
/// Texts the screens show: large counts, the ad icon tag and countdowns. The currency icon tags need the
/// currency type and live with the currencies.

#include <array>
#include <chrono>
#include <string>
#include <string_view>

namespace Utility::General::FormatHelper {

/// The number patterns by count of decimal digits, and the suffixes of thousands, millions and beyond.
inline constexpr std::array<std::string_view, 4> decimals = {"0", "0.#", "0.##", "0.###"};
inline constexpr std::array<std::string_view, 8> suffixes = {" K", " M", " B", " T", " P", " E", " Z", " Y"};

/// Up to 9999 the whole number with thousands separators ("9,999"); above it the count in thousands,
/// millions... with at most `decimalDigits` decimals ("10 K", "1.23 M"). Throws `std::out_of_range` unless
/// `decimalDigits` is 0 to 3.
std::string LargeQuantity(int quantity, int decimalDigits);

/// The rich-text tag of the ad icon.
std::string GetAdString();

/// "1D 2H 5S": the whole days, then the hours, minutes and seconds parts that are shown and not zero, each
/// after a blank. A zero or negative span gives the empty text.
std::string TimerToString(std::chrono::nanoseconds span, bool showHours, bool showMinutes, bool showSeconds);

}  // namespace Utility::General::FormatHelper
