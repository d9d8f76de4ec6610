#pragma once
/// The ears: a component whose node the game is heard from (usually the camera's). With several
/// enabled, the one enabled last listens; with none, the ears stay where the last one was.

#include "engine/core/component.h"

namespace Engine {

class AudioListener : public Component {
 public:
  ~AudioListener() override;
  void OnEnable() override;
  void OnDisable() override;

  /// The listener that hears the game now, or null.
  static AudioListener* Active();
};

}  // namespace Engine
