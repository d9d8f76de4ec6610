#pragma once
/// How the player's view and weapon move: the feel preset of the body states and each weapon's motion
/// data (offsets, recoil, leaning), tuned for a phone held in landscape.

#include "engine/core/node.h"
#include "shooter/motion/motion.h"
#include "shooter/motion/motion_data.h"

namespace Scenes::Player {

using Shooter::FeelPresetRef;

FeelPresetRef PlayerFeel();
Shooter::WeaponAnimationData WeaponMotionData(int weaponModelId);
/// The seven motions of one pivot (camera or weapon) on `node`, under its applier.
void AddMotions(Engine::Node& node, Shooter::MotionType type, const FeelPresetRef& feel);

}  // namespace Scenes::Player
