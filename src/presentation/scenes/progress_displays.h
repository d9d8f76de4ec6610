#pragma once
/// Small displays of the start-up and of scene loads: two bars and the start-up's phase label.

#include <functional>
#include <string>

#include "engine/core/component.h"

namespace Engine {
class RectTransform;
}

namespace Presentation::Scenes {

/// Follows the progress of the scene manager's current load. Its bar reads that load every frame, so it
/// belongs on the loading overlay, which is active only while a load runs.
class SceneProgressBar : public Engine::Component {
 public:
  /// Gives the full width.
  Engine::Ref<Engine::RectTransform> sizeRect;
  /// Its width shows the progress.
  Engine::Ref<Engine::RectTransform> fillBarRect;
  float maxWidth = 0;

  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
};

/// Fills a bar as the start-up phases begin: empty at Start, full at Completed.
class InitProgressBar : public Engine::Component {
 public:
  Engine::Ref<Engine::RectTransform> fillBarRect;
  float maxWidth = 0;

  void OnFirstFrame() override;
  /// Sets the bar to `ratio` of its full width; nothing once the bar is gone.
  void SetProgress(float ratio);

 private:
  static Engine::Task<> FollowPhases(Engine::Ref<InitProgressBar> self);
};

/// Shows the phase the start-up is in, and goes away when it is complete. It outlives its scene under the
/// start-up orchestrator's node.
class InitialDisplay : public Engine::Component {
 public:
  /// Where the text goes: bound by the layout to its text widget; may stay empty.
  std::function<void(const std::string&)> label;

  void OnCreate() override;
  void OnFrame() override;
};

/// Starts the start-up orchestrator when created; may stand in any scene.
class LoadInitManager : public Engine::Component {
 public:
  void OnCreate() override { InitManager(); }
  void InitManager();
};

}  // namespace Presentation::Scenes
