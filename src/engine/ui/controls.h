#pragma once
/// Controls beyond the button: a toggle, a slider (tap or drag), a text field and a dropdown.

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace Engine {

class RectTransform;
class Text;

/// A pointer position (screen pixels) in the canvas units of `node`'s canvas.
glm::vec2 ScreenToCanvas(const Node& node, glm::vec2 screen);

/// On or off; a tap or a submit flips it.
class Toggle : public Selectable, public PointerClickHandler, public SubmitHandler {
 public:
  bool isOn = false;
  /// Shown while on.
  Ref<Graphic> checkmark;
  Event<bool> onValueChanged;

  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  void OnPointerClick(PointerEventData& data) override;
  void OnSubmit() override;
  void OnLateFrame() override;
};

/// A value between two ends, left to right: a tap puts it under the finger, a drag moves it.
class Slider : public Selectable, public DragHandler {
 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  /// Stretched from the left end to the value.
  Ref<RectTransform> fillRect;
  /// Sits at the value.
  Ref<RectTransform> handleRect;
  Event<float> onValueChanged;

  float Value() const { return value; }
  /// 0 at `minValue`, 1 at `maxValue`.
  float NormalizedValue() const;
  void SetValue(float newValue);
  void SetValueWithoutNotify(float newValue);

  void OnPointerDown(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnLateFrame() override;

 private:
  void SetFromPointer(glm::vec2 screen);
  float Clamp(float v) const;
  float value = 0.0f;
};

/// One line of typed text. A tap starts editing (the platform's text input opens), typing appends, Backspace
/// removes the last character, Return submits, Escape or a tap elsewhere ends the edit.
class InputField : public Selectable, public PointerClickHandler, public SubmitHandler {
 public:
  Ref<Text> textComponent;
  /// Shown while the field is empty.
  Ref<Text> placeholder;
  /// A thin graphic that blinks at the end of the text while editing.
  Ref<Graphic> caret;
  /// Characters at most; 0 allows any number.
  int characterLimit = 0;
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onSubmit;
  Event<const std::string&> onEndEdit;

  const std::string& GetText() const { return text; }
  void SetText(std::string value);
  bool IsFocused() const { return focused; }
  void Focus();
  void EndEdit();

  void OnPointerClick(PointerEventData& data) override;
  void OnSubmit() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnDisable() override;

 private:
  void Type(const std::string& typed);
  std::string text;
  bool focused = false;
  double focusTime = 0.0;
};

/// Shows the chosen one of a list of options; a tap opens the list over everything, a tap on an option
/// chooses it, a tap beside the list closes it.
class Dropdown : public Selectable, public PointerClickHandler, public SubmitHandler {
 public:
  std::vector<std::string> options;
  /// Shows the chosen option.
  Ref<Text> captionText;
  Event<int> onValueChanged;
  // The list's look.
  float itemHeight = 96.0f;
  std::string listSprite = "Panel";
  float listBorder = 24.0f;
  glm::vec4 backingColour{0.090f, 0.106f, 0.133f, 1.0f};
  std::string font = "Roboto";
  float fontSize = 34.0f;
  glm::vec4 textColour{0.949f, 0.937f, 0.910f, 1.0f};
  glm::vec4 chosenColour{0.961f, 0.651f, 0.137f, 1.0f};

  int Value() const { return value; }
  void SetValue(int index);
  void SetValueWithoutNotify(int index);
  bool IsExpanded() const { return static_cast<bool>(list); }
  void Show();
  void Hide();

  void OnPointerClick(PointerEventData& data) override;
  void OnSubmit() override;
  void OnLateFrame() override;
  void OnDisable() override;

 private:
  int value = 0;
  Ref<Node> list;
};

}  // namespace Engine
