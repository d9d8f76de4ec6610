#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/graphics/rect.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text_layout.h"

namespace Engine {

class Font;

/// Where a 2D pass draws: a part of the framebuffer, and how many pixels make one unit there. Units
/// have their origin at the viewport's top-left, y down.
struct Viewport {
  glm::ivec2 framebufferSize{0};
  /// (x, y, width, height) in pixels from the framebuffer's top-left.
  glm::ivec4 pixels{0};
  float scale = 1.0f;

  static Viewport Full(glm::ivec2 framebufferSize, float scale = 1.0f) {
    return {framebufferSize, {0, 0, framebufferSize.x, framebufferSize.y}, scale};
  }
  glm::vec2 SizeInUnits() const { return glm::vec2(pixels.z, pixels.w) / scale; }
};

/// Colours are straight (not premultiplied) RGBA from 0 to 1.
struct DrawStyle {
  glm::vec4 tint{1.0f};
  /// 0 keeps colours, 1 shows them as grey (for disabled controls).
  float grey = 0.0f;
  /// Lower layers draw first; within a layer, calls draw in order.
  int layer = 0;
};

/// A sprite whose borders keep their size while the middle stretches.
struct NineSlice {
  /// Border widths in the sprite's pixels: left, top, right, bottom.
  glm::vec4 insets{0.0f};
  /// Units on screen per sprite pixel of border.
  float borderScale = 1.0f;
  bool fillCentre = true;
};

/// The part of a sprite shown by a sweep around its centre, like a cooldown or a timer ring.
struct RadialFill {
  /// 0 shows nothing, 1 the whole sprite.
  float amount = 1.0f;
  /// Where the sweep starts, in degrees clockwise from the top.
  float startDegrees = 0.0f;
  bool clockwise = true;
};

struct LineStyle {
  /// In units.
  float thickness = 2.0f;
  glm::vec4 colour{1.0f};
  /// Dash and gap lengths in units; a dash of 0 draws a solid line.
  float dash = 0.0f;
  float gap = 0.0f;
  /// Shifts the dash pattern along the line (for marching dashes).
  float dashOffset = 0.0f;
  /// Joins the last point back to the first.
  bool closed = false;
  int layer = 0;
};

struct TextStyle {
  /// The font's size in units.
  float size = 32.0f;
  glm::vec4 colour{1.0f};
  TextAlign align = TextAlign::Left;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
  /// Wraps lines at the box's width.
  bool wrap = false;
  /// Above 0: shrinks the text down to this size to fit the box.
  float minSize = 0.0f;
  float lineSpacing = 1.0f;
  int layer = 0;
};

/// Batched 2D drawing for the UI, called afresh each frame:
///
///     renderer.Begin(Viewport::Full(window.DrawableSize(), scale));
///     renderer.DrawSprite(panel, {20, 20, 300, 200});
///     renderer.PushClip({20, 20, 300, 200});
///     renderer.DrawText(font, "Ready", {30, 30, 280, 40}, {.size = 32});
///     renderer.PopClip();
///     renderer.End();
///
/// Calls are collected until `End`, sorted by layer (keeping call order within one) and drawn in as
/// few batches as texture and clip changes allow. Text is rasterised at its size in pixels and
/// placed on whole pixels. Needs a current GL context.
class Renderer2D {
 public:
  Renderer2D();
  ~Renderer2D();
  Renderer2D(const Renderer2D&) = delete;
  Renderer2D& operator=(const Renderer2D&) = delete;

  /// Starts collecting; anything collected by a Begin without End is dropped.
  void Begin(const Viewport& target);
  /// Draws everything collected since `Begin`.
  void End();

  /// The sprite stretched over `rect`, turned `rotationDegrees` clockwise about its centre.
  void DrawSprite(const Sprite& sprite, const Rect& rect, const DrawStyle& style = {},
                  float rotationDegrees = 0.0f);
  void DrawRect(const Rect& rect, glm::vec4 colour, int layer = 0);
  void DrawNineSlice(const Sprite& sprite, const Rect& rect, const NineSlice& slice,
                     const DrawStyle& style = {});
  void DrawRadial(const Sprite& sprite, const Rect& rect, const RadialFill& fill,
                  const DrawStyle& style = {});
  /// A line through the points with the given thickness, mitred at corners, optionally dashed.
  void DrawPolyline(std::span<const glm::vec2> points, const LineStyle& style);
  /// Lays out UTF-8 text in a box (wrapping, shrinking and aligning as the style says) and draws it.
  /// Returns the layout with its icon boxes moved to where they belong on screen, for the caller to
  /// draw the icons into.
  TextBlock DrawText(Font& font, std::string_view utf8, const Rect& box, const TextStyle& style);
  TextBlock DrawText(Font& font, std::span<const TextRun> runs, const Rect& box, const TextStyle& style);
  /// Draws a laid-out block with its top-left at `topLeft`. Lay it out with `pixelScale` set to
  /// `PixelScale()` for sharp glyphs.
  void DrawText(const TextBlock& block, glm::vec2 topLeft, glm::vec4 colour, int layer = 0);
  /// Limits drawing to a rectangle (within the current one) until the matching `PopClip`.
  void PushClip(const Rect& rect);
  void PopClip();

  /// Pixels per unit in the current viewport.
  float PixelScale() const { return viewport.scale; }
  const Viewport& CurrentViewport() const { return viewport; }
  /// Draw calls the last `End` made; sprites of one atlas page under one clip share a call.
  int LastDrawCalls() const { return lastDrawCalls; }

  /// A one-pixel white sprite, for solid shapes.
  const Sprite& White() const { return white; }

 private:
  struct Gpu;
  struct Command;
  struct Vertex;
  struct ClipRect {
    int x, y, width, height;
  };

  void AddQuad(const Gl::Texture* texture, const glm::vec2 corners[4], glm::vec4 uv, glm::vec4 colour,
               float grey, int layer);
  std::uint32_t StartCommand(const Gl::Texture* texture, int layer);
  void PushVertex(glm::vec2 position, glm::vec2 uv, glm::vec4 premultiplied, float grey);
  void PushTriangle(std::uint32_t base, std::uint32_t a, std::uint32_t b, std::uint32_t c);
  void DrawTextBlock(const TextBlock& block, glm::vec2 topLeft, glm::vec4 colour, int layer);
  void DrawStrip(std::span<const glm::vec2> points, bool closed, float halfWidth, glm::vec4 colour,
                 int layer);

  std::unique_ptr<Gpu> gpu;
  Sprite white;
  Viewport viewport;
  std::vector<ClipRect> clips;
  std::vector<int> clipStack;
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Command> commands;
  bool begun = false;
  int lastDrawCalls = 0;
};

}  // namespace Engine
