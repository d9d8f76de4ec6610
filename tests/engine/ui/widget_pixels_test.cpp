// What widgets draw, read back from the offscreen window.

#include <gtest/gtest.h>

#include "engine/graphics/graphics_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"

#include <unistd.h>
#include "support/game_driver.h"
#include "support/log_capture.h"
#include "widget_gallery.h"

using namespace Engine;

namespace {

// Each test places widgets on a black 1920x1080 screen, draws a frame and reads pixels back. The
// driver is declared before root because root is made from it, and SetUp sets the clear colour
// only after both exist.
class WidgetPixels : public ::testing::Test {
 protected:
  void SetUp() override { game.Graphics()->clearColour = {0, 0, 0, 1}; }
  // At 1920x1080 a canvas unit is a pixel.
  GameDriver game{{.window = true, .size = {1920, 1080}}};
  Node& root = game.Root("Root");

  // Compares red, green and blue each within the tolerance and ignores alpha. The bytes widen to
  // int before the subtraction, so a darker pixel gives a negative difference and does not wrap.
  static bool Near(glm::u8vec4 pixel, glm::ivec3 colour, int tolerance = 6) {
    return std::abs(pixel.r - colour.r) <= tolerance && std::abs(pixel.g - colour.g) <= tolerance &&
           std::abs(pixel.b - colour.b) <= tolerance;
  }
  // Counts pixels whose red or green exceeds the threshold; blue is not looked at, so pure blue
  // would count as empty. The right and bottom edges are exclusive, so areas that touch share no
  // pixels.
  static int Ink(const Bitmap& frame, const Rect& area, int threshold = 60) {
    int count = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y)
      for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x)
        if (frame.At(x, y).r > threshold || frame.At(x, y).g > threshold) ++count;
    return count;
  }
};

TEST_F(WidgetPixels, AnImageFillsItsRectangleTintedOrGreyAndNothingElse) {
  Image& red = Gallery::Box(root, "Red", {100, 100}, {200, 100}).AddComponent<Image>();
  red.color = {1, 0, 0, 1};
  Image& grey = Gallery::Box(root, "Grey", {400, 100}, {200, 100}).AddComponent<Image>();
  grey.color = {1, 0, 0, 1};
  grey.grey = true;
  const Bitmap frame = game.Frame();
  EXPECT_TRUE(Near(frame.At(110, 110), {255, 0, 0}));
  // The rectangle covers x 100 to 299 and y 100 to 199, so this is its last pixel and x 300 is the
  // first one outside.
  EXPECT_TRUE(Near(frame.At(299, 199), {255, 0, 0}));
  EXPECT_TRUE(Near(frame.At(300, 150), {0, 0, 0})) << "nothing right of the rectangle";
  EXPECT_TRUE(Near(frame.At(150, 99), {0, 0, 0})) << "nothing above it";
  const glm::u8vec4 shade = frame.At(500, 150);
  // Equal channels alone would also hold for the black background; this rules that out.
  EXPECT_GT(shade.r, 40);
  EXPECT_EQ(shade.r, shade.g);
  EXPECT_EQ(shade.g, shade.b);
}

TEST_F(WidgetPixels, ANineSlicedPanelKeepsItsEdgeAtEverySize) {
  Gallery::Box(root, "Small", {100, 100}, {200, 200}).AddComponent<Image>().SetSliced("Panel", 24);
  Gallery::Box(root, "Large", {400, 100}, {1200, 700}).AddComponent<Image>().SetSliced("Panel", 24);
  const Bitmap frame = game.Frame();
  // The edge (#39424f, 3 units wide, 2 in from the side) sits at the same distance in both.
  for (int left : {100, 400}) {
    // Row 190 is 90 units down, past the 24-unit corner slices in both panels, so only the
    // straight side is sampled.
    const glm::u8vec4 edge = frame.At(left + 2, 190);
    EXPECT_TRUE(Near(edge, {0x39, 0x42, 0x4f}, 10))
        << left << ": " << int(edge.r) << "," << int(edge.g) << "," << int(edge.b);
    // At 40 units in, the sample is past the 24-unit side slice and reads the stretched middle.
    EXPECT_TRUE(Near(frame.At(left + 40, 190), {0x17, 0x1b, 0x22}, 8)) << left;
    const glm::u8vec4 corner = frame.At(left + 1, 101);
    EXPECT_TRUE(Near(corner, {0, 0, 0}, 8)) << "a rounded corner at " << left << ": " << int(corner.r) << ","
                                            << int(corner.g) << "," << int(corner.b);
  }
}

TEST_F(WidgetPixels, AFilledImageShowsOnlyItsSweep) {
  Image& ring = Gallery::Box(root, "Ring", {100, 100}, {200, 200}).AddComponent<Image>();
  ring.type = ImageType::Filled;
  ring.fillAmount = 0.25f;
  const Bitmap frame = game.Frame();
  // The centre is (200, 200), so this point is up and to the right of it. The next two are in the
  // lower left and upper left quarters, which a fill of 0.25 leaves empty.
  EXPECT_GT(frame.At(260, 140).r, 200) << "the quarter after the top, clockwise";
  EXPECT_LT(frame.At(140, 260).r, 10);
  EXPECT_LT(frame.At(140, 140).r, 10);
}

TEST_F(WidgetPixels, AMaskClipsWhatScrollsOutOfIt) {
  Node& view = Gallery::Box(root, "View", {100, 100}, {300, 200});
  view.AddComponent<RectMask>();
  // Overhangs the view on all sides: it spans x 50 to 450 and y 50 to 650, against the view's 100
  // to 400 and 100 to 300. The dark samples below therefore lie inside the image and are dark only
  // because of the mask.
  Image& tall = Gallery::Box(view, "Tall", {-50, -50}, {400, 600}).AddComponent<Image>();
  tall.color = {0, 1, 0, 1};
  const Bitmap frame = game.Frame();
  EXPECT_TRUE(Near(frame.At(105, 105), {0, 255, 0}));
  EXPECT_TRUE(Near(frame.At(395, 295), {0, 255, 0}));
  EXPECT_TRUE(Near(frame.At(95, 150), {0, 0, 0}));
  EXPECT_TRUE(Near(frame.At(150, 305), {0, 0, 0}));
  // Hit tests are clipped the same way.
  EXPECT_EQ(game.HitAt({150, 150}), &tall.GetNode());
  // Inside the image but 20 units below the mask. The view has no graphic of its own, so nothing
  // is hit.
  EXPECT_EQ(game.HitAt({150, 320}), nullptr);
}

TEST_F(WidgetPixels, TextIsDrawnInItsBoxAndRasterisedAtTheSizeShown) {
  Text& text = Gallery::Label(Gallery::Box(root, "Box", {100, 100}, {600, 100}), "Text", "Sharp words", 60);
  text.color = {1, 1, 1, 1};
  text.verticalAlign = TextVerticalAlign::Top;
  Bitmap frame = game.Frame();
  const int ink = Ink(frame, {100, 100, 600, 100});
  EXPECT_GT(ink, 1500);
  EXPECT_EQ(Ink(frame, {100, 200, 600, 100}), 0) << "nothing below the box";
  int solid = 0;
  for (int y = 100; y < 200; ++y)
    for (int x = 100; x < 700; ++x) solid += frame.At(x, y).r > 240;
  // Compares nearly full white pixels with all lit ones. Blurred strokes would have many half-lit
  // edge pixels and fall under a third.
  EXPECT_GT(solid, ink / 3) << "crisp strokes, not a blurred bitmap";

  // Twice the scale, about twice the height of ink, still crisp.
  game.Get("Root/Box").SetLocalScale({2, 2, 1});
  frame = game.Frame();
  const int bigInk = Ink(frame, {100, 100, 1200, 200});
  // Doubling both directions gives about four times the area; three leaves room for differences in
  // the edges.
  EXPECT_GT(bigInk, ink * 3);
  int bigSolid = 0;
  for (int y = 100; y < 300; ++y)
    for (int x = 100; x < 1300; ++x) bigSolid += frame.At(x, y).r > 240;
  EXPECT_GT(bigSolid, bigInk / 3);
}

TEST_F(WidgetPixels, RichTextDrawsItsIconsAndShowsABrokenTagAsText) {
  Text& rich = Gallery::Label(Gallery::Box(root, "Rich", {100, 100}, {800, 80}), "Text",
                              "Pay <sprite name=\"CurrencySoft\"> now", 60);
  rich.verticalAlign = TextVerticalAlign::Top;
  // Lacks the closing '>', so it must be treated as plain letters. The literal text below has the
  // same words with markup turned off and serves as the reference.
  Text& broken = Gallery::Label(Gallery::Box(root, "Broken", {100, 300}, {1600, 80}), "Text",
                                "Pay <sprite name=\"CurrencySoft\" now", 60);
  // Both texts stay on one line, so their preferred sizes can be compared directly.
  broken.wrap = false;
  Text& literal = Gallery::Label(Gallery::Box(root, "Literal", {100, 500}, {1600, 80}), "Text",
                                 "Pay <sprite name=\"CurrencySoft\" now", 60);
  literal.richText = false;
  literal.wrap = false;
  const Bitmap frame = game.Frame();
  // The coin is gold: find saturated yellow between the words.
  int gold = 0;
  for (int y = 100; y < 180; ++y)
    for (int x = 100; x < 900; ++x) {
      const glm::u8vec4 p = frame.At(x, y);
      // The default text colour has blue near 232, so the words do not count as gold, and neither
      // does the black background.
      gold += p.r > 180 && p.g > 120 && p.b < 90;
    }
  EXPECT_GT(gold, 300);
  EXPECT_EQ(broken.PreferredSize(), literal.PreferredSize()) << "the broken tag is laid out as its letters";
  EXPECT_GT(broken.PreferredSize().x, rich.PreferredSize().x * 1.5f);
}

TEST_F(WidgetPixels, AMissingSpriteShowsThePlaceholderAndLogsOneError) {
  // Created before the image, so the error from the first draw is captured.
  LogCapture log;
  Gallery::Box(root, "Missing", {100, 100}, {200, 200}).AddComponent<Image>().sprite = "NoSuchPicture";
  game.Frame();
  game.Frame();
  // Two frames are drawn but one error is expected: a missing sprite must not log again on every
  // frame.
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("NoSuchPicture.svg"));
}

TEST_F(WidgetPixels, ADriverFrameCanBeSavedAsAPng) {
  Gallery::Build(game.Root("Screen"));
  // The process id keeps test processes running at the same time from writing to the same file.
  const auto path =
      std::filesystem::temp_directory_path() / ("cordon_widgets_" + std::to_string(::getpid()) + ".png");
  // Ends the test if saving fails, as there would be nothing to load. The size check after it is
  // an EXPECT, so the file is still removed when that fails.
  ASSERT_TRUE(game.SaveFrame(path));
  const Bitmap saved = LoadImage(path.string());
  EXPECT_EQ(saved.Size(), glm::ivec2(1920, 1080));
  std::filesystem::remove(path);
}

TEST(GameDriverWithoutWindow, HasNoFrameButLaysOutAndHitTests) {
  GameDriver game;
  Node& root = game.Root("Root");
  Gallery::Box(root, "Hit", {0, 0}, {960, 540}).AddComponent<Image>();
  // No frame is drawn without a window, so this step is what gives the layout its chance to run
  // before the hit tests.
  game.Step();
  EXPECT_TRUE(game.Frame().Empty());
  EXPECT_EQ(UiSystem::Current().Painter(), nullptr);
  EXPECT_EQ(game.HitAt({100, 100}), game.Find("Root/Hit"));
  // The scale is 1280 / 1920 = 2/3, so the 960x540 box covers 640x360 pixels: (100, 100) is inside
  // and (700, 500) is outside.
  EXPECT_EQ(game.HitAt({700, 500}), nullptr) << "960 units are 640 pixels at 1280x720";
}

}  // namespace

namespace {

TEST(PolylinePixels, ADashedLineLeavesGapsAndASolidOneDoesNot) {
  GameDriver game({.window = true, .size = {1920, 1080}});
  game.Graphics()->clearColour = {0, 0, 0, 1};
  Node& root = game.Root("Root");
  auto& dashed = Gallery::Box(root, "Dashed", {100, 100}, {800, 40}).AddComponent<Polyline>();
  dashed.points = {{0, 20}, {800, 20}};
  dashed.thickness = 8;
  dashed.dash = 40;
  dashed.gap = 20;
  auto& solid = Gallery::Box(root, "Solid", {100, 300}, {800, 40}).AddComponent<Polyline>();
  solid.points = {{0, 20}, {800, 20}};
  solid.thickness = 8;
  const Bitmap frame = game.Frame();
  int dashedLit = 0, solidLit = 0;
  for (int x = 100; x < 900; ++x) {
    // Row 120 is the box's top, 100, plus the points' y of 20, so it runs along the middle of the
    // line.
    dashedLit += frame.At(x, 120).r > 128;
    solidLit += frame.At(x, 320).r > 128;
  }
  EXPECT_NEAR(solidLit, 800, 2);
  // A dash and a gap repeat every 60 units. Thirteen repeats light 520 pixels and the last 20
  // units are dash again, giving 540; the integer estimate is 533, so the tolerance covers the
  // part repeat.
  EXPECT_NEAR(dashedLit, 800 * 40 / 60, 20);
  // This is 50 units along the line, between the first dash ending at 40 and the second starting
  // at 60.
  EXPECT_LT(frame.At(150, 120).r, 20) << "the first gap";
  EXPECT_LT(frame.At(500, 110).r, 20) << "8 units thick, centred on the points";
}

}  // namespace
