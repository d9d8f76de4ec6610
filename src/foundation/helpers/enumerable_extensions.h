#pragma once
/// A debugging aid: any collection as one printable text, on one line or one item a line.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

namespace Utility::Extensions {

namespace EnumerableExtensions {

enum class PrintDir { Horizontal = 0, Vertical = 1 };

struct Options {
  std::string opening;
  std::string separator;
  std::string ending;
};

inline const Options horizontalOptions{"{ ", ", ", " }"};
inline const Options verticalOptions{"{\n  ", ",\n  ", "\n}"};

namespace detail {
template <class T>
concept PointerLike = requires(const T& t) {
  static_cast<bool>(t);
  *t;
};

/// An item's own text; "null" for an empty pointer or optional.
template <class T>
std::string ItemText(const T& item) {
  if constexpr (std::is_same_v<T, std::nullptr_t>) {
    return "null";
  } else if constexpr (std::is_pointer_v<T> && std::is_convertible_v<T, std::string_view>) {
    return item ? std::string(item) : "null";
  } else if constexpr (PointerLike<T> && !std::is_convertible_v<T, std::string_view>) {
    if (!item) return "null";
    return ItemText(*item);
  } else {
    return fmt::format("{}", item);
  }
}
}  // namespace detail

/// "{}" for an empty collection; otherwise the direction's opening, the items' texts between separators,
/// and the ending.
template <class C, class F>
std::string ToPrintableString(const C& collection, F&& formatter, PrintDir direction = PrintDir::Horizontal) {
  auto begin = std::begin(collection);
  auto end = std::end(collection);
  if (begin == end) return "{}";
  const Options& options = direction == PrintDir::Vertical ? verticalOptions : horizontalOptions;
  std::string text = options.opening;
  bool first = true;
  for (auto it = begin; it != end; ++it) {
    if (!first) text += options.separator;
    first = false;
    text += formatter(*it);
  }
  return text + options.ending;
}

template <class C>
std::string ToPrintableString(const C& collection, PrintDir direction = PrintDir::Horizontal) {
  return ToPrintableString(
      collection, [](const auto& item) { return detail::ItemText(item); }, direction);
}

/// A collection that may be missing: "<nullCollection>" when it is.
template <class C, class... A>
std::string ToPrintableString(const C* collection, A&&... args) {
  if (!collection) return "<nullCollection>";
  return ToPrintableString(*collection, std::forward<A>(args)...);
}

}  // namespace EnumerableExtensions
}  // namespace Utility::Extensions
