#pragma once
/// The menu scene's anchor: besides registering the scene's windows and hideables, it opens the menu's
/// start screen once the start-up is complete and the privacy policy has been accepted. It runs once per
/// load of the menu scene, at the end of start-up and on every return from a level.

#include "engine/core/task.h"
#include "presentation/scenes/scene_anchor.h"
#include "presentation/windows/window_types.h"

namespace Presentation::Menu {

class BaseLoader : public Scenes::SceneAnchor {
 public:
  /// The start screen; None opens nothing.
  Windows::WindowType windowType = Windows::WindowType::None;

  void OnFirstFrame() override;

 private:
  static Engine::Task<> StartAsync(Engine::Ref<BaseLoader> self);
};

}  // namespace Presentation::Menu
