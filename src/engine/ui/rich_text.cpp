/*
 * Splits markup into spans of text and icons in a single pass from left to right. ParseRichText
 * finds each tag, Attribute and Unquote read its value, and ParseHexColour turns a colour value
 * into numbers. The helpers pass views into the caller's string, and text is copied only when it
 * enters a span, so the result doesn't depend on the markup staying alive.
 */
#include "engine/ui/rich_text.h"

#include <cctype>

namespace Engine {

namespace {

std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

/// `value` or `"value"`; nothing for an empty or half-quoted one.
std::optional<std::string_view> Unquote(std::string_view value) {
  value = Trim(value);
  if (!value.empty() && (value.front() == '"' || value.front() == '\'')) {
    // A lone quote is its own first and last character, so the length has to be checked as well.
    if (value.size() < 2 || value.back() != value.front()) return std::nullopt;
    value = value.substr(1, value.size() - 2);
  } else if (value.find_first_of("\"' ") != std::string_view::npos) {
    return std::nullopt;
  }
  if (value.empty()) return std::nullopt;
  return value;
}

/// The value of `key=value` when `body` starts with `key` (and nothing else is there).
std::optional<std::string_view> Attribute(std::string_view body, std::string_view key) {
  if (body.substr(0, key.size()) != key) return std::nullopt;
  std::string_view rest = Trim(body.substr(key.size()));
  // Requiring '=' right after the key and optional spaces turns down longer words that merely
  // begin with the key, such as "colorful=...".
  if (rest.empty() || rest.front() != '=') return std::nullopt;
  return Unquote(rest.substr(1));
}

}  // namespace

std::optional<glm::vec4> ParseHexColour(std::string_view text) {
  if (text.size() != 7 && text.size() != 9) return std::nullopt;
  if (text.front() != '#') return std::nullopt;
  glm::vec4 colour{1.0f};
  // The digit pairs start at i + 1, past the '#'. Seven characters give i = 0, 2, 4 and nine add 6
  // for alpha, which otherwise keeps its initial 1. In "#f5a623" the first pair is 15 * 16 + 5 =
  // 245, so red is 245 / 255.
  for (size_t i = 0; i + 1 < text.size() - 1; i += 2) {
    int value = 0;
    for (size_t k = 1; k <= 2; ++k) {
      const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + k])));
      int digit = -1;
      if (c >= '0' && c <= '9') digit = c - '0';
      if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
      if (digit < 0) return std::nullopt;
      value = value * 16 + digit;
    }
    colour[static_cast<int>(i / 2)] = static_cast<float>(value) / 255.0f;
  }
  return colour;
}

// Open colours form a stack, so closing an inner one brings back the outer, and one left open
// lasts to the end.
std::vector<RichSpan> ParseRichText(std::string_view markup) {
  std::vector<RichSpan> spans;
  std::vector<glm::vec4> colours;
  auto current = [&]() -> std::optional<glm::vec4> {
    if (colours.empty()) return std::nullopt;
    return colours.back();
  };
  auto appendText = [&](std::string_view text) {
    if (text.empty()) return;
    const std::optional<glm::vec4> colour = current();
    // Text joins the previous span when the colour is equal and no icon lies between. A rejected
    // tag thus melts into its surroundings: "a <b> c" is one span.
    if (!spans.empty() && spans.back().icon.empty() && spans.back().colour == colour) {
      spans.back().text.append(text);
      return;
    }
    spans.push_back({std::string(text), {}, colour});
  };

  size_t at = 0;
  while (at < markup.size()) {
    const size_t open = markup.find('<', at);
    if (open == std::string_view::npos) {
      appendText(markup.substr(at));
      break;
    }
    appendText(markup.substr(at, open - at));
    // A tag ends at the first '>'; a '<' before it means this one was never closed.
    const size_t close = markup.find_first_of("<>", open + 1);
    if (close == std::string_view::npos || markup[close] == '<') {
      appendText(markup.substr(open, (close == std::string_view::npos ? markup.size() : close) - open));
      // Parsing resumes at the second '<', which may begin a proper tag. It lies beyond open, so
      // the loop moves forward.
      at = close == std::string_view::npos ? markup.size() : close;
      continue;
    }
    std::string_view body = Trim(markup.substr(open + 1, close - open - 1));
    if (!body.empty() && body.back() == '/') body = Trim(body.substr(0, body.size() - 1));
    bool understood = false;
    if (body.substr(0, 6) == "sprite") {
      if (auto name = Attribute(Trim(body.substr(6)), "name")) {
        spans.push_back({{}, std::string(*name), current()});
        understood = true;
      }
    } else if (body.substr(0, 5) == "color") {
      if (auto value = Attribute(body, "color")) {
        // A colour that can't be read isn't pushed, so with no outer colour open its closing tag
        // is shown as text too.
        if (auto colour = ParseHexColour(*value)) {
          colours.push_back(*colour);
          understood = true;
        }
      }
    } else if (body == "/color" && !colours.empty()) {
      colours.pop_back();
      understood = true;
    }
    if (!understood) appendText(markup.substr(open, close + 1 - open));
    at = close + 1;
  }
  return spans;
}

}  // namespace Engine
