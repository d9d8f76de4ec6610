#pragma once
/// What the localization asks of every label: a font label follows the language's font, a localized label
/// also shows the text of a string id.

#include <string>
#include <vector>

namespace Engine {
class Node;
}

namespace Ulvex::Localization {

class IFontLabel {
 public:
  virtual ~IFontLabel() = default;
  /// Brings the label up to date with the current language.
  virtual void Refresh() = 0;
  /// The label's node.
  virtual Engine::Node& GetTransform() = 0;
};

class ILocalizedLabel {
 public:
  virtual ~ILocalizedLabel() = default;
  /// With `clearExplicit`, leaves an explicitly set text and shows the id's text again.
  virtual void Refresh(bool clearExplicit) = 0;
  /// Shows that id's text (the parameters stay).
  virtual void Refresh(const std::string& id) = 0;
  /// A literal id is an id, not a flag.
  void Refresh(const char* id) { Refresh(std::string(id)); }
  virtual void Refresh(const std::string& id, const std::vector<std::string>& parameters) = 0;
  virtual void RefreshParams(const std::vector<std::string>& parameters) = 0;
  /// Shows the text as given, until the next id or parameter refresh.
  virtual void RefreshExplicit(const std::string& text) = 0;
  /// Whether the font size is the reference size times the shown row's size factor.
  virtual bool IsReferenceSizeMatched() = 0;
  /// Takes the current font size as the reference size for the shown row's size factor.
  virtual void MatchReferenceSizeToCurrent() = 0;
};

}  // namespace Ulvex::Localization
