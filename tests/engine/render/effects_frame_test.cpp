/*
 * Draws small scenes into a hidden window and judges effects by the pixels read back: dissolving,
 * skinning, additive light, glows, world labels and quality levels. A test places nodes under the
 * world node, calls Frame to step the application once, and uses ScreenOf to find the pixel where
 * a world point should appear. Frame hands out a reference to the grabber's one bitmap, which the
 * next step overwrites, so pixels or counts to be compared across frames must be copied out first.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/animation/clip_player.h"
#include "engine/graphics/graphics_system.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/quality.h"
#include "engine/render/render_system.h"
#include "engine/render/world_label.h"

namespace Engine {
namespace {

const std::filesystem::path kModels = std::filesystem::path(CORDON_TEST_ASSET_DIR) / "models";

/// Reads the frame after the world is drawn and before the UI draws over it.
class FrameGrab : public System {
 public:
  int Order() const override { return -120; }
  void OnDraw() override {
    if (GraphicsSystem* graphics = GraphicsSystem::Current()) frame = graphics->ReadFrame();
  }
  Bitmap frame;
};

/// A square of one colour facing an eye at the origin that looks along +z.
std::shared_ptr<Mesh> Square(glm::vec3 centre, float half, glm::vec4 colour) {
  auto mesh = std::make_shared<Mesh>();
  for (glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(-1, 1), glm::vec2(1, 1), glm::vec2(1, -1)}) {
    MeshVertex v;
    v.position = centre + glm::vec3(corner * half, 0);
    v.normal = {0, 0, -1};
    v.colour = colour;
    mesh->vertices.push_back(v);
  }
  // Both triangles wind so that their cross product points to -z, the same way as the vertex
  // normals. For 0, 1, 3 the edges are up and right, and up x right is -z.
  mesh->indices = {0, 1, 3, 1, 2, 3};
  mesh->subMeshes.push_back({0, 6});
  // Bounds are worked out from the vertices, so this has to follow the loop that fills them.
  mesh->ComputeBounds();
  return mesh;
}

class EffectsFrameTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 480;
  static constexpr int kHeight = 270;

  void SetUp() override {
    // SDL reads this when its video starts, so it must be set before the graphics system is
    // installed.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    app = std::make_unique<Application>(ApplicationOptions{.logToFile = false});
    graphics = &GraphicsSystem::Install(*app, {.width = kWidth, .height = kHeight, .hidden = true});
    graphics->GetWindow().SetFrameRateLimit(0);
    render = &RenderSystem::Install(*app);
    auto grabber = std::make_shared<FrameGrab>();
    // Kept as a plain pointer for the tests to read through; it is good only while the application
    // holds the grabber.
    grab = grabber.get();
    app->AddSystem(grabber);
    world = &app->GetWorld().CreateScene("Level").CreateRoot("World");
    camera = &world->CreateChild("Eye").AddComponent<Camera>();
  }
  // Ends the application before the rest of the fixture. The plain pointers into it must not be
  // used after this.
  void TearDown() override { app.reset(); }

  // Steps the application by one frame, in which the grabber reads the picture back, and returns
  // that shared bitmap.
  const Bitmap& Frame() {
    app->Step(1.0 / 60);
    return grab->frame;
  }
  // Writes the last grabbed frame as a picture for a person to look at, but only when the
  // environment variable names a folder. The checks do not depend on it.
  void Save(const std::string& name) {
    if (const char* folder = std::getenv("CORDON_RENDER_SHOTS"))
      SavePng(grab->frame, std::string(folder) + "/" + name);
  }
  // Cuts the fraction off to get a pixel index. The point must be in view, or the index can fall
  // outside the bitmap.
  glm::ivec2 ScreenOf(glm::vec3 world) const {
    const glm::vec3 p = camera->WorldToScreenPoint(world);
    return {static_cast<int>(p.x), static_cast<int>(p.y)};
  }
  MeshRenderer& Draw(std::shared_ptr<Mesh> mesh) {
    auto& renderer = world->CreateChild("Mesh").AddComponent<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    return renderer;
  }

  std::unique_ptr<Application> app;
  GraphicsSystem* graphics = nullptr;
  RenderSystem* render = nullptr;
  FrameGrab* grab = nullptr;
  Node* world = nullptr;
  Camera* camera = nullptr;
};

// Strong red, middling green, weak blue: (255, 170, 40) passes, while yellow with green at 240 and
// white both fail.
bool IsAmber(glm::u8vec4 c) {
  return c.r > 200 && c.g > 120 && c.g < 210 && c.b < 110;
}

TEST_F(EffectsFrameTest, ADissolvingZombieIsEatenAwayWithAnAmberEdgeWhileItsTwinStandsWhole) {
  Draw(Square({0, 0, 12}, 6, {0.02f, 0.02f, 0.4f, 1}));  // a blue wall behind them
  auto model = LoadModel(kModels / "enemies" / "zombie_1.glb");
  Node* bodies[2] = {};
  for (int i = 0; i < 2; ++i) {
    Node& zombie = world->CreateChild(i == 0 ? "Whole" : "Dissolving");
    bodies[i] = &InstantiateModel(model, zombie);
    zombie.SetPosition({i == 0 ? -0.8f : 0.8f, -0.9f, 3});
    zombie.SetEuler({0, 0, 0});
  }
  // Pixels that are not the wall, in a box around each zombie (the wall fills the box behind it).
  auto bodyPixels = [&](const Bitmap& frame, int side) {
    // The box is 110 pixels wide around the body's projected x and runs from row 27 to row 242,
    // leaving out a tenth of the height at the top and bottom.
    const int centre = ScreenOf({side == 0 ? -0.8f : 0.8f, 0, 3}).x;
    int count = 0;
    for (int y = kHeight / 10; y < kHeight * 9 / 10; ++y)
      for (int x = centre - 55; x < centre + 55; ++x) {
        const glm::u8vec4 c = frame.At(x, y);
        // Adds 1 for a pixel that is not wall blue, so a body's own colours need not be known.
        count += !(c.b > 120 && c.r < 70 && c.g < 70);
      }
    return count;
  };
  const Bitmap& before = Frame();
  // Counted now, since the bitmap behind before changes with the next frame.
  const int wholeBefore = bodyPixels(before, 0);
  const int dissolvingBefore = bodyPixels(before, 1);
  ASSERT_GT(wholeBefore, 2000);
  ASSERT_GT(dissolvingBefore, 2000);

  auto dissolve = [&](float amount) {
    // The block is set on this body's renderers alone. The twin comes from the same model, so a
    // change to anything shared would show on it too.
    MaterialPropertyBlock block;
    block.SetFloat(MaterialPropertyBlock::PropertyToId("_DIssolve"), amount);
    for (auto* renderer : bodies[1]->GetComponentsInChildren<SkinnedMeshRenderer>())
      renderer->SetPropertyBlock(block);
  };
  dissolve(0.5f);
  const Bitmap& half = Frame();
  Save("dissolve_half.png");
  // Allows a fiftieth either way, which is at least 40 pixels given the 2000 asserted above.
  EXPECT_NEAR(bodyPixels(half, 0), wholeBefore, wholeBefore / 50);
  const int remaining = bodyPixels(half, 1);
  // Half dissolved must show as partly gone: between a fifth and four fifths of the body's pixels
  // remain.
  EXPECT_LT(remaining, dissolvingBefore * 8 / 10);
  EXPECT_GT(remaining, dissolvingBefore * 2 / 10);
  int amber = 0;
  // Looks at the right half of the screen, where the dissolving body stands at x = 0.8.
  for (int y = 0; y < kHeight; ++y)
    for (int x = kWidth / 2; x < kWidth; ++x) amber += IsAmber(half.At(x, y));
  EXPECT_GT(amber, remaining / 20);

  dissolve(1);
  EXPECT_LT(bodyPixels(Frame(), 1), 10);
}

// Our bodies are built of rigid parts, each vertex on one joint, which the renderer skins with one joint
// read; a mesh that blends joints takes the full path. Both must pose the same body the same way.
TEST_F(EffectsFrameTest, ABodyOfRigidPartsIsPosedAsTheSameBodyWhoseWeightsAreSplit) {
  Draw(Square({0, 0, 12}, 6, {0.02f, 0.02f, 0.4f, 1}));
  Node& zombie = world->CreateChild("Zombie");
  Node& body = InstantiateModel(LoadModel(kModels / "enemies" / "zombie_1.glb"), zombie);
  zombie.SetPosition({0, -0.9f, 3});
  auto renderers = body.GetComponentsInChildren<SkinnedMeshRenderer>();
  ASSERT_EQ(renderers.size(), 1u);
  SkinnedMeshRenderer& renderer = *renderers[0];
  // With three joints or more, all three angles from i % 3 occur: 0.3, 0.6 and 0.9 radians.
  ASSERT_GE(renderer.joints.size(), 3u);
  // A pose away from the bind pose: every joint turned its own way.
  for (std::size_t i = 0; i < renderer.joints.size(); ++i)
    if (Node* joint = renderer.joints[i].Get())
      joint->SetLocalRotation(glm::angleAxis(0.3f * static_cast<float>(i % 3 + 1), glm::vec3(0.3f, 1, 0.2f)) *
                              joint->GetLocalRotation());
  // A copy, not a reference: the second frame below would otherwise overwrite it and be compared
  // with itself.
  const Bitmap rigid = Frame();

  // The drawn mesh let go of its full vertices on the GPU: the split copy comes from the file again.
  const std::shared_ptr<const Model> fresh = LoadModel(kModels / "enemies" / "zombie_1.glb");
  std::shared_ptr<const Mesh> source;
  for (const auto& mesh : fresh->meshes)
    if (mesh->name == renderer.mesh->name) source = mesh;
  ASSERT_NE(source, nullptr);
  auto split = std::make_shared<Mesh>();
  split->vertices = source->vertices;
  // These indices come from the drawn mesh but point into vertices loaded afresh, so both loads
  // must keep the vertices in the same order.
  split->indices = renderer.mesh->indices;
  split->subMeshes = renderer.mesh->subMeshes;
  split->skinned = true;
  split->jointReach = renderer.mesh->jointReach;
  for (MeshVertex& v : split->vertices) {
    // The split below keeps the pose only if the first joint carries the whole weight.
    ASSERT_FLOAT_EQ(v.weights.x, 1.0f);
    // Names the same joint twice with weights 0.25 + 0.75 = 1, so the blend yields that joint's
    // own transform while still having two weights to read.
    v.joints = {v.joints.x, v.joints.x, 0, 0};
    v.weights = {0.25f, 0.75f, 0, 0};
  }
  split->ComputeBounds();
  renderer.mesh = split;
  const Bitmap blended = Frame();

  int bodyPixels = 0;
  int different = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const glm::u8vec4 a = rigid.At(x, y);
      const glm::u8vec4 b = blended.At(x, y);
      // Shows that the body was really in view; two pictures of the bare wall would agree as well.
      bodyPixels += !(a.b > 120 && a.r < 70 && a.g < 70);
      // Counts a pixel when some channel differs by more than 2. The channels are widened to int
      // first, because 10 - 12 in unsigned bytes would wrap round to 254.
      different += glm::any(glm::greaterThan(glm::abs(glm::ivec4(a) - glm::ivec4(b)), glm::ivec4(2)));
    }
  EXPECT_GT(bodyPixels, 2000);
  EXPECT_LT(different, 20);
}

TEST_F(EffectsFrameTest, AdditiveLightAddsToWhatIsBehindAndGlowsFadeWithTheirAlpha) {
  Draw(Square({0, 0, 10}, 8, {0.5f, 0, 0, 1}));
  MeshRenderer& flash = Draw(Square({-1.5f, 0, 5}, 0.5f, {0, 0.5f, 0, 1}));
  flash.blend = BlendMode::Additive;
  auto& glow = world->CreateChild("Spark").AddComponent<GlowBillboard>();
  glow.GetNode().SetPosition({1.5f, 0, 5});
  glow.size = 1;
  glow.colour = {0.2f, 0.2f, 1, 1};
  const Bitmap& frame = Frame();
  Save("additive.png");
  // The middle of the screen lies between the flash and the glow, so it shows the bare wall. It is
  // copied by value and still serves after the second frame.
  const glm::u8vec4 wall = frame.At(kWidth / 2, kHeight / 2);
  const glm::u8vec4 lit = frame.At(ScreenOf({-1.5f, 0, 5}).x, ScreenOf({-1.5f, 0, 5}).y);
  EXPECT_NEAR(lit.r, wall.r, 3);  // the wall shows through
  EXPECT_GT(lit.g, wall.g + 100);
  const glm::ivec2 spark = ScreenOf({1.5f, 0, 5});
  EXPECT_GT(frame.At(spark.x, spark.y).b, wall.b + 150);
  EXPECT_GE(frame.At(spark.x, spark.y).r, wall.r);

  // The glow fades by its colour's alpha and the flash by its tint's; at 0 neither may add
  // anything to the wall.
  glow.colour.a = 0;
  flash.tint.a = 0;
  const Bitmap& faded = Frame();
  EXPECT_NEAR(faded.At(spark.x, spark.y).b, wall.b, 3);
  const glm::ivec2 at = ScreenOf({-1.5f, 0, 5});
  EXPECT_NEAR(faded.At(at.x, at.y).g, wall.g, 3);
}

TEST_F(EffectsFrameTest, ABarAndTextHangOverTheirNodeAndAWallHidesThem) {
  Node& zombie = world->CreateChild("Zombie");
  zombie.SetPosition({0, 0, 6});
  auto& bar = zombie.AddComponent<WorldBar>();
  bar.offset = {0, 0.5f, 0};
  bar.size = {1.2f, 0.2f};
  bar.fill = 0.5f;
  bar.fillColour = {0, 1, 0, 1};
  bar.backColour = {0, 0, 0, 1};
  Node& number = world->CreateChild("Damage");
  number.SetPosition({0, -0.6f, 6});
  auto& text = number.AddComponent<WorldText>();
  text.text = "88";
  text.colour = {1, 1, 0, 1};
  text.height = 0.5f;

  const Bitmap& frame = Frame();
  Save("labels.png");
  // The bar is 1.2 wide around x = 0, so half full it is filled from -0.6 to 0. The samples at
  // -0.3 and 0.3 are the middles of the two halves.
  const glm::ivec2 left = ScreenOf({-0.3f, 0.5f, 6});
  const glm::ivec2 right = ScreenOf({0.3f, 0.5f, 6});
  EXPECT_EQ(frame.At(left.x, left.y), glm::u8vec4(0, 255, 0, 255));  // the filled half
  EXPECT_EQ(frame.At(right.x, right.y), glm::u8vec4(0, 0, 0, 255));  // the empty half
  // Counts strongly yellow pixels in a box of 120 by 60 around the number, so the test need not
  // know the shape of the digits.
  auto yellow = [&](const Bitmap& f) {
    int count = 0;
    const glm::ivec2 c = ScreenOf({0, -0.6f, 6});
    for (int y = c.y - 30; y < c.y + 30; ++y)
      for (int x = c.x - 60; x < c.x + 60; ++x) {
        const glm::u8vec4 p = f.At(x, y);
        count += p.r > 200 && p.g > 200 && p.b < 80;
      }
    return count;
  };
  EXPECT_GT(yellow(frame), 50);

  // A wall between the eye and them hides both.
  Node& wall = world->CreateChild("Wall");
  wall.SetPosition({0, 0, 3});
  // The wall has a collider and no mesh. Nothing is drawn in front of the labels, so what hides
  // them must be the physics world and not the depth of drawn pixels.
  wall.AddComponent<BoxCollider>().size = {10, 10, 0.2f};
  app->Step(1.0 / 50);  // the physics world takes it in
  const Bitmap& hidden = Frame();
  EXPECT_NE(hidden.At(left.x, left.y), glm::u8vec4(0, 255, 0, 255));
  EXPECT_EQ(yellow(hidden), 0);
  // With the flag off the bar shows again although the wall still stands.
  bar.hiddenBehindWalls = false;
  EXPECT_EQ(Frame().At(left.x, left.y), glm::u8vec4(0, 255, 0, 255));
}

TEST_F(EffectsFrameTest, TheLowQualityLevelDrawsNearerWithoutShadowsAtALowerResolution) {
  Draw(Square({0, 0, 55}, 5, {0, 0.5f, 0, 1}));  // beyond the low level's reach
  Draw(Square({-2, 0, 8}, 1, {1, 1, 1, 1}));
  world->CreateChild("Walker").AddComponent<BlobShadow>().GetNode().SetPosition({0, -1.5f, 5});

  Frame();
  // Copied by value, so the numbers survive the frame drawn at the low level.
  const RenderSystem::Stats high = render->LastFrame();
  // x = 1 lies on the far square, which spans -5 to 5, and clear of the near one, which spans -3
  // to -1.
  const glm::ivec2 far = ScreenOf({1, 0, 55});
  const glm::u8vec4 farHigh = grab->frame.At(far.x, far.y);
  EXPECT_EQ(high.culled, 0u);

  ASSERT_TRUE(QualitySettings::SetLevel("Low"));
  // An unknown name is refused and leaves the level as it was.
  EXPECT_FALSE(QualitySettings::SetLevel("Ultra"));
  EXPECT_EQ(QualitySettings::Current().name, "Low");
  Frame();
  Save("quality_low.png");
  const RenderSystem::Stats low = render->LastFrame();
  EXPECT_EQ(low.culled, 1u);
  EXPECT_EQ(low.drawCalls, high.drawCalls - 2);  // the far wall and the shadow
  EXPECT_NE(grab->frame.At(far.x, far.y), farHigh);
  // The near square still shows, scaled up from the smaller picture.
  const glm::ivec2 near = ScreenOf({-2, 0, 8});
  EXPECT_GT(grab->frame.At(near.x, near.y).r, 200);
  // An index past the last level is accepted and ends at High, so the test does not finish on Low.
  QualitySettings::SetLevel(99);
  EXPECT_EQ(QualitySettings::Current().name, "High");
}

}  // namespace
}  // namespace Engine
