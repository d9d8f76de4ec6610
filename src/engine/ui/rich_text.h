#pragma once
/// The markup of UI texts: `<sprite name="CurrencySoft">` puts an icon in the line, `<color=#f5a623>` ...
/// `</color>` colours a stretch (#rrggbb or #rrggbbaa). Anything else in angle brackets, and a tag that is
/// cut off or malformed, is shown as the text it is.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

namespace Engine {

struct RichSpan {
  std::string text;
  /// The sprite name of an inline icon; empty for a stretch of text.
  std::string icon;
  /// The colour of the stretch, when a tag gave one.
  std::optional<glm::vec4> colour;
};

std::vector<RichSpan> ParseRichText(std::string_view markup);

/// "#rrggbb" or "#rrggbbaa" as a colour, or nothing.
std::optional<glm::vec4> ParseHexColour(std::string_view text);

}  // namespace Engine
