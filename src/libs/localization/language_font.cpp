/*
 * Turns resource names into font descriptions.
 */
#include "libs/localization/language_font.h"

#include "engine/core/resources.h"

namespace Ulvex::Localization {

std::string AssetNameOf(const std::string& resourceName) {
  const std::size_t slash = resourceName.find_last_of('/');
  return slash == std::string::npos ? resourceName : resourceName.substr(slash + 1);
}

FontPtr LoadFontAsset(const std::string& resourceName) {
  // Names with ".." anywhere are refused, even "a..b".
  if (resourceName.empty() || resourceName.find("..") != std::string::npos) return nullptr;
  // The .ttf file wins when both exist.
  for (const char* extension : {".ttf", ".otf"}) {
    if (!Engine::Resources::Exists(resourceName, extension)) continue;
    // Each call makes a new object, so loading one name twice gives fonts that compare as
    // different.
    auto font = std::make_shared<LanguageFont>();
    font->name = AssetNameOf(resourceName);
    font->file = Engine::Resources::PathOf(resourceName, extension).string();
    return font;
  }
  return nullptr;
}

}  // namespace Ulvex::Localization
