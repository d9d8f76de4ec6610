#pragma once
/// How the localization is set up for the application: the defined languages, where the language comes
/// from, and which fonts go with the languages. Shipped as the resource "LocalizationSettings".

#include <optional>
#include <string>
#include <vector>

#include "engine/core/record.h"

namespace Ulvex::Localization {

struct LocalizationSettings {
  struct Language {
    std::string id;
    /// The table "Languages/langres-<resourceId>".
    std::string resourceId;
    /// Authoring only: the raw translation file's name.
    std::string rawFileName;

    void Visit(Engine::RecordArchive& archive) {
      archive.Field("id", id);
      archive.Field("resourceId", resourceId);
      archive.Field("rawFileName", rawFileName);
    }
  };

  enum class LanguageSource {
    /// The device language, through the device-language map.
    System = 0,
    /// The settings' `appLanguageId`.
    App = 1,
  };

  /// Picks a device font: the candidates are the installed font names that contain every required part.
  struct OSFontLocator {
    std::string debugName;
    std::vector<std::string> requiredNameParts;

    void Visit(Engine::RecordArchive& archive) {
      archive.Field("debugName", debugName);
      archive.Field("requiredNameParts", requiredNameParts);
    }
  };

  /// A language font found among the device's fonts.
  struct OSFontDefinition {
    /// Matched against a table's font name.
    std::string name;
    /// Point size of the created font.
    int size = 0;
    /// Tried in order; the first one with a candidate wins.
    std::vector<OSFontLocator> locators;

    void Visit(Engine::RecordArchive& archive) {
      archive.Field("name", name);
      archive.Field("size", size);
      archive.Field("locators", locators);
    }
  };

  /// A font that a font keeper loads from a resource path.
  struct CustomFontLocator {
    std::string keeperName;
    std::string fontName;
    std::string fontPath;

    void Visit(Engine::RecordArchive& archive) {
      archive.Field("keeperName", keeperName);
      archive.Field("fontName", fontName);
      archive.Field("fontPath", fontPath);
    }
  };

  /// Not read at run time.
  bool useFallbackLanguage = false;
  std::string fallbackLanguage = "en";
  /// The placeholder of a missing id is the id itself instead of "#ARGH".
  bool showIdForMissingId = false;
  std::vector<Language> languages = DefaultLanguages();
  /// Authoring only.
  std::string rawTranslationsPath = "Assets/Ulvex/Localization/RawTranslations/";
  /// Where the language comes from when the player chose none.
  LanguageSource languageSource = LanguageSource::System;
  std::string appLanguageId = "en";
  /// Resource names of shipped fonts, chosen by their asset name.
  std::vector<std::string> fonts;
  std::vector<OSFontDefinition> osFonts;
  std::vector<CustomFontLocator> customFonts;
  /// Full type names of the font keepers to create ("Ulvex.Localization.Support.RichTextFontKeeper").
  std::vector<std::string> customKeepers;
  /// Cache of the language ids, kept in step by `AllDefinedLanguages`.
  std::vector<std::string> allDefinedLanguages;

  bool HasLanguage(const std::string& id) const;
  /// The first language with that id.
  std::optional<Language> GetLanguage(const std::string& id) const;
  /// That language's resource id.
  std::optional<std::string> GetLanguageResourceName(const std::string& id) const;
  /// The ids of `languages` in order; the cache is rebuilt whenever its count differs.
  const std::vector<std::string>& AllDefinedLanguages();

  /// The 17 languages a new settings object has, each with all three names equal to its id.
  static std::vector<Language> DefaultLanguages();

  void Visit(Engine::RecordArchive& archive);
};

}  // namespace Ulvex::Localization
