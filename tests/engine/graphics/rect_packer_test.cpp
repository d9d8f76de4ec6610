/*
 * Fills small pages with rectangles and checks the packer's answers: a corner inside the page
 * whose rectangle overlaps no other, or nothing when there is no room.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/graphics/texture_atlas.h"

namespace Engine {
namespace {

TEST(RectPacker, PacksIconsWithoutOverlapInsideThePage) {
  RectPacker packer(128, 128);
  struct Placed {
    glm::ivec2 at;
    glm::ivec2 size;
  };
  std::vector<Placed> placed;
  const glm::ivec2 sizes[] = {{30, 20}, {64, 10}, {17, 40}, {50, 50}, {8, 8}, {100, 12}, {33, 33}, {20, 64}};
  for (int round = 0; round < 3; ++round) {
    for (glm::ivec2 size : sizes) {
      auto at = packer.Insert(size.x, size.y);
      // One round covers 8053 of the page's 16384 pixels, so three rounds cannot all fit and some
      // refusals are expected.
      if (!at) continue;
      placed.push_back({*at, size});
    }
  }
  // Keeps the pair checks below from passing on a nearly empty list.
  ASSERT_GT(placed.size(), 12u);
  for (size_t i = 0; i < placed.size(); ++i) {
    const Placed& a = placed[i];
    EXPECT_GE(a.at.x, 0);
    EXPECT_GE(a.at.y, 0);
    EXPECT_LE(a.at.x + a.size.x, 128);
    EXPECT_LE(a.at.y + a.size.y, 128);
    for (size_t j = i + 1; j < placed.size(); ++j) {
      const Placed& b = placed[j];
      const bool apart = a.at.x + a.size.x <= b.at.x || b.at.x + b.size.x <= a.at.x ||
                         a.at.y + a.size.y <= b.at.y || b.at.y + b.size.y <= a.at.y;
      EXPECT_TRUE(apart) << "rectangles " << i << " and " << j << " overlap";
    }
  }
}

TEST(RectPacker, SaysWhenAPageIsFull) {
  RectPacker packer(64, 64);
  int count = 0;
  while (packer.Insert(16, 16)) ++count;
  // Four by four squares of 16 fill 64 by 64 exactly.
  EXPECT_EQ(count, 16);
  EXPECT_FALSE(packer.Insert(1, 1));
  EXPECT_FALSE(RectPacker(64, 64).Insert(65, 1));
  packer.Clear();
  EXPECT_TRUE(packer.Insert(64, 64));
}

}  // namespace
}  // namespace Engine
