#pragma once
/// The text components that labels drive, as the labels see them. Each kind of text component gets a
/// small display component on its node that forwards these calls to it, so the labels know no widget.

#include <string>

#include "engine/core/component.h"
#include "libs/localization/language_font.h"

namespace Ulvex::Localization {

/// A plain UI text or a 3D text mesh: an engine font and a whole-number size.
class TextDisplay : public Engine::Component {
 public:
  virtual std::string GetText() const = 0;
  virtual void SetText(const std::string& text) = 0;
  virtual FontPtr GetFont() const = 0;
  virtual void SetFont(FontPtr font) = 0;
  virtual int GetFontSize() const = 0;
  virtual void SetFontSize(int size) = 0;
};

/// A UI text component, such as a screen's label.
class UiTextDisplay : public TextDisplay {};

/// A text mesh placed in the 3D world, such as a sign over a mission element.
class MeshTextDisplay : public TextDisplay {};

/// A rich-text component: a font asset, a fractional size, and two kinds of automatic sizing.
class RichTextDisplay : public Engine::Component {
 public:
  virtual std::string GetText() const = 0;
  virtual void SetText(const std::string& text) = 0;
  virtual FontPtr GetFontAsset() const = 0;
  virtual void SetFontAsset(FontPtr font) = 0;
  virtual float GetFontSize() const = 0;
  virtual void SetFontSize(float size) = 0;
  /// The component picks its own font size to fit its box.
  virtual bool IsAutoSizing() const = 0;
  /// The component's box grows and shrinks with its text.
  virtual bool IsAutoSizeTextContainer() const = 0;
};

}  // namespace Ulvex::Localization
