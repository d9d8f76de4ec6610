/*
 * Shows how far a hold-to-interact action has come, and publishes the component through `Instance`
 * so that other code can reach it.
 */
#include "gameplay/player/crosshair.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/ui/image.h"

namespace Cordon {

void Crosshair::OnCreate() {
  Instance = Engine::Ref<Crosshair>(this);
  Shooter::CrosshairBehaviour::OnCreate();
  if (radialPanel) radialPanel->SetActive(false);
}

// A maximum of zero or less gives an empty fill instead of a division by zero; 3 of 4 fills 0.75.
void Crosshair::UpdateRadialImage(float currentValue, float maxValue) {
  if (radialPanel) radialPanel->SetActive(currentValue > 0);
  if (radialInteractionImage)
    radialInteractionImage->fillAmount =
        maxValue > 0 ? std::clamp(currentValue / maxValue, 0.0f, 1.0f) : 0.0f;
}

}  // namespace Cordon
