/*
 * Draws small scenes off screen and judges them by pixels read back and by the renderer's own
 * counts. Each test builds its nodes under one World root, steps the application, and then looks
 * at the frame that a grabbing system copied during that step. A change to the scene therefore
 * shows in the pixels only after another step, and a frame that is needed later must be copied
 * before it. The scenes cover a town seen from a player's spawn point, the culling of triangles
 * that face away, a weapon drawn by a second camera, and a mesh that gives up its vertices after
 * upload.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/animation/clip_player.h"
#include "engine/graphics/graphics_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/render_system.h"

namespace Engine {
namespace {

const std::filesystem::path kModels = std::filesystem::path(CORDON_TEST_ASSET_DIR) / "models";

/// Reads the frame after the world is drawn and before the UI draws over it.
class FrameGrab : public System {
 public:
  int Order() const override { return -120; }
  void OnDraw() override {
    // Without a graphics system the bitmap keeps what it held before.
    if (GraphicsSystem* graphics = GraphicsSystem::Current()) frame = graphics->ReadFrame();
  }
  Bitmap frame;
};

// Searches depth first, a node before its children, and returns the first match or null. The
// defaults "" and -1 let a node whose extras lack either key fail the comparison instead of
// throwing.
Node* FindMarker(Node& root, const std::string& kind, int id) {
  if (auto* extras = root.GetComponent<ModelExtras>()) {
    const nlohmann::json& data = extras->Get();
    if (data.value("marker", "") == kind && data.value("id", -1) == id) return &root;
  }
  for (Node* child : root.GetChildren())
    if (Node* found = FindMarker(*child, kind, id)) return found;
  return nullptr;
}

class TownFrameTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 360;

  void SetUp() override {
    // Must be set before the window is created below. The 1 replaces a value already in the
    // environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    app = std::make_unique<Application>(ApplicationOptions{});
    graphics = &GraphicsSystem::Install(*app, {.width = kWidth, .height = kHeight, .hidden = true});
    graphics->GetWindow().SetFrameRateLimit(0);
    render = &RenderSystem::Install(*app);
    // The local shared pointer ends with SetUp, so the application's share keeps the system alive
    // and grab is only a plain pointer to it.
    auto grabber = std::make_shared<FrameGrab>();
    grab = grabber.get();
    app->AddSystem(grabber);
    world = &app->GetWorld().CreateScene("Town").CreateRoot("World");
  }
  // Ends the window, the systems and the world together; graphics, render, grab and world must not
  // be used afterwards.
  void TearDown() override { app.reset(); }

  // The eye of a player standing on the first spawn point, looking where it faces.
  Camera& PlayerCamera(Node& town) {
    Node* spawn = FindMarker(town, "PlayerSpawnPoint", 1);
    EXPECT_NE(spawn, nullptr);
    Node& eye = world->CreateChild("Eye");
    // The spawn point marks the ground, so the eye is raised 1.7 above it. The eye hangs under
    // World, not under the spawn, and copies its position and rotation once.
    eye.SetPosition(spawn->GetPosition() + glm::vec3(0, 1.7f, 0));
    eye.SetRotation(spawn->GetRotation());
    return eye.AddComponent<Camera>();
  }

  void Save(const std::string& name) {
    // Writes a picture only when the variable is set; no assertion depends on it.
    if (const char* folder = std::getenv("CORDON_RENDER_SHOTS"))
      SavePng(grab->frame, std::string(folder) + "/" + name);
  }

  std::unique_ptr<Application> app;
  GraphicsSystem* graphics = nullptr;
  RenderSystem* render = nullptr;
  FrameGrab* grab = nullptr;
  Node* world = nullptr;
};

// Counts pixels by colour alone, so anything drawn in a sky colour counts too. skyTop and
// skyHorizon must differ, or the division below is by zero.
int CountSky(const Bitmap& frame, const WorldLook& look) {
  int sky = 0;
  for (int y = 0; y < frame.height; ++y)
    for (int x = 0; x < frame.width; ++x) {
      const glm::vec3 c = glm::vec3(frame.At(x, y)) / 255.0f;
      // On the sky's gradient: close to the line from horizon to top.
      const glm::vec3 axis = look.skyTop - look.skyHorizon;
      // t is how far along the gradient the nearest point lies: 0 at the horizon, 1 at the top,
      // 0.5 for the colour halfway. The clamp stops a colour beyond either end from matching the
      // extended line. The limit of 0.03 is about 7.6 steps of 255.
      const float t = glm::clamp(glm::dot(c - look.skyHorizon, axis) / glm::dot(axis, axis), 0.0f, 1.0f);
      if (glm::distance(c, look.skyHorizon + axis * t) < 0.03f) ++sky;
    }
  return sky;
}

TEST_F(TownFrameTest, ThePlayerAtTheFirstSpawnSeesTheTownUnderTheBudgetAndAZombieInFrontOfThem) {
  Node& town = InstantiateModel(LoadModel(kModels / "level" / "town.glb"), *world);
  Camera& camera = PlayerCamera(town);
  // Characters face the model's back (-z) once loaded: the enemy turns its model about.
  Node& zombie = world->CreateChild("Zombie");
  Node& body = InstantiateModel(LoadModel(kModels / "enemies" / "zombie_1.glb"), zombie);
  body.SetLocalEuler({0, 180, 0});
  const Node& eye = camera.GetNode();
  // Four units ahead of the eye, with the eye height taken off again so that the feet are on the
  // ground.
  zombie.SetPosition(eye.GetPosition() + eye.Forward() * 4.0f - glm::vec3(0, 1.7f, 0));
  // The target is lowered by the same 1.7, so with a level view the zombie turns towards the
  // player without tilting.
  zombie.LookAt(eye.GetPosition() - glm::vec3(0, 1.7f, 0));
  zombie.AddComponent<BlobShadow>();
  ASSERT_TRUE(body.GetComponent<ClipPlayer>()->Play("Walk"));

  app->Step(1.0 / 60);
  app->Step(1.0 / 60);
  Save("town_spawn_1.png");

  const RenderSystem::Stats& stats = render->LastFrame();
  EXPECT_GT(stats.culled, 0u);
  // The lower bound catches a frame in which the town is missing; the upper one is the budget.
  EXPECT_GT(stats.triangles, 5000u);
  EXPECT_LT(stats.triangles, 80000u);
  const Bitmap& frame = grab->frame;
  // Fatal, because the pixel lookups below rely on this size.
  ASSERT_EQ(frame.Size(), glm::ivec2(kWidth, kHeight));
  // At most 70 percent sky: 230400 pixels * 7 / 10 is 161280. Multiplying first keeps the integer
  // division from losing the fraction.
  EXPECT_LT(CountSky(frame, render->look), kWidth * kHeight * 7 / 10);
  // The ground fills the lower middle of the view.
  EXPECT_EQ(CountSky(frame, render->look) > 0, true);

  // The zombie stands where the camera says it does, so its middle is not the town behind it.
  const glm::vec3 chest = camera.WorldToScreenPoint(zombie.GetPosition() + glm::vec3(0, 1.1f, 0));
  // Copied by value, since frame refers to the grabber's bitmap and the step below overwrites it.
  const glm::u8vec4 withZombie = frame.At(static_cast<int>(chest.x), static_cast<int>(chest.y));
  zombie.SetActive(false);
  app->Step(1.0 / 60);
  const glm::u8vec4 without = grab->frame.At(static_cast<int>(chest.x), static_cast<int>(chest.y));
  EXPECT_NE(withZombie, without);
}

TEST_F(TownFrameTest, LeavingOutWhatFacesAwayChangesNoPixel) {
  Node& town = InstantiateModel(LoadModel(kModels / "level" / "town.glb"), *world);
  Node& eye = PlayerCamera(town).GetNode();
  const glm::vec3 spawn = eye.GetPosition();
  // The middle of the ring: 7 ahead of the eye, at foot height.
  const glm::vec3 ahead = spawn + eye.Forward() * 7.0f - glm::vec3(0, 1.7f, 0);
  // Walking zombies in a ring, so that the eye sees them from every side.
  for (int i = 0; i < 8; ++i) {
    Node& zombie = world->CreateChild("Zombie");
    Node& body =
        InstantiateModel(LoadModel(kModels / "enemies" / (i % 2 ? "zombie_2.glb" : "zombie_7.glb")), zombie);
    body.SetLocalEuler({0, 180, 0});
    // Steps of 45 degrees: i = 2 gives a quarter turn and the offset (0, 0, 2.5) from the middle.
    const float angle = glm::two_pi<float>() * static_cast<float>(i) / 8.0f;
    zombie.SetPosition(ahead + glm::vec3(std::cos(angle), 0, std::sin(angle)) * 2.5f);
    // Tripling the angle varies the facing: i = 0 looks straight out of the ring, while i = 2
    // stands at 90 degrees and looks across the middle towards 270.
    zombie.LookAt(ahead + glm::vec3(std::cos(angle * 3), 0, std::sin(angle * 3)) * 9.0f);
    ASSERT_TRUE(body.GetComponent<ClipPlayer>()->Play("Walk"));
  }
  // Moves the clips on into the walk before any frames are compared.
  app->Step(0.4);

  struct View {
    glm::vec3 offset;  // from the spawn's eye
    glm::vec3 euler;   // degrees
  };
  for (const View& view : {View{{0, 0, 0}, {0, 0, 0}}, View{{0, 0, 0}, {10, 200, 0}},
                           View{{-3, 4, -6}, {35, 20, 0}}, View{{6, -0.5f, 9}, {-5, 250, 0}}}) {
    // Only the offset is relative to the spawn; the angles on the next line replace the eye's
    // rotation.
    eye.SetPosition(spawn + view.offset);
    eye.SetLocalEuler(view.euler);
    render->cullFacingAway = true;
    app->Step(0);  // the same pose for both frames
    // A copy, because the second step of this round overwrites the grabbed frame.
    const Bitmap culled = grab->frame;
    const RenderSystem::Stats on = render->LastFrame();
    render->cullFacingAway = false;
    app->Step(0);
    const RenderSystem::Stats off = render->LastFrame();
    EXPECT_EQ(off.facingAway, 0u);
    EXPECT_GT(on.facingAway, off.triangles / 5);
    // Each triangle is either drawn or counted as left out: with 100 in the full frame and 45
    // facing away, 55 must remain.
    EXPECT_EQ(on.triangles + on.facingAway, off.triangles);
    int differ = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) differ += culled.At(x, y) != grab->frame.At(x, y) ? 1 : 0;
    EXPECT_EQ(differ, 0) << "eye at " << view.offset.x << ", " << view.offset.y << ", " << view.offset.z;
  }
  render->cullFacingAway = true;
}

// Sets the layer on the node itself as well as on everything under it.
void SetLayerBelow(Node& node, int layer) {
  node.SetLayer(layer);
  for (Node* child : node.GetChildren()) SetLayerBelow(*child, layer);
}

// A red square facing an eye at the origin that looks along +z, `distance` metres away.
std::shared_ptr<Mesh> Wall(float distance) {
  auto mesh = std::make_shared<Mesh>();
  for (glm::vec2 corner : {glm::vec2(-2, -2), glm::vec2(-2, 2), glm::vec2(2, 2), glm::vec2(2, -2)}) {
    MeshVertex v;
    v.position = {corner, distance};
    v.normal = {0, 0, -1};
    v.colour = {1, 0, 0, 1};
    mesh->vertices.push_back(v);
  }
  // Two triangles sharing the diagonal from corner 1 to corner 3. Both wind the same way, towards
  // -z like the normals; flipping one would let culling remove half of the square.
  mesh->indices = {0, 1, 3, 1, 2, 3};
  mesh->subMeshes.push_back({0, 6});
  mesh->ComputeBounds();
  return mesh;
}

TEST_F(TownFrameTest, TheGunStaysInFrontOfAWallTheEyeTouches) {
  constexpr int kWeaponLayer = 8;
  Node& eye = world->CreateChild("Eye");
  Camera& camera = eye.AddComponent<Camera>();
  // The masks are complements: this camera draws all layers but the weapon's, and the weapon
  // camera draws that one alone.
  camera.cullingMask = ~(1u << kWeaponLayer);
  world->CreateChild("Wall").AddComponent<MeshRenderer>().mesh = Wall(0.3f);

  Node& hands = eye.CreateChild("WeaponEye");
  Camera& weaponCamera = hands.AddComponent<Camera>();
  weaponCamera.depth = 1;
  // Keeps the first camera's colours but drops its depth, so the wall at 0.3 cannot hide the gun.
  weaponCamera.clear = CameraClear::DepthOnly;
  weaponCamera.cullingMask = 1u << kWeaponLayer;
  weaponCamera.nearClip = 0.01f;
  Node& weapon = InstantiateModel(LoadModel(kModels / "weapons" / "weapon_1.glb"), hands);
  SetLayerBelow(weapon, kWeaponLayer);
  ASSERT_TRUE(weapon.GetComponent<ClipPlayer>()->Play("Idle"));

  app->Step(1.0 / 60);
  Save("weapon_against_wall.png");

  const Bitmap& frame = grab->frame;
  const auto isWall = [](glm::u8vec4 c) { return c.r > 200 && c.g < 40 && c.b < 40; };
  // The wall faces the eye, so it is drawn (its back would be culled).
  EXPECT_TRUE(isWall(frame.At(10, 10)));
  int gun = 0;
  // Looks at the lower right quarter, 320 by 180, and takes each pixel that is not wall red as
  // gun. More than 5760 of its 57600 pixels must be.
  for (int y = kHeight / 2; y < kHeight; ++y)
    for (int x = kWidth / 2; x < kWidth; ++x) gun += isWall(frame.At(x, y)) ? 0 : 1;
  EXPECT_GT(gun, kWidth * kHeight / 40);
  EXPECT_EQ(render->LastFrame().cameras, 2u);
}

TEST_F(TownFrameTest, ADrawnMeshLetsGoOfItsVerticesYetDrawsAgainAndStillMakesACollider) {
  const auto isWall = [](glm::u8vec4 c) { return c.r > 200 && c.g < 40 && c.b < 40; };
  world->CreateChild("Eye").AddComponent<Camera>();
  std::shared_ptr<Mesh> wall = Wall(5);
  // Copied before the first draw, to compare with bounds computed after the vertices are gone.
  const glm::vec3 low = wall->boundsMin, high = wall->boundsMax;
  Node& first = world->CreateChild("Wall");
  first.AddComponent<MeshRenderer>().mesh = wall;
  app->Step(1.0 / 60);
  ASSERT_TRUE(isWall(grab->frame.At(kWidth / 2, kHeight / 2)));

  // Uploaded: the full vertices are gone, the positions and indices stay.
  EXPECT_TRUE(wall->vertices.empty());
  EXPECT_EQ(wall->VertexCount(), 4u);
  EXPECT_EQ(wall->Positions().at(2), glm::vec3(2, 2, 5));
  // With vertices empty, this has to work from the kept positions.
  wall->ComputeBounds();
  EXPECT_EQ(wall->boundsMin, low);
  EXPECT_EQ(wall->boundsMax, high);

  // A second renderer of the same mesh (a level entered again) draws it, and a collider made from it
  // stops a ray where the wall stands.
  first.SetActive(false);
  Node& again = world->CreateChild("WallAgain");
  again.AddComponent<MeshRenderer>().mesh = wall;
  auto& collider = again.AddComponent<MeshCollider>();
  collider.vertices = wall->Positions();
  collider.indices = wall->indices;
  app->Step(1.0 / 60);
  EXPECT_TRUE(isWall(grab->frame.At(kWidth / 2, kHeight / 2)));
  RaycastHit hit;
  ASSERT_TRUE(PhysicsWorld::Current().Raycast({0, 0, 0}, {0, 0, 1}, 50, hit));
  EXPECT_NEAR(hit.distance, 5.0f, 0.01f);
  EXPECT_EQ(hit.GetNode()->GetName(), "WallAgain");
}

}  // namespace
}  // namespace Engine
