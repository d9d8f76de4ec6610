#pragma once
/// A button with a localized label that runs one action when pressed, and takes a look from the button
/// styles of the asset registry. The generic popup's buttons are action buttons.

#include <functional>
#include <string>

#include <glm/vec4.hpp>

#include "engine/core/application.h"
#include "engine/ui/selectable.h"
#include "libs/localization/labels/rich_text_labels.h"
#include "presentation/assets/button_style.h"
#include "presentation/windows/popup_parts.h"

namespace Presentation::Widgets {

class ActionButton : public Windows::PopupButton {
 public:
  Engine::Ref<Ulvex::Localization::RichTextLocalizedLabel> label;
  Engine::Ref<Engine::Button> button;
  std::function<void()> action;
  /// The font material the label is drawn with now; empty is the text's default.
  Assets::MaterialReference labelFontMaterial;

  /// The main texture of a material: a style's font material replaces the label's only when both draw
  /// the same font atlas. Until materials carry their own textures, a material is its own texture.
  inline static Engine::AppStatic<std::function<std::string(const Assets::MaterialReference&)>> mainTextureOf{
      [](const Assets::MaterialReference& material) { return material.path; }};

  /// The label shows the localized text of `labelId`; a press runs `onPress`.
  void Init(const std::string& labelId, std::function<void()> onPress) override;
  /// The label shows `text` as given; a press runs `onPress`.
  void InitExplicit(const std::string& text, std::function<void()> onPress);
  void SetLabelExplicit(const std::string& text);

  /// The registry's style of that name; without one, the pictures named after the style.
  void SetStyle(Windows::ButtonStyleType style) override;
  /// Only for a button with a target image that swaps pictures by state.
  void SetStyle(const Assets::ButtonStyle& style);
  /// The image's colour at rest.
  void SetColor(glm::vec4 color);

  /// Runs the action (the button's press).
  void ActionPressed();

  void OnCreate() override;

 private:
  void Bind(const std::string& labelId);
  /// The button on this node when none was set.
  Engine::Button* GetButton();
  Ulvex::Localization::RichTextLocalizedLabel* GetLabel();
};

}  // namespace Presentation::Widgets
