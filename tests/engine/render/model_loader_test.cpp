#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/animation/clip_player.h"
#include "engine/core/application.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"

namespace Engine {
namespace {

const std::filesystem::path kModels = std::filesystem::path(CORDON_TEST_ASSET_DIR) / "models";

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
      if (a.normal.y < 0.9f) continue;
      const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
      if (glm::length(face) < 1e-6f) continue;  // the town has a few collapsed triangles
      (face.y > 0 ? up : down) += 1;
    }
  }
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
    indices += sub.indexCount;
    EXPECT_LE(sub.boundsMax.x - sub.boundsMin.x, 40.0f);
  }
  EXPECT_EQ(indices, mesh.indices.size());
  EXPECT_TRUE(std::any_of(mesh.subMeshes.begin(), mesh.subMeshes.end(),
                          [](const SubMesh& s) { return s.shading == Shading::Glow; }));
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
  for (const MeshVertex& v : body.vertices)
    ASSERT_NEAR(v.weights.x + v.weights.y + v.weights.z + v.weights.w, 1, 1e-4);
}

TEST(ModelLoader, InstancesHideCollisionShapesAndBindJointsToTheirOwnNodes) {
  Application app(ApplicationOptions{});
  Node& root = app.GetWorld().CreateScene("Test").CreateRoot("Root");
  Node& town = InstantiateModel(Town(), root);
  int hidden = 0;
  for (MeshRenderer* renderer : town.GetComponentsInChildren<MeshRenderer>(true)) {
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
  for (const Ref<Node>& joint : skin->joints) {
    ASSERT_TRUE(joint);
    EXPECT_TRUE(joint->IsChildOf(first));
    EXPECT_FALSE(joint->IsChildOf(second));
  }
}

TEST(ModelLoader, AMissingOrBrokenFileNamesItself) {
  const std::filesystem::path broken = std::filesystem::temp_directory_path() / "cordon_broken_model.glb";
  std::ofstream(broken, std::ios::binary) << "glTF but not really";
  for (const std::filesystem::path& path : {kModels / "no_such_model.glb", broken}) {
    try {
      LoadModel(path);
      ADD_FAILURE() << "loaded " << path;
    } catch (const ModelError& error) {
      EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
    }
  }
  std::filesystem::remove(broken);
}

}  // namespace
}  // namespace Engine
