#pragma once
/// What the registry keeps for pictures and materials: references to shipped files, resolved by whoever
/// draws them (a sprite through the sprite cache, at the size given), so the registry itself needs no
/// graphics and works without a window.

#include <filesystem>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/record.h"

namespace Presentation::Assets {

/// A picture file under the asset folder ("sprites/CurrencySoft.svg") and the pixel size it is shown at;
/// a side of 0 keeps the picture's aspect, both 0 its own size.
struct SpriteReference {
  std::string path;
  glm::ivec2 size{0, 0};

  /// The file in the running application's asset folder.
  std::filesystem::path FilePath() const;
  void Visit(Engine::RecordArchive& archive) {
    archive.Field("path", path);
    archive.Field("width", size.x);
    archive.Field("height", size.y);
  }
  bool operator==(const SpriteReference&) const = default;
};

/// A texture file under the asset folder.
struct TextureReference {
  std::string path;

  std::filesystem::path FilePath() const;
  void Visit(Engine::RecordArchive& archive) { archive.Field("path", path); }
  bool operator==(const TextureReference&) const = default;
};

/// A material description under the asset folder; an empty path is the renderer's default material.
struct MaterialReference {
  std::string path;

  std::filesystem::path FilePath() const;
  void Visit(Engine::RecordArchive& archive) { archive.Field("path", path); }
  bool operator==(const MaterialReference&) const = default;
};

}  // namespace Presentation::Assets
