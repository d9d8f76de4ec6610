#pragma once
/// The one reusable message popup: a title, a text and a row of buttons, all described by its open data.
/// It can close itself when a condition, checked at an interval, comes true, and runs a close action
/// whenever it closes.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "presentation/windows/popup_parts.h"
#include "presentation/windows/window.h"

namespace Engine {
class RectTransform;
}

namespace Presentation::Windows {

class GenericPopupWindow : public Window {
 public:
  struct ButtonWrapper {
    std::function<void()> action;
    /// Localization id of the button's label.
    std::string label;
    ButtonStyleType style = ButtonStyleType::SingleRed;
  };

  struct Data : Window::IData {
    /// Left to right.
    std::vector<ButtonWrapper> actionList;
    /// Run every time the popup closes.
    std::function<void()> closeAction;
    bool closeButtonEnabled = true;
    /// When set, checked every `closeCheckInterval` seconds; true closes the popup.
    std::function<bool()> closeCheck;
    float closeCheckInterval = 1.0f;
    /// Used as given when `descriptionId` is empty.
    std::string description;
    std::string descriptionId;
    /// Used as given when `titleId` is empty.
    std::string title;
    std::string titleId;
  };

  /// The template of one button; its root carries a `PopupButton`.
  Engine::Template buttonPrefab;
  Engine::Ref<Engine::RectTransform> buttonParent;
  Engine::Ref<PopupLabel> titleLabel;
  Engine::Ref<PopupLabel> descriptionLabel;
  /// The popup's own close button (bound to `ActionClose`); optional.
  Engine::Ref<Engine::Node> closeButton;
  std::shared_ptr<Data> currentData;

  /// Builds the popup from its data.
  void SetData(DataRef data) override;
  /// Stops the close check and runs the close action.
  void OnClose() override;
  /// The repeating close check.
  void CloseIfRequired();
  static std::string GetTag() { return "[GenericPopupWindow] "; }

 private:
  void Press(const ButtonWrapper& wrapper);

  uint64_t closeCheckCall = 0;
};

}  // namespace Presentation::Windows
