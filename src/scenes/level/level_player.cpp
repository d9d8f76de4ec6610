// The player's side of "Level1": the town with its colliders and navigation, the player spawner at the
// town's spawn markers, the level's canvas with the controls and the crosshair.

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/navigation/navigation_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/render/culling_group.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/ui/canvas.h"
#include "engine/ui/joystick.h"
#include "gameplay/core/controls_manager.h"
#include "gameplay/core/game_controller.h"
#include "gameplay/core/key_hint.h"
#include "gameplay/interactions/interaction_element.h"
#include "gameplay/player/aim_detection.h"
#include "gameplay/player/crosshair.h"
#include "gameplay/player/player_spawner.h"
#include "presentation/widgets/button_events.h"
#include "scenes/level/level_scene.h"
#include "scenes/player/player_templates.h"
#include "scenes/ui/vocabulary.h"
#include "state/remote/remote_config.h"

namespace Scenes::Level {

using namespace Scenes::Ui;

namespace {

/// Colliders for the town's collision meshes: walkable ground on the layer "Ground", everything tagged
/// with its surface so that bullets leave the right impact.
void AddColliders(Engine::Node& node) {
  if (auto* extras = node.GetComponent<Engine::ModelExtras>()) {
    const nlohmann::json& data = extras->Get();
    bool ground = data.value("layer", "") == "Ground";
    bool solid = ground || data.value("collider", "") == "static";
    auto* renderer = node.GetComponent<Engine::MeshRenderer>();
    if (solid && renderer && renderer->mesh) {
      auto& collider = node.AddComponent<Engine::MeshCollider>();
      collider.vertices = renderer->mesh->Positions();
      collider.indices = renderer->mesh->indices;
      if (ground) node.SetLayer(Engine::Layers::Ground);
      if (std::string surface = data.value("surface", ""); !surface.empty()) node.SetTag(surface);
    }
  }
  for (Engine::Node* child : node.GetChildren()) AddColliders(*child);
}

/// The town's navigation mesh, baked by the build beside the program's assets.
void LoadNavigation() {
  std::filesystem::path built = CORDON_BUILT_NAVMESH;
  std::filesystem::path shipped =
      Engine::Application::Current().Options().assetDir / "navigation/town.navmesh";
  std::error_code ec;
  std::filesystem::path path = std::filesystem::exists(built, ec) ? built : shipped;
  try {
    Engine::NavigationWorld::Current().SetMesh(Engine::NavMesh::Load(path));
  } catch (const std::exception& error) {
    Engine::Log::Error("The town has no navigation mesh (" + path.string() + "): " + error.what());
  }
}

/// The markers of one kind in the town ("PlayerSpawnPoint_3"): (node, id).
void ForEachMarker(Engine::Node& node, const std::string& kind,
                   const std::function<void(Engine::Node&, int)>& visit) {
  const std::string& name = node.GetName();
  if (name.rfind(kind + "_", 0) == 0) {
    try {
      visit(node, std::stoi(name.substr(kind.size() + 1)));
    } catch (const std::exception&) {
      Engine::Log::Error("A town marker without a number: " + name);
    }
  }
  for (Engine::Node* child : node.GetChildren()) ForEachMarker(*child, kind, visit);
}

Engine::Node& KeyCap(Engine::Node& button, const std::string& key) {
  Engine::Node& hint = Place(button, "Key", {0.5f, 1.0f}, {0, 10}, {150, 44});
  Label(hint, key, Theme::kSmall, Theme::kText);
  button.AddComponent<Presentation::KeyHint>().hint = hint;
  return hint;
}

/// A round action button with its picture and, on a desktop, its key.
Engine::Node& ActionButton(Engine::Node& parent, const std::string& name, const std::string& sprite,
                           glm::vec2 offset, float size, const std::string& key) {
  Engine::Node& node = Place(parent, name, {1, 1}, offset, {size, size});
  // The picture is the button: it takes the finger.
  Picture(node, sprite).raycastTarget = true;
  KeyCap(node, key);
  return node;
}

Engine::Joystick& Stick(Engine::Node& area, const std::string& name) {
  auto& stick = area.AddComponent<Engine::Joystick>();
  // The area takes the touches; it is invisible.
  Block(area, {0, 0, 0, 0});
  Engine::Node& base = Place(area, name + "Base", {0.5f, 0.5f}, {0, 0}, {280, 280});
  Picture(base, "JoystickBase");
  Engine::Node& knob = Place(base, name + "Knob", {0.5f, 0.5f}, {0, 0}, {130, 130});
  Picture(knob, "JoystickKnob");
  stick.background = base.GetComponent<Engine::RectTransform>();
  stick.handle = knob.GetComponent<Engine::RectTransform>();
  stick.handleRange = 110;
  return stick;
}

void BuildControls(Engine::Node& canvas) {
  Engine::Node& controls = Fill(canvas, "Controls");
  auto& manager = controls.AddComponent<Presentation::ControlsManager>();

  // Look: a swipe over the right of the screen, or a stick there when the remote switch says so.
  Engine::Node& swipe = Place(controls, "SwipeArea", {1, 0.5f}, {-480, 0}, {960, 1080});
  Block(swipe, {0, 0, 0, 0});
  swipe.AddComponent<Presentation::Core::Player::AimDetection>();
  Engine::Node& lookArea = Place(controls, "LookStick", {1, 1}, {-420, -60}, {520, 520});
  manager.lookDynamicJoystick = Stick(lookArea, "Look");
  if (!External::Analytics::RemoteConfig::SteeringJoystick()) lookArea.SetActive(false);

  Engine::Node& moveArea = Place(controls, "MoveStick", {0, 1}, {40, -40}, {720, 600});
  auto& move = Stick(moveArea, "Move");
  move.followsMovementKeys = true;
  manager.movementDynamicJoystick = move;

  Engine::Node& buttons = Fill(controls, "Buttons");
  // Placed by their lower right corners, around the right thumb.
  Engine::Node& fire = ActionButton(buttons, "Fire", "ActionFire", {-70, -110}, 240, "LMB");
  auto& fireEvents = fire.AddComponent<Presentation::Widgets::ButtonEvents>();
  Engine::Ref<Presentation::ControlsManager> ref(manager);
  fireEvents.PressStart.Subscribe(manager, [ref] { ref->FireStart(); });
  fireEvents.PressHold.Subscribe(manager, [ref] { ref->FireHold(); });
  fireEvents.PressFinish.Subscribe(manager, [ref] { ref->FireFinish(); });
  auto click = [&](Engine::Node& button, void (Presentation::ControlsManager::*action)()) {
    button.AddComponent<Engine::Button>().onClick.Subscribe(manager, [ref, action] { ((*ref).*action)(); });
  };
  click(ActionButton(buttons, "Aim", "ActionAim", {-330, -90}, 160, "RMB"),
        &Presentation::ControlsManager::Zoom);
  click(ActionButton(buttons, "Reload", "ActionReload", {-115, -380}, 150, "R"),
        &Presentation::ControlsManager::Reload);
  click(ActionButton(buttons, "Knife", "ActionKnife", {-340, -300}, 140, "V"),
        &Presentation::ControlsManager::KnifeAttack);
}

void BuildCrosshair(Engine::Node& canvas) {
  Engine::Node& node = Place(canvas, "Crosshair", {0.5f, 0.5f}, {0, 0}, {96, 96});
  auto& crosshair = node.AddComponent<Cordon::Crosshair>();
  Engine::Node& lines = Fill(node, "Lines");
  Picture(lines, "Crosshair");
  crosshair.scaled = lines;
  Engine::Node& radial = Place(node, "Radial", {0.5f, 0.5f}, {0, 0}, {150, 150});
  Picture(radial, "CrosshairRing").color = {1, 1, 1, 0.25f};
  Engine::Node& fill = Fill(radial, "Fill");
  auto& ring = Picture(fill, "CrosshairRing");
  ring.type = Engine::ImageType::Filled;
  ring.color = Theme::kPrimary;
  ring.fillAmount = 0;
  crosshair.radialPanel = radial;
  crosshair.radialInteractionImage = ring;
}

}  // namespace

Engine::Node& BuildTown(Engine::Node& root) {
  Engine::Node& holder = root.CreateChild("Town");
  auto model = Player::SharedModel("models/level/town.glb");
  if (!model) return holder;
  Engine::Node& town = Engine::InstantiateModel(model, holder);
  AddColliders(town);
  LoadNavigation();
  return town;
}

Engine::Node& BuildLevelCanvas(Engine::Node& root) {
  // Under the windows (the HUD and the popups draw over it). The stick, the look area and the buttons each
  // follow their own finger, though the menus take one finger at a time.
  Engine::Node& canvas = ScreenCanvas(root, "Canvas", -10);
  canvas.GetComponent<Engine::Canvas>()->fingerPerControl = true;
  return canvas;
}

void BuildPlayerSide(LevelParts& parts) {
  Engine::Node& spawnerNode = parts.root.CreateChild("PlayerSpawner");
  auto& spawner = spawnerNode.AddComponent<Presentation::Core::Player::PlayerSpawner>();
  ForEachMarker(parts.town, "PlayerSpawnPoint", [&](Engine::Node& marker, int id) {
    Engine::Node& point = spawnerNode.CreateChild(marker.GetName());
    point.SetPosition(marker.GetPosition());
    point.SetRotation(marker.GetRotation());
    auto& element =
        point.AddComponent<Presentation::Gameplay::InteractionElements::Base::InteractionElement>();
    element.interactionType = Presentation::Gameplay::InteractionTypes::PlayerSpawnPoint;
    element.elementId = id;
  });
  spawner.FillSpawnPoints();

  auto& culling = parts.root.AddComponent<Engine::CullingGroup>();
  if (auto* controller = parts.root.GetComponent<Presentation::Core::GameController>())
    controller->cullingGroupProxy = culling;

  BuildControls(parts.canvas);
  BuildCrosshair(parts.canvas);
}

}  // namespace Scenes::Level
