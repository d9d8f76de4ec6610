#pragma once
/// Audio mixers by catalogue key ("BaseMainMixer"). The sound lists route their sounds to groups of a
/// mixer and the sound manager sets that mixer's volumes, so both must get the same mixer: each key is
/// loaded once per application and every caller awaits that one load.

#include <memory>
#include <string>

#include "engine/core/task.h"

namespace Engine {
class AudioMixer;
}

namespace Presentation::Assets {

class MixerCatalogue {
 public:
  /// The mixer of `key`, on a later frame. A key the catalogue lacks, or a description that is missing
  /// or wrong, is logged once as an error naming it and gives null: sounds then play straight to the
  /// output at full volume.
  static Engine::Task<std::shared_ptr<Engine::AudioMixer>> Load(const std::string& key);
};

}  // namespace Presentation::Assets
