#pragma once
/// Fills numbered placeholders in a table text: "{0}" is the first argument, "{1,6}" the second padded to
/// six characters on the left ("{1,-6}" on the right), and "{0:N2}" the first with a format, which plain
/// texts ignore. "{{" and "}}" stand for single braces.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Ulvex::Localization {

/// A text whose placeholders cannot be filled: an index beyond the arguments or an unbalanced brace.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Throws `FormatError`.
std::string CompositeFormat(std::string_view format, const std::vector<std::string>& arguments);

}  // namespace Ulvex::Localization
