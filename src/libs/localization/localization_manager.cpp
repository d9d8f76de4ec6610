/*
 * Keeps the localization state of the running application and answers text, font and language
 * queries from it. Choosing a language passes through RefreshLang, SwitchTo and LoadLang: the
 * first picks an id, the second settles on a defined one, and the third replaces the string table
 * and then the fonts that the table names. Look-ups read only the map filled from that table. A
 * switch does not refresh labels by itself; ForceRefreshLabels does that for the scene.
 */
#include "libs/localization/localization_manager.h"

#include <map>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/storage/preference_store.h"
#include "libs/localization/composite_format.h"
#include "libs/localization/labels/label_interfaces.h"
#include "libs/localization/localization_utils.h"
#include "libs/localization/support/device_fonts.h"

namespace Ulvex::Localization {

namespace {

const std::string kTag = "[LocalizationManager] ";

void Info(const std::string& text) {
  Engine::Log::Info(kTag + text);
}
void Warning(const std::string& text) {
  Engine::Log::Warning(kTag + text);
}
void Error(const std::string& text) {
  Engine::Log::Error(kTag + text);
}

Engine::PreferenceStore& Prefs() {
  return Engine::PreferenceStore::Current();
}

}  // namespace

struct LocalizationManager::State {
  // Tells that set-up was started, whereas `initialized` tells that it ran to its end.
  bool staticInitDone = false;
  std::string currentLangId = DefaultLangId;
  // Empty when the settings could not be loaded; the switching members then return early.
  std::optional<LocalizationSettings> settings;
  std::shared_ptr<const LanguageResource> langResource;
  // The rows of the loaded table by id.
  std::map<std::string, LocalizedText> localizedStrings;
  FontPtr currentFont;
  // The saved choice, empty for none. It may differ from currentLangId, which follows every
  // switch.
  std::string appLanguageId;
  std::map<std::string, std::shared_ptr<Support::CustomFontKeeper>> customFontKeepers;
  bool initialized = false;
  Engine::Event<const std::string&> missingIdEvent;
};

LocalizationManager::State& LocalizationManager::GetState() {
  static Engine::AppStatic<State> appState;
  State& state = appState.Get();
  if (!state.staticInitDone) {
    // Set first: the set-up below goes through the service's own members.
    state.staticInitDone = true;
    // A failed set-up is logged and not tried again, because the flag is already set. Callers then
    // work with whatever was filled in before the exception.
    try {
      Init(state);
    } catch (const std::exception& error) {
      Error(std::string("Error initing: ") + error.what());
    }
  }
  return state;
}

void LocalizationManager::Init(State& state) {
  if (state.initialized) return;
  LocalizationSettings settings;
  if (auto failure = Engine::Resources::LoadRecord(SettingsPath, settings)) {
    if (Engine::Resources::Exists(SettingsPath)) {
      // A settings file that does not parse is as good as none, but says why.
      Error(std::string("No settings at resource path: ") + SettingsPath + " (" + *failure + ")");
    } else {
      Error(std::string("No settings at resource path: ") + SettingsPath);
    }
    // Settings stay empty and `initialized` stays false, so no language is loaded and look-ups
    // find no rows.
    return;
  }
  state.settings = std::move(settings);

  for (const std::string& typeName : state.settings->customKeepers) {
    // Caught inside the loop, so a type name that fails costs only its own keeper.
    try {
      std::shared_ptr<Support::CustomFontKeeper> keeper = Support::CustomFontKeeper::Create(typeName);
      // Keyed by the keeper's own name, which the tables refer to, and not by its type name. A
      // later keeper of the same name replaces the earlier one.
      state.customFontKeepers[keeper->Name()] = keeper;
    } catch (const std::exception& error) {
      Error("Error trying to instantiate keeper: " + typeName +
            ", make sure the file exists and it's the assembly qualified name\n" + error.what());
    }
  }

  // The saved choice must be read first, because RefreshLang decides by it.
  Load(state);
  RefreshLang();
  state.initialized = true;
}

void LocalizationManager::Load(State& state) {
  Engine::PreferenceStore& prefs = Prefs();
  // A stored 1 is converted once into the choice "en", replacing any choice under PrefsKey. The
  // flag is deleted so that the next start reads the normal key again.
  if (prefs.GetInt(ForcedPrefsKey, 0) == 1) {
    state.appLanguageId = DefaultLangId;
    prefs.DeleteKey(ForcedPrefsKey);
    prefs.SetString(PrefsKey, state.appLanguageId);
    return;
  }
  state.appLanguageId = prefs.GetString(PrefsKey, "");
}

void LocalizationManager::Save(State& state) {
  Engine::PreferenceStore& prefs = Prefs();
  // Having no choice is stored as an empty string, which Load reads back as no choice.
  prefs.SetString(PrefsKey, state.appLanguageId);
  prefs.Flush();
}

void LocalizationManager::RefreshLang() {
  State& state = GetState();
  if (!state.settings) return;
  std::string id;
  // A saved choice wins over the settings even if its language is no longer defined; SwitchTo then
  // falls back to "en".
  if (!state.appLanguageId.empty()) {
    id = state.appLanguageId;
  } else if (state.settings->languageSource == LocalizationSettings::LanguageSource::System) {
    id = LocalizationUtils::GetSystemLanguageId(DefaultLangId);
  } else {
    id = state.settings->appLanguageId;
    if (id.empty()) {
      Warning("Lang source set to app, but no language id specified, using default");
      id = DefaultLangId;
    }
  }
  SwitchTo(id);
}

void LocalizationManager::SwitchTo(const std::string& languageId) {
  State& state = GetState();
  // Without settings no language is defined; the settings asset is required.
  if (!state.settings) return;
  std::string id = languageId;
  // The body runs at most twice: an undefined "xx" becomes "en", and if "en" is undefined as well,
  // the method returns with nothing loaded or saved.
  while (!state.settings->HasLanguage(id)) {
    if (id == DefaultLangId) {
      Error("Default language (en) is not defined!");
      return;
    }
    Warning("Cant switch nonexistent lang (" + id + "), switching to default");
    id = DefaultLangId;
  }
  LoadLang(state, id);
  // Writes appLanguageId and not `id`: with "fr" chosen, switching to "de" still stores "fr".
  Save(state);
}

void LocalizationManager::LoadLang(State& state, const std::string& languageId) {
  Info("Switching to lang: " + languageId);
  // Recorded before the table is looked at, so the id also changes when two languages share one
  // table.
  state.currentLangId = languageId;
  const std::string resourceName = GetLanguageResourceName(state, languageId);
  const LanguageLoadResult result = EnsureCurrentLanguageResource(state, resourceName);
  // Fonts go with the table, so the same table keeps the same font objects, and displays that
  // compare by pointer see no change.
  if (result == LanguageLoadResult::StayedSame) return;
  if (result == LanguageLoadResult::Error) {
    Error("Error loading langres");
    return;
  }
  // Must come before loading: LoadFont sets currentFont only when it finds a font, so the previous
  // language's font would otherwise remain.
  UnloadAllFonts(state);
  LoadAllFonts(state, state.langResource);
}

std::string LocalizationManager::GetLanguageResourceName(State& state, const std::string& languageId) {
  std::optional<std::string> resourceId = state.settings->GetLanguageResourceName(languageId);
  // A missing and an empty resource id both lead to "main", and so to the asset "langres-main".
  if (!resourceId || resourceId->empty()) {
    Warning("No language resource defined for lang: " + languageId + ", returning default");
    return DefaultLangResourceName;
  }
  return *resourceId;
}

LocalizationManager::LanguageLoadResult LocalizationManager::EnsureCurrentLanguageResource(
    State& state, const std::string& resourceName) {
  // Has to be built in the form that LoadLanguageResource stores in the table, or the comparison
  // below would never find the same table.
  const std::string assetName = LangResourceNamePrefix + resourceName;
  if (!state.langResource || state.langResource->assetName != assetName) {
    state.langResource.reset();
    LoadLanguageResource(state, assetName);
    return LanguageLoadResult::LoadedNew;
  }
  // The same table is still read again, which replaces its rows on success, but the result tells
  // the caller to leave the fonts alone.
  LoadLanguageResource(state, assetName);
  Info("Ignoring langres recreation: " + assetName);
  return LanguageLoadResult::StayedSame;
}

bool LocalizationManager::LoadLanguageResource(State& state, const std::string& assetName) {
  auto table = std::make_shared<LanguageResource>();
  const std::string path = std::string(TranslationsPath) + "/" + assetName;
  if (auto failure = Engine::Resources::LoadRecord(path, *table)) {
    // A table that is there but does not parse is logged with the reason; the caller reports the loss.
    if (Engine::Resources::Exists(path)) Warning("Unreadable language resource: " + *failure);
    state.langResource.reset();
    return false;
  }
  // The name is not a field of the record, so it is filled in after parsing.
  table->assetName = assetName;
  // Rows of the previous table would otherwise answer for ids that the new one lacks. Among rows
  // with the same id, the last one wins.
  state.localizedStrings.clear();
  for (const LocalizedText& row : table->localizedStrings) state.localizedStrings[row.id] = row;
  state.langResource = std::move(table);
  return true;
}

void LocalizationManager::UnloadAllFonts(State& state) {
  state.currentFont.reset();
  for (auto& [name, keeper] : state.customFontKeepers) keeper->UnloadAllFonts();
}

void LocalizationManager::LoadAllFonts(State& state, const std::shared_ptr<const LanguageResource>& table) {
  // Null when the table could not be loaded. The old fonts are already dropped by then, so plain
  // labels use the built-in font.
  if (!table) {
    Error("No resources");
    return;
  }
  LoadFont(state, table->fontName);
  LoadCustomFonts(state, *table);
}

bool LocalizationManager::LoadFont(State& state, const std::string& fontName) {
  const LocalizationSettings& settings = *state.settings;
  FontPtr font;
  for (const std::string& resourceName : settings.fonts) {
    if (AssetNameOf(resourceName) != fontName) continue;
    font = LoadFontAsset(resourceName);
    // The first name match ends the search even if its file did not load; the device fonts are
    // tried next.
    break;
  }

  if (!font) {
    for (const LocalizationSettings::OSFontDefinition& definition : settings.osFonts) {
      if (definition.name != fontName) continue;
      const std::vector<std::string> installed = Support::DeviceFonts::Current().InstalledNames();
      // Locators are tried in order, and the first that matches an installed font decides.
      for (const LocalizationSettings::OSFontLocator& locator : definition.locators) {
        std::vector<std::string> candidates;
        for (const std::string& name : installed) {
          // Every part must occur in the name, with the same case: "Sans" and "Bold" accept "Sans
          // Serif Bold" but not "Sans Serif". A locator without parts accepts every installed
          // name.
          bool matches = true;
          for (const std::string& part : locator.requiredNameParts)
            if (name.find(part) == std::string::npos) matches = false;
          if (matches) candidates.push_back(name);
        }
        if (candidates.empty()) continue;
        if (candidates.size() > 1) Info("More than 1 font available for criteria, choosing first");
        // The order of the installed names decides between candidates. If this gives no font, the
        // remaining locators are skipped and the defaults below are tried.
        font = Support::DeviceFonts::Current().Create(candidates.front(), definition.size);
        break;
      }
      break;
    }
  }

  // Also reached for a name that is set up but yielded no font. The first default that can be made
  // is used.
  if (!font) {
    for (const char* name : {"Roboto", "SF", "Arial"}) {
      font = Support::DeviceFonts::Current().Create(name, 60);
      if (font) break;
    }
    Warning("Font for current language [" + fontName +
            "] is not setup in localization settings, using default: " +
            (font ? font->name : std::string("NULL")));
  }

  // UnloadAllFonts has left currentFont empty, so plain labels then use the built-in font.
  if (!font) return false;
  state.currentFont = std::move(font);
  return true;
}

void LocalizationManager::LoadCustomFonts(State& state, const LanguageResource& table) {
  // A font needs both a keeper created during set-up and a settings entry; if either is missing,
  // only this font is skipped.
  for (const LanguageResource::CustomFontName& wanted : table.customFontNames) {
    auto keeper = state.customFontKeepers.find(wanted.keeperName);
    if (keeper == state.customFontKeepers.end()) {
      Warning("No keeper by name: " + wanted.keeperName);
      continue;
    }
    const LocalizationSettings::CustomFontLocator* locator = nullptr;
    for (const auto& candidate : state.settings->customFonts) {
      // Both names must match, since two keepers can use one font name for different paths.
      if (candidate.keeperName == wanted.keeperName && candidate.fontName == wanted.fontName) {
        locator = &candidate;
        break;
      }
    }
    if (!locator) {
      Warning("No custom font for keeper/name: " + wanted.keeperName + " / " + wanted.fontName);
      continue;
    }
    keeper->second->LoadFont(locator->fontPath);
  }
}

std::optional<LocalizedText> LocalizationManager::Get(const std::string& id) {
  State& state = GetState();
  auto row = state.localizedStrings.find(id);
  // Returned by value, so the caller's row outlasts a language switch.
  if (row != state.localizedStrings.end()) return row->second;
  state.missingIdEvent.Invoke(id);
  Warning("No string for: " + id);
  return std::nullopt;
}

std::string LocalizationManager::GetText(const std::string& id) {
  std::optional<LocalizedText> row = Get(id);
  if (!row) {
    Warning("No string for: " + id);
    return MissingId(id);
  }
  return row->text;
}

std::string LocalizationManager::GetText(const std::string& id, const std::vector<std::string>& arguments) {
  std::optional<LocalizedText> row = Get(id);
  if (!row) {
    Warning("No string for: " + id);
    return MissingId(id);
  }
  // Formats even when there are no arguments, unlike a localized label, which then shows the text
  // as stored.
  try {
    return CompositeFormat(row->text, arguments);
  } catch (const FormatError& error) {
    Warning("Exception for: " + id + " - " + error.what());
    return InvalidFormatPlaceholder;
  }
}

bool LocalizationManager::Has(const std::string& id) {
  return GetState().localizedStrings.contains(id);
}

std::string LocalizationManager::MissingId(const std::string& id) {
  State& state = GetState();
  // Without settings the fixed placeholder is used as well.
  return state.settings && state.settings->showIdForMissingId ? id : std::string(NoStringPlaceholder);
}

bool LocalizationManager::HasLanguage(const std::string& languageId) {
  State& state = GetState();
  return state.settings && state.settings->HasLanguage(languageId);
}

std::vector<std::string> LocalizationManager::GetAllDefinedLanguages() {
  State& state = GetState();
  if (!state.settings) return {};
  return state.settings->AllDefinedLanguages();
}

void LocalizationManager::ForceLanguage(const std::string& languageId) {
  State& state = GetState();
  // Checked before anything is stored, so an undefined id leaves both the saved choice and the
  // current language as they were.
  if (!HasLanguage(languageId)) {
    Warning("Trying to force lang: " + languageId + " but it isnt defined, ignoring");
    return;
  }
  // Must be set before RefreshLang, which puts this choice ahead of the settings.
  state.appLanguageId = languageId;
  Save(state);
  RefreshLang();
}

void LocalizationManager::ClearForcedLanguage() {
  State& state = GetState();
  // With no choice left, RefreshLang goes on to the device's or the settings' language.
  state.appLanguageId.clear();
  Save(state);
  RefreshLang();
}

void LocalizationManager::ForceRefreshLabels() {
  // Runs the set-up even when the scene has no labels.
  GetState();
  // This form of Refresh does not clear the explicit flag, so localized labels showing an explicit
  // text keep it and only renew their font.
  for (IFontLabel* label : LocalizationUtils::GetAllSceneFontLabels()) label->Refresh();
}

std::shared_ptr<Support::CustomFontKeeper> LocalizationManager::GetFontKeeper(const std::string& name) {
  State& state = GetState();
  auto keeper = state.customFontKeepers.find(name);
  return keeper == state.customFontKeepers.end() ? nullptr : keeper->second;
}

std::string LocalizationManager::CurrentLangId() {
  return GetState().currentLangId;
}

std::string LocalizationManager::SystemLangId() {
  // Called only for the set-up; the result ignores both the saved choice and the settings.
  GetState();
  return LocalizationUtils::GetSystemLanguageId(DefaultLangId);
}

FontPtr LocalizationManager::CurrentFont() {
  return GetState().currentFont;
}

bool LocalizationManager::ForceEnglish() {
  // English that comes from the device or the settings does not count, because appLanguageId is
  // empty then.
  return GetState().appLanguageId == DefaultLangId;
}

void LocalizationManager::SetForceEnglish(bool value) {
  State& state = GetState();
  // If "en" is already the choice, this returns without switching, even when SwitchTo has since
  // shown another language.
  if (!value || state.appLanguageId == DefaultLangId) return;
  state.appLanguageId = DefaultLangId;
  RefreshLang();
  Save(state);
}

Engine::Event<const std::string&>& LocalizationManager::MissingIdEvent() {
  return GetState().missingIdEvent;
}

bool LocalizationManager::IsInitialized() {
  // The call itself starts the set-up if none was tried, so false means that set-up is still
  // running or did not finish.
  return GetState().initialized;
}

const LocalizationSettings* LocalizationManager::Settings() {
  State& state = GetState();
  // Points into the application's state, so it must not be kept beyond that state's life.
  return state.settings ? &*state.settings : nullptr;
}

std::shared_ptr<const LanguageResource> LocalizationManager::LoadedResource() {
  // Shared ownership keeps the caller's table alive after a switch, which installs a new object
  // and does not alter the old one.
  return GetState().langResource;
}

std::string LocalizationManager::AppLanguageId() {
  return GetState().appLanguageId;
}

}  // namespace Ulvex::Localization
