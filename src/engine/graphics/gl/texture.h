#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

namespace Engine::Gl {

enum class TextureFilter { Nearest, Linear };

/// A 2D RGBA8 texture. Pixels are rows from the top, 4 bytes each, premultiplied by alpha (the
/// blending of the 2D renderer expects that).
class Texture {
 public:
  /// `pixels` may be null for a texture to fill later; it starts transparent then.
  Texture(int width, int height, const std::uint8_t* pixels = nullptr,
          TextureFilter filter = TextureFilter::Linear);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  /// Overwrites a rectangle; `pixels` holds `width * height` tightly packed RGBA values.
  void Update(int x, int y, int width, int height, const std::uint8_t* pixels);
  void Bind(int unit = 0) const;

  glm::ivec2 Size() const { return {width, height}; }
  unsigned int Handle() const { return texture; }

 private:
  unsigned int texture = 0;
  int width = 0;
  int height = 0;
};

}  // namespace Engine::Gl
