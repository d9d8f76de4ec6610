/*
 * Greys an image out and back through a GrayableGraphic on the same node, inside a running
 * application. The component finds the image by itself, either when it is added or later, and does
 * nothing on a node without one.
 */
#include "foundation/helpers/grayable_graphic.h"

#include "engine/core/node.h"
#include "engine/ui/image.h"
#include "foundation/foundation_test.h"

using Utility::General::GrayableGraphic;

namespace {

class GrayableGraphicTest : public FoundationTest {
 protected:
  // The base class creates app before this runs, and image below needs node, so the two must stay
  // in this order.
  Engine::Node& node = app->GetWorld().CreateScene("UI").CreateRoot("Lock");
  Engine::Image& image = node.AddComponent<Engine::Image>();
};

TEST_F(GrayableGraphicTest, GreysOutItsGraphicAndGivesBackTheLookItHadFirst) {
  auto& grayable = node.AddComponent<GrayableGraphic>();
  EXPECT_TRUE(grayable.initialized);
  grayable.SetGrayedOut(true);
  EXPECT_TRUE(image.grey);
  grayable.SetGrayedOut(false);
  EXPECT_FALSE(image.grey);
}

TEST_F(GrayableGraphicTest, StartsGreyWhenForcedAndFindsItsGraphicOnFirstUse) {
  Engine::Node& later = app->GetWorld().CreateScene("Later").CreateRoot("Tier");
  // The node is inactive while it is put together, so the flag is set and the image exists before
  // activation sets the component going. The image is added after the component on purpose, to
  // show that it is looked up late.
  later.SetActive(false);
  auto& grayable = later.AddComponent<GrayableGraphic>();
  grayable.forceGrayOnStart = true;
  auto& tier = later.AddComponent<Engine::Image>();
  later.SetActive(true);
  EXPECT_TRUE(tier.grey);
  EXPECT_EQ(grayable.graphic.Get(), &tier);
  grayable.SetGrayedOut(false);
  EXPECT_FALSE(tier.grey);

  // A node without a graphic is left alone.
  Engine::Node& bare = app->GetWorld().CreateScene("Bare").CreateRoot("Bare");
  auto& nothing = bare.AddComponent<GrayableGraphic>();
  // There is no graphic to find: the call has to return quietly and leave the reference empty.
  nothing.SetGrayedOut(true);
  EXPECT_FALSE(nothing.graphic);
}

}  // namespace
