/*
 * Turns sprites, rectangles, lines and laid-out text into textured triangles and draws them with
 * OpenGL ES 3. Begin resets the frame's lists; the drawing methods scale units to pixels and
 * append vertices, indices and a command that notes texture, clip and layer. No GL draw call is
 * made until End, which sorts the commands, merges neighbours into batches, uploads the buffers
 * and issues the calls. Clips and textures are referred to by index and pointer in between, so
 * both must stay in place until End is done.
 */
#include "engine/graphics/renderer_2d.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/graphics/font.h"
#include "engine/graphics/gl/buffer.h"
#include "engine/graphics/gl/shader.h"
#include "engine/graphics/glyph_cache.h"

namespace Engine {

namespace {

// GLSL ES wants the version directive on the first line, so the string opens with it directly.
// Positions arrive in viewport pixels with y down and leave in clip space with y up: in an 800 by
// 600 view, (200, 150) becomes (-0.5, 0.5).
constexpr const char* kVertexShader = R"(#version 300 es
uniform vec2 uViewSize;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
layout(location = 3) in float aGrey;
out vec2 vUv;
out vec4 vColour;
out float vGrey;
void main() {
  vUv = aUv;
  vColour = aColour;
  vGrey = aGrey;
  gl_Position = vec4(aPosition.x / uViewSize.x * 2.0 - 1.0, 1.0 - aPosition.y / uViewSize.y * 2.0, 0.0, 1.0);
}
)";

// Textures and vertex colours are premultiplied; so is the result.
constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColour;
in float vGrey;
out vec4 fragColour;
void main() {
  vec4 colour = texture(uTexture, vUv) * vColour;
  float luminance = dot(colour.rgb, vec3(0.299, 0.587, 0.114));
  fragColour = vec4(mix(colour.rgb, vec3(luminance), vGrey), colour.a);
}
)";

// Clamping comes first so that no channel can end up above alpha, which the blending in End relies
// on. For example (1, 0.5, 0, 0.5) becomes (0.5, 0.25, 0, 0.5).
glm::vec4 Premultiplied(glm::vec4 c) {
  c = glm::clamp(c, glm::vec4(0.0f), glm::vec4(1.0f));
  return {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
}

// A quarter turn that keeps the length, so a unit direction gives a unit normal: (1, 0) becomes
// (0, 1), which points down on screen.
glm::vec2 Perpendicular(glm::vec2 d) {
  return {-d.y, d.x};
}

}  // namespace

// Position is in pixels from the viewport's top-left, and the colour is already premultiplied. The
// attribute list in Gpu describes this layout to GL, so a changed field needs a matching change
// there and in the vertex shader.
struct Renderer2D::Vertex {
  float x, y, u, v;
  std::uint8_t r, g, b, a;
  float grey;
};

// One shape's slice of the index list. The clip is an index into the frame's clip list, and the
// texture is borrowed, so it must outlive the End that draws it.
struct Renderer2D::Command {
  int layer;
  std::uint32_t order;
  const Gl::Texture* texture;
  int clip;
  std::uint32_t indexStart;
  std::uint32_t indexCount;
};

// Members are built in the order they are declared, and that order matters: the buffers come
// before the vertex array that takes them, and the pixel storage before the texture filled from
// it.
struct Renderer2D::Gpu {
  Gl::Shader shader{kVertexShader, kFragmentShader};
  Gl::Buffer vertices{Gl::BufferKind::Vertex, Gl::BufferUsage::Stream};
  Gl::Buffer indices{Gl::BufferKind::Index, Gl::BufferUsage::Stream};
  Gl::VertexArray layout{vertices,
                         sizeof(Vertex),
                         {{0, 2, Gl::AttributeType::Float, offsetof(Vertex, x)},
                          {1, 2, Gl::AttributeType::Float, offsetof(Vertex, u)},
                          {2, 4, Gl::AttributeType::UnsignedByteNormalized, offsetof(Vertex, r)},
                          {3, 1, Gl::AttributeType::Float, offsetof(Vertex, grey)}},
                         &indices};
  // Three by three texels of four bytes each.
  std::uint8_t whitePixels[4 * 9];
  Gl::Texture white{3, 3, FillWhite(whitePixels)};
  GlyphCache glyphs;
  // A frame's draw order and batches; their storage is kept from frame to frame.
  std::vector<std::uint32_t> sortedIndices;
  // A run of sorted indices that one draw call can cover. Start and count are in indices, not
  // bytes.
  struct Batch {
    const Gl::Texture* texture;
    int clip;
    std::uint32_t start;
    std::uint32_t count;
  };
  std::vector<Batch> batches;

  // Returns its argument so that the pixels can be filled inside the initializer of the texture
  // that reads them.
  static const std::uint8_t* FillWhite(std::uint8_t* pixels) {
    std::fill(pixels, pixels + 4 * 9, std::uint8_t{255});
    return pixels;
  }
};

// The white sprite points into the heap-allocated Gpu, whose address stays the same for the
// renderer's whole life.
Renderer2D::Renderer2D() : gpu(std::make_unique<Gpu>()) {
  white.region.texture = &gpu->white;
  // The middle texel only, so that filtering never reaches the texture's edge.
  white.region.uv = {1.0f / 3.0f, 1.0f / 3.0f, 2.0f / 3.0f, 2.0f / 3.0f};
  white.region.size = {1, 1};
  white.region.page = -1;
}

// Defaulted here, where Gpu is a complete type; the unique_ptr could not delete it from the
// header.
Renderer2D::~Renderer2D() = default;

void Renderer2D::Begin(const Viewport& target) {
  // A frame whose drawing failed half-way never reached End; what it collected is dropped, so one
  // error costs one frame, not every frame after it.
  begun = true;
  viewport = target;
  // The scale is also a divisor, in DrawText for one, so zero or less falls back to one pixel per
  // unit.
  if (viewport.scale <= 0.0f) viewport.scale = 1.0f;
  // Clearing keeps each vector's capacity, so later frames of similar size need no new
  // allocations.
  vertices.clear();
  indices.clear();
  commands.clear();
  clips.clear();
  clipStack.clear();
  // Clip 0 is the viewport itself, in pixels relative to it.
  clips.push_back({0, 0, viewport.pixels.z, viewport.pixels.w});
  // This bottom entry stays for the whole frame, since PopClip refuses to remove it; the top of
  // the stack can therefore be read at any time after Begin.
  clipStack.push_back(0);
}

// Intersects the rectangle with the current clip, so nesting can shrink the drawable area but not
// widen it. The outer clip is a reference into the list that grows at the end, so it must not be
// read after that push.
void Renderer2D::PushClip(const Rect& rect) {
  const ClipRect& outer = clips[static_cast<size_t>(clipStack.back())];
  const float s = viewport.scale;
  // Rounded to whole pixels the same way as the edges of what is drawn inside.
  int left = static_cast<int>(std::lround(rect.x * s));
  // Edges are rounded, not sizes, so rectangles that touch in units also touch in pixels. At scale
  // 1.5, a span from 1 to 2 covers pixels 2 to 3, and its neighbour starts at 3.
  int top = static_cast<int>(std::lround(rect.y * s));
  int right = static_cast<int>(std::lround((rect.x + rect.width) * s));
  int bottom = static_cast<int>(std::lround((rect.y + rect.height) * s));
  left = std::max(left, outer.x);
  top = std::max(top, outer.y);
  right = std::min(right, outer.x + outer.width);
  bottom = std::min(bottom, outer.y + outer.height);
  // Clips that do not overlap get zero size here, and End then skips the commands under them.
  clips.push_back({left, top, std::max(0, right - left), std::max(0, bottom - top)});
  clipStack.push_back(static_cast<int>(clips.size()) - 1);
}

// Takes the clip off the stack but leaves it in the list, because commands already collected still
// refer to it by index.
void Renderer2D::PopClip() {
  if (clipStack.size() <= 1) throw std::logic_error("Renderer2D::PopClip without PushClip");
  clipStack.pop_back();
}

// Opens a command with no indices and returns the number of the next vertex, which the caller
// passes to PushTriangle as its base. It must run before the shape's vertices are pushed, and one
// shape must be finished before the next is started, as triangles are counted on the newest
// command.
std::uint32_t Renderer2D::StartCommand(const Gl::Texture* texture, int layer) {
  if (!begun) throw std::logic_error("Renderer2D: draw call outside Begin/End");
  commands.push_back({layer, static_cast<std::uint32_t>(commands.size()), texture, clipStack.back(),
                      static_cast<std::uint32_t>(indices.size()), 0});
  return static_cast<std::uint32_t>(vertices.size());
}

// Expects a premultiplied colour. Channels are rounded to the nearest byte, so 0.5 becomes 128,
// and the vertex array turns them back into 0 to 1 for the shader.
void Renderer2D::PushVertex(glm::vec2 position, glm::vec2 uv, glm::vec4 c, float grey) {
  auto byte = [](float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
  };
  vertices.push_back({position.x, position.y, uv.x, uv.y, byte(c.r), byte(c.g), byte(c.b), byte(c.a),
                      std::clamp(grey, 0.0f, 1.0f)});
}

// Corners are numbered within the shape; adding the base makes them absolute, so End can reorder
// indices without touching the vertices.
void Renderer2D::PushTriangle(std::uint32_t base, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  indices.push_back(base + a);
  indices.push_back(base + b);
  indices.push_back(base + c);
  commands.back().indexCount += 3;
}

// corners: top-left, top-right, bottom-right, bottom-left, in pixels.
void Renderer2D::AddQuad(const Gl::Texture* texture, const glm::vec2 corners[4], glm::vec4 uv,
                         glm::vec4 colour, float grey, int layer) {
  // Returning before StartCommand keeps invisible quads from leaving an empty command behind.
  if (!texture || colour.a <= 0.0f) return;
  const std::uint32_t base = StartCommand(texture, layer);
  const glm::vec4 c = Premultiplied(colour);
  PushVertex(corners[0], {uv.x, uv.y}, c, grey);
  PushVertex(corners[1], {uv.z, uv.y}, c, grey);
  PushVertex(corners[2], {uv.z, uv.w}, c, grey);
  PushVertex(corners[3], {uv.x, uv.w}, c, grey);
  // The two triangles share the diagonal from top-left to bottom-right. Their winding is of no
  // matter, since End turns face culling off.
  PushTriangle(base, 0, 1, 2);
  PushTriangle(base, 0, 2, 3);
}

void Renderer2D::DrawSprite(const Sprite& sprite, const Rect& rect, const DrawStyle& style,
                            float rotationDegrees) {
  const float s = viewport.scale;
  const glm::vec2 min = rect.Min() * s;
  const glm::vec2 max = rect.Max() * s;
  glm::vec2 corners[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
  if (rotationDegrees != 0.0f) {
    const glm::vec2 centre = (min + max) * 0.5f;
    const float radians = rotationDegrees * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(radians);
    const float sn = std::sin(radians);
    // Clockwise on screen, where y points down.
    for (glm::vec2& corner : corners) {
      // At 90 degrees an offset of (10, 0) becomes (0, 10): what was right of the centre is now
      // below it.
      const glm::vec2 d = corner - centre;
      corner = centre + glm::vec2{d.x * cs - d.y * sn, d.x * sn + d.y * cs};
    }
  }
  AddQuad(sprite.region.texture, corners, sprite.region.uv, style.tint, style.grey, style.layer);
}

// White texels times the tint give the plain tint, so solid shapes need no shader of their own,
// and neighbouring ones share a batch.
void Renderer2D::DrawRect(const Rect& rect, glm::vec4 colour, int layer) {
  DrawSprite(white, rect, {colour, 0.0f, layer});
}

void Renderer2D::DrawNineSlice(const Sprite& sprite, const Rect& rect, const NineSlice& slice,
                               const DrawStyle& style) {
  if (rect.Empty()) return;
  // At least one pixel a side, because the insets are divided by this below.
  const glm::vec2 size = glm::max(glm::vec2(sprite.region.size), glm::vec2(1.0f));
  const glm::vec4 uv = sprite.region.uv;
  const glm::vec2 span{uv.z - uv.x, uv.w - uv.y};
  // Borders on screen, shrunk together where the rectangle is smaller than both borders.
  glm::vec4 border = slice.insets * slice.borderScale;
  // With borders of 20 and 20 in a width of 30 the factor is 0.75, giving 15 and 15 and a middle
  // column of no width. Each axis shrinks on its own. Borders that sum to zero never reach the
  // division, as the rectangle is not empty here.
  const float fitX = border.x + border.z > rect.width ? rect.width / (border.x + border.z) : 1.0f;
  const float fitY = border.y + border.w > rect.height ? rect.height / (border.y + border.w) : 1.0f;
  border.x *= fitX;
  border.z *= fitX;
  border.y *= fitY;
  border.w *= fitY;
  const float xs[4] = {rect.x, rect.x + border.x, rect.x + rect.width - border.z, rect.x + rect.width};
  const float ys[4] = {rect.y, rect.y + border.y, rect.y + rect.height - border.w, rect.y + rect.height};
  // Texture cuts use the unscaled insets, so a shrunk border still shows its whole source strip.
  // An inset of 16 in a 64-pixel sprite spanning 0 to 0.5 cuts at 0.125.
  const float us[4] = {uv.x, uv.x + slice.insets.x / size.x * span.x, uv.z - slice.insets.z / size.x * span.x,
                       uv.z};
  const float vs[4] = {uv.y, uv.y + slice.insets.y / size.y * span.y, uv.w - slice.insets.w / size.y * span.y,
                       uv.w};
  const float s = viewport.scale;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      if (row == 1 && column == 1 && !slice.fillCentre) continue;
      // Skips cells squeezed to nothing, such as the middle when the borders fill the rectangle,
      // or a side whose inset is zero.
      if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
      const glm::vec2 min{xs[column] * s, ys[row] * s};
      const glm::vec2 max{xs[column + 1] * s, ys[row + 1] * s};
      const glm::vec2 corners[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
      AddQuad(sprite.region.texture, corners, {us[column], vs[row], us[column + 1], vs[row + 1]}, style.tint,
              style.grey, style.layer);
    }
  }
}

// Builds a triangle fan from the centre to points on the rectangle's outline. A full sweep is
// handed to DrawSprite, as a plain quad does the same job.
void Renderer2D::DrawRadial(const Sprite& sprite, const Rect& rect, const RadialFill& fill,
                            const DrawStyle& style) {
  const float amount = std::clamp(fill.amount, 0.0f, 1.0f);
  // The fan does not pass through AddQuad, so the texture and alpha checks are made here as well.
  if (amount <= 0.0f || rect.Empty() || !sprite.region.texture || style.tint.a <= 0.0f) return;
  if (amount >= 1.0f) {
    DrawSprite(sprite, rect, style);
    return;
  }
  // The sweep runs in the rectangle's own square space, where corners sit at odd multiples of 45
  // degrees; splitting the fan there keeps every triangle's outer edge on one side of the rectangle.
  const float direction = fill.clockwise ? 1.0f : -1.0f;
  const float start = fill.startDegrees;
  const float sweep = amount * 360.0f;
  std::vector<float> angles{start};
  // The first multiple of 45 strictly past the start in the direction of the sweep, so the start
  // is not added twice. From 30 degrees that is 45 clockwise and 0 counter-clockwise.
  const float firstStep = fill.clockwise ? std::floor(start / 45.0f) + 1.0f : std::ceil(start / 45.0f) - 1.0f;
  for (float step = firstStep;; step += direction) {
    const float angle = step * 45.0f;
    // Stopping at equality leaves the end angle to the push after the loop. A quarter sweep from 0
    // gives 0, 45 and 90.
    if (std::abs(angle - start) >= sweep) break;
    angles.push_back(angle);
  }
  angles.push_back(start + direction * sweep);

  const float s = viewport.scale;
  const glm::vec2 centre = rect.Centre();
  const glm::vec2 half = rect.Size() * 0.5f;
  const glm::vec4 uv = sprite.region.uv;
  auto uvAt = [&](glm::vec2 local) {  // local in -1..1
    return glm::vec2{uv.x + (local.x + 1.0f) * 0.5f * (uv.z - uv.x),
                     uv.y + (local.y + 1.0f) * 0.5f * (uv.w - uv.y)};
  };
  const glm::vec4 colour = Premultiplied(style.tint);
  const std::uint32_t base = StartCommand(sprite.region.texture, style.layer);
  PushVertex(centre * s, uvAt({0.0f, 0.0f}), colour, style.grey);
  for (float angle : angles) {
    const float radians = angle * std::numbers::pi_v<float> / 180.0f;
    glm::vec2 local{std::sin(radians), -std::cos(radians)};  // 0 degrees is up, y down
    // Dividing by the larger component moves the point from the unit circle out to the square's
    // edge: 45 degrees lands on the corner (1, -1), and 30 degrees on about (0.58, -1).
    local /= std::max(std::abs(local.x), std::abs(local.y));
    PushVertex((centre + local * half) * s, uvAt(local), colour, style.grey);
  }
  // Vertex 0 is the centre and the outline starts at 1, so n angles make n - 1 triangles.
  for (std::uint32_t i = 1; i < angles.size(); ++i) PushTriangle(base, 0, i, i + 1);
}

// Takes points and half-width in pixels. Each point gets four vertices across the line, clear,
// solid, solid and clear, and each segment joins two such rows with three bands of triangles.
void Renderer2D::DrawStrip(std::span<const glm::vec2> points, bool closed, float halfWidth, glm::vec4 colour,
                           int layer) {
  const size_t n = points.size();
  if (n < 2) return;
  // Inside, full colour out to half the width less half a pixel; then half a pixel fading to
  // nothing, which smooths the edges without multisampling.
  const float inner = std::max(halfWidth - 0.5f, 0.0f);
  const float outer = halfWidth + 0.5f;
  // A line thinner than a pixel keeps its soft edges and loses opacity instead: a half-width of
  // 0.25 is drawn at half alpha.
  const float innerAlpha = halfWidth < 0.5f ? halfWidth * 2.0f : 1.0f;
  const glm::vec4 solid = Premultiplied({colour.r, colour.g, colour.b, colour.a * innerAlpha});
  const glm::vec4 clear{0.0f};
  const glm::vec2 uv{white.region.uv.x, white.region.uv.y};
  const std::uint32_t base = StartCommand(white.region.texture, layer);
  for (size_t i = 0; i < n; ++i) {
    const bool hasPrevious = i > 0 || closed;
    const bool hasNext = i + 1 < n || closed;
    const glm::vec2 p = points[i];
    // Adding n before subtracting keeps the unsigned index from wrapping below zero. In an open
    // strip the wrapped neighbours at the two ends are fetched but not used.
    const glm::vec2 previous = points[(i + n - 1) % n];
    const glm::vec2 next = points[(i + 1) % n];
    glm::vec2 dirIn = hasPrevious ? p - previous : next - p;
    glm::vec2 dirOut = hasNext ? next - p : p - previous;
    // Repeated points have no direction, and normalizing a zero vector would spread NaN into the
    // vertices, so a fixed direction or the incoming one stands in.
    dirIn = glm::length(dirIn) > 1e-6f ? glm::normalize(dirIn) : glm::vec2{1.0f, 0.0f};
    dirOut = glm::length(dirOut) > 1e-6f ? glm::normalize(dirOut) : dirIn;
    const glm::vec2 normalIn = Perpendicular(dirIn);
    const glm::vec2 normalOut = Perpendicular(dirOut);
    glm::vec2 miter = normalIn + normalOut;
    // Where the line turns straight back the two normals cancel out, and the incoming one is used
    // alone.
    miter = glm::length(miter) > 1e-6f ? glm::normalize(miter) : normalIn;
    // A sharp corner would throw the miter far out; it is held at four half-widths.
    const float along = std::max(glm::dot(miter, normalIn), 0.25f);
    // The miter is lengthened so that both edges keep their distance from the line through a
    // corner. At a right angle the dot product is about 0.71 and the offset about 1.41 long.
    const glm::vec2 offset = miter / along;
    PushVertex(p + offset * outer, uv, clear, 0.0f);
    PushVertex(p + offset * inner, uv, solid, 0.0f);
    PushVertex(p - offset * inner, uv, solid, 0.0f);
    PushVertex(p - offset * outer, uv, clear, 0.0f);
  }
  const size_t segments = closed ? n : n - 1;
  for (size_t i = 0; i < segments; ++i) {
    const auto a = static_cast<std::uint32_t>(i * 4);
    // The modulo matters for a closed strip, whose last segment runs back to the first row of
    // vertices.
    const auto b = static_cast<std::uint32_t>(((i + 1) % n) * 4);
    for (std::uint32_t k = 0; k < 3; ++k) {
      PushTriangle(base, a + k, b + k, b + k + 1);
      PushTriangle(base, a + k, b + k + 1, a + k + 1);
    }
  }
}

// Scales the points to pixels and passes a solid line on as one strip. A dashed line is walked
// segment by segment, and each dash becomes an open strip of its own.
void Renderer2D::DrawPolyline(std::span<const glm::vec2> units, const LineStyle& style) {
  if (units.size() < 2 || style.thickness <= 0.0f || style.colour.a <= 0.0f) return;
  const float s = viewport.scale;
  std::vector<glm::vec2> points;
  points.reserve(units.size() + 1);
  for (glm::vec2 p : units) points.push_back(p * s);
  const float halfWidth = style.thickness * s * 0.5f;
  if (style.dash <= 0.0f) {
    DrawStrip(points, style.closed, halfWidth, style.colour, style.layer);
    return;
  }
  // Dashes are open strips, so the closing segment is walked by repeating the first point.
  if (style.closed) points.push_back(points.front());
  // Walk the line, cutting it into dashes that may turn corners.
  const float dash = style.dash * s;
  const float gap = std::max(style.gap, 0.0f) * s;
  const float period = dash + gap;
  float phase = std::fmod(style.dashOffset * s, period);
  // fmod keeps the sign of its input, so a negative offset is moved up by one period. With dash
  // 10, gap 5 and offset -3 the phase is 12: the line starts in a gap with 3 left.
  if (phase < 0.0f) phase += period;
  bool drawing = phase < dash;
  float left = drawing ? dash - phase : period - phase;
  std::vector<glm::vec2> piece;
  if (drawing) piece.push_back(points.front());
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    glm::vec2 from = points[i];
    const glm::vec2 to = points[i + 1];
    float length = glm::distance(from, to);
    while (length > 0.0f) {
      // Advances to whichever comes first, the end of the current dash or gap, or the end of the
      // segment. Dash 4 and gap 2 on a segment of 10 draw 0 to 4 and 6 to 10.
      const float step = std::min(left, length);
      const glm::vec2 at = from + (to - from) * (step / length);
      length -= step;
      left -= step;
      from = at;
      // The small tolerance counts a rounding remainder as used up, so it does not become a sliver
      // of its own.
      if (left <= 1e-4f) {
        if (drawing) {
          piece.push_back(at);
          DrawStrip(piece, false, halfWidth, style.colour, style.layer);
          piece.clear();
        } else {
          piece.push_back(at);
        }
        drawing = !drawing;
        left = drawing ? dash : gap;
        // Without a gap the next dash begins at the point where the last one ended.
        if (gap <= 0.0f && !drawing) {
          drawing = true;
          left = dash;
          piece.push_back(at);
        }
      }
    }
    // A corner reached in the middle of a dash joins its piece, so the strip bends there. The
    // line's final point is left out because the code after the loop adds it.
    if (drawing && i + 2 < points.size()) piece.push_back(to);
  }
  // The line ended inside a dash, which is drawn cut short.
  if (drawing && !piece.empty()) {
    piece.push_back(points.back());
    DrawStrip(piece, false, halfWidth, style.colour, style.layer);
  }
}

void Renderer2D::DrawTextBlock(const TextBlock& block, glm::vec2 topLeft, glm::vec4 colour, int layer) {
  if (colour.a <= 0.0f) return;
  const float s = viewport.scale;
  // Whole pixels from the origin on: glyph images map one texel to one pixel, which keeps them sharp.
  const glm::vec2 origin = glm::round(topLeft * s);
  const float blockScale = block.pixelScale > 0.0f ? block.pixelScale : 1.0f;
  for (const PlacedGlyph& placed : block.glyphs) {
    if (!placed.font) continue;
    const GlyphCache::Glyph& glyph = gpu->glyphs.Get(*placed.font, placed.glyph, block.pixelSize);
    if (!glyph.region.texture) continue;
    // The offset is rounded apart from the origin, so the spacing between glyphs is the same
    // wherever the block is placed.
    const glm::vec2 pen = origin + glm::round(placed.position * blockScale);
    // The vertical bearing counts upwards while y runs down, hence the minus: pen (100, 200) with
    // bearing (1, 20) puts the image's corner at (101, 180).
    const glm::vec2 min = pen + glm::vec2(glyph.bearing.x, -glyph.bearing.y);
    const glm::vec2 max = min + glm::vec2(glyph.region.size);
    const glm::vec2 corners[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
    AddQuad(glyph.region.texture, corners, glyph.region.uv, colour, 0.0f, layer);
  }
}

void Renderer2D::DrawText(const TextBlock& block, glm::vec2 topLeft, glm::vec4 colour, int layer) {
  DrawTextBlock(block, topLeft, colour, layer);
}

TextBlock Renderer2D::DrawText(Font& font, std::span<const TextRun> runs, const Rect& box,
                               const TextStyle& style) {
  TextLayoutOptions options;
  options.size = style.size;
  options.maxWidth = style.wrap ? box.width : 0.0f;
  options.align = style.align;
  options.lineSpacing = style.lineSpacing;
  options.pixelScale = viewport.scale;
  // The fitted size replaces the wanted one before the layout is made, so the block drawn and
  // returned has the shrunk size.
  if (style.minSize > 0.0f) options.size = FitTextSize(font, runs, options, box.Size(), style.minSize);
  TextBlock block = LayoutText(font, runs, options);
  const float alignX = style.align == TextAlign::Left ? 0.0f : style.align == TextAlign::Center ? 0.5f : 1.0f;
  const float alignY = style.verticalAlign == TextVerticalAlign::Top      ? 0.0f
                       : style.verticalAlign == TextVerticalAlign::Middle ? 0.5f
                                                                          : 1.0f;
  // The spare room is shared out by the alignment: a block 100 wide centred in a box of 280 moves
  // right by 90. A block larger than its box gives a negative share and overhangs.
  const glm::vec2 topLeft = box.Min() + (box.Size() - block.size) * glm::vec2(alignX, alignY);
  DrawTextBlock(block, topLeft, style.colour, style.layer);
  // Repeats the rounding DrawTextBlock applies to its origin, then goes back to units, so icons
  // shift together with the glyphs. At scale 2, 10.3 becomes 10.5.
  const glm::vec2 origin = glm::round(topLeft * viewport.scale) / viewport.scale;
  for (PlacedIcon& icon : block.icons) {
    icon.rect.x += origin.x;
    icon.rect.y += origin.y;
  }
  return block;
}

TextBlock Renderer2D::DrawText(Font& font, std::string_view utf8, const Rect& box, const TextStyle& style) {
  const TextRun run = TextRun::Text(std::string(utf8));
  return DrawText(font, std::span<const TextRun>(&run, 1), box, style);
}

// Works in two stages: commands are first sorted and merged into batches on the CPU, then the
// buffers are uploaded and each batch is drawn. The flag is cleared at once, so drawing after this
// needs a new Begin.
void Renderer2D::End() {
  if (!begun) throw std::logic_error("Renderer2D::End without Begin");
  begun = false;
  lastDrawCalls = 0;
  // Mostly in order already, and a stable sort takes a buffer.
  const auto byLayer = [](const Command& a, const Command& b) { return a.layer < b.layer; };
  if (!std::is_sorted(commands.begin(), commands.end(), byLayer))
    std::stable_sort(commands.begin(), commands.end(), byLayer);

  // Gather the indices in drawing order; a batch runs while texture and clip stay the same.
  using Batch = Gpu::Batch;
  std::vector<Batch>& batches = gpu->batches;
  batches.clear();
  std::vector<std::uint32_t>& sorted = gpu->sortedIndices;
  sorted.clear();
  for (const Command& command : commands) {
    const ClipRect& clip = clips[static_cast<size_t>(command.clip)];
    // Dropping commands that cannot show anything also lets the ones on either side of them share
    // a batch.
    if (command.indexCount == 0 || clip.width <= 0 || clip.height <= 0) continue;
    // Compares with the latest batch alone, since joining an earlier one would change what covers
    // what. Textures A, A, B, A make three batches.
    if (batches.empty() || batches.back().texture != command.texture || batches.back().clip != command.clip)
      batches.push_back({command.texture, command.clip, static_cast<std::uint32_t>(sorted.size()), 0});
    sorted.insert(sorted.end(), indices.begin() + command.indexStart,
                  indices.begin() + command.indexStart + command.indexCount);
    batches.back().count += command.indexCount;
  }
  // An empty frame leaves the GL state untouched and reports zero draw calls.
  if (batches.empty()) return;

  const glm::ivec4 vp = viewport.pixels;
  const int framebufferHeight = viewport.framebufferSize.y;
  // GL measures from the bottom of the framebuffer: in a height of 600, a viewport at y 100 and
  // 200 high starts at 300.
  glViewport(vp.x, framebufferHeight - vp.y - vp.w, vp.z, vp.w);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // The source factor is one because colours already carry their alpha; multiplying by it again
  // would darken soft edges.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);

  gpu->shader.Use();
  gpu->shader.Set("uViewSize", glm::vec2(vp.z, vp.w));
  gpu->shader.Set("uTexture", 0);
  // In GL the index buffer binding belongs to the vertex array, so the layout is bound before the
  // uploads and stays bound through the draws.
  gpu->layout.Bind();
  gpu->vertices.Upload(vertices.data(), vertices.size() * sizeof(Vertex));
  gpu->indices.Upload(sorted.data(), sorted.size() * sizeof(std::uint32_t));

  // No clip has this index, so the first batch sets its scissor box.
  int boundClip = -1;
  for (const Batch& batch : batches) {
    if (batch.clip != boundClip) {
      const ClipRect& clip = clips[static_cast<size_t>(batch.clip)];
      // Scissor boxes count from the framebuffer's bottom-left.
      glScissor(vp.x + clip.x, framebufferHeight - (vp.y + clip.y + clip.height), clip.width, clip.height);
      boundClip = batch.clip;
    }
    batch.texture->Bind(0);
    // With an index buffer bound, the last argument is a byte offset into it: a batch starting at
    // index 6 passes 24.
    glDrawElements(
        GL_TRIANGLES, static_cast<GLsizei>(batch.count), GL_UNSIGNED_INT,
        reinterpret_cast<const void*>(static_cast<std::uintptr_t>(batch.start) * sizeof(std::uint32_t)));
    ++lastDrawCalls;
  }
  Gl::VertexArray::Unbind();
  // A scissor box left on would also limit later clears and draws made elsewhere.
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace Engine
