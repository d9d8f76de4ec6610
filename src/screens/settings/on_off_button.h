#pragma once
/// A switch of the level's controls in the settings popup, shown as its option and ON or OFF. It applies
/// at once, and only to the controls of a level that still runs.

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Presentation::Settings {

class OnOffButton : public Engine::Component {
 public:
  enum class ButtonType : int32_t { DoubleTapToAim = 0, Sprint = 1 };

  ButtonType btnType = ButtonType::DoubleTapToAim;
  /// The pictures of the two states; the layout shows the state in the caption instead.
  std::string onButton;
  std::string offButton;
  /// Taken from its own node when enabled.
  Engine::Ref<Engine::Image> buttonImage;
  /// Taken from its children when enabled.
  Engine::Ref<Engine::Text> optionText;

  bool Enabled() const { return _enabled; }

  /// Shows the controls' current state (only while a level's controls exist).
  void OnEnable() override;
  /// Binds the button on the same node.
  void OnCreate() override;

  void Click();
  void SetState(bool state);
  void SetSettings(bool state);
  std::string GetOptionText() const;

 private:
  bool _enabled = false;
};

}  // namespace Presentation::Settings
