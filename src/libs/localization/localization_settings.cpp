#include "libs/localization/localization_settings.h"

namespace Ulvex::Localization {

bool LocalizationSettings::HasLanguage(const std::string& id) const {
  for (const Language& language : languages)
    if (language.id == id) return true;
  return false;
}

std::optional<LocalizationSettings::Language> LocalizationSettings::GetLanguage(const std::string& id) const {
  for (const Language& language : languages)
    if (language.id == id) return language;
  return std::nullopt;
}

std::optional<std::string> LocalizationSettings::GetLanguageResourceName(const std::string& id) const {
  std::optional<Language> language = GetLanguage(id);
  if (!language) return std::nullopt;
  return language->resourceId;
}

const std::vector<std::string>& LocalizationSettings::AllDefinedLanguages() {
  if (allDefinedLanguages.size() != languages.size()) {
    allDefinedLanguages.clear();
    for (const Language& language : languages) allDefinedLanguages.push_back(language.id);
  }
  return allDefinedLanguages;
}

std::vector<LocalizationSettings::Language> LocalizationSettings::DefaultLanguages() {
  std::vector<Language> list;
  for (const char* id : {"en", "pl", "es", "id", "th", "pt", "vi", "it", "fr", "zh-CHT", "de", "tr", "ja",
                         "ko", "ru", "hu", "nl"})
    list.push_back(Language{id, id, id});
  return list;
}

void LocalizationSettings::Visit(Engine::RecordArchive& archive) {
  archive.Field("useFallbackLanguage", useFallbackLanguage);
  archive.Field("fallbackLanguage", fallbackLanguage);
  archive.Field("showIdForMissingId", showIdForMissingId);
  archive.Field("languages", languages);
  archive.Field("rawTranslationsPath", rawTranslationsPath);
  archive.Field("languageSource", languageSource);
  archive.Field("appLanguageId", appLanguageId);
  archive.Field("fonts", fonts);
  archive.Field("osFonts", osFonts);
  archive.Field("customFonts", customFonts);
  archive.Field("customKeepers", customKeepers);
  archive.Field("allDefinedLanguages", allDefinedLanguages);
}

}  // namespace Ulvex::Localization
