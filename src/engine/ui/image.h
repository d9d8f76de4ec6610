#pragma once
/// A picture on the UI: a sprite stretched over the rectangle, nine-sliced (corners keep their size), or
/// partly shown by a sweep (timers, cooldowns). Without a sprite it is a plain block of its colour.

#include <string>

#include <glm/vec4.hpp>

#include "engine/ui/graphic.h"

namespace Engine {

enum class ImageType { Simple, Sliced, Filled };

class Image : public Graphic {
 public:
  /// A sprite name ("Panel" is sprites/Panel.svg), a path in the asset folder, or a name added to the sprite
  /// cache. Empty draws a block of `color`.
  std::string sprite;
  ImageType type = ImageType::Simple;
  /// Sliced: the corners in the picture's own units (left, top, right, bottom).
  glm::vec4 border{0.0f};
  /// Sliced: how large the corners are shown, per unit of the picture.
  float borderScale = 1.0f;
  bool fillCentre = true;
  /// Filled: the part shown, 0 to 1, swept from `fillStartDegrees` (clockwise from the top).
  float fillAmount = 1.0f;
  float fillStartDegrees = 0.0f;
  bool fillClockwise = true;
  /// Simple and filled: fits the picture inside the rectangle at its own aspect instead of stretching it.
  bool preserveAspect = false;

  void SetSprite(std::string name) { sprite = std::move(name); }
  /// Corners in one value for all four sides.
  void SetSliced(std::string name, float corner) {
    sprite = std::move(name);
    type = ImageType::Sliced;
    border = glm::vec4(corner);
  }

  void Draw(UiPainter& painter, float alpha) override;
};

}  // namespace Engine
