#pragma once
/// The interface's one theme: colours, type and sizes, designed at 1920x1080.

#include <glm/vec4.hpp>

namespace Scenes::Theme {

constexpr glm::vec4 Rgb(unsigned rgb, float alpha = 1.0f) {
  return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
}

inline constexpr glm::vec4 kPanel = Rgb(0x171b22);
inline constexpr glm::vec4 kPanelEdge = Rgb(0x39424f);
inline constexpr glm::vec4 kText = Rgb(0xf2efe8);
inline constexpr glm::vec4 kQuietText = Rgb(0x9aa3ad);
inline constexpr glm::vec4 kPrimary = Rgb(0xf5a623);
inline constexpr glm::vec4 kDanger = Rgb(0xd9433b);
inline constexpr glm::vec4 kSuccess = Rgb(0x7fc24a);
inline constexpr glm::vec4 kHard = Rgb(0x58c7f3);
inline constexpr glm::vec4 kSkyTop = Rgb(0x1d2540);
inline constexpr glm::vec4 kSkyHorizon = Rgb(0xe8915a);

inline constexpr float kHeading = 64.0f;
inline constexpr float kTitle = 48.0f;
inline constexpr float kBody = 34.0f;
inline constexpr float kSmall = 28.0f;  // nothing smaller than 26 units
inline constexpr float kTouchTarget = 112.0f;
inline constexpr float kGap = 24.0f;

/// How a button reads: the one main action of a screen, a quiet one, or a dangerous one.
enum class ButtonLook { Primary, Quiet, Danger };

}  // namespace Scenes::Theme
