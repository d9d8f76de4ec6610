/*
 * Owns a GL texture with a single level, filled at creation and updated by rectangle. Creating and
 * updating bind it on whichever unit is active, replacing that unit's 2D texture.
 */
#include "engine/graphics/gl/texture.h"

#include <GLES3/gl3.h>

#include <vector>

namespace Engine::Gl {

Texture::Texture(int width, int height, const std::uint8_t* pixels, TextureFilter filter)
    : width(width), height(height) {
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  std::vector<std::uint8_t> clear;
  // GL leaves the content undefined when given null, so zeros are uploaded: a 2 by 2 texture takes
  // 16 bytes.
  if (!pixels) {
    clear.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    pixels = clear.data();
  }
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  const GLint mode = filter == TextureFilter::Linear ? GL_LINEAR : GL_NEAREST;
  // GL's default minifying filter reads mipmaps; with only level 0 present, the texture would be
  // incomplete without this.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mode);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mode);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::~Texture() {
  if (texture) glDeleteTextures(1, &texture);
}

void Texture::Update(int x, int y, int width, int height, const std::uint8_t* pixels) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void Texture::Bind(int unit) const {
  // The chosen unit stays active after the call.
  glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
  glBindTexture(GL_TEXTURE_2D, texture);
}

}  // namespace Engine::Gl
