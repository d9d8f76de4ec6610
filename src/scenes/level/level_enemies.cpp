#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/render/model.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/core/game_controller.h"
#include "gameplay/feedback/damage_blend.h"
#include "gameplay/spawners/debug_enemy_spawner.h"
#include "gameplay/spawners/enemy_spawners_controller.h"
#include "gameplay/spawners/runtime_enemy_spawner.h"
#include "gameplay/spawners/single_enemy_spawner.h"
#include "gameplay/spawners/start_enemy_spawner.h"
#include "gameplay/spawners/target_enemy_spawner.h"
#include "scenes/level/level_scene.h"
#include "scenes/ui/vocabulary.h"

namespace Scenes::Level {

namespace {

using namespace Presentation::Core::Enemies;

/// How many places of each kind the town has at most; marker N gives place id N.
constexpr int kMaxMarkers = 8;

Engine::Node* FindNamed(Engine::Node& node, const std::string& name) {
  if (node.GetName() == name) return &node;
  for (Engine::Node* child : node.GetChildren())
    if (Engine::Node* found = FindNamed(*child, name)) return found;
  return nullptr;
}

/// The town's marker `<kind>_<id>`. One the town lacks is an error naming it; the kind's first marker
/// serves in its place (null when the town has none of that kind).
Engine::Node* Marker(Engine::Node& town, const std::string& kind, int id) {
  if (Engine::Node* found = FindNamed(town, kind + "_" + std::to_string(id))) return found;
  Engine::Log::Errorf("The level has no place {}_{}", kind, id);
  for (int other = 1; other <= kMaxMarkers; ++other)
    if (Engine::Node* first = FindNamed(town, kind + "_" + std::to_string(other))) return first;
  return nullptr;
}

/// The spawn area: the town's spawn plane, or a box over the whole town when the plane is missing.
void SetSpawnArea(RandomPointSpawn& spawn, Engine::Node& town, Engine::Node& spawners) {
  Engine::Node* plane = FindNamed(town, "SpawnPlane");
  if (!plane) {
    Engine::Log::Error("The level has no place SpawnPlane");
    Engine::Node& fallback = spawners.CreateChild("SpawnPlane");
    fallback.SetLocalPosition({0, 40, 0});
    spawn.planeToRaycastFrom = Engine::Ref<Engine::Node>(fallback);
    spawn.planeHalfExtents = {114, 0, 114};
    return;
  }
  spawn.planeToRaycastFrom = Engine::Ref<Engine::Node>(*plane);
  spawn.planeHalfExtents = plane->GetLossyScale();
  if (auto* extras = plane->GetComponent<Engine::ModelExtras>();
      extras && extras->Get().contains("halfExtents")) {
    const auto& half = extras->Get()["halfExtents"];
    if (half.is_array() && half.size() == 3)
      spawn.planeHalfExtents = {half[0].get<float>(), half[1].get<float>(), half[2].get<float>()};
  }
}

template <class T>
T& Spawner(Engine::Node& parent, const std::string& name, Engine::Node* place) {
  Engine::Node& node = parent.CreateChild(name);
  if (place) node.SetPosition(place->GetPosition());
  return node.AddComponent<T>();
}

/// One red corner of the damage blend, hidden until a zombie hits.
Cordon::DamageBlendElement& Corner(Engine::Node& blend, const std::string& name, glm::vec2 anchor,
                                   const std::string& sprite) {
  // Pinned by its own corner to the screen's.
  Engine::Node& node = Ui::Place(blend, name, anchor, {0, 0}, {640, 640});
  Ui::Picture(node, sprite, false).raycastTarget = false;
  node.SetActive(false);
  return node.AddComponent<Cordon::DamageBlendElement>();
}

void BuildDamageBlend(Engine::Node& canvas) {
  Engine::Node& blend = Ui::Fill(canvas, "DamageBlend");
  auto& controller = blend.AddComponent<Cordon::DamageBlendController>();
  controller.topLeftElement = Corner(blend, "TopLeft", {0, 0}, "DamageCorner");
  controller.topRightElement = Corner(blend, "TopRight", {1, 0}, "DamageCornerTopRight");
  controller.bottomLeftElement = Corner(blend, "BottomLeft", {0, 1}, "DamageCornerBottomLeft");
  controller.bottomRightElement = Corner(blend, "BottomRight", {1, 1}, "DamageCornerBottomRight");
}

}  // namespace

void BuildEnemySide(LevelParts& parts) {
  Engine::Node& spawners = parts.root.CreateChild("EnemySpawners");
  auto& controller = spawners.AddComponent<EnemySpawnersController>();
  parts.root.GetOrAddComponent<Presentation::Core::GameController>().enemySpawnersController =
      Engine::Ref<EnemySpawnersController>(controller);

  auto& start = Spawner<StartEnemySpawner>(spawners, "StartEnemySpawner", nullptr);
  SetSpawnArea(start.spawn, parts.town, spawners);
  controller.startEnemySpawner = Engine::Ref<StartEnemySpawner>(start);

  auto& single = Spawner<SingleEnemySpawner>(spawners, "SingleEnemySpawner", nullptr);
  SetSpawnArea(single.spawn, parts.town, spawners);
  controller.singleEnemySpawner = Engine::Ref<SingleEnemySpawner>(single);

  for (int id = 1; id <= kMaxMarkers; ++id) {
    Engine::Node* place = FindNamed(parts.town, "SpawnerRuntime_" + std::to_string(id));
    if (!place) continue;
    auto& runtime =
        Spawner<RuntimeEnemySpawner>(spawners, "RuntimeEnemySpawner_" + std::to_string(id), place);
    runtime.spawnerId = id;
    runtime.spawnTransform = Engine::Ref<Engine::Node>(runtime.GetNode());
    controller.runtimeSpawners.emplace_back(runtime);
  }

  // The boss group is placed by the mission; its spawner stays hidden until then.
  auto& target = Spawner<TargetEnemySpawner>(spawners, "TargetEnemySpawner", nullptr);
  target.GetNode().SetActive(false);
  controller.targetEnemySpawner = Engine::Ref<TargetEnemySpawner>(target);

  // The debug window's zombies come at the player across an open street.
  auto& debug =
      Spawner<DebugEnemySpawner>(spawners, "DebugEnemySpawner", Marker(parts.town, "SpawnerStart", 2));
  debug.spawnTransform = Engine::Ref<Engine::Node>(debug.GetNode());
  debug.playerSpawnPos = debug.GetNode().GetPosition() - glm::vec3(0, 0, 14);
  controller.debugEnemySpawner = Engine::Ref<DebugEnemySpawner>(debug);

  BuildDamageBlend(parts.canvas);
}

}  // namespace Scenes::Level
