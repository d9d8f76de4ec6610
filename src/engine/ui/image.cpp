#include "engine/ui/image.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/core/node.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_painter.h"

namespace Engine {

void Image::Draw(UiPainter& painter, float alpha) {
  const Engine::Rect rect = Rect().DrawRect();
  if (rect.Empty()) return;
  DrawStyle style;
  style.tint = {color.r, color.g, color.b, color.a * alpha};
  style.grey = grey ? 1.0f : 0.0f;
  if (style.tint.a <= 0.0f) return;
  Renderer2D& renderer = painter.Renderer();
  if (sprite.empty()) {
    // A block of colour; filled, it sweeps like a sprite would.
    if (type == ImageType::Filled)
      renderer.DrawRadial(renderer.White(), rect, {fillAmount, fillStartDegrees, fillClockwise}, style);
    else
      renderer.DrawSprite(renderer.White(), rect, style);
    return;
  }
  const glm::vec2 own = glm::max(painter.OwnSize(sprite), glm::vec2(1.0f));
  if (type == ImageType::Sliced) {
    // Corners keep their size in units, so the picture is rasterised at the screen's pixels per unit.
    const float pixelsPerUnit = painter.Scale() * borderScale;
    const Sprite* shown = painter.FindSprite(sprite, pixelsPerUnit);
    const float perUnit = shown->Size().x / own.x;  // sprite pixels per unit of the picture
    NineSlice slice;
    slice.insets = border * perUnit;
    slice.borderScale = borderScale / perUnit;
    slice.fillCentre = fillCentre;
    renderer.DrawNineSlice(*shown, rect, slice, style);
    return;
  }
  Engine::Rect target = rect;
  if (preserveAspect) {
    const float fit = std::min(rect.width / own.x, rect.height / own.y);
    const glm::vec2 size = own * fit;
    target = {rect.x + (rect.width - size.x) * 0.5f, rect.y + (rect.height - size.y) * 0.5f, size.x, size.y};
  }
  // Rasterised at the pixels it covers, so that it is sharp at any screen size.
  const float pixelsPerUnit = painter.Scale() * std::max(target.width / own.x, target.height / own.y);
  const Sprite* shown = painter.FindSprite(sprite, pixelsPerUnit);
  if (type == ImageType::Filled) {
    renderer.DrawRadial(*shown, target, {fillAmount, fillStartDegrees, fillClockwise}, style);
    return;
  }
  renderer.DrawSprite(*shown, target, style);
}

}  // namespace Engine
