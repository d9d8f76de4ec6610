#include <gtest/gtest.h>

#include <set>

#include "gameplay/missions/mission_elements_controller.h"
#include "gameplay/missions/objective_marker.h"
#include "support/game_driver.h"

namespace {

using Presentation::Gameplay::MissionElementsController;
using Presentation::Gameplay::ObjectiveMarker;

TEST(ObjectiveMarker, StaysOnScreenAndGoesToTheBottomEdgeOppositeATargetBehind) {
  const glm::ivec2 screen{1280, 720};
  const glm::vec2 half{40, 60};
  struct Case {
    glm::vec2 projected;
    bool behind;
    glm::vec2 placed;
  };
  const Case cases[] = {
      {{600, 300}, false, {600, 300}},    // in view: where the target is
      {{-200, 300}, false, {40, 300}},    // off to the left
      {{1500, 900}, false, {1240, 660}},  // off to the upper right
      {{100, 500}, true, {1240, 60}},     // behind, projected left: bottom right
      {{1000, 500}, true, {40, 60}},      // behind, projected right: bottom left
      {{640, 500}, true, {40, 60}},       // the middle counts as the right half
  };
  for (const Case& c : cases) {
    const glm::vec2 placed = ObjectiveMarker::Place(c.projected, c.behind, half, screen);
    EXPECT_EQ(placed, c.placed) << c.projected.x << "," << c.projected.y << (c.behind ? " behind" : "");
  }
}

TEST(MissionElements, ASpawnIdIsTheOnlyIdOrOneDrawnFromTheList) {
  GameDriver game;
  EXPECT_EQ(MissionElementsController::GetSpawnId({}), 0);
  EXPECT_EQ(MissionElementsController::GetSpawnId({3}), 3);
  std::set<int> drawn;
  for (int i = 0; i < 50; ++i) drawn.insert(MissionElementsController::GetSpawnId({2, 4}));
  EXPECT_EQ(drawn, (std::set<int>{2, 4}));
}

}  // namespace
