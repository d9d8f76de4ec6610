#pragma once
/// Texts of table cells and remote switches turned into numbers, flags, enumeration values and lists. The
/// content import depends on the exact results, also on bad text: numbers never fail loudly (0), while an
/// enumeration value or a list part that cannot be read is logged as an error and given a default, and the
/// import goes on. C++ texts cannot be null: an empty text stands for a missing one.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/enum_names.h"

namespace Utility::Extensions {

namespace detail {
struct EnumEntry {
  int64_t value;
  std::string_view name;
};
/// The value named by `text` (names, a decimal number, or names joined by commas combined bitwise); on
/// failure logs the error and gives `fallback`.
int64_t ParseEnum(std::string_view text, const std::vector<EnumEntry>& entries, int64_t fallback,
                  const std::type_info& type);
/// Converts one list part with the invariant format; on failure logs the error and gives none.
std::optional<int32_t> PrimitiveInt(std::string_view text, const std::type_info& type);
std::optional<double> PrimitiveDouble(std::string_view text, const std::type_info& type);
std::optional<float> PrimitiveFloat(std::string_view text, const std::type_info& type);
std::vector<std::string_view> SplitKeepingEmpty(std::string_view text, char separator);

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
}  // namespace detail

namespace StringExtensions {

/// "." or "," as the decimal point, thousands separators, an exponent and signs are read; 0 when unreadable
/// or out of range. "1.5" gives 0 (an integer has no decimals), "2.0" gives 2, "1,5" gives 15.
int ToInt(std::string_view rawString);
/// "1,5" reads as 15 ("," separates thousands) and ",5" as 0.5; 0 when unreadable.
float ToFloat(std::string_view rawString);
double ToDouble(std::string_view rawString);
/// The widest floating type stands in for a decimal number.
long double ToDecimal(std::string_view rawString);
/// True exactly for "1".
bool ToBool(std::string_view rawString);
bool HasValue(std::string_view rawString);
bool IsNullOrEmpty(std::string_view rawString);
bool IsEmptyOrEqual(std::string_view rawString, std::string_view equalTo);

/// The value of `T` named by the text (case-sensitive, blanks around ignored); a decimal number is taken as
/// the value itself; names joined by commas combine bitwise. On failure logs an error and gives `T`'s lowest
/// value.
template <class T>
requires std::is_enum_v<T> T ToEnum(std::string_view rawString) {
  std::vector<detail::EnumEntry> entries;
  int64_t lowest = 0;
  bool first = true;
  for (const auto& [value, name] : Engine::EnumNames<T>::entries) {
    int64_t raw = static_cast<int64_t>(value);
    entries.push_back({raw, name});
    if (first || raw < lowest) lowest = raw;
    first = false;
  }
  return static_cast<T>(detail::ParseEnum(rawString, entries, lowest, typeid(T)));
}

/// One list part converted with the invariant format: an int allows blanks and a leading sign, a float also
/// decimals, thousands separators and an exponent, a text is the part itself. `std::optional<U>` gives none
/// for an empty text. On failure logs an error and gives 0 (or none).
template <class T>
T ToPrimitive(std::string_view rawString) {
  if constexpr (detail::IsOptional<T>::value) {
    using U = typename T::value_type;
    if (rawString.empty()) return std::nullopt;
    if constexpr (std::is_same_v<U, std::string>) {
      return std::string(rawString);
    } else if constexpr (std::is_same_v<U, int>) {
      return detail::PrimitiveInt(rawString, typeid(U));
    } else if constexpr (std::is_same_v<U, float>) {
      return detail::PrimitiveFloat(rawString, typeid(U));
    } else {
      static_assert(std::is_same_v<U, double>, "lists hold ints, floats, doubles or texts");
      return detail::PrimitiveDouble(rawString, typeid(U));
    }
  } else if constexpr (std::is_same_v<T, std::string>) {
    return std::string(rawString);
  } else if constexpr (std::is_same_v<T, int>) {
    return detail::PrimitiveInt(rawString, typeid(T)).value_or(0);
  } else if constexpr (std::is_same_v<T, float>) {
    return detail::PrimitiveFloat(rawString, typeid(T)).value_or(0.0f);
  } else {
    static_assert(std::is_same_v<T, double>, "lists hold ints, floats, doubles or texts");
    return detail::PrimitiveDouble(rawString, typeid(T)).value_or(0.0);
  }
}

/// Splits at every separator, keeping empty parts ("1;" gives two parts), and converts each part with
/// `ToPrimitive`. An empty text gives an empty list.
template <class T>
std::vector<T> ToList(std::string_view rawString, char separator) {
  std::vector<T> result;
  if (rawString.empty()) return result;
  for (std::string_view part : detail::SplitKeepingEmpty(rawString, separator))
    result.push_back(ToPrimitive<T>(part));
  return result;
}

/// As `ToList`, with each part read by `ToEnum`.
template <class T>
requires std::is_enum_v<T> std::vector<T> ToEnumList(std::string_view rawString, char separator) {
  std::vector<T> result;
  if (rawString.empty()) return result;
  for (std::string_view part : detail::SplitKeepingEmpty(rawString, separator))
    result.push_back(ToEnum<T>(part));
  return result;
}

template <class F>
auto ToCustom(std::string_view rawString, F&& parser) {
  return std::forward<F>(parser)(rawString);
}

}  // namespace StringExtensions
}  // namespace Utility::Extensions
