/*
 * Builds the node trees of the player, the six weapons, the bullet, the casing and the impacts,
 * and registers each builder with the world under a template name. Each builder receives a root
 * node and hangs components and children on it. Templates refer to one another by name: a weapon
 * names "Projectile" and "Casing", and the projectile names the three impacts, so a template
 * renamed at registration must be renamed there too. Model files come through one shared cache,
 * and a model that failed to load comes back as null, which the builders check for.
 */
#include "scenes/player/player_templates.h"

#include <map>

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/player/character.h"
#include "gameplay/player/inventory.h"
#include "gameplay/player/movement.h"
#include "gameplay/player/player_arms.h"
#include "gameplay/player/player_input.h"
#include "gameplay/player/projectile.h"
#include "gameplay/player/weapon.h"
#include "presentation/assets/asset_manager.h"
#include "scenes/player/arms_controller.h"
#include "scenes/player/feel.h"
#include "shooter/attachments/attachments.h"
#include "shooter/core/camera_look.h"
#include "shooter/core/services.h"
#include "shooter/motion/motion.h"

namespace Scenes::Player {

namespace {

// Keyed by the relative path exactly as the caller wrote it. A null value records a load that
// failed.
Engine::AppStatic<std::map<std::string, std::shared_ptr<const Engine::Model>>> models;

// Reaches only the nodes that exist at the time of the call. Anything attached later needs its own
// call, as the muzzle flash does.
void SetLayerDeep(Engine::Node& node, int layer) {
  node.SetLayer(layer);
  for (Engine::Node* child : node.GetChildren()) SetLayerDeep(*child, layer);
}

// Depth first, starting with `node` itself, so the first match in child order wins when a name
// occurs twice. The match is exact and case-sensitive; null means there is no such node.
Engine::Node* FindDeep(Engine::Node& node, std::string_view name) {
  if (node.GetName() == name) return &node;
  for (Engine::Node* child : node.GetChildren())
    if (Engine::Node* found = FindDeep(*child, name)) return found;
  return nullptr;
}

// Null when there is no asset manager or no clip under `id`. Next() is asked once, while the
// weapon is being built, so that weapon keeps the clip it got then.
std::shared_ptr<Engine::AudioClip> Sound(const std::string& id) {
  auto assets = Presentation::Assets::AssetManager::Instance();
  if (!assets) return nullptr;
  auto clip = assets->GetAudioClip(id, false);
  return clip ? clip->Next() : nullptr;
}

/// What sets the six weapons apart in the hands.
struct WeaponLook {
  // LookOf fills these with designated initialisers, which must follow the order of declaration,
  // so moving a field here means moving it there. A field that is not named keeps its default: the
  // pistol sets two and stays at one shot and full movement speed.
  bool automatic = false;
  bool boltAction = false;
  bool cycledReload = false;
  int shotCount = 1;
  float spread = 0.6f;
  float multiplierMovementSpeed = 1;
  const char* name = "";
};

WeaponLook LookOf(int id) {
  switch (id) {
    case 1:
      return {.spread = 0.6f, .name = "Pistol"};
    case 2:
      return {.automatic = true, .spread = 1.4f, .name = "SMG"};
    case 3:
      return {.cycledReload = true,
              .shotCount = 8,
              .spread = 5,
              .multiplierMovementSpeed = 0.95f,
              .name = "Shotgun"};
    case 4:
      return {.automatic = true, .spread = 0.9f, .multiplierMovementSpeed = 0.95f, .name = "Assault rifle"};
    case 5:
      return {.boltAction = true, .spread = 0.1f, .multiplierMovementSpeed = 0.9f, .name = "Bolt rifle"};
    // Model 6 lands here, as would any id outside 1 to 5.
    default:
      return {.spread = 0.4f, .multiplierMovementSpeed = 0.9f, .name = "Battle rifle"};
  }
}

// The id picks everything by name: 3 gives "models/weapons/weapon_3.glb", the body sprite
// "Weapon3" and sounds such as "Reload3". The plain data is set first and the parts that need the
// model's nodes come after it.
void BuildWeapon(Engine::Node& root, int id) {
  auto model = SharedModel("models/weapons/weapon_" + std::to_string(id) + ".glb");
  auto& weapon = root.AddComponent<Cordon::Weapon>();
  root.AddComponent<Shooter::WeaponAttachmentManager>();
  WeaponLook look = LookOf(id);
  weapon.weaponName = look.name;
  weapon.automatic = look.automatic;
  weapon.boltAction = look.boltAction;
  weapon.cycledReload = look.cycledReload;
  weapon.shotCount = look.shotCount;
  weapon.spread = look.spread;
  weapon.multiplierMovementSpeed = look.multiplierMovementSpeed;
  weapon.prefabProjectile = "Projectile";
  weapon.prefabCasing = "Casing";
  weapon.spriteBody = "Weapon" + std::to_string(id);
  weapon.animationData = WeaponMotionData(id);
  std::string n = std::to_string(id);
  weapon.audioClipReload = Sound("Reload" + n);
  weapon.audioClipReloadEmpty = Sound("ReloadEmpty" + n);
  weapon.audioClipReloadOpen = Sound("ReloadOpen" + n);
  weapon.audioClipReloadInsert = Sound("ReloadInsert" + n);
  weapon.audioClipReloadClose = Sound("ReloadClose" + n);
  weapon.audioClipFireEmpty = Sound("Empty" + n);
  weapon.audioClipBoltAction = Sound("Bolt" + n);
  // The two holster sounds carry no number: all the weapons share them.
  weapon.audioClipHolster = Sound("Holster");
  weapon.audioClipUnholster = Sound("Unholster");
  // Without a model the weapon keeps its data and sounds but gets no animator, scope, muzzle or
  // arms.
  if (!model) return;

  Engine::Node& instance = Engine::InstantiateModel(model, root);
  // The arms and the gun are one skeleton: the animator plays both.
  if (auto* clips = instance.GetComponent<Engine::ClipPlayer>()) instance.DestroyComponent(*clips);
  auto& animator = instance.AddComponent<Engine::Animator>();
  weapon.controller = MakeArmsController(*model);
  animator.SetController(weapon.controller);
  // Has to follow InstantiateModel, so that the arms and the gun are in the tree when the layer is
  // handed down. On another layer the world camera would draw them instead of the weapon camera.
  SetLayerDeep(root, kWeaponLayer);

  // The sight, magazine and muzzle are optional: a model without the named node simply goes
  // without that part. The names differ in case ("sight", "Magazine") and must match the model's
  // nodes exactly.
  if (Engine::Node* sight = FindDeep(instance, "sight")) {
    auto& scope = sight->AddComponent<Shooter::Scope>();
    scope.offsetAimingLocation = {0, 0, 0};
    // The bolt rifle, model 5, has the smaller multipliers, 0.55 and 0.7 against 0.8 and 0.85 for
    // the others.
    scope.fieldOfViewMultiplierAim = id == 5 ? 0.55f : 0.8f;
    scope.fieldOfViewMultiplierAimWeapon = id == 5 ? 0.7f : 0.85f;
    scope.spreadMultiplier = 0.3f;
  }
  if (Engine::Node* magazine = FindDeep(instance, "Magazine")) magazine->AddComponent<Shooter::Magazine>();
  if (Engine::Node* muzzle = FindDeep(instance, "muzzle")) {
    auto& part = muzzle->AddComponent<Shooter::Muzzle>();
    part.audioClipFire = Sound("Shot" + n);
    if (auto flashModel = SharedModel("models/weapons/muzzle_flash.glb")) {
      Engine::Node& flash = Engine::InstantiateModel(flashModel, *muzzle);
      // The flash joins the tree after the pass over the root, so it needs the weapon layer set
      // here.
      SetLayerDeep(flash, kWeaponLayer);
      part.flash = flash;
    }
  }
  weapon.socketEjection = FindDeep(instance, "ejection");
  auto& arms = instance.AddComponent<Cordon::PlayerArms>();
  arms.animator = animator;
  // Upper arm, lower arm, hand and pole, in that order. A bone that the model lacks is passed as
  // null.
  arms.left = {FindDeep(instance, "UpperArm_L"), FindDeep(instance, "LowerArm_L"),
               FindDeep(instance, "Hand_L"), FindDeep(instance, "Pole_L"), 0.3f};
  arms.right = {FindDeep(instance, "UpperArm_R"), FindDeep(instance, "LowerArm_R"),
                FindDeep(instance, "Hand_R"), FindDeep(instance, "Pole_R"), 0.3f};
}

// The tree nests as CameraPivot, CameraMotion, then the two cameras beside WeaponMotion, which
// holds the Inventory. The weapon therefore inherits the camera's pitch and motion and adds its
// own motion on top.
void BuildPlayer(Engine::Node& root) {
  root.SetTag("Player");
  root.SetLayer(Engine::Layers::Player);
  auto& controller = root.AddComponent<Engine::CharacterController>();
  controller.radius = 0.35f;
  controller.height = 1.8f;
  // The body as triggers see it (delivery places, the computer's sphere). On the layer that rays, sweeps
  // and the controller's own moves ignore, so that it stops no shot and no step.
  Engine::Node& presence = root.CreateChild("Presence");
  presence.SetTag("Player");
  presence.SetLayer(Engine::Layers::IgnoreRaycast);
  auto& body = presence.AddComponent<Engine::CapsuleCollider>();
  body.radius = controller.radius;
  body.height = controller.height;
  // Centred at half the height, 0.9 for a body of 1.8, because the root's origin is at the feet.
  // Radius and height are copied from the controller so that the two shapes stay alike.
  body.center = {0, controller.height * 0.5f, 0};
  auto& movement = root.AddComponent<Cordon::Movement>();
  // Heights in metres: a jump clears about a metre; falls are brisk.
  movement.jumpForce = 1.1f;
  movement.jumpGravity = 18;
  movement.gravity = 24;
  movement.stickToGroundForce = 0.05f;
  auto& look = root.AddComponent<Shooter::CameraLook>();

  Engine::Node& pivot = root.CreateChild("CameraPivot");
  // Eye height, 0.18 below the top of the 1.8 body. The look pitches this pivot and not the root,
  // so the body's capsule stays upright.
  pivot.SetLocalPosition({0, 1.62f, 0});
  look.pitchPivot = pivot;
  Engine::Node& cameraMotion = pivot.CreateChild("CameraMotion");
  cameraMotion.AddComponent<Shooter::MotionApplier>();
  // One preset feeds both the camera's and the weapon's motions.
  FeelPresetRef feel = PlayerFeel();
  AddMotions(cameraMotion, Shooter::MotionType::Camera, feel);

  Engine::Node& worldNode = cameraMotion.CreateChild("CameraWorld");
  auto& world = worldNode.AddComponent<Engine::Camera>();
  world.clear = Engine::CameraClear::Sky;
  // The two culling masks are complements: this camera draws everything except the weapon layer,
  // the other draws nothing but it. A change to one mask has to be mirrored in the other, or the
  // weapon is drawn twice or not at all.
  world.cullingMask = ~Engine::Layers::Bit(kWeaponLayer);
  world.nearClip = 0.1f;
  world.farClip = 120;
  world.depth = 0;
  Engine::Node& depthNode = cameraMotion.CreateChild("CameraDepth");
  auto& depth = depthNode.AddComponent<Engine::Camera>();
  // Keeps the world's picture and clears only its depth, so a wall close to the player cannot cut
  // into the gun. This relies on the camera being drawn after the world one, hence depth 1 against
  // 0.
  depth.clear = Engine::CameraClear::DepthOnly;
  depth.cullingMask = Engine::Layers::Bit(kWeaponLayer);
  // The gun is held very near the eye, so the near plane is ten times closer than the world
  // camera's.
  depth.nearClip = 0.01f;
  depth.farClip = 5;
  depth.depth = 1;

  Engine::Node& weaponMotion = cameraMotion.CreateChild("WeaponMotion");
  weaponMotion.AddComponent<Shooter::MotionApplier>();
  AddMotions(weaponMotion, Shooter::MotionType::Item, feel);
  Engine::Node& inventoryNode = weaponMotion.CreateChild("Inventory");
  auto& inventory = inventoryNode.AddComponent<Cordon::Inventory>();

  // Comes after the cameras, inventory, movement and look, since it is handed references to all of
  // them.
  auto& character = root.AddComponent<Cordon::Character>();
  character.cameraWorld = world;
  character.cameraDepth = depth;
  character.inventory = inventory;
  character.movement = movement;
  character.cameraLook = look;
  character.fieldOfView = 66;
  character.fieldOfViewWeapon = 66;
  character.lowerWeapon = root.AddComponent<Shooter::WeaponLowering>();
  root.AddComponent<Cordon::PlayerInput>();
}

// The impact lists hold template names, the ones RegisterPlayerTemplates uses, with one entry for
// each surface.
void BuildProjectile(Engine::Node& root) {
  auto& projectile = root.AddComponent<Cordon::Projectile>();
  projectile.destroyOnImpact = true;
  projectile.destroyAfter = 3;
  projectile.concreteImpactPrefabs = {"ImpactConcrete"};
  projectile.metalImpactPrefabs = {"ImpactMetal"};
  projectile.dirtImpactPrefabs = {"ImpactDirt"};
}

/// A spent casing: it drops away from the gun and is gone after a moment.
class Casing : public Engine::Component {
 public:
  glm::vec3 velocity{0};
  // The throw is fixed once, from the node's orientation at this moment: sideways along its right,
  // upwards along the world's y. The timer holds a handle and tests it, because the casing may be
  // destroyed before the 1.5 seconds are over.
  void OnCreate() override {
    Engine::Random& random = Engine::Application::Current().GetRandom();
    velocity = GetNode().Right() * random.Range(1.2f, 2.0f) + glm::vec3(0, random.Range(1.0f, 1.8f), 0);
    Engine::Ref<Engine::Node> self(GetNode());
    CallLater(1.5, [self] {
      if (self) Engine::Application::Current().GetWorld().Destroy(*self);
    });
  }
  // Plain integration with no physics body. Thrown up at 1.4, a casing turns downwards after about
  // 0.14 seconds (1.4 / 9.81).
  void OnFrame() override {
    float dt = static_cast<float>(Engine::Application::Current().GetTime().DeltaTime());
    velocity.y -= 9.81f * dt;
    GetNode().SetPosition(GetNode().GetPosition() + velocity * dt);
  }
  std::string TypeName() const override { return "Casing"; }
};

// A missing model leaves an invisible casing that still removes itself.
void BuildCasing(Engine::Node& root) {
  if (auto model = SharedModel("models/weapons/casing.glb")) Engine::InstantiateModel(model, root);
  root.AddComponent<Casing>();
}

/// A puff where a bullet struck: a small dark chip that fades out quickly.
class Impact : public Engine::Component {
 public:
  // The chip is removed in one step after 0.6 seconds, unless its node has gone before.
  void OnCreate() override {
    Engine::Ref<Engine::Node> self(GetNode());
    CallLater(0.6, [self] {
      if (self) Engine::Application::Current().GetWorld().Destroy(*self);
    });
  }
  std::string TypeName() const override { return "Impact"; }
};

// The colour is written into the vertices, so the three kinds of impact differ only in the value
// passed in. Each impact makes a mesh of its own.
void BuildImpact(Engine::Node& root, glm::vec4 colour) {
  auto mesh = std::make_shared<Engine::Mesh>();
  mesh->name = "impact";
  // A small square facing along +z (the impact looks along the surface's normal).
  float s = 0.06f;
  // Half the side is 0.06, so the square is 0.12 across. The corners run anticlockwise as seen
  // from +z.
  for (glm::vec2 corner : {glm::vec2(-s, -s), glm::vec2(s, -s), glm::vec2(s, s), glm::vec2(-s, s)}) {
    Engine::MeshVertex v;
    v.position = {corner.x, corner.y, 0};
    v.normal = {0, 0, 1};
    v.colour = colour;
    mesh->vertices.push_back(v);
  }
  // Two triangles in each winding, so the square shows from both sides even where back faces are
  // culled.
  mesh->indices = {0, 2, 1, 0, 3, 2, 0, 1, 2, 0, 2, 3};
  // The 12 is the number of indices, four triangles of three, and must change along with the list
  // above.
  mesh->subMeshes = {{0, 12, Engine::Shading::Lit, {-s, -s, 0}, {s, s, 0}}};
  mesh->boundsMin = {-s, -s, 0};
  mesh->boundsMax = {s, s, 0};
  root.AddComponent<Engine::MeshRenderer>().mesh = mesh;
  root.AddComponent<Impact>();
}

}  // namespace

// A failed load is logged and its null is cached, so the file is not tried again and the error is
// logged once. Only ModelError is caught; any other exception passes to the caller and leaves
// nothing in the cache.
std::shared_ptr<const Engine::Model> SharedModel(const std::string& relativePath) {
  auto& cache = models.Get();
  if (auto found = cache.find(relativePath); found != cache.end()) return found->second;
  std::shared_ptr<const Engine::Model> model;
  try {
    model = Engine::LoadModel(Engine::Application::Current().Options().assetDir / relativePath);
  } catch (const Engine::ModelError& error) {
    Engine::Log::Error(error.what());
  }
  cache[relativePath] = model;
  return model;
}

void RegisterPlayerTemplates() {
  Engine::World::RegisterTemplate("Player", &BuildPlayer);
  // The names are the model ids as text, "1" to "6". Each lambda copies its id, since the loop
  // variable is gone by the time a weapon is built.
  for (int id = 1; id <= 6; ++id)
    Engine::World::RegisterTemplate(std::to_string(id), [id](Engine::Node& root) { BuildWeapon(root, id); });
  Engine::World::RegisterTemplate("Projectile", &BuildProjectile);
  Engine::World::RegisterTemplate("Casing", &BuildCasing);
  Engine::World::RegisterTemplate("ImpactConcrete", [](Engine::Node& root) {
    BuildImpact(root, {0.35f, 0.33f, 0.3f, 1});
  });
  Engine::World::RegisterTemplate("ImpactMetal", [](Engine::Node& root) {
    BuildImpact(root, {0.9f, 0.75f, 0.4f, 1});
  });
  Engine::World::RegisterTemplate("ImpactDirt", [](Engine::Node& root) {
    BuildImpact(root, {0.25f, 0.18f, 0.1f, 1});
  });
}

}  // namespace Scenes::Player
