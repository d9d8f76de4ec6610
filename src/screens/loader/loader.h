#pragma once
/// The first scene's loader: it starts the start-up at its first frame and, once the start-up is complete,
/// asks the player's age when the privacy policy was not yet accepted.

#include "engine/core/component.h"
#include "engine/core/task.h"

namespace Presentation::Scenes {

class Loader : public Engine::Component {
 public:
  void OnFirstFrame() override;
  /// Runs when the start-up completes, also after the loader's scene is gone.
  static void InitStartWindow();

 private:
  static Engine::Task<> Begin(Engine::Ref<Loader> self);
};

}  // namespace Presentation::Scenes
