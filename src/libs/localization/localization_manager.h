#pragma once
/// The game's texts in the current language. The service chooses the language (the player's choice, else
/// the device's or the settings' one), loads its string table from the resources, answers look-ups by
/// string id, and loads the fonts that go with the language: one for the plain text components and, through
/// font keepers, fonts of other text systems.
///
/// It has no instance: its state belongs to the running application and is set up on the first use of any
/// member, which loads the settings "LocalizationSettings" and a language. Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "libs/localization/language_font.h"
#include "libs/localization/language_resource.h"
#include "libs/localization/localization_settings.h"
#include "libs/localization/support/custom_font_keeper.h"

namespace Ulvex::Localization {

class LocalizationManager {
 public:
  static constexpr const char* PrefsKey = "Lang";
  static constexpr const char* ForcedPrefsKey = "ForcedEn";
  static constexpr const char* DefaultLangId = "en";
  static constexpr const char* DefaultLangResourceName = "main";
  static constexpr const char* TranslationsPath = "Languages";
  static constexpr const char* SettingsPath = "LocalizationSettings";
  static constexpr const char* LangResourceNamePrefix = "langres-";
  static constexpr const char* NoStringPlaceholder = "#ARGH";
  static constexpr const char* InvalidFormatPlaceholder = "#FOARGH";

  /// What a table load did. Error is kept for the format of callers' checks; no load produces it.
  enum class LanguageLoadResult { None = 0, StayedSame = 1, LoadedNew = 2, Error = 3 };

  /// Loads that language, or "en" when it is not defined, then saves the player's choice (which a switch
  /// leaves as it was).
  static void SwitchTo(const std::string& languageId);

  /// The row's text, or the missing-id placeholder.
  static std::string GetText(const std::string& id);
  /// The row's text with its numbered placeholders filled from `arguments`, or a placeholder.
  static std::string GetText(const std::string& id, const std::vector<std::string>& arguments);
  /// The row, or none after raising `MissingIdEvent` and logging a warning.
  static std::optional<LocalizedText> Get(const std::string& id);
  /// Whether the loaded table has the id; quiet.
  static bool Has(const std::string& id);
  /// The placeholder of a missing id: the id itself when the settings ask for it, else "#ARGH".
  static std::string MissingId(const std::string& id);

  static bool HasLanguage(const std::string& languageId);
  static std::vector<std::string> GetAllDefinedLanguages();

  /// Makes a defined language the player's choice, saves it and switches to it.
  static void ForceLanguage(const std::string& languageId);
  /// Forgets the player's choice, saves that and chooses the language again.
  static void ClearForcedLanguage();
  /// Refreshes every font label of the active scene, in scene order.
  static void ForceRefreshLabels();

  static std::shared_ptr<Support::CustomFontKeeper> GetFontKeeper(const std::string& name);
  /// The keeper as `T`; none when it is missing or of another type.
  template <class T>
  static std::shared_ptr<T> GetFontKeeper(const std::string& name) {
    return std::dynamic_pointer_cast<T>(GetFontKeeper(name));
  }

  /// The language last switched to ("en" before any).
  static std::string CurrentLangId();
  /// The device language's id, "en" when it has none.
  static std::string SystemLangId();
  /// The current language's font for the plain text components, or none.
  static FontPtr CurrentFont();

  /// Whether the player's choice is English.
  static bool ForceEnglish();
  /// True makes English the player's choice, switches and saves; false changes nothing.
  static void SetForceEnglish(bool value);

  /// Raised with the id by every `Get` of a missing id.
  static Engine::Event<const std::string&>& MissingIdEvent();

  // The steps below run inside the ones above; they are open for tools and tests.
  static bool IsInitialized();
  /// The loaded settings, or none when the settings asset is missing.
  static const LocalizationSettings* Settings();
  /// The loaded table, or none.
  static std::shared_ptr<const LanguageResource> LoadedResource();
  /// The player's choice ("Lang"), empty for none.
  static std::string AppLanguageId();
  /// Chooses the language (player's choice, device or settings) and switches to it.
  static void RefreshLang();

 private:
  struct State;
  static State& GetState();
  static void Init(State& state);
  static void Load(State& state);
  static void Save(State& state);
  static void LoadLang(State& state, const std::string& languageId);
  static std::string GetLanguageResourceName(State& state, const std::string& languageId);
  static LanguageLoadResult EnsureCurrentLanguageResource(State& state, const std::string& resourceName);
  static bool LoadLanguageResource(State& state, const std::string& assetName);
  static void UnloadAllFonts(State& state);
  static void LoadAllFonts(State& state, const std::shared_ptr<const LanguageResource>& table);
  static bool LoadFont(State& state, const std::string& fontName);
  static void LoadCustomFonts(State& state, const LanguageResource& table);
};

}  // namespace Ulvex::Localization
