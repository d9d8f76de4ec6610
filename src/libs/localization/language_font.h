#pragma once
/// A font as the localization hands it to text components: which file to draw with and at what size it was
/// made. Text components compare fonts by identity, so a language switch that keeps its fonts keeps the
/// same objects.

#include <memory>
#include <string>

namespace Ulvex::Localization {

struct LanguageFont {
  /// The asset name of a shipped font, or the device font's name it was made from.
  std::string name;
  /// The font file, empty for a font the device could not place.
  std::string file;
  int faceIndex = 0;
  /// Point size the font was made at; 0 leaves the size to the text component.
  int size = 0;
};

using FontPtr = std::shared_ptr<const LanguageFont>;

/// A shipped font: the file "Resources/<resourceName>.ttf" (or ".otf") among the assets, named after the
/// last part of the resource name. Nothing when neither exists.
FontPtr LoadFontAsset(const std::string& resourceName);

/// The asset name of a resource name: its part after the last '/'.
std::string AssetNameOf(const std::string& resourceName);

}  // namespace Ulvex::Localization
