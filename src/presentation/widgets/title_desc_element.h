#pragma once
/// A title over a description (offer entries, the mission briefing); each shows once it has a text.

#include <string>

#include "engine/core/component.h"
#include "engine/ui/text.h"

namespace Presentation::Widgets {

class TitleDescElement : public Engine::Component {
 public:
  Engine::Ref<Engine::Text> titleText;
  Engine::Ref<Engine::Text> descriptionText;

  void SetTitle(const std::string& title);
  void SetDescription(const std::string& description);
  void SetTitleDescription(const std::string& title, const std::string& description);
};

}  // namespace Presentation::Widgets
