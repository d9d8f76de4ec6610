/*
 * Compares the label with keyboard use every late frame and switches it only when they differ.
 */
#include "gameplay/core/key_hint.h"

#include "engine/core/node.h"
#include "engine/input/input.h"

namespace Presentation {

void KeyHint::OnLateFrame() {
  if (!hint) return;
  bool show = Engine::Input::Current().KeyboardInUse();
  if (hint->IsActiveSelf() != show) hint->SetActive(show);
}

}  // namespace Presentation
