#pragma once
/// The key of an on-screen control, shown on it while a keyboard is in use.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Presentation {

class KeyHint : public Engine::Component {
 public:
  /// The label with the key's name.
  Engine::Ref<Engine::Node> hint;

  void OnLateFrame() override;
  std::string TypeName() const override { return "KeyHint"; }
};

}  // namespace Presentation
