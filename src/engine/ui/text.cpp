/*
 * Turns a string into runs of text and icons, lays them out in the node's local units, and draws
 * the result zoomed to its world rectangle. Drawing, the caret position and the shown size share
 * one cached layout, rebuilt when an input that affects it differs. Colours from tags are kept
 * beside the layout as ranges of code points and matched to glyphs at draw time. `PreferredSize`
 * bypasses the cache, since it ignores the current rectangle and any shrinking.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/core/node.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/utf8.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/ui_painter.h"

namespace Engine {

Font& Text::GetFont() const {
  return *UiFonts().Get(font, weight);
}

// Pixels per local unit. With a canvas scale of 2 and a node 50 high locally but 75 in the world,
// this gives 2 * 1.5 = 3. The result is above zero even without a canvas or with an empty
// rectangle.
float Text::PixelScale() const {
  Canvas* canvas = GetNode().GetComponentInParent<Canvas>();
  float scale = canvas ? canvas->ScaleFactor() : 1.0f;
  // A scaled node shows its text larger or smaller: measure it at the pixels it covers.
  const Engine::Rect local = Rect().LocalRect();
  const Engine::Rect world = Rect().WorldRect();
  if (local.height > 0.0f && world.height > 0.0f) scale *= world.height / local.height;
  return scale > 0.0f ? scale : 1.0f;
}

// Icon boxes are sized from `size`, so runs prepared for one font size do not suit another: at the
// default `iconScale` of 1.1, size 36 gives boxes of 39.6 and size 26 gives 28.6.
Text::Prepared Text::Prepare(float size) const {
  Prepared prepared;
  const float icon = size * iconScale;
  size_t source = 0;
  auto addText = [&](const std::string& stretch, const std::optional<glm::vec4>& colour) {
    // Counted in code points, not bytes, because `Draw` compares these ranges with each glyph's
    // `source`. Plain "Hi " followed by a coloured "five" records the range 3 to 7; icons do not
    // advance the count.
    const size_t length = DecodeUtf8(stretch).size();
    if (colour) prepared.colours.push_back({source, source + length, *colour});
    source += length;
    prepared.runs.push_back(TextRun::Text(stretch));
  };
  if (!richText) {
    addText(text, std::nullopt);
    return prepared;
  }
  for (RichSpan& span : ParseRichText(text)) {
    if (span.icon.empty()) {
      addText(span.text, span.colour);
      continue;
    }
    // The icon's id is its index in `icons`, so the run must be added before the name is pushed.
    prepared.runs.push_back(TextRun::Icon(static_cast<int>(prepared.icons.size()), {icon, icon}));
    prepared.icons.push_back(std::move(span.icon));
  }
  return prepared;
}

TextLayoutOptions Text::Options(float size, float width) const {
  TextLayoutOptions options;
  options.size = size;
  options.maxWidth = wrap ? width : 0.0f;
  options.align = align;
  options.lineSpacing = lineSpacing;
  options.pixelScale = PixelScale();
  return options;
}

// The returned reference points into `cache`, whose contents are replaced by a later call that
// finds a changed input. An empty cache has a `pixelScale` of 0, which `PixelScale` does not
// return, so the first call lays out. A new field that affects layout belongs in both the
// comparison and the key; `verticalAlign` and `color` are absent because they are applied
// afterwards.
const Text::Cache& Text::Laid() const {
  // Compared field by field first, so that an unchanged text copies nothing.
  const float pixelScale = PixelScale();
  const glm::vec2 box = Rect().Size();
  if (cache.text == text && cache.font == font && cache.weight == weight && cache.fontSize == fontSize &&
      cache.minSize == minSize && cache.lineSpacing == lineSpacing && cache.iconScale == iconScale &&
      cache.pixelScale == pixelScale && cache.richText == richText && cache.wrap == wrap &&
      cache.shrinkToFit == shrinkToFit && cache.align == align && cache.box == box)
    return cache;
  Cache key;
  key.text = text;
  key.font = font;
  key.weight = weight;
  key.fontSize = fontSize;
  key.minSize = minSize;
  key.lineSpacing = lineSpacing;
  key.iconScale = iconScale;
  key.pixelScale = pixelScale;
  key.richText = richText;
  key.wrap = wrap;
  key.shrinkToFit = shrinkToFit;
  key.align = align;
  key.box = box;
  Font& face = GetFont();
  key.shownSize = fontSize;
  if (shrinkToFit && minSize < fontSize) {
    Prepared full = Prepare(fontSize);
    key.shownSize = FitTextSize(face, full.runs, Options(fontSize, key.box.x), key.box, minSize);
  }
  // Prepared again at the final size, because the runs used for fitting hold icon boxes for the
  // full `fontSize`.
  key.prepared = Prepare(key.shownSize);
  key.block = LayoutText(face, key.prepared.runs, Options(key.shownSize, key.box.x));
  cache = std::move(key);
  return cache;
}

float Text::ShownSize() const {
  return Laid().shownSize;
}

glm::vec2 Text::PreferredSize(float width) const {
  Prepared prepared = Prepare(fontSize);
  return LayoutText(GetFont(), prepared.runs, Options(fontSize, width)).size;
}

const Text::Cache& Text::Layout(glm::vec2& topLeft, float& zoom) const {
  const Engine::Rect box = Rect().DrawRect();
  const glm::vec2 local = Rect().Size();
  const Cache& laid = Laid();
  const TextBlock& block = laid.block;
  // Laid out in local units; a scaled node draws it in world units.
  zoom = local.x > 0.0f ? box.width / local.x : 1.0f;
  const glm::vec2 shown = block.size * zoom;
  const float alignX = align == TextAlign::Left ? 0.0f : align == TextAlign::Center ? 0.5f : 1.0f;
  const float alignY = verticalAlign == TextVerticalAlign::Top      ? 0.0f
                       : verticalAlign == TextVerticalAlign::Middle ? 0.5f
                                                                    : 1.0f;
  // Shares out the free space: a block 150 wide in a box of 300 starts 75 in when centred and 150
  // in when right-aligned. A block larger than its box makes the difference negative, so centred
  // text overflows equally on both sides.
  topLeft = box.Min() + (box.Size() - shown) * glm::vec2(alignX, alignY);
  return laid;
}

glm::vec2 Text::EndPosition() const {
  glm::vec2 topLeft;
  float zoom = 1.0f;
  const TextBlock& block = Layout(topLeft, zoom).block;
  if (block.lines.empty()) {
    const Engine::Rect box = Rect().DrawRect();
    const float alignX = align == TextAlign::Left ? 0.0f : align == TextAlign::Center ? 0.5f : 1.0f;
    return {box.x + box.width * alignX, box.Centre().y};
  }
  const TextLine& last = block.lines.back();
  float start = 0.0f;
  // Undoes the block-relative alignment for the last line: in a block 200 wide, a last line of 80
  // starts at 60 when centred and at 120 when right-aligned.
  if (block.size.x > last.width) {
    if (align == TextAlign::Center) start = (block.size.x - last.width) * 0.5f;
    if (align == TextAlign::Right) start = block.size.x - last.width;
  }
  // Spaces at the end do not count toward a line's width, but a caret after them moves on.
  float trailing = 0.0f;
  const size_t kept = text.find_last_not_of(' ');
  const size_t spaces = text.size() - (kept == std::string::npos ? 0 : kept + 1);
  if (spaces > 0 && !text.ends_with('\n')) {
    const TextLayoutOptions options = Options(ShownSize(), 0.0f);
    // A space is measured between two letters, where it does count toward the width; subtracting
    // the width of the letters alone leaves its advance.
    const float space = MeasureText(GetFont(), "a a", options).x - MeasureText(GetFont(), "aa", options).x;
    trailing = space * static_cast<float>(spaces);
  }
  // The offsets are in local units, so they are zoomed before being added to `topLeft`. The height
  // is midway between the last line's top and baseline values.
  return topLeft + glm::vec2(start + last.width + trailing, (last.top + last.baseline) * 0.5f) * zoom;
}

void Text::Draw(UiPainter& painter, float alpha) {
  if (worldSpace || text.empty()) return;
  const glm::vec4 base{color.r, color.g, color.b, color.a * alpha};
  if (base.a <= 0.0f) return;
  glm::vec2 topLeft;
  float zoom = 1.0f;
  const Cache& laid = Layout(topLeft, zoom);
  const Prepared& prepared = laid.prepared;
  const TextBlock& block = laid.block;
  Renderer2D& renderer = painter.Renderer();
  auto shade = [&](glm::vec4 c) {
    c.a *= alpha;
    if (grey) {
      const float luminance = c.r * 0.299f + c.g * 0.587f + c.b * 0.114f;
      c = {luminance, luminance, luminance, c.a};
    }
    return c;
  };
  if (prepared.colours.empty()) {
    renderer.DrawText(block, topLeft, shade(color));
  } else {
    // One pass per colour: the glyphs of each stretch, and the rest in the text's own colour.
    auto colourOf = [&](size_t source) -> std::optional<glm::vec4> {
      for (const auto& range : prepared.colours)
        if (source >= range.begin && source < range.end) return range.colour;
      return std::nullopt;
    };
    std::vector<std::pair<std::optional<glm::vec4>, TextBlock>> passes;
    for (const PlacedGlyph& glyph : block.glyphs) {
      const std::optional<glm::vec4> colour = colourOf(glyph.source);
      auto pass = std::find_if(passes.begin(), passes.end(), [&](auto& p) { return p.first == colour; });
      if (pass == passes.end()) {
        // Copying the block keeps its size and lines for the renderer; only the glyphs are split.
        // Glyphs outside any colour range share the pass without a colour.
        TextBlock part = block;
        part.glyphs.clear();
        passes.emplace_back(colour, std::move(part));
        pass = std::prev(passes.end());
      }
      pass->second.glyphs.push_back(glyph);
    }
    for (auto& [colour, part] : passes) {
      glm::vec4 c = colour.value_or(color);
      c.a *= color.a;
      renderer.DrawText(part, topLeft, shade(c));
    }
  }
  // Icons sit where the layout left room for them, on the pixel grid of the glyphs.
  const float scale = painter.Scale();
  // Snaps to whole pixels: 10.3 units at scale 2 is 20.6 pixels, which rounds to 21 and gives 10.5
  // units.
  const glm::vec2 origin = glm::round(topLeft * scale) / scale;
  DrawStyle style;
  style.tint = {1.0f, 1.0f, 1.0f, alpha * color.a};
  style.grey = grey ? 1.0f : 0.0f;
  for (const PlacedIcon& icon : block.icons) {
    const std::string& name = prepared.icons[static_cast<size_t>(icon.id)];
    const Engine::Rect place{origin.x + icon.rect.x * zoom, origin.y + icon.rect.y * zoom, icon.rect.z * zoom,
                             icon.rect.w * zoom};
    // At least 1 per axis, so that the division below cannot be by zero.
    const glm::vec2 own = glm::max(painter.OwnSize(name), glm::vec2(1.0f));
    // The smaller ratio keeps the picture's proportions: a 64 by 32 icon in a 40 by 40 place gets
    // 0.625, is drawn 40 by 20, and sits 10 down to be centred.
    const float fit = std::min(place.width / own.x, place.height / own.y);
    const glm::vec2 size = own * fit;
    const Sprite* sprite = painter.FindSprite(name, scale * fit);
    renderer.DrawSprite(
        *sprite,
        {place.x + (place.width - size.x) * 0.5f, place.y + (place.height - size.y) * 0.5f, size.x, size.y},
        style);
  }
}

}  // namespace Engine
