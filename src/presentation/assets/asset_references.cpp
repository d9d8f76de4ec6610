/*
 * Resolves stored relative paths against the asset folder at the time of the call, without
 * checking that the file exists.
 */
#include "presentation/assets/asset_references.h"

#include "engine/core/resources.h"

namespace Presentation::Assets {

std::filesystem::path SpriteReference::FilePath() const {
  return Engine::Resources::AssetDir() / path;
}
std::filesystem::path TextureReference::FilePath() const {
  return Engine::Resources::AssetDir() / path;
}
// An empty path gives the asset folder itself, so test `path` first to detect the default
// material.
std::filesystem::path MaterialReference::FilePath() const {
  return Engine::Resources::AssetDir() / path;
}

}  // namespace Presentation::Assets
