#pragma once
/// Gives the button on its node a click sound.

#include <string>

#include "engine/core/component.h"

namespace Presentation::Sound {

class SoundButton : public Engine::Component {
 public:
  /// The sound id; an empty one adds no sound.
  std::string soundId;

  /// Plays `soundId` once.
  void ActionPlay();
  void OnFirstFrame() override;
};

}  // namespace Presentation::Sound
