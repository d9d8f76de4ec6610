#include "foundation/helpers/format_helper.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace Utility::General::FormatHelper {

namespace {

/// A whole number with "," between groups of three digits.
std::string WithThousands(long long value) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  std::string text;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return value < 0 ? "-" + text : text;
}

/// A positive float with at most `digits` decimals, trailing zeros dropped. It is rounded half away from zero
/// on its seven significant decimal digits (what a float holds), not on its binary value, so 2.675
/// gives 2.68.
std::string WithDecimals(float value, int digits) {
  std::string scientific = fmt::format("{:.6e}", static_cast<double>(value));  // d.dddddde+XX
  std::string mantissa = scientific.substr(0, 1) + scientific.substr(2, 6);
  int exponent = std::stoi(scientific.substr(scientific.find('e') + 1));
  int pointAt = exponent + 1;  // digits of the mantissa before the decimal point
  std::string whole;
  std::string fraction;
  if (pointAt <= 0) {
    whole = "0";
    fraction = std::string(static_cast<size_t>(-pointAt), '0') + mantissa;
  } else if (pointAt >= static_cast<int>(mantissa.size())) {
    whole = mantissa + std::string(static_cast<size_t>(pointAt) - mantissa.size(), '0');
  } else {
    whole = mantissa.substr(0, static_cast<size_t>(pointAt));
    fraction = mantissa.substr(static_cast<size_t>(pointAt));
  }
  if (fraction.size() > static_cast<size_t>(digits)) {
    bool up = fraction[static_cast<size_t>(digits)] >= '5';
    fraction.resize(static_cast<size_t>(digits));
    if (up) {
      std::string number = whole + fraction;
      int i = static_cast<int>(number.size()) - 1;
      while (i >= 0 && number[static_cast<size_t>(i)] == '9') number[static_cast<size_t>(i--)] = '0';
      if (i < 0) {
        number.insert(number.begin(), '1');
      } else {
        ++number[static_cast<size_t>(i)];
      }
      whole = number.substr(0, number.size() - fraction.size());
      fraction = number.substr(whole.size());
    }
  }
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  return fraction.empty() ? whole : whole + "." + fraction;
}

}  // namespace

std::string LargeQuantity(int quantity, int decimalDigits) {
  if (decimalDigits < 0 || decimalDigits >= static_cast<int>(decimals.size()))
    throw std::out_of_range(
        fmt::format("LargeQuantity: the count of decimal digits must be 0 to 3, not {}", decimalDigits));
  if (quantity <= 9999) return WithThousands(quantity);
  float x = static_cast<float>(quantity) / 1000;
  size_t i = 0;
  while (x >= 1000 && i < suffixes.size() - 1) {
    x /= 1000;
    ++i;
  }
  return WithDecimals(x, decimalDigits) + std::string(suffixes[i]);
}

std::string GetAdString() {
  return "<sprite name=\"ad\">";
}

std::string TimerToString(std::chrono::nanoseconds span, bool showHours, bool showMinutes, bool showSeconds) {
  using namespace std::chrono;
  // Each part truncates towards zero, so a negative span has no positive part and gives the empty text.
  auto days = duration_cast<std::chrono::days>(span).count();
  auto hours = duration_cast<std::chrono::hours>(span).count() % 24;
  auto minutes = duration_cast<std::chrono::minutes>(span).count() % 60;
  auto seconds = duration_cast<std::chrono::seconds>(span).count() % 60;
  std::string text;
  if (days > 0) text += fmt::format("{}D", days);
  if (showHours && hours > 0) text += fmt::format(" {}H", hours);
  if (showMinutes && minutes > 0) text += fmt::format(" {}M", minutes);
  if (showSeconds && seconds > 0) text += fmt::format(" {}S", seconds);
  return text;
}

}  // namespace Utility::General::FormatHelper
