#include <functional>
#include <map>
#include <memory>
#include <string>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/render/model.h"
#include "gameplay/core/game_controller.h"
#include "gameplay/enemies/enemy_bar_display.h"
#include "gameplay/interactions/bomb_interaction.h"
#include "gameplay/interactions/computer_interaction.h"
#include "gameplay/interactions/deploy_package_place.h"
#include "gameplay/interactions/nest_interaction.h"
#include "gameplay/interactions/package_interaction.h"
#include "gameplay/missions/mission_elements_controller.h"
#include "gameplay/missions/mission_gameplay_controller.h"
#include "gameplay/missions/objective_marker.h"
#include "scenes/level/level_scene.h"
#include "scenes/ui/vocabulary.h"

namespace Scenes::Level {

namespace {

using namespace Presentation::Gameplay;
using namespace Presentation::Gameplay::InteractionElements;

/// The town's markers run from 1 up; the content tables name them by this number.
constexpr int kMaxPlacesPerKind = 8;
/// The enemies content row of the level's nests.
constexpr const char* kNestEnemyId = "nest_1";

/// Loads each element model once per level build.
class Models {
 public:
  Engine::Node& Add(const std::string& name, Engine::Node& parent) {
    auto& model = loaded[name];
    if (!model)
      model = Engine::LoadModel(Engine::Resources::AssetDir() / "models" / "elements" / (name + ".glb"));
    return Engine::InstantiateModel(model, parent);
  }

 private:
  std::map<std::string, std::shared_ptr<const Engine::Model>> loaded;
};

Engine::Node* FindDeep(Engine::Node& node, const std::string& name) {
  if (node.GetName() == name) return &node;
  for (Engine::Node* child : node.GetChildren())
    if (Engine::Node* found = FindDeep(*child, name)) return found;
  return nullptr;
}

/// Something the player aims at: a solid box on the interaction layer, a little larger than the model so
/// that it is easy to hold the aim on.
void AimBox(Engine::Node& node, glm::vec3 size) {
  auto& box = node.AddComponent<Engine::BoxCollider>();
  box.size = size;
  box.center = {0, size.y * 0.5f, 0};
}

void Package(Engine::Node& node, Models& models) {
  node.AddComponent<PackageInteraction>();
  models.Add("package", node);
  AimBox(node, {0.9f, 0.8f, 0.8f});
}

void BombKit(Engine::Node& node, Models& models) {
  node.AddComponent<BombKitInteraction>();
  models.Add("kit", node);
  AimBox(node, {0.9f, 0.7f, 0.7f});
}

void Bomb(Engine::Node& node, Models& models) {
  node.AddComponent<BombInteraction>();
  models.Add("bomb", node);
  AimBox(node, {1.0f, 1.1f, 0.7f});
}

void DropZone(Engine::Node& node, Models& models) {
  auto& sphere = node.AddComponent<Engine::SphereCollider>();
  sphere.isTrigger = true;
  sphere.radius = 3.0f;
  sphere.center = {0, 1, 0};
  node.AddComponent<DeployPackagePlace>();
  models.Add("drop_zone", node);
}

void Computer(Engine::Node& node, Models& models) {
  // The sphere takes the hack range when the computer is first enabled.
  auto& sphere = node.AddComponent<Engine::SphereCollider>();
  sphere.isTrigger = true;
  auto& computer = node.AddComponent<ComputerInteraction>();
  models.Add("computer", node);
  Engine::Node& ring = node.CreateChild("HackArea");
  models.Add("computer_ring", ring);
  computer.indicatorArea = Engine::Ref<Engine::Node>(ring);
}

void Nest(Engine::Node& node, Models&) {
  // The nest's body, hit boxes and health bar come from its enemy template; the element makes it a
  // mission target.
  auto& nest = node.AddComponent<NestInteraction>();
  nest.id = kNestEnemyId;
  if (Engine::Template body = Engine::World::FindTemplate(kNestEnemyId)) {
    body.build(node);
  } else {
    Engine::Log::Warning(fmt::format("Missing prefab id: {}", kNestEnemyId));
  }
  nest.objectCollider = Engine::Ref<Engine::Collider>(node.GetComponentInChildren<Engine::Collider>(true));
  nest.enemyBarDisplay = Engine::Ref<Presentation::Core::Enemies::EnemyBarDisplay>(
      node.GetComponentInChildren<Presentation::Core::Enemies::EnemyBarDisplay>(true));
}

void Extermination(Engine::Node& node, Models&) {
  node.AddComponent<ExterminatePlace>();
}

struct Kind {
  const char* marker;
  std::function<void(Engine::Node&, Models&)> build;
};

/// Makes every element of one kind at its marker of the town, inactive, with its id.
void PlaceAll(Engine::Node& parent, Engine::Node& town, const Kind& kind, Models& models) {
  for (int id = 1; id <= kMaxPlacesPerKind; ++id) {
    const std::string name = fmt::format("{}_{}", kind.marker, id);
    Engine::Node* marker = FindDeep(town, name);
    if (!marker) continue;
    Engine::Node& node = parent.CreateChild(name);
    node.SetActive(false);
    node.SetPosition(marker->GetPosition());
    node.SetRotation(marker->GetRotation());
    if (std::string_view(kind.marker) != "Nest") node.SetLayer(Engine::Layers::Interaction);
    kind.build(node, models);
    node.GetComponent<InteractionElements::Base::InteractionElement>()->elementId = id;
  }
}

void BuildObjectiveMarker(Engine::Node& canvas) {
  // The marker's centre sits on the target's foot; the distance and the icon stand in its upper half, so
  // that the element itself stays in sight under the chevron that points down at it.
  Engine::Node& node = Ui::Place(canvas, "ObjectiveMarker", {0, 0}, {0, 0}, {160, 400});
  auto& marker = node.AddComponent<ObjectiveMarker>();
  marker.rectTransform = Engine::Ref<Engine::RectTransform>(node.GetComponent<Engine::RectTransform>());
  Engine::Node& label = Ui::Place(node, "Distance", {0.5f, 0}, {0, 0}, {160, 40});
  Ui::Picture(Ui::Place(node, "Icon", {0.5f, 0}, {0, 44}, {96, 96}), "InteractionMarker");
  Ui::Block(label, Theme::Rgb(0x171b22, 0.7f));
  Engine::Text& distance = Ui::Label(Ui::Fill(label, "Text"), "", Theme::kSmall, Theme::kText);
  distance.weight = Engine::FontWeight::Bold;
  marker.distanceText = Engine::Ref<Engine::Text>(distance);
}

}  // namespace

void BuildMissionSide(LevelParts& parts) {
  Engine::Node& missions = parts.root.CreateChild("Missions");
  auto& elements = missions.AddComponent<MissionElementsController>();
  auto& tasks = missions.AddComponent<MissionGameplayController>();

  Models models;
  const Kind kinds[] = {{"Package", Package},
                        {"DeployPackagePlace", DropZone},
                        {"Nest", Nest},
                        {"BombKit", BombKit},
                        {"Bomb", Bomb},
                        {"Computer", Computer},
                        {"ExterminatePlace", Extermination}};
  for (const Kind& kind : kinds) PlaceAll(missions, parts.town, kind, models);
  elements.FillList();

  if (auto* root = parts.root.GetComponent<Presentation::Core::GameController>()) {
    root->missionElementsController = Engine::Ref<MissionElementsController>(elements);
    root->missionGameplayController = Engine::Ref<MissionGameplayController>(tasks);
  } else {
    Engine::Log::Error("The level's root has no game controller to run its missions");
  }
  BuildObjectiveMarker(parts.canvas);
}

}  // namespace Scenes::Level
