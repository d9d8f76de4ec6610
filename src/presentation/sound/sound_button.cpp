/*
 * Subscribes ActionPlay to the click of the button on the same node at the first frame, so soundId
 * must be filled by then; each click reads its current value.
 */
#include "presentation/sound/sound_button.h"

#include "engine/core/node.h"
#include "engine/ui/selectable.h"
#include "presentation/sound/sound_manager.h"

namespace Presentation::Sound {

void SoundButton::ActionPlay() {
  Engine::Ref<SoundManager> sound = SoundManager::Instance();
  if (sound) sound->PlayOneShot(soundId);
}

void SoundButton::OnFirstFrame() {
  if (soundId.empty()) return;
  Engine::Button* button = GetNode().GetComponent<Engine::Button>();
  if (!button) return;
  button->onClick.Subscribe(*this, [this] { ActionPlay(); });
}

}  // namespace Presentation::Sound
