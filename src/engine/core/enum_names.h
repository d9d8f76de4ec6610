#pragma once
/// The one table of enumeration names. Specialise `EnumNames<E>` with `static constexpr std::pair<E, const
/// char*> entries[]`, then use `EnumName` and `EnumFromName`.

#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

template <class E>
struct EnumNames;

template <class E>
std::string EnumName(E value) {
  for (const auto& [v, name] : EnumNames<E>::entries)
    if (v == value) return name;
  return std::to_string(static_cast<long long>(value));
}

template <class E>
std::optional<E> EnumFromName(std::string_view text) {
  for (const auto& [v, name] : EnumNames<E>::entries)
    if (text == name) return v;
  return std::nullopt;
}

template <class E>
constexpr size_t EnumCount() {
  return std::size(EnumNames<E>::entries);
}

}  // namespace Engine
