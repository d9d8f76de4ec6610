#pragma once
/// The one label template under the three label families. A family says which display it drives, how
/// the language's font reaches that display and how the row's size factor is applied; the templates
/// hold everything else.
///
/// A font label refreshes on its first frame and whenever asked. A localized label shows the text of its
/// string id, formatted with its parameters when it has any, or an explicitly given text, and sizes the
/// font as its reference size times the row's size factor.

#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "libs/localization/composite_format.h"
#include "libs/localization/extensions/printable_extensions.h"
#include "libs/localization/labels/label_interfaces.h"
#include "libs/localization/language_resource.h"
#include "libs/localization/localization_manager.h"
#include "libs/localization/localization_utils.h"

namespace Ulvex::Localization {

/// A family provides: `Display` (the display component type); `kTag` (the prefix of its warnings);
/// `RefreshFont(display)`; `ApplySize(display, referenceSize, sizeMod, currentSizeMod)`, which sets the
/// size and the shown factor where the family sizes at all; `IsReferenceSizeMatched(display,
/// referenceSize, currentSizeMod)`; `MatchReferenceSize(display, referenceSize, currentSizeMod)`; and
/// `kHasSetLabelText`.
template <class Family>
class BasicFontLabel : public Engine::Component, public IFontLabel {
 public:
  using Display = typename Family::Display;

  /// The display this label drives; when none was given, the one on the label's own node.
  Display* GetDisplay() {
    if (!display.IsSet()) display = GetNode().template GetComponent<Display>();
    return display.Get();
  }
  void SetDisplay(Display* value) { display = value; }

  /// Font refresh.
  void Refresh() override { RefreshFont(); }
  Engine::Node& GetTransform() override { return GetNode(); }

  /// Shows the text as given: no look-up, and a localized label stays in the mode it is in.
  void SetLabelText(const std::string& text) requires Family::kHasSetLabelText {
    if (Display* shown = GetDisplay()) shown->SetText(text);
  }

  void OnFirstFrame() override { Refresh(); }

 protected:
  void RefreshFont() {
    if (Display* shown = GetDisplay()) Family::RefreshFont(*shown);
  }

  Engine::Ref<Display> display;
};

template <class Family, class FontLabelBase>
class BasicLocalizedLabel : public FontLabelBase, public ILocalizedLabel {
 public:
  using Display = typename Family::Display;

  /// The string id shown.
  std::string localizationId;
  /// Fill the id's placeholders; none shows the row's text as it stands, braces and all.
  std::vector<std::string> localizationParams;
  /// The size factor of the row shown last.
  float currentSizeMod = 1;
  /// The font size for a size factor of 1.
  float referenceSize = 1;

  static std::string GetTag() { return Family::kTag; }

  /// Whether an explicit text is shown, which refreshes leave alone.
  bool IsExplicitlySet() const { return isExplicitlySet; }
  /// The display's current text.
  std::string Text() {
    Display* shown = this->GetDisplay();
    return shown ? shown->GetText() : std::string();
  }

  /// Font refresh, then text refresh.
  void Refresh() override {
    this->RefreshFont();
    RefreshText();
  }
  void Refresh(bool clearExplicit) override {
    if (clearExplicit) isExplicitlySet = false;
    Refresh();
  }
  void Refresh(const std::string& id) override {
    isExplicitlySet = false;
    localizationId = id;
    Refresh();
  }
  /// A literal id is an id, not a flag.
  void Refresh(const char* id) { Refresh(std::string(id)); }
  void Refresh(const std::string& id, const std::vector<std::string>& parameters) override {
    isExplicitlySet = false;
    localizationId = id;
    localizationParams = parameters;
    Refresh();
  }
  void RefreshParams(const std::vector<std::string>& parameters) override {
    isExplicitlySet = false;
    localizationParams = parameters;
    Refresh();
  }
  void RefreshExplicit(const std::string& text) override {
    isExplicitlySet = true;
    if (Display* shown = this->GetDisplay()) shown->SetText(text);
  }

  bool IsReferenceSizeMatched() override {
    Display* shown = this->GetDisplay();
    return shown && Family::IsReferenceSizeMatched(*shown, referenceSize, currentSizeMod);
  }
  void MatchReferenceSizeToCurrent() override {
    if (Display* shown = this->GetDisplay())
      Family::MatchReferenceSize(*shown, referenceSize, currentSizeMod);
  }

 private:
  void Warning(const std::string& text) const { Engine::Log::Warning(GetTag() + text); }

  void RefreshText() {
    if (isExplicitlySet) return;
    Display* shown = this->GetDisplay();
    if (!shown) return;
    const std::string path = LocalizationUtils::GetPath(&this->GetNode());
    if (localizationId.empty()) {
      Warning("Unset localization id at: " + path);
      return;
    }
    std::optional<LocalizedText> row = LocalizationManager::Get(localizationId);
    if (!row) {
      Warning("Couldnt find id (" + localizationId + ") at (" + path + ")");
      shown->SetText(LocalizationManager::MissingId(localizationId));
      return;
    }
    Family::ApplySize(*shown, referenceSize, row->sizeMod, currentSizeMod);
    if (localizationParams.empty()) {
      shown->SetText(row->text);
      return;
    }
    try {
      shown->SetText(CompositeFormat(row->text, localizationParams));
    } catch (const FormatError& error) {
      using Extensions::Printables::PrintableExtensions;
      Warning("Couldnt format (" + Engine::FullTypeName(typeid(LocalizedText)) + ") with " +
              PrintableExtensions::ToPrintableString(localizationParams) + " at (" + path + ") -> " +
              error.what());
      shown->SetText(LocalizationManager::InvalidFormatPlaceholder);
    }
  }

  bool isExplicitlySet = false;
};

}  // namespace Ulvex::Localization
