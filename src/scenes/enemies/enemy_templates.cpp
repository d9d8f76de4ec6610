/*
 * Registers the builders of the zombies, the nest, their projectiles, the damage number and the
 * game assets under template names. A builder receives a root node and fills it with components
 * and children; the zombie builder also picks an attack behaviour, loads the model, gives it a
 * state machine, and hangs hit boxes and a health bar under the root. Models and state machines
 * are shared through two caches, so zombies of one kind use the same data. Builders find other
 * templates by name when they run, so the projectiles and the damage number must be registered by
 * then.
 */
#include "scenes/enemies/enemy_templates.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/culling_group.h"
#include "engine/render/model.h"
#include "engine/render/world_label.h"
#include "gameplay/enemies/base_enemy.h"
#include "gameplay/enemies/bone_follower.h"
#include "gameplay/enemies/enemy_bar_display.h"
#include "gameplay/enemies/enemy_projectile.h"
#include "gameplay/enemies/ground_fitter_adjust.h"
#include "gameplay/enemies/hittable_element.h"
#include "gameplay/feedback/damage_popup.h"

namespace Scenes::Enemies {

namespace {

using Controller = Engine::AnimatorController;
using Presentation::Core::Enemies::BaseEnemy;
using Presentation::Core::Enemies::EnemyAttackType;

// Keyed by file name. A null entry records a failed load.
Engine::AppStatic<std::map<std::string, std::shared_ptr<const Engine::Model>>> models;
// Keyed by the model's own name, so two models with the same name would share the state machine
// built from the first one's clips.
Engine::AppStatic<std::map<std::string, std::shared_ptr<const Controller>>> controllers;

// Picks the clip whose name equals the state's name; if several match, the last one wins, and if
// none does the state keeps its default clip value.
Controller::State MakeState(const std::string& name, const Engine::Model& model, bool loop) {
  Controller::State state;
  state.name = name;
  for (const auto& clip : model.clips)
    if (clip && clip->name == name) state.clip = clip;
  state.loop = loop;
  return state;
}

Controller::Condition If(const char* parameter) {
  return {parameter, Controller::ConditionMode::If, 0};
}
Controller::Condition IfNot(const char* parameter) {
  return {parameter, Controller::ConditionMode::IfNot, 0};
}

/// A zombie kind: its model, its body scale and how it attacks.
struct ZombieKind {
  // Serves both as the template's name and as the model's file name without extension.
  const char* id;
  // Applied to the body, agent size, hit boxes, aim point and bar height separately, because the
  // root itself stays unscaled.
  float scale;
  EnemyAttackType attack;
};

// The registered builders keep references to these entries, so the table must live as long as the
// program.
constexpr ZombieKind kZombies[] = {
    {"zombie_1", 1.0f, EnemyAttackType::Melee}, {"zombie_2", 0.95f, EnemyAttackType::Melee},
    {"zombie_3", 1.0f, EnemyAttackType::Shoot}, {"zombie_4", 1.05f, EnemyAttackType::Throw},
    {"zombie_5", 1.5f, EnemyAttackType::Melee}, {"zombie_7", 1.0f, EnemyAttackType::Melee},
};

/// How a body part's hit box differs from the model's marker. A crowd of zombies is many moving colliders,
/// so the body gets few: the head, the trunk (the hips' box reaching up to the neck) and the thighs. Arms
/// and shins stay inside what those cover well enough for a first-person shot.
struct HitBoxShape {
  // Compared exactly with the marker's "hittable" value.
  const char* part;
  float radius;  // metres; 0 keeps the marker's
  float height;  // metres, caps included; 0 keeps the marker's
  float lift;    // metres up the bone from the marker
};
constexpr HitBoxShape kHitBoxes[] = {
    {"Head", 0, 0, 0},
    {"Hips", 0.22f, 0.8f, 0.28f},
    {"UpperLeg_L", 0, 0, 0},
    {"UpperLeg_R", 0, 0, 0},
};

/// Capsules on the model's hit-box markers, named after their body part. They hang under the zombie's root
/// and follow their bones, without the bones' scale.
void AddHitBoxes(Engine::Node& node, Engine::Node& owner, float scale, bool zombie = true) {
  // Children come first, so the whole skeleton is searched even below nodes without a marker. New
  // boxes go under the owner, not under the nodes being walked, so the child lists in use here do
  // not change.
  for (Engine::Node* child : node.GetChildren()) AddHitBoxes(*child, owner, scale, zombie);
  auto* extras = node.GetComponent<Engine::ModelExtras>();
  if (!extras || !extras->Get().contains("hittable")) return;
  const nlohmann::json& data = extras->Get();
  const std::string part = data.value("hittable", std::string("Hips"));
  // Anything else (a nest) takes its markers as they are.
  static constexpr HitBoxShape asMarked{"", 0, 0, 0};
  // A zombie starts with no shape, so a marker whose part is missing from the table yields no box.
  // For anything else every marker yields one.
  const HitBoxShape* shape = zombie ? nullptr : &asMarked;
  for (const HitBoxShape& candidate : kHitBoxes)
    if (zombie && part == candidate.part) shape = &candidate;
  if (!shape) return;
  Engine::Node& box = owner.CreateChild(part);
  box.SetTag(data.value("tag", std::string("Enemy")));
  box.SetLayer(Engine::Layers::Enemy);
  auto& follower = box.AddComponent<Presentation::Core::Enemies::BoneFollower>();
  follower.bone = Engine::Ref<Engine::Node>(node);
  follower.offset = {0, shape->lift, 0};
  auto& capsule = box.AddComponent<Engine::CapsuleCollider>();
  // The length is raised to at least two radii so that both caps fit: a marker with radius 0.15
  // and length 0.2 gets a height of 0.3. A height from the table skips this check, so keep it at
  // two radii or more there.
  float radius = shape->radius > 0 ? shape->radius : data.value("radius", 0.1f);
  float height = shape->height > 0 ? shape->height : std::max(data.value("length", 0.2f), 2 * radius);
  // The box hangs under the unscaled root, so the body's scale is multiplied in here. The hips of
  // "zombie_5" become 0.22 * 1.5 = 0.33 in radius and 0.8 * 1.5 = 1.2 in height.
  capsule.radius = radius * scale;
  capsule.height = height * scale;
  // Points at the root, where the behaviour sits, rather than at the bone.
  box.AddComponent<Presentation::Core::Enemies::HittableElement>().parent = Engine::Ref<Engine::Node>(owner);
}

/// The bar over the head; drawn while the culling group sees the zombie.
Presentation::Core::Enemies::EnemyBarDisplay& AddHealthBar(Engine::Node& root, float height) {
  Engine::Node& bar = root.CreateChild("HealthBar");
  bar.SetLocalPosition({0, height, 0});
  bar.AddComponent<Engine::CullingGroupMember>().radius = 1.2f;
  auto& display = bar.AddComponent<Presentation::Core::Enemies::EnemyBarDisplay>();
  // The drawn part is a child of its own, so hiding it leaves the culling member and the display
  // on the parent active.
  Engine::Node& shown = bar.CreateChild("Bar");
  auto& drawn = shown.AddComponent<Engine::WorldBar>();
  drawn.size = {0.7f, 0.08f};
  Engine::Node& mask = shown.CreateChild("Mask");
  display.healthBarParent = Engine::Ref<Engine::Node>(shown);
  display.maskTransform = Engine::Ref<Engine::Node>(mask);
  display.bar = Engine::Ref<Engine::WorldBar>(drawn);
  return display;
}

// Adds the component for the attack and sets only what is special to it; the fields common to all
// attacks are filled in by the caller through the returned base.
BaseEnemy& AddBehaviour(Engine::Node& root, EnemyAttackType attack) {
  using namespace Presentation::Core::Enemies;
  switch (attack) {
    case EnemyAttackType::Shoot: {
      auto& enemy = root.AddComponent<ShootEnemyAI>();
      enemy.bullet = Engine::World::FindTemplate("EnemySpit");
      return enemy;
    }
    case EnemyAttackType::Throw: {
      auto& enemy = root.AddComponent<ThrowEnemyAI>();
      enemy.rbProjectilePrefab = Engine::World::FindTemplate("EnemyRock");
      return enemy;
    }
    // Melee, and any attack type without a case above.
    default:
      return root.AddComponent<MeleeEnemyAI>();
  }
}

void BuildZombie(Engine::Node& root, const ZombieKind& kind) {
  root.SetTag("Enemy");
  root.SetLayer(Engine::Layers::Enemy);
  auto& agent = root.AddComponent<Engine::NavAgent>();
  // The agent starts once the zombie has risen; the body's facing is the ground fitter's.
  agent.SetEnabled(false);
  agent.updateRotation = false;
  // Scaled by hand to match the body: "zombie_5" gets a radius of 0.6 and a height of 2.7. The
  // stopping distance below is the same for every kind.
  agent.radius = 0.4f * kind.scale;
  agent.height = 1.8f * kind.scale;
  agent.stoppingDistance = 0.8f;
  agent.acceleration = 10;
  agent.areaMask = Engine::NavAreas::Bit(Engine::NavAreas::Walkable);
  // A horde shuffles; it need not weave perfectly, and the finest avoidance costs most in a crowd.
  agent.avoidance = Engine::AvoidanceQuality::Medium;

  BaseEnemy& enemy = AddBehaviour(root, kind.attack);
  enemy.enemyAttackType = kind.attack;
  enemy.waitTime = 1;

  auto model = EnemyModel(kind.id);
  // Without a model the root keeps its agent and behaviour but has no body, hit boxes, aim point
  // or bar, and the behaviour's references to the last two stay unset.
  if (!model) return;
  Engine::Node& body = Engine::InstantiateModel(model, root);
  body.SetLocalScale(glm::vec3(kind.scale));
  // A clip player left on the body would drive the same bones as the animator added next.
  if (auto* player = body.GetComponent<Engine::ClipPlayer>()) body.DestroyComponent(*player);
  body.AddComponent<Engine::Animator>().controller = ZombieAnimatorController(*model);
  body.AddComponent<Presentation::Core::Enemies::GroundFitterAdjust>();
  AddHitBoxes(body, root, kind.scale);

  Engine::Node& aim = root.CreateChild("Aim");
  // Also scaled by hand: for "zombie_5" the point lies 2.175 up and 0.525 forward of the root.
  aim.SetLocalPosition(glm::vec3(0, 1.45f, 0.35f) * kind.scale);
  enemy.aimTransform = Engine::Ref<Engine::Node>(aim);
  enemy.enemyBarDisplay =
      Engine::Ref<Presentation::Core::Enemies::EnemyBarDisplay>(AddHealthBar(root, 2.1f * kind.scale));
}

void BuildProjectile(Engine::Node& root, const char* modelName, float lifetime, bool gravity) {
  root.SetLayer(Engine::Layers::Projectile);
  // A missing model costs only the looks; the projectile still gets its body, collider and
  // lifetime.
  if (auto model = EnemyModel(modelName)) Engine::InstantiateModel(model, root);
  auto& body = root.AddComponent<Engine::Rigidbody>();
  // Off for the spit, which flies straight, and on for the rock, which falls in an arc.
  body.useGravity = gravity;
  body.mass = 0.5f;
  root.AddComponent<Engine::SphereCollider>().radius = 0.12f;
  root.AddComponent<Presentation::Core::Enemies::EnemyProjectile>().lifetime = lifetime;
}

/// A nest's body with its hit box and health bar; the level's nest element goes on the same root and takes
/// the shots its hit box forwards.
void BuildNest(Engine::Node& root) {
  root.SetTag("Enemy");
  root.SetLayer(Engine::Layers::Enemy);
  auto model = EnemyModel("nest_1");
  // Without a model the nest is only a tagged root, with neither hit box nor bar.
  if (!model) return;
  Engine::Node& body = Engine::InstantiateModel(model, root);
  if (auto* player = body.GetComponent<Engine::ClipPlayer>()) body.DestroyComponent(*player);
  // The false flag bypasses the zombie part table, so the nest's markers keep their own sizes.
  AddHitBoxes(body, root, 1, false);
  AddHealthBar(root, 2.4f);
}

void BuildDamageNumber(Engine::Node& root) {
  auto& text = root.AddComponent<Engine::WorldText>();
  text.hiddenBehindWalls = false;
  // The two limits keep the number readable far away and stop it filling the screen close up.
  text.minPixelHeight = 14;
  text.maxPixelHeight = 48;
  root.AddComponent<Cordon::DamagePopup>();
}

void BuildGameAssets(Engine::Node& root) {
  root.AddComponent<Cordon::GameAssets>().test = Engine::World::FindTemplate("DamageNumber");
}

}  // namespace

// Returns null when the file cannot be loaded, so callers must check the result.
std::shared_ptr<const Engine::Model> EnemyModel(const std::string& name) {
  auto& cache = models.Get();
  if (auto found = cache.find(name); found != cache.end()) return found->second;
  std::shared_ptr<const Engine::Model> model;
  try {
    model = Engine::LoadModel(Engine::Resources::AssetDir() / "models" / "enemies" / (name + ".glb"));
  } catch (const Engine::ModelError& error) {
    Engine::Log::Error(error.what());
  }
  // Null is stored as well: a broken file is reported once and not read again on later calls.
  cache.emplace(name, model);
  return model;
}

// Builds the graph on the first call for a model name and returns the shared, read-only result
// afterwards.
std::shared_ptr<const Controller> ZombieAnimatorController(const Engine::Model& model) {
  auto& cache = controllers.Get();
  if (auto found = cache.find(model.name); found != cache.end()) return found->second;

  auto controller = std::make_shared<Controller>();
  for (const char* name : {BaseEnemy::IsChasingParameter, BaseEnemy::IsAttackParameter,
                           BaseEnemy::IsHitParameter, BaseEnemy::IsDiedParameter})
    controller->parameters.push_back({name, Controller::ParameterType::Bool, 0});

  Controller::Layer base;
  base.name = "Base Layer";
  Controller::State spawn = MakeState("Spawn", model, false);
  Controller::State walk = MakeState("Walk", model, true);
  Controller::State chase = MakeState("Chase", model, true);
  Controller::State attack = MakeState("Attack", model, true);
  Controller::State hit = MakeState("Hit", model, false);
  Controller::State death = MakeState("Death", model, false);
  // Stands first in the list of every state except Death, ahead of the other transitions that may
  // hold at the same moment.
  const Controller::Transition toDeath{"Death", {If(BaseEnemy::IsDiedParameter)}, false, 1, 0.15f};

  // Walk has no condition: it follows when the rise has played to its end.
  spawn.transitions = {toDeath, {"Walk", {}, true, 1, 0.25f}};
  walk.transitions = {toDeath, {"Chase", {If(BaseEnemy::IsChasingParameter)}, false, 1, 0.25f}};
  chase.transitions = {toDeath,
                       {"Attack", {If(BaseEnemy::IsAttackParameter)}, false, 1, 0.15f},
                       {"Walk", {IfNot(BaseEnemy::IsChasingParameter)}, false, 1, 0.3f}};
  // When chasing and attacking are cleared together, both Walk and Chase qualify; Walk is listed
  // first.
  attack.transitions = {toDeath,
                        {"Walk", {IfNot(BaseEnemy::IsChasingParameter)}, false, 1, 0.3f},
                        {"Chase", {IfNot(BaseEnemy::IsAttackParameter)}, false, 1, 0.2f}};
  // No transition leads into Hit, so entering it takes a direct play of the state. The ways out
  // wait for 0.8 of the clip and for the hit flag to clear, then go from the most specific to
  // plain Walk.
  hit.transitions = {
      toDeath,
      {"Attack", {IfNot(BaseEnemy::IsHitParameter), If(BaseEnemy::IsAttackParameter)}, true, 0.8f, 0.15f},
      {"Chase", {IfNot(BaseEnemy::IsHitParameter), If(BaseEnemy::IsChasingParameter)}, true, 0.8f, 0.15f},
      {"Walk", {IfNot(BaseEnemy::IsHitParameter)}, true, 0.8f, 0.2f}};
  // The states are copied here, so their transitions must be complete before this line. Death has
  // none and is final.
  base.states = {spawn, walk, chase, attack, hit, death};
  base.defaultState = "Spawn";
  controller->layers.push_back(std::move(base));

  std::shared_ptr<const Controller> shared = controller;
  cache.emplace(model.name, shared);
  return shared;
}

void RegisterEnemyTemplates() {
  // The lambda's reference refers to the table entry, not to the loop variable, so it stays valid
  // after the loop.
  for (const ZombieKind& kind : kZombies)
    Engine::World::RegisterTemplate(kind.id, [&kind](Engine::Node& root) { BuildZombie(root, kind); });
  Engine::World::RegisterTemplate("nest_1", &BuildNest);
  // A gob of spit reaches the player's spot in a twentieth of a second and bursts there.
  Engine::World::RegisterTemplate("EnemySpit",
                                  [](Engine::Node& root) { BuildProjectile(root, "spit", 0.06f, false); });
  Engine::World::RegisterTemplate("EnemyRock",
                                  [](Engine::Node& root) { BuildProjectile(root, "rock", 3.0f, true); });
  Engine::World::RegisterTemplate("DamageNumber", &BuildDamageNumber);
  Engine::World::RegisterTemplate(Cordon::GameAssets::ResourceName, &BuildGameAssets);
}

}  // namespace Scenes::Enemies
