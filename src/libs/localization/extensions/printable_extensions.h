#pragma once
/// A debugging aid: a collection as one printable text, on one line or one item a line. The labels print
/// their format arguments with it.

#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

namespace Ulvex::Localization::Extensions::Printables {

enum class PrintDir { Horizontal = 0, Vertical = 1 };

struct PrintableExtensions {
  struct Options {
    std::string opening;
    std::string separator;
    std::string ending;
  };

  static const Options& OptionsFor(PrintDir direction) {
    static const Options horizontal{"{ ", ", ", " }"};
    static const Options vertical{"{\n  ", ",\n  ", "\n}"};
    return direction == PrintDir::Vertical ? vertical : horizontal;
  }

  /// An item's own text; "null" for a missing one (an empty pointer or optional, a null C string).
  template <class T>
  static std::string ItemText(const T& item) {
    if constexpr (std::is_same_v<T, std::nullptr_t>) {
      return "null";
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      if constexpr (std::is_pointer_v<T>) {
        if (!item) return "null";
      }
      return std::string(std::string_view(item));
    } else if constexpr (requires {
                           static_cast<bool>(item);
                           *item;
                         }) {
      if (!item) return "null";
      return ItemText(*item);
    } else {
      return fmt::format("{}", item);
    }
  }

  /// "{}" for an empty collection, else the opening, the items between separators and the ending.
  template <class C, class F>
  static std::string ToPrintableString(const C& collection, F&& formatter,
                                       PrintDir direction = PrintDir::Horizontal) {
    auto it = std::begin(collection);
    const auto end = std::end(collection);
    if (it == end) return "{}";
    const Options& options = OptionsFor(direction);
    std::string text = options.opening + std::string(formatter(*it));
    for (++it; it != end; ++it) text += options.separator + std::string(formatter(*it));
    return text + options.ending;
  }

  template <class C>
  static std::string ToPrintableString(const C& collection, PrintDir direction = PrintDir::Horizontal) {
    return ToPrintableString(
        collection, [](const auto& item) { return ItemText(item); }, direction);
  }

  /// "<nullCollection>" for no collection.
  template <class C, class... A>
  static std::string ToPrintableString(const C* collection, A&&... args) {
    if (!collection) return "<nullCollection>";
    return ToPrintableString(*collection, std::forward<A>(args)...);
  }
};

}  // namespace Ulvex::Localization::Extensions::Printables
