#pragma once
/// One per scene: lists the scene's windows and hideables, and registers them with the window manager when
/// the scene loads (the scene manager deregisters them before the scene goes).

#include <vector>

#include "engine/core/component.h"

namespace Presentation::Windows {
class Window;
}
namespace Presentation::Hideables {
class Hideable;
}

namespace Presentation::Scenes {

class SceneAnchor : public Engine::Component {
 public:
  std::vector<Engine::Ref<Windows::Window>> windowRegister;
  std::vector<Engine::Ref<Hideables::Hideable>> hideableRegister;

  /// Registers with the scene manager; a second anchor in one scene is refused there.
  void OnCreate() override;
};

}  // namespace Presentation::Scenes
