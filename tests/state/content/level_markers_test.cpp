// The town has a marker for every place, player spawn and spawner that the balance tables name.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/application.h"
#include "state/content/content_import.h"
#include "state/content/content_missions.h"

namespace {

// Without CORDON_ASSETS the path is relative, so the test must run from the directory that holds
// "assets".
std::filesystem::path ShippedAssets() {
  const char* assets = std::getenv("CORDON_ASSETS");
  return assets ? assets : "assets";
}

/// The JSON chunk of a binary glTF file.
nlohmann::json ReadGlbJson(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // A GLB file has a 12-byte header, then a 4-byte chunk length and a 4-byte chunk type, so the
  // JSON starts at byte 20. A file that can't be opened reads as zero bytes and also ends here,
  // with a null value.
  if (bytes.size() < 20) return {};
  uint32_t chunkLength = 0;
  std::memcpy(&chunkLength, bytes.data() + 12, 4);
  // The sum is made in size_t and compared before parsing, so a truncated file returns null
  // instead of being read past its end.
  if (20 + static_cast<size_t>(chunkLength) > bytes.size()) return {};
  return nlohmann::json::parse(bytes.begin() + 20, bytes.begin() + 20 + chunkLength);
}

/// Marker ids by kind, from the nodes' extras {"marker": kind, "id": n}.
std::map<std::string, std::set<int>> Markers(const nlohmann::json& gltf) {
  std::map<std::string, std::set<int>> markers;
  for (const auto& node : gltf.value("nodes", nlohmann::json::array())) {
    auto extras = node.find("extras");
    if (extras == node.end() || !extras->contains("marker")) continue;
    // A marker without an id is filed under 0. Equal ids of one kind collapse in the set, so the
    // sizes checked below count distinct ids, not nodes.
    markers[(*extras)["marker"].get<std::string>()].insert(extras->value("id", 0));
  }
  return markers;
}

}  // namespace

TEST(LevelMarkers, EveryPlaceSpawnAndSpawnerInTheTablesStandsInTheTown) {
  Engine::Application application(
      {.dataDir = {}, .assetDir = ShippedAssets(), .seed = 1, .logToFile = false});
  Content::ImportResult imported = Content::ImportContent(ShippedAssets() / "Res" / "Content");
  ASSERT_TRUE(imported.Ok());
  auto markers = Markers(ReadGlbJson(ShippedAssets() / "models" / "level" / "town.glb"));
  ASSERT_FALSE(markers.empty()) << "the town has no markers";
  EXPECT_EQ(markers["SpawnPlane"].size(), 1u);
  EXPECT_GE(markers["SpawnerStart"].size(), 1u);

  int checked = 0;
  // Looking up an absent kind creates an empty set, so a kind the town lacks fails once for each
  // id instead of throwing.
  auto expect = [&markers, &checked](const std::string& kind, const std::vector<int>& ids,
                                     const std::string& where) {
    for (int id : ids) {
      EXPECT_TRUE(markers[kind].count(id)) << where << " names " << kind << " " << id;
      ++checked;
    }
  };
  auto places = [&expect](const ContentInteractionElements::ParsedInteractionElements& set,
                          const std::string& where) {
    expect("Package", set.packagePlace, where);
    expect("DeployPackagePlace", set.deployPackagePlace, where);
    expect("Nest", set.nestPlace, where);
    expect("BombKit", set.bombKitPlace, where);
    expect("Bomb", set.bombPlace, where);
    expect("Computer", set.computerPlace, where);
    expect("ExterminatePlace", set.exterminatePlace, where);
  };
  // This walks the whole table of place sets, so a set that no mission refers to must have its
  // markers too.
  for (const auto& set : ContentInteractionElements::Instance().parsedInteractionElements)
    places(*set, "place set " + std::to_string(set->id));
  auto missions = [&expect](const ContentMissionsMain::ParsedMission& mission, const std::string& where) {
    expect("PlayerSpawnPoint", mission.playerSpawnPoints, where);
    expect("SpawnerRuntime", mission.zombieRuntimeSpawners, where);
  };
  for (const auto& main : ContentMissionsMain::Instance().parsedMainMissions) missions(*main, main->name);
  for (const auto& side : ContentMissionsSide::Instance().parsedMissionsSide)
    missions(*side, "side mission " + std::to_string(side->id));
  // Empty id lists pass every loop above without a single check. The count keeps such a run from
  // succeeding.
  EXPECT_GT(checked, 100) << "the tables name fewer places than a game needs";
}
