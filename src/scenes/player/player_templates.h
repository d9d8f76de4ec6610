#pragma once
/// The player's templates: "Player" (the body, cameras, motions and inventory), the weapon models by
/// content model id ("1".."6"), and the bullet, casing and impacts they make.

#include <memory>
#include <string>

#include "engine/render/model.h"

namespace Scenes::Player {

/// The node layer of the weapon in the hands: only the weapon camera draws it.
inline constexpr int kWeaponLayer = 13;

void RegisterPlayerTemplates();

/// A model under the shipped assets, loaded once per application.
std::shared_ptr<const Engine::Model> SharedModel(const std::string& relativePath);

}  // namespace Scenes::Player
