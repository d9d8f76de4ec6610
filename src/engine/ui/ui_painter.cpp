#include "engine/ui/ui_painter.h"

#include <map>

#include <cmath>
#include <filesystem>
#include <glm/common.hpp>
#include <memory>

#include "engine/core/application.h"
#include "engine/core/resources.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/graphics_system.h"
#include "engine/graphics/sprite.h"

namespace Engine {

namespace {
AppStatic<std::shared_ptr<FontLibrary>> ownFonts;

bool HasExtension(const std::string& name) {
  return std::filesystem::path(name).has_extension();
}

bool IsSvg(const std::string& file) {
  return std::filesystem::path(file).extension() == ".svg";
}

/// Rasterising steps of about 9%: a picture that grows or shrinks in an animation gets a few sizes, not one
/// for every frame, and is never drawn more than 9% below its pixels.
float QuantiseScale(float scale) {
  if (!(scale > 0.0f)) return 1.0f;
  const float step = std::ceil(std::log2(scale) * 8.0f) / 8.0f;
  return std::clamp(std::exp2(step), 1.0f / 16.0f, 8.0f);
}
}  // namespace

FontLibrary& UiFonts() {
  if (GraphicsSystem* graphics = GraphicsSystem::Current()) return graphics->Fonts();
  std::shared_ptr<FontLibrary>& fonts = ownFonts.Get();
  if (!fonts) fonts = std::make_shared<FontLibrary>();
  return *fonts;
}

namespace {
AppStatic<std::map<std::string, std::string>> spriteAliases;
}

void SetSpriteAlias(const std::string& name, const std::string& sprite) {
  spriteAliases.Get()[name] = sprite;
}

std::string ResolveSpriteFile(const std::string& requested) {
  if (requested.empty()) return {};
  auto alias = spriteAliases.Get().find(requested);
  const std::string& name = alias == spriteAliases.Get().end() ? requested : alias->second;
  namespace fs = std::filesystem;
  std::error_code error;
  if (HasExtension(name)) {
    fs::path path(name);
    if (path.is_relative()) path = Resources::AssetDir() / path;
    return path.string();
  }
  for (const char* extension : {".svg", ".png"}) {
    fs::path path = Resources::AssetDir() / "sprites" / (name + extension);
    if (fs::exists(path, error)) return path.string();
  }
  // Not found: the SVG's name, so that the error names the file that was looked for.
  return (Resources::AssetDir() / "sprites" / (name + ".svg")).string();
}

UiPainter::UiPainter(Renderer2D& renderer, SpriteCache& sprites, FontLibrary& fonts)
    : renderer(renderer), sprites(sprites), fonts(fonts) {}

void UiPainter::BeginFrame(glm::ivec2 framebufferSize) {
  framebuffer = framebufferSize;
  scale = 1.0f;
  clipDepth = 0;
  renderer.Begin(Viewport::Full(framebuffer, scale));
  begun = true;
}

void UiPainter::SetScale(float pixelsPerUnit) {
  if (!(pixelsPerUnit > 0.0f) || pixelsPerUnit == scale) return;
  // The renderer keeps one scale per pass: what was drawn at the old one goes out first.
  while (clipDepth > 0) PopClip();
  Flush();
  scale = pixelsPerUnit;
  renderer.Begin(Viewport::Full(framebuffer, scale));
  begun = true;
}

void UiPainter::Flush() {
  if (begun) renderer.End();
  begun = false;
}

void UiPainter::EndFrame() {
  while (clipDepth > 0) PopClip();
  Flush();
}

void UiPainter::PushClip(const Rect& rect) {
  renderer.PushClip(rect);
  ++clipDepth;
}

void UiPainter::PopClip() {
  if (clipDepth == 0) return;
  renderer.PopClip();
  --clipDepth;
}

const std::string& UiPainter::FileOf(const std::string& name) {
  auto found = files.find(name);
  if (found == files.end()) found = files.emplace(name, ResolveSpriteFile(name)).first;
  return found->second;
}

glm::vec2 UiPainter::OwnSize(const std::string& name) {
  if (const Sprite* added = sprites.Find(name)) return added->Size();
  const std::string& file = FileOf(name);
  if (const std::optional<glm::ivec2> svg = SvgSize(file)) return *svg;
  return sprites.Get(file).Size();
}

const std::optional<glm::ivec2>& UiPainter::SvgSize(const std::string& file) {
  static const std::optional<glm::ivec2> none;
  if (!IsSvg(file)) return none;
  auto found = svgSizes.find(file);
  if (found == svgSizes.end()) found = svgSizes.emplace(file, ReadSvgSize(file)).first;
  return found->second;
}

const Sprite* UiPainter::FindSprite(const std::string& name, float pixelsPerUnit) {
  if (name.empty()) return nullptr;
  if (const Sprite* added = sprites.Find(name)) return added;
  const std::string& file = FileOf(name);
  // An SVG is drawn at the scale it is shown at; its own size comes from its header, so that the picture is
  // rasterised only at the sizes that are drawn.
  glm::vec2 own{0};
  if (const std::optional<glm::ivec2> svg = SvgSize(file)) {
    own = *svg;
  } else {
    const Sprite& raster = sprites.Get(file);
    if (!IsSvg(file) || raster.placeholder) return &raster;
    own = raster.Size();
  }
  const float factor = QuantiseScale(pixelsPerUnit);
  if (std::abs(factor - 1.0f) < 1e-3f) return &sprites.Get(file);
  const glm::ivec2 pixels = glm::max(glm::ivec2(glm::round(own * factor)), glm::ivec2(1));
  return &sprites.Get(file, pixels);
}

Font& UiPainter::GetFont(const std::string& family, FontWeight weight) {
  return *fonts.Get(family, weight);
}

}  // namespace Engine
