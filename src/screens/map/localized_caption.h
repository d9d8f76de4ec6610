#pragma once
/// A fixed caption of a screen, in the current language, set each time its node shows. Unlike the
/// localization library's labels it keeps the font the layout chose (headings stay in the heading font).

#include <string>

#include "engine/core/component.h"
#include "engine/core/node.h"
#include "engine/ui/text.h"
#include "libs/localization/localization_manager.h"

namespace Screens {

class LocalizedCaption : public Engine::Component {
 public:
  std::string localizationId;

  void OnEnable() override {
    if (auto* text = GetNode().GetComponent<Engine::Text>())
      text->text = Ulvex::Localization::LocalizationManager::GetText(localizationId);
  }
  std::string TypeName() const override { return "LocalizedCaption"; }
};

}  // namespace Screens
