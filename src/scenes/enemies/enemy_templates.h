#pragma once
/// The zombie templates ("zombie_1" to "zombie_5", "zombie_7"), the nest ("nest_1"), the zombies'
/// projectiles, and the resource "GameAssets" with the damage number.

#include <memory>
#include <string>

namespace Engine {
struct AnimatorController;
struct Model;
}  // namespace Engine

namespace Scenes::Enemies {

/// The model of an enemy file in models/enemies (loaded once per application).
std::shared_ptr<const Engine::Model> EnemyModel(const std::string& name);
/// The zombies' state machine over a zombie model's clips: rise, shamble, chase, lunge, flinch, fall.
std::shared_ptr<const Engine::AnimatorController> ZombieAnimatorController(const Engine::Model& model);

void RegisterEnemyTemplates();

}  // namespace Scenes::Enemies
