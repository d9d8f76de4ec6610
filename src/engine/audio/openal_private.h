#pragma once
// Private to the audio folder: the OpenAL headers and the few helpers the sources share.

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <glm/vec3.hpp>

namespace Engine::Audio {

/// The game's space is x right, y up, z forward; OpenAL's is right-handed with -z forward.
inline glm::vec3 ToOpenAl(glm::vec3 v) {
  return {v.x, v.y, -v.z};
}

/// Clears OpenAL's sticky error flag so that the next check sees only the next call.
inline ALenum TakeError() {
  return alGetError();
}

}  // namespace Engine::Audio
