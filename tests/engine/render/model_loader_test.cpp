/*
 * Checks what loading a model file yields and what instantiating it builds. Tests on the town
 * cover markers, winding, cutting into parts and hidden collision shapes; a zombie model covers
 * skeleton, skin and clips; a hand-made box covers the grouping of triangles by facing, where the
 * right answers can be worked out by hand. The last test makes sure that a failed load reports
 * which file it was.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/animation/clip_player.h"
#include "engine/core/application.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"

namespace Engine {
namespace {

const std::filesystem::path kModels = std::filesystem::path(CORDON_TEST_ASSET_DIR) / "models";

// Loads the town on the first call and hands the same model to later ones. It is const, so one
// test cannot change it for the next.
std::shared_ptr<const Model> Town() {
  static std::shared_ptr<const Model> town = LoadModel(kModels / "level" / "town.glb");
  return town;
}

TEST(ModelLoader, MarkersKeepTheirExtrasAndLandInOurSpace) {
  const std::shared_ptr<const Model> town = Town();
  const int bomb = town->FindNode("Bomb_1");
  ASSERT_GE(bomb, 0);
  const ModelNode& node = town->nodes[static_cast<std::size_t>(bomb)];
  ASSERT_NE(node.extras, nullptr);
  EXPECT_EQ(node.extras->at("marker"), "Bomb");
  EXPECT_EQ(node.extras->at("id"), 1);
  // The file has it at (14, 0.15, -20): north of the origin, which is our +z.
  EXPECT_NEAR(node.position.x, 14, 1e-4);
  // The file's z of -20 comes out as 20 while x stays 14: the loader mirrors z.
  EXPECT_NEAR(node.position.z, 20, 1e-4);
}

TEST(ModelLoader, GroundTrianglesWindCounterClockwiseAroundAnUpwardNormal) {
  // Physics and navigation take a triangle's face from its winding: mirroring must not turn it over.
  int up = 0;
  int down = 0;
  for (const auto& mesh : Town()->meshes) {
    for (std::size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
      const MeshVertex& a = mesh->vertices[mesh->indices[i]];
      const MeshVertex& b = mesh->vertices[mesh->indices[i + 1]];
      const MeshVertex& c = mesh->vertices[mesh->indices[i + 2]];
      // Takes the first corner's normal as the triangle's; walls and steep slopes are left out.
      if (a.normal.y < 0.9f) continue;
      // The cross product follows the order of the corners, so its y is positive only if the
      // winding agrees with the upward normal.
      const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
      if (glm::length(face) < 1e-6f) continue;  // the town has a few collapsed triangles
      (face.y > 0 ? up : down) += 1;
    }
  }
  // Makes sure that plenty of ground was looked at; with no triangles found, the next check would
  // pass on its own.
  EXPECT_GT(up, 1000);
  EXPECT_EQ(down, 0) << up;
}

TEST(ModelLoader, BigMeshesAreCutIntoPartsTheCullerCanDrop) {
  const Model& town = *Town();
  const int chunk = town.FindNode("chunk_1_1");
  ASSERT_GE(chunk, 0);
  const Mesh& mesh = *town.meshes[static_cast<std::size_t>(town.nodes[static_cast<std::size_t>(chunk)].mesh)];
  EXPECT_GT(mesh.subMeshes.size(), 4u);
  std::size_t indices = 0;
  for (const SubMesh& sub : mesh.subMeshes) {
    // The parts must add up to the whole index buffer, so that cutting drops no triangles.
    indices += sub.indexCount;
    EXPECT_LE(sub.boundsMax.x - sub.boundsMin.x, 40.0f);
  }
  EXPECT_EQ(indices, mesh.indices.size());
  EXPECT_TRUE(std::any_of(mesh.subMeshes.begin(), mesh.subMeshes.end(),
                          [](const SubMesh& s) { return s.shading == Shading::Glow; }));
}

// A unit box from (0, 0, 0) to (1, 1, 1), two triangles a side, counter-clockwise seen from outside.
void MakeBox(Mesh& box) {
  const glm::vec3 corners[8] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
  for (glm::vec3 c : corners) box.vertices.push_back({.position = c});
  // The first triangle, 0, 3, 2, goes up and then right on the z = 0 side; its cross product
  // points to -z, out of the box.
  box.indices = {0, 3, 2, 0, 2, 1, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4,
                 3, 7, 6, 3, 6, 2, 0, 4, 7, 0, 7, 3, 1, 2, 6, 1, 6, 5};
  box.subMeshes.push_back({0, static_cast<std::uint32_t>(box.indices.size())});
  box.ComputeBounds();
}

TEST(ModelLoader, TrianglesAreGroupedByTheAxisTheyFaceSoThatRunsFacingAwayCanBeLeftOut) {
  Mesh box;
  MakeBox(box);
  // A copy, because the grouping reorders the box's own indices in place.
  const std::vector<std::uint32_t> before = box.indices;
  box.GroupByFacing(1);
  const std::vector<FacingRun>& runs = box.subMeshes[0].facings;
  ASSERT_EQ(runs.size(), 6u);
  // The same triangles, each still whole, only in another order.
  std::multiset<std::array<std::uint32_t, 3>> was, is;
  for (std::size_t i = 0; i < before.size(); i += 3) {
    // Keyed by the three indices in order, so a triangle that was flipped, or merely started at
    // another corner, would count as changed. A multiset also notices duplicates.
    was.insert({before[i], before[i + 1], before[i + 2]});
    is.insert({box.indices[i], box.indices[i + 1], box.indices[i + 2]});
  }
  EXPECT_EQ(was, is);
  std::uint32_t next = 0;
  for (const FacingRun& run : runs) {
    // The runs must follow each other without gap or overlap: six runs of 6 cover all 36 indices.
    EXPECT_EQ(run.firstIndex, next);
    EXPECT_EQ(run.indexCount, 6u);
    next += run.indexCount;
    EXPECT_EQ(glm::length(run.normal), 1.0f);
    // Every corner of the run lies on the face's plane, at the run's offset.
    for (std::uint32_t i = run.firstIndex; i < run.firstIndex + run.indexCount; ++i)
      EXPECT_FLOAT_EQ(glm::dot(run.normal, box.vertices[box.indices[i]].position), run.plane);
  }

  struct Case {
    glm::vec3 eye;
    int away;  // how many of the six sides face away from it
  };
  // From x = 5 only the x = 1 side is seen, so 5 face away; from (5, 5, 5) three sides are seen,
  // and from the centre none. At 1.0005 the eye is just in front of the x = 1 side. At 0.9995 it
  // is just behind, yet the count stays 5 and not 6.
  for (const Case& c : {Case{{5, 0.5f, 0.5f}, 5}, Case{{5, 5, 5}, 3}, Case{{0.5f, 0.5f, 0.5f}, 6},
                        Case{{1.0005f, 0.5f, 0.5f}, 5}, Case{{0.9995f, 0.5f, 0.5f}, 5}}) {
    int away = 0;
    for (const FacingRun& run : runs) {
      const bool facesAway = run.FacesAway(c.eye, 10);
      away += facesAway ? 1 : 0;
      // A run that is seen from in front of its plane is never left out.
      if (glm::dot(run.normal, c.eye) > run.plane) {
        EXPECT_FALSE(facesAway);
      }
    }
    // Within a millimetre behind a side's plane (the last case), the side is still kept.
    EXPECT_EQ(away, c.away) << c.eye.x << " " << c.eye.y;
  }
}

TEST(ModelLoader, AZombieHasItsSkeletonSkinAndClips) {
  const std::shared_ptr<const Model> zombie = LoadModel(kModels / "enemies" / "zombie_1.glb");
  ASSERT_EQ(zombie->skins.size(), 1u);
  EXPECT_EQ(zombie->skins[0].joints.size(), 12u);
  for (const char* clip : {"Spawn", "Walk", "Chase", "Attack", "Hit", "Death"}) {
    ASSERT_NE(zombie->FindClip(clip), nullptr) << clip;
    EXPECT_GT(zombie->FindClip(clip)->duration, 0) << clip;
  }
  const Mesh& body = *zombie->meshes.at(0);
  EXPECT_TRUE(body.skinned);
  EXPECT_GT(body.jointReach, 0.05f);
  EXPECT_GE(body.TriangleCount(), 600u);
  EXPECT_LE(body.TriangleCount(), 1200u);
  // Weights that did not sum to 1 would scale a vertex as it is skinned. The assertion stops at
  // the first bad vertex instead of reporting thousands.
  for (const MeshVertex& v : body.vertices)
    ASSERT_NEAR(v.weights.x + v.weights.y + v.weights.z + v.weights.w, 1, 1e-4);
}

TEST(ModelLoader, InstancesHideCollisionShapesAndBindJointsToTheirOwnNodes) {
  Application app(ApplicationOptions{});
  Node& root = app.GetWorld().CreateScene("Test").CreateRoot("Root");
  Node& town = InstantiateModel(Town(), root);
  int hidden = 0;
  for (MeshRenderer* renderer : town.GetComponentsInChildren<MeshRenderer>(true)) {
    // rfind with position 0 can match only at the start, so this asks whether the name begins with
    // col_.
    const bool collision = renderer->GetNode().GetName().rfind("col_", 0) == 0;
    EXPECT_EQ(renderer->IsEnabled(), !collision) << renderer->GetNode().GetName();
    hidden += collision ? 1 : 0;
  }
  EXPECT_GT(hidden, 10);
  ASSERT_NE(town.Find("Level1"), nullptr);

  Node& first = InstantiateModel(LoadModel(kModels / "enemies" / "zombie_1.glb"), root);
  Node& second = InstantiateModel(LoadModel(kModels / "enemies" / "zombie_1.glb"), root);
  auto* skin = first.GetComponentInChildren<SkinnedMeshRenderer>();
  ASSERT_NE(skin, nullptr);
  // Two instances of one file have joints with the same names. Each joint must lie under the first
  // instance, or moving one zombie would bend the other.
  for (const Ref<Node>& joint : skin->joints) {
    ASSERT_TRUE(joint);
    EXPECT_TRUE(joint->IsChildOf(first));
    EXPECT_FALSE(joint->IsChildOf(second));
  }
}

TEST(ModelLoader, AMissingOrBrokenFileNamesItself) {
  const std::filesystem::path broken = std::filesystem::temp_directory_path() / "cordon_broken_model.glb";
  // Starts with the four letters that open a binary glTF file, so a check of those alone would let
  // it through. The temporary stream closes at the end of this statement, which puts the text on
  // disk before the load.
  std::ofstream(broken, std::ios::binary) << "glTF but not really";
  for (const std::filesystem::path& path : {kModels / "no_such_model.glb", broken}) {
    try {
      LoadModel(path);
      // Reached only if nothing was thrown. An exception of another type is not caught below and
      // fails the test as well.
      ADD_FAILURE() << "loaded " << path;
    } catch (const ModelError& error) {
      EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
    }
  }
  std::filesystem::remove(broken);
}

}  // namespace
}  // namespace Engine
