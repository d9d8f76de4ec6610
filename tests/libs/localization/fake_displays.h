#pragma once
// Text components as the labels see them, keeping what they are given.

#include <string>

#include "libs/localization/labels/text_displays.h"

namespace localization_test {

using Ulvex::Localization::FontPtr;

class FakeRichText : public Ulvex::Localization::RichTextDisplay {
 public:
  std::string GetText() const override { return text; }
  void SetText(const std::string& value) override { text = value; }
  FontPtr GetFontAsset() const override { return font; }
  void SetFontAsset(FontPtr value) override {
    font = std::move(value);
    // Counts calls and not differences: setting the same font twice adds 2, which exposes needless
    // assignments.
    ++fontChanges;
  }
  float GetFontSize() const override { return size; }
  void SetFontSize(float value) override { size = value; }
  bool IsAutoSizing() const override { return autoSizing; }
  bool IsAutoSizeTextContainer() const override { return autoSizeContainer; }

  std::string text = "layout text";
  FontPtr font;
  int fontChanges = 0;
  float size = 36;
  // The interface methods overridden here only read these two flags, so a test sets the fields
  // directly.
  bool autoSizing = false;
  bool autoSizeContainer = false;
};

// One body serves both plain text bases, since their methods have the same signatures. Unlike the
// rich text fake, sizes here are whole numbers.
template <class Base>
class FakePlainText : public Base {
 public:
  std::string GetText() const override { return text; }
  void SetText(const std::string& value) override { text = value; }
  FontPtr GetFont() const override { return font; }
  void SetFont(FontPtr value) override {
    font = std::move(value);
    ++fontChanges;
  }
  int GetFontSize() const override { return size; }
  void SetFontSize(int value) override { size = value; }

  std::string text = "layout text";
  FontPtr font;
  int fontChanges = 0;
  int size = 36;
};

using FakeUiText = FakePlainText<Ulvex::Localization::UiTextDisplay>;
using FakeMeshText = FakePlainText<Ulvex::Localization::MeshTextDisplay>;

}  // namespace localization_test
