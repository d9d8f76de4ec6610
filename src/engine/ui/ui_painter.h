#pragma once
/// What a graphic draws with: the 2D renderer in canvas units, sprites found by name and rasterised at the
/// size they are shown, and the system's fonts. The UI system makes one when there is a window; without one
/// nothing is drawn, while measuring text (layout, shrink-to-fit) still works through `UiFonts()`.

#include <map>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/graphics/font.h"
#include "engine/graphics/rect.h"
#include "engine/graphics/renderer_2d.h"

namespace Engine {

class SpriteCache;
struct Sprite;

/// The fonts the UI measures and draws with: the window's when there is one, else the application's own.
FontLibrary& UiFonts();

/// The file behind a sprite name: "Panel" is sprites/Panel.svg (or .png) in the asset folder, a name with an
/// extension is a path in the asset folder (or an absolute path). Empty when no such file exists.
std::string ResolveSpriteFile(const std::string& name);

/// Makes one sprite name stand for another (the rich-text icon "soft" draws the sprite "CurrencySoft").
void SetSpriteAlias(const std::string& name, const std::string& sprite);

class UiPainter {
 public:
  UiPainter(Renderer2D& renderer, SpriteCache& sprites, FontLibrary& fonts);

  /// Starts a frame into a framebuffer of `framebufferSize` pixels.
  void BeginFrame(glm::ivec2 framebufferSize);
  /// Pixels per canvas unit for what follows (each root canvas has its own).
  void SetScale(float pixelsPerUnit);
  void EndFrame();
  float Scale() const { return scale; }

  /// Clips what follows to a rectangle in canvas units, within the current clip.
  void PushClip(const Rect& rect);
  void PopClip();

  /// The sprite of a name (see `ResolveSpriteFile`, or a name added to the sprite cache), rasterised so
  /// that `pixelsPerUnit` pixels fall on each unit of the picture's own size. A missing file is logged once
  /// and shows the placeholder; null only for an empty name.
  const Sprite* FindSprite(const std::string& name, float pixelsPerUnit);
  /// A picture's own size in units (an SVG's width and height, a PNG's pixels).
  glm::vec2 OwnSize(const std::string& name);

  Font& GetFont(const std::string& family, FontWeight weight = FontWeight::Regular);
  /// Draws in canvas units.
  Renderer2D& Renderer() { return renderer; }
  SpriteCache& Sprites() { return sprites; }

 private:
  void Flush();
  /// `ResolveSpriteFile`, asked once per name: drawing looks sprites up every frame.
  const std::string& FileOf(const std::string& name);
  /// An SVG file's own size from its header, read once; empty for other files or an unreadable header.
  const std::optional<glm::ivec2>& SvgSize(const std::string& file);

  Renderer2D& renderer;
  SpriteCache& sprites;
  FontLibrary& fonts;
  glm::ivec2 framebuffer{0};
  float scale = 1.0f;
  bool begun = false;
  int clipDepth = 0;
  std::map<std::string, std::string, std::less<>> files;
  std::map<std::string, std::optional<glm::ivec2>, std::less<>> svgSizes;
};

}  // namespace Engine
