#pragma once
/// The animator controller of a weapon's arms, made from the clips of its model and the clip events the
/// model's root lists ("events": clip name to [{event, time, value}]).

#include <memory>

#include "engine/animation/animator.h"
#include "engine/render/model.h"

namespace Scenes::Player {

/// States on the layers the character drives: "Layer Overlay" (fire), "Layer Holster", "Layer Actions"
/// (reloads, inspect), "Layer Actions Arm Left" and "Right" (knife, grenade), over a base layer that idles,
/// aims and runs. Each action layer rests in an empty state that shows the layers below.
std::shared_ptr<const Engine::AnimatorController> MakeArmsController(const Engine::Model& model);

}  // namespace Scenes::Player
