#pragma once
/// One language's string table, shipped as the resource "Languages/langres-<resource id>".

#include <string>
#include <vector>

#include "engine/core/record.h"

namespace Ulvex::Localization {

/// One row of a string table. `text` may hold numbered placeholders ("{0}") filled by formatting.
struct LocalizedText {
  std::string id;
  std::string text;
  /// Font-size factor of the row, applied by the localized labels.
  float sizeMod = 1;

  void Visit(Engine::RecordArchive& archive) {
    archive.Field("id", id);
    archive.Field("text", text);
    archive.Field("sizeMod", sizeMod);
  }
};

struct LanguageResource {
  /// A font that a font keeper loads along with the language.
  struct CustomFontName {
    std::string keeperName;
    std::string fontName;

    void Visit(Engine::RecordArchive& archive) {
      archive.Field("keeperName", keeperName);
      archive.Field("fontName", fontName);
    }
  };

  /// The language font of the plain text components.
  std::string fontName;
  std::vector<CustomFontName> customFontNames;
  std::vector<LocalizedText> localizedStrings;
  /// The asset name it was loaded from ("langres-main"); not part of the file.
  std::string assetName;

  void Visit(Engine::RecordArchive& archive) {
    archive.Field("fontName", fontName);
    archive.Field("customFontNames", customFontNames);
    archive.Field("localizedStrings", localizedStrings);
  }
};

}  // namespace Ulvex::Localization
