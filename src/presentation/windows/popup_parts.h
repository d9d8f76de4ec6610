#pragma once
/// What the generic popup needs of its labels and buttons. The localization service and the action-button
/// widget plug in here: `PopupLabel::getText` gives the text of a localization id (it answers the id itself
/// until the service is set), and the popup's button template carries a `PopupButton`, which the
/// action-button widget derives from to draw its label and style.

#include <functional>
#include <string>

#include "engine/core/application.h"
#include "engine/core/component.h"
#include "engine/core/enum_names.h"

namespace Presentation::Windows {

/// Button looks by style name.
enum class ButtonStyleType : int32_t { Blue = 0, Red = 1, SingleRed = 2 };

/// A label that shows either the text of a localization id, following the language, or a text as given.
class PopupLabel : public Engine::Component {
 public:
  /// The text of a localization id.
  inline static Engine::AppStatic<std::function<std::string(const std::string&)>> getText{
      [](const std::string& id) { return id; }};

  /// Shows the text of `id`, and again after each language change.
  void Refresh(const std::string& id);
  /// Shows `text` exactly as given, also after language changes.
  void RefreshExplicit(const std::string& text);
  /// Run when the language changes.
  void RefreshLanguage();

  const std::string& Text() const { return text; }
  const std::string& Id() const { return id; }

 private:
  /// Puts the text into the text widget on the same node, when there is one.
  void Show();
  std::string id;
  std::string text;
};

/// One button of the popup: a label id, an action run on a click of the button on its node, and a style.
class PopupButton : public Engine::Component {
 public:
  virtual void Init(const std::string& labelId, std::function<void()> action);
  /// Shows the style's look (the button sprites named after the style).
  virtual void SetStyle(ButtonStyleType style);

  const std::string& LabelId() const { return labelId; }
  ButtonStyleType Style() const { return style; }

 private:
  std::string labelId;
  ButtonStyleType style = ButtonStyleType::SingleRed;
  uint64_t subscription = 0;
};

}  // namespace Presentation::Windows

template <>
struct Engine::EnumNames<Presentation::Windows::ButtonStyleType> {
  using E = Presentation::Windows::ButtonStyleType;
  static constexpr std::pair<E, const char*> entries[] = {
      {E::Blue, "Blue"}, {E::Red, "Red"}, {E::SingleRed, "SingleRed"}};
};
