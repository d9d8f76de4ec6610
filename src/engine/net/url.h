#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// Percent-encodes everything but the unreserved characters (letters, digits, "-", ".", "_", "~").
std::string PercentEncode(std::string_view text);

/// An application/x-www-form-urlencoded body: "name=value" pairs joined by "&", both sides encoded.
std::string FormEncode(const std::vector<std::pair<std::string, std::string>>& fields);

}  // namespace Engine
