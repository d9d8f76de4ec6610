#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "state/content/content_enums.h"

// Reading the text of a balance-table cell as a typed value. Numbers never fail loudly: unreadable text
// gives 0. Enumeration names and list parts that cannot be read report an error through the content
// diagnostics and give a default, and the import goes on.

namespace Content {

/// Where the import currently reads: table file, line in that file (1-based, 0 when unknown), column name.
struct CellLocation {
  std::string file;
  int line = 0;
  std::string column;
};

/// Receives the errors that cell conversions report, with the cell being read.
using DiagnosticSink = std::function<void(const CellLocation&, std::string_view message)>;

namespace Diagnostics {
/// Replaces the sink (an empty one restores the default, the engine's error log) and returns the previous
/// one.
DiagnosticSink SetSink(DiagnosticSink sink);
void Error(std::string_view message);
/// The location that conversions report; set by the table reader while it reads a cell.
CellLocation& Current();
}  // namespace Diagnostics

namespace Cells {

/// Loose number reading: blanks around, a sign before or after or parentheses, "." as the decimal point,
/// "," as a thousands separator after a digit, an exponent. When that fails, "," is tried as the decimal
/// point. An integer reading fails on a non-zero fraction or outside the 32-bit range.
std::int32_t ToInt(std::string_view text);
float ToFloat(std::string_view text);
/// True exactly for "1".
bool ToBool(std::string_view text);

/// Strict element readings for lists: an int allows blanks and a leading sign only; a float also a
/// decimal point, thousands separators and an exponent. Failures report "Couldn't parse ..." and give 0.
std::int32_t ToIntElement(std::string_view text);
float ToFloatElement(std::string_view text);

/// Splits at every ';', keeping empty parts; an empty text gives no parts.
std::vector<std::string> Split(std::string_view text);

std::vector<std::int32_t> ToIntList(std::string_view text);
std::vector<float> ToFloatList(std::string_view text);
std::vector<std::string> ToTextList(std::string_view text);

/// Reads a member name (blanks around ignored, case-sensitive), a decimal value, or several names separated
/// by commas combined bitwise. Anything else reports an error and gives the lowest member.
template <typename E>
E ToEnum(std::string_view text);

template <typename E>
std::vector<E> ToEnumList(std::string_view text) {
  std::vector<E> result;
  for (const std::string& part : Split(text)) result.push_back(ToEnum<E>(part));
  return result;
}

namespace Detail {
bool ParseEnumValue(std::string_view text, const std::function<bool(std::string_view, std::int64_t&)>& byName,
                    std::int64_t& value, std::string& message);
std::string_view Trim(std::string_view text);
}  // namespace Detail

template <typename E>
E ToEnum(std::string_view text) {
  auto byName = [](std::string_view name, std::int64_t& value) {
    std::optional<E> member = Engine::EnumFromName<E>(name);
    if (member) value = static_cast<std::int64_t>(*member);
    return member.has_value();
  };
  std::int64_t value = 0;
  std::string message;
  if (Detail::ParseEnumValue(text, byName, value, message)) {
    return static_cast<E>(static_cast<std::underlying_type_t<E>>(value));
  }
  Diagnostics::Error("Couldn't parse " + std::string(text) + " to enum of type " +
                     std::string(Engine::EnumNames<E>::typeName) + ": " + message);
  return Engine::EnumNames<E>::entries[0].first;
}

}  // namespace Cells
}  // namespace Content
