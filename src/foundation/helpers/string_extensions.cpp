/*
 * Turns texts into numbers, flags and enumeration values. A number takes two steps: the shared
 * reader checks that the text fits a style, then a conversion checks that the value fits the type.
 * The public number functions try two formats in turn and fall back to 0 silently. The list-part
 * converters use the point format alone and log a failure before giving none, while the
 * enumeration parser logs it and gives its caller's fallback.
 */
#include "foundation/helpers/string_extensions.h"

#include <algorithm>
#include <limits>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "foundation/helpers/float_extensions.h"

namespace Utility::Extensions {

namespace {

using FloatExtensions::CommaFormat;
using FloatExtensions::ParseNumber;
using FloatExtensions::PointFormat;

constexpr std::string_view kFormatMessage = "Input string was not in a correct format.";

std::string_view Trim(std::string_view text) {
  const char* blanks = " \t\n\r\v\f";
  size_t start = text.find_first_not_of(blanks);
  if (start == std::string_view::npos) return {};
  size_t end = text.find_last_not_of(blanks);
  return text.substr(start, end - start + 1);
}

void ReportPrimitive(std::string_view text, const std::type_info& type, std::string_view message) {
  Engine::Log::Errorf("Couldn't parse {} to type {}: {}", text, Engine::FullTypeName(type), message);
}

}  // namespace

namespace detail {

// The parts are views into the text, so they are valid only as long as its characters are. An
// empty text gives one empty part, and "1;;2" gives "1", "" and "2".
std::vector<std::string_view> SplitKeepingEmpty(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

int64_t ParseEnum(std::string_view text, const std::vector<EnumEntry>& entries, int64_t fallback,
                  const std::type_info& type) {
  std::string_view trimmed = Trim(text);
  std::string message;
  if (trimmed.empty()) {
    message = "Must specify valid information for parsing in the string.";
  } else if ((trimmed[0] >= '0' && trimmed[0] <= '9') || trimmed[0] == '-' || trimmed[0] == '+') {
    // A number is the value itself, whether a member has it or not.
    auto number = ParseNumber(trimmed, PointFormat, NumberStyle::Integer);
    // Only a whole number within 32 bits passes. A text that starts with a digit or sign is never
    // tried as names, so "1,2" ends in the fallback.
    auto value = number ? FloatExtensions::AsInt(*number) : std::nullopt;
    if (value) return *value;
    message = fmt::format("Requested value '{}' was not found.", text);
  } else {
    int64_t combined = 0;
    bool found = true;
    for (std::string_view part : SplitKeepingEmpty(trimmed, ',')) {
      std::string_view name = Trim(part);
      auto entry = std::find_if(entries.begin(), entries.end(), [name](auto& e) { return e.name == name; });
      if (entry == entries.end()) {
        // One unknown name rejects the whole text, and the values combined so far are dropped.
        found = false;
        break;
      }
      // Members worth 1 and 4 give 5, even when no member has the value 5.
      combined |= entry->value;
    }
    if (found) return combined;
    message = fmt::format("Requested value '{}' was not found.", text);
  }
  Engine::Log::Errorf("Couldn't parse {} to enum of type {}: {}", text, Engine::FullTypeName(type), message);
  return fallback;
}

std::optional<int32_t> PrimitiveInt(std::string_view text, const std::type_info& type) {
  auto number = ParseNumber(text, PointFormat, NumberStyle::Integer);
  if (!number) {
    ReportPrimitive(text, type, kFormatMessage);
    return std::nullopt;
  }
  auto value = FloatExtensions::AsInt(*number);
  // The integer style reads neither decimals nor an exponent, so only the range can fail here.
  if (!value) ReportPrimitive(text, type, "Value was either too large or too small for an Int32.");
  return value;
}

std::optional<double> PrimitiveDouble(std::string_view text, const std::type_info& type) {
  auto number = ParseNumber(text, PointFormat, NumberStyle::Float);
  auto value = number ? FloatExtensions::AsDouble(*number) : std::nullopt;
  // An unset number means the text did not read as one; a set number means its value did not fit a
  // double.
  if (!value)
    ReportPrimitive(text, type, number ? "Value was either too large or too small." : kFormatMessage);
  return value;
}

// Converts the digits straight to float instead of narrowing a double, so the value is rounded
// only once.
std::optional<float> PrimitiveFloat(std::string_view text, const std::type_info& type) {
  auto number = ParseNumber(text, PointFormat, NumberStyle::Float);
  auto value = number ? FloatExtensions::AsFloat(*number) : std::nullopt;
  if (!value)
    ReportPrimitive(text, type, number ? "Value was either too large or too small." : kFormatMessage);
  return value;
}

}  // namespace detail

namespace StringExtensions {

int ToInt(std::string_view rawString) {
  // Each format on its own: "1.5" fails the integer reading in the point format and is no number at all in
  // the comma format.
  for (const NumberFormat& format : {PointFormat, CommaFormat}) {
    auto number = ParseNumber(rawString, format, NumberStyle::Any);
    if (!number) continue;
    // A value that does not fit also moves on to the comma format: "2000000000,0" reads as
    // 20000000000 in the point format, which is too large, then as 2000000000.
    if (auto value = FloatExtensions::AsInt(*number)) return *value;
  }
  return 0;
}

float ToFloat(std::string_view rawString) {
  for (const NumberFormat& format : {PointFormat, CommaFormat}) {
    // In the point format a comma after a digit is skipped as a separator, so "1,5" is settled in
    // the first pass. In ",5" no digit precedes the comma, so that pass fails and the comma format
    // gives 0.5.
    auto number = ParseNumber(rawString, format, NumberStyle::Any);
    if (!number) continue;
    if (auto value = FloatExtensions::AsFloat(*number)) return *value;
  }
  return 0;
}

double ToDouble(std::string_view rawString) {
  for (const NumberFormat& format : {PointFormat, CommaFormat}) {
    auto number = ParseNumber(rawString, format, NumberStyle::Any);
    if (!number) continue;
    if (auto value = FloatExtensions::AsDouble(*number)) return *value;
  }
  return 0;
}

long double ToDecimal(std::string_view rawString) {
  for (const NumberFormat& format : {PointFormat, CommaFormat}) {
    auto number = ParseNumber(rawString, format, NumberStyle::Any);
    if (!number) continue;
    if (auto value = FloatExtensions::AsLongDouble(*number)) return *value;
  }
  return 0;
}

bool ToBool(std::string_view rawString) {
  // The whole text is compared as it stands, so "01", " 1" and "true" give false.
  return rawString == "1";
}

bool HasValue(std::string_view rawString) {
  return !rawString.empty();
}

bool IsNullOrEmpty(std::string_view rawString) {
  return rawString.empty();
}

bool IsEmptyOrEqual(std::string_view rawString, std::string_view equalTo) {
  return rawString.empty() || rawString == equalTo;
}

}  // namespace StringExtensions
}  // namespace Utility::Extensions
