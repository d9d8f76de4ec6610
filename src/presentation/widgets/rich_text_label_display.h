#pragma once
/// Lets a rich-text localized label drive the engine's UI text on the same node: its text and size.

#include "engine/ui/text.h"
#include "libs/localization/labels/text_displays.h"

namespace Presentation::Widgets {

class RichTextLabelDisplay : public Ulvex::Localization::RichTextDisplay {
 public:
  std::string GetText() const override;
  void SetText(const std::string& text) override;
  Ulvex::Localization::FontPtr GetFontAsset() const override { return font; }
  void SetFontAsset(Ulvex::Localization::FontPtr value) override;
  float GetFontSize() const override;
  void SetFontSize(float size) override;
  /// The engine text's size is its largest even when it shrinks to fit, so the label always sizes it.
  bool IsAutoSizing() const override { return false; }
  bool IsAutoSizeTextContainer() const override { return false; }

 private:
  Engine::Text* Shown() const;
  Ulvex::Localization::FontPtr font;
};

}  // namespace Presentation::Widgets
