/*
 * Draws small scenes into a hidden window and checks single pixels of the frame read back, so the
 * whole path from draw call to framebuffer is under test. A test calls Begin, draws, calls End and
 * only then reads the frame. Sample points sit just inside and just outside the edges where a
 * mistake would show. The second fixture adds a temporary folder and covers reading, sizing and
 * saving picture files, with sprites from broken or absent files replaced by placeholders.
 */
#include "engine/graphics/renderer_2d.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/graphics/font.h"
#include "offscreen_window.h"
#include "support/log_capture.h"

namespace Engine {
namespace {

using Testing::OffscreenWindowTest;

// These match the float tints 0 and 1 after conversion to bytes; kBlack is also the colour the
// window is cleared to, so it stands for nothing drawn.
constexpr glm::u8vec4 kRed{255, 0, 0, 255};
constexpr glm::u8vec4 kGreen{0, 255, 0, 255};
constexpr glm::u8vec4 kBlue{0, 0, 255, 255};
constexpr glm::u8vec4 kBlack{0, 0, 0, 255};

::testing::AssertionResult Near(glm::u8vec4 actual, glm::u8vec4 expected, int tolerance = 3) {
  // Compares channel by channel, alpha included, because blending and rasterising may round a byte
  // either way. The first channel out of range ends the loop and reports the whole pixel.
  for (int i = 0; i < 4; ++i)
    if (std::abs(int(actual[i]) - int(expected[i])) > tolerance)
      return ::testing::AssertionFailure() << "got (" << int(actual.r) << ", " << int(actual.g) << ", "
                                           << int(actual.b) << ", " << int(actual.a) << ")";
  return ::testing::AssertionSuccess();
}

class Renderer2DTest : public OffscreenWindowTest {
 protected:
  void SetUp() override {
    // Must come first: it makes the window and its GL context, which the renderer and the sprite
    // cache need for their GL objects.
    OffscreenWindowTest::SetUp();
    renderer = std::make_unique<Renderer2D>();
    sprites = std::make_unique<SpriteCache>(256);
  }
  // The scale is pixels per drawing unit. At 1 the coordinates in a test are the pixels it reads
  // back.
  void Begin(float scale = 1.0f) { renderer->Begin(Viewport::Full(window->DrawableSize(), scale)); }

  // Members of a derived class are destroyed before those of its base, so the renderer and the
  // sprites go while the window still exists.
  std::unique_ptr<Renderer2D> renderer;
  std::unique_ptr<SpriteCache> sprites;
};

TEST_F(Renderer2DTest, AQuadCoversItsRectangleInItsTintAndNothingElse) {
  Begin();
  renderer->DrawRect({40, 30, 100, 50}, {1, 0, 0, 1});
  renderer->End();
  const Bitmap frame = Frame();
  EXPECT_TRUE(Near(frame.At(40, 30), kRed));
  // The far edges are exclusive: x runs from 40 to 40 + 100 - 1 = 139 and y from 30 to 79.
  EXPECT_TRUE(Near(frame.At(139, 79), kRed));
  EXPECT_TRUE(Near(frame.At(39, 30), kBlack));
  EXPECT_TRUE(Near(frame.At(140, 50), kBlack));
  EXPECT_TRUE(Near(frame.At(60, 80), kBlack)) << "y runs down from the top";
}

TEST_F(Renderer2DTest, UnitsScaleToPixels) {
  Begin(2.0f);
  renderer->DrawRect({10, 10, 20, 20}, {0, 1, 0, 1});
  renderer->End();
  const Bitmap frame = Frame();
  // 10..30 units at scale 2 cover pixels 20..60, and the samples stay a pixel or more away from
  // the edges.
  EXPECT_TRUE(Near(frame.At(21, 21), kGreen));
  EXPECT_TRUE(Near(frame.At(58, 58), kGreen));
  EXPECT_TRUE(Near(frame.At(61, 61), kBlack));
}

TEST_F(Renderer2DTest, HalfTransparentTintBlendsOverWhatIsBelow) {
  Begin();
  renderer->DrawRect({0, 0, 100, 100}, {0, 0, 1, 1});
  renderer->DrawRect({0, 0, 100, 100}, {1, 0, 0, 0.5f});
  renderer->End();
  // Half of red's 255 over half of blue's gives about 128 and 127. The alpha must stay at 255, so
  // a translucent quad does not make the frame itself see-through.
  EXPECT_TRUE(Near(Frame().At(50, 50), {128, 0, 127, 255}, 3));
}

TEST_F(Renderer2DTest, HigherLayersDrawOverLowerOnesWhateverTheCallOrder) {
  Begin();
  renderer->DrawRect({0, 0, 100, 100}, {1, 0, 0, 1}, 2);
  // Called after the red quad but on layer 1, so it must end up hidden beneath it.
  renderer->DrawRect({0, 0, 100, 100}, {0, 0, 1, 1}, 1);
  renderer->DrawRect({50, 0, 50, 100}, {0, 1, 0, 1}, 2);  // same layer: call order holds
  renderer->End();
  const Bitmap frame = Frame();
  EXPECT_TRUE(Near(frame.At(25, 50), kRed));
  EXPECT_TRUE(Near(frame.At(75, 50), kGreen));
}

TEST_F(Renderer2DTest, ClipRectanglesCutDrawingAndNestInsideEachOther) {
  Begin();
  renderer->PushClip({50, 50, 100, 100});
  renderer->DrawRect({0, 0, 320, 240}, {1, 0, 0, 1});
  renderer->PushClip({120, 0, 200, 200});  // only 120..150 of it is inside the outer clip
  // Asks for the whole window, so what shows is the clip alone: both rectangles together leave x
  // 120..150 and y 50..150.
  renderer->DrawRect({0, 0, 320, 240}, {0, 1, 0, 1});
  renderer->PopClip();
  renderer->PopClip();
  renderer->DrawRect({0, 200, 10, 10}, {0, 0, 1, 1});  // unclipped again
  renderer->End();
  const Bitmap frame = Frame();
  EXPECT_TRUE(Near(frame.At(49, 100), kBlack));
  // The first pixel inside the outer clip, while 49 above is the last one outside: a clip includes
  // its near edge and excludes its far one, as a quad does.
  EXPECT_TRUE(Near(frame.At(50, 50), kRed));
  EXPECT_TRUE(Near(frame.At(119, 100), kRed));
  EXPECT_TRUE(Near(frame.At(120, 100), kGreen));
  EXPECT_TRUE(Near(frame.At(149, 149), kGreen));
  EXPECT_TRUE(Near(frame.At(151, 100), kBlack));
  EXPECT_TRUE(Near(frame.At(100, 150), kBlack));
  EXPECT_TRUE(Near(frame.At(5, 205), kBlue));
}

TEST_F(Renderer2DTest, NineSliceCornersKeepTheirSizeWhileTheMiddleStretches) {
  // 40x40 picture: 4-pixel red corners, green edges, blue middle.
  Bitmap image(40, 40, {0, 255, 0, 255});
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) {
      // The last 4 of 40 pixels start at 36. A pixel in just one of the two bands belongs to an
      // edge and keeps the green fill.
      const bool cornerX = x < 4 || x >= 36;
      const bool cornerY = y < 4 || y >= 36;
      if (cornerX && cornerY) image.Set(x, y, {255, 0, 0, 255});
      if (!cornerX && !cornerY) image.Set(x, y, {0, 0, 255, 255});
    }
  const Sprite& sprite = sprites->Add("panel", image);
  Begin();
  renderer->DrawNineSlice(sprite, {20, 20, 200, 120}, {{4, 4, 4, 4}, 2.0f});  // borders 8 units on screen
  renderer->End();
  const Bitmap frame = Frame();
  EXPECT_TRUE(Near(frame.At(21, 21), kRed));
  EXPECT_TRUE(Near(frame.At(26, 26), kRed)) << "corner is 8 pixels, not stretched";
  EXPECT_TRUE(Near(frame.At(218, 138), kRed));
  EXPECT_TRUE(Near(frame.At(120, 22), kGreen)) << "top edge";
  EXPECT_TRUE(Near(frame.At(22, 80), kGreen)) << "left edge";
  EXPECT_TRUE(Near(frame.At(120, 80), kBlue)) << "middle";
  // The border ends at 20 + 4 * 2 = 28. Were the picture simply stretched to 200 wide, 5 times its
  // size, the left border would reach x = 40 and this pixel would not be blue.
  EXPECT_TRUE(Near(frame.At(34, 34), kBlue)) << "middle starts right after the border";
}

TEST_F(Renderer2DTest, RadialFillShowsTheSweptPartOnly) {
  const Sprite& white = sprites->Add("white", Bitmap(8, 8, {255, 255, 255, 255}));
  Begin();
  // Half, clockwise from the top: the right half.
  renderer->DrawRadial(white, {0, 0, 100, 100}, {0.5f});
  // A quarter counter-clockwise from the top: the upper-left quarter.
  renderer->DrawRadial(white, {120, 0, 100, 100}, {0.25f, 0.0f, false});
  renderer->End();
  const Bitmap frame = Frame();
  const glm::u8vec4 kWhite{255, 255, 255, 255};
  // Samples sit in the middle of each quarter, well away from the sweep's edges, where smoothing
  // could blur the answer.
  EXPECT_TRUE(Near(frame.At(75, 25), kWhite));
  EXPECT_TRUE(Near(frame.At(75, 75), kWhite));
  EXPECT_TRUE(Near(frame.At(25, 25), kBlack));
  EXPECT_TRUE(Near(frame.At(25, 75), kBlack));
  // The second picture spans x 120..220 with its centre at 170, 50, so 145, 25 is its upper-left
  // quarter and 195, 25 its upper-right.
  EXPECT_TRUE(Near(frame.At(145, 25), kWhite));
  EXPECT_TRUE(Near(frame.At(195, 25), kBlack));
  EXPECT_TRUE(Near(frame.At(145, 75), kBlack));
}

TEST_F(Renderer2DTest, GreyModeDrainsTheColour) {
  Begin();
  // An orange tint, so the three channels start far apart and can only agree if the grey setting
  // works on the tinted colour.
  renderer->DrawSprite(renderer->White(), {0, 0, 50, 50}, {.tint = {1, 0.5f, 0, 1}, .grey = 1});
  renderer->End();
  const glm::u8vec4 pixel = Frame().At(25, 25);
  EXPECT_NEAR(pixel.r, pixel.g, 2);
  EXPECT_NEAR(pixel.g, pixel.b, 2);
  // Black would also have equal channels; this rules it out.
  EXPECT_GT(pixel.r, 60);
}

TEST_F(Renderer2DTest, DashedLinesLeaveGapsAndSolidLinesDoNot) {
  Begin();
  const glm::vec2 dashed[] = {{10, 50}, {310, 50}};
  // Dash and gap repeat every 30 pixels, so the 300-pixel line holds ten full repeats.
  renderer->DrawPolyline(dashed, {.thickness = 6, .colour = {1, 1, 1, 1}, .dash = 20, .gap = 10});
  const glm::vec2 solid[] = {{10, 100}, {160, 100}, {160, 200}};
  renderer->DrawPolyline(solid, {.thickness = 6, .colour = {1, 1, 1, 1}});
  renderer->End();
  const Bitmap frame = Frame();
  // Dashes cover 10..30, 40..60, ...; gaps 30..40, 60..70.
  EXPECT_GT(frame.At(20, 50).r, 200);
  EXPECT_LT(frame.At(35, 50).r, 30);
  EXPECT_GT(frame.At(50, 50).r, 200);
  EXPECT_LT(frame.At(65, 50).r, 30);
  // A thickness of 6 around y = 50 covers 47..53, which leaves 58 outside even with a soft edge. x
  // = 20 lies in a dash, so a gap cannot explain the dark pixel.
  EXPECT_LT(frame.At(20, 58).r, 30) << "thickness holds";
  for (int x = 12; x < 158; x += 7) EXPECT_GT(frame.At(x, 100).r, 200) << x;
  for (int y = 102; y < 198; y += 7) EXPECT_GT(frame.At(160, y).r, 200) << y;
  // The flat segment ends at x = 160 and the upright one begins at y = 100, so neither covers 162,
  // 98. Only a join at the bend can light it.
  EXPECT_GT(frame.At(162, 98).r, 200) << "the corner is joined";
}

TEST_F(Renderer2DTest, TextCoversPixelsInsideItsBoxInItsColour) {
  FontLibrary fonts;
  Begin();
  renderer->DrawText(*fonts.Get("Roboto"), "HELLO", {20, 20, 280, 60},
                     {.size = 40, .colour = {0, 1, 0, 1}, .verticalAlign = TextVerticalAlign::Middle});
  renderer->End();
  const Bitmap frame = Frame();
  int inside = 0;
  int outside = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const glm::u8vec4 p = frame.At(x, y);
      const bool inBox = x >= 20 && x < 300 && y >= 20 && y < 80;
      // Counts only pixels more than half covered, so faint smoothing at the letters' edges
      // affects neither total.
      if (p.g > 128) (inBox ? inside : outside)++;
      // Checked for every pixel of the frame: neither the text nor its smoothed edges may bring in
      // red.
      EXPECT_EQ(p.r, 0);
    }
  EXPECT_GT(inside, 300);
  EXPECT_EQ(outside, 0);
}

TEST_F(Renderer2DTest, BrokenUtf8StillDrawsAsText) {
  FontLibrary fonts;
  Begin();
  const TextBlock block = renderer->DrawText(*fonts.Get("Roboto"), "\xC0\xFF\xE2\x82", {0, 0, 300, 60},
                                             {.size = 30, .colour = {1, 1, 1, 1}});
  renderer->End();
  // C0 and FF can never occur in UTF-8 and count one each, while E2 82 is the start of a
  // three-byte character cut short and counts as one: three in all.
  EXPECT_EQ(block.glyphs.size(), 3u);
  int lit = 0;
  const Bitmap frame = Frame();
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 300; ++x) lit += frame.At(x, y).r > 128;
  EXPECT_GT(lit, 50);
}

TEST_F(Renderer2DTest, AFrameThatFailedHalfWayDoesNotSpoilTheNext) {
  Begin();
  renderer->DrawRect({0, 0, 100, 100}, {1, 0, 0, 1});
  renderer->PushClip({0, 0, 10, 10});
  // The UI threw here: no PopClip, no End.
  Begin();
  renderer->DrawRect({0, 0, 50, 50}, {0, 1, 0, 1});
  renderer->End();
  const Bitmap frame = Frame();
  EXPECT_TRUE(Near(frame.At(40, 40), kGreen)) << "not clipped by the lost frame's clip";
  EXPECT_TRUE(Near(frame.At(75, 75), kBlack)) << "the lost frame's quad is not drawn";
  // The clip pushed in the lost frame must be gone as well, so there is nothing left to pop.
  EXPECT_THROW(renderer->PopClip(), std::logic_error);
}

TEST_F(Renderer2DTest, SpritesOfOneAtlasPageDrawInOneCall) {
  const Sprite& a = sprites->Add("a", Bitmap(8, 8, {255, 0, 0, 255}));
  const Sprite& b = sprites->Add("b", Bitmap(8, 8, {0, 255, 0, 255}));
  // The single draw call expected below depends on this: quads with different textures could not
  // share a call.
  ASSERT_EQ(a.region.texture, b.region.texture);
  Begin();
  // Alternates the two sprites, so starting a new batch at each change of sprite would cost 20
  // calls. Even places take b, the green one.
  for (int i = 0; i < 20; ++i) renderer->DrawSprite(i % 2 ? a : b, {i * 10.0f, 0, 10, 10});
  renderer->End();
  EXPECT_EQ(renderer->LastDrawCalls(), 1);
  const Bitmap frame = Frame();
  EXPECT_TRUE(Near(frame.At(5, 5), kGreen));
  EXPECT_TRUE(Near(frame.At(15, 5), kRed));
}

TEST_F(Renderer2DTest, AMissingPictureIsAPlaceholderOfTheAskedSize) {
  LogCapture log;
  // The file has no size to offer, so the placeholder takes the size asked for, which keeps the
  // layout around it as planned.
  const Sprite& missing = sprites->Get("/nonexistent/zombie_icon.svg", {48, 32});
  EXPECT_TRUE(missing.placeholder);
  EXPECT_EQ(missing.region.size, glm::ivec2(48, 32));
  // Compares addresses: the second call must return the same cache entry, not an equal copy.
  EXPECT_EQ(&sprites->Get("/nonexistent/zombie_icon.svg", {48, 32}), &missing) << "logged and made once";
  Begin();
  renderer->DrawSprite(missing, {0, 0, 48, 32});
  renderer->End();
  const glm::u8vec4 pixel = Frame().At(24, 4);
  EXPECT_GT(pixel.r, 40);
  EXPECT_NEAR(pixel.r, pixel.b, 20) << "neutral grey, not magenta";
}

// Gives each test a folder named after the process id, so test programs running side by side do
// not share files. It is deleted with its contents in TearDown.
class ImageFilesTest : public Renderer2DTest {
 protected:
  void SetUp() override {
    Renderer2DTest::SetUp();
    directory = std::filesystem::temp_directory_path() / ("cordon_images_" + std::to_string(::getpid()));
    std::filesystem::create_directories(directory);
  }
  void TearDown() override { std::filesystem::remove_all(directory); }
  std::string Write(const std::string& name, const std::string& content) {
    const std::filesystem::path path = directory / name;
    // Binary mode writes the bytes as given, which the broken PNG signature relies on. The
    // temporary stream closes at the end of the statement, so the file is complete before its path
    // is returned.
    std::ofstream(path, std::ios::binary) << content;
    return path.string();
  }
  std::filesystem::path directory;
};

TEST_F(ImageFilesTest, SvgIsRasterisedAtTheSizeAsked) {
  const std::string path =
      Write("badge.svg",
            "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='20' viewBox='0 0 10 20'>"
            "<rect x='0' y='0' width='10' height='10' fill='#ff0000'/>"
            "<rect x='0' y='10' width='10' height='10' fill='#0000ff'/></svg>");
  const Bitmap own = LoadImage(path);
  EXPECT_EQ(own.Size(), glm::ivec2(10, 20));
  // A zero side is worked out from the other: 200 is 10 times the height of 20, so the width
  // becomes 10 * 10 = 100.
  const Bitmap sized = LoadImage(path, {0, 200});
  EXPECT_EQ(sized.Size(), glm::ivec2(100, 200)) << "the other side follows the aspect";
  EXPECT_TRUE(Near(sized.At(50, 50), kRed));
  EXPECT_TRUE(Near(sized.At(50, 150), kBlue));
}

TEST_F(ImageFilesTest, AnSvgsOwnSizeIsReadFromItsHeaderAsRasterisingGivesIt) {
  struct Case {
    const char* root;
    std::optional<glm::ivec2> size;
  };
  // A size is read only from plain or px lengths, and 12.5 gives 13. Percentages, em and a lone
  // viewBox give none, and stroke-width must not be taken for width.
  const Case cases[] = {
      {"<svg xmlns='http://www.w3.org/2000/svg' width='10' height='20'>", glm::ivec2(10, 20)},
      {"<?xml version=\"1.0\"?>\n<svg width=\"12.5px\" height=\"7\" viewBox=\"0 0 25 14\">",
       glm::ivec2(13, 7)},
      {"<svg stroke-width=\"3\" viewBox=\"0 0 10 10\">", std::nullopt},
      {"<svg width=\"50%\" height=\"10\">", std::nullopt},
      {"<svg width=\"2em\" height=\"10\">", std::nullopt},
      {"not a picture", std::nullopt},
  };
  for (const Case& c : cases) {
    // Each case overwrites the same file, so the answers must come from its present content and
    // not be remembered by path.
    const std::string path = Write("case.svg", std::string(c.root) + "<rect width='1' height='1'/></svg>");
    EXPECT_EQ(ReadSvgSize(path), c.size) << c.root;
    if (c.size) {
      EXPECT_EQ(LoadImage(path).Size(), *c.size) << c.root;
    }
  }
  EXPECT_EQ(ReadSvgSize((directory / "missing.svg").string()), std::nullopt);
  // Every picture the game ships agrees with its rasterised size.
  int shipped = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(CORDON_TEST_ASSET_DIR) / "sprites")) {
    if (entry.path().extension() != ".svg") continue;
    ++shipped;
    const std::optional<glm::ivec2> header = ReadSvgSize(entry.path().string());
    // Stops the test here, since the next line dereferences the value.
    ASSERT_TRUE(header) << entry.path();
    EXPECT_EQ(*header, LoadImage(entry.path().string()).Size()) << entry.path();
  }
  // Without this an empty folder would let the loop above pass unchecked.
  EXPECT_GT(shipped, 0);
}

TEST_F(ImageFilesTest, AFrameSavedAsPngReadsBackTheSame) {
  Begin();
  renderer->DrawRect({0, 0, 160, 240}, {1, 0, 0, 1});
  renderer->End();
  const std::string path = (directory / "frame.png").string();
  SavePng(Frame(), path);
  const Bitmap loaded = LoadImage(path);
  ASSERT_EQ(loaded.Size(), glm::ivec2(kWidth, kHeight));
  EXPECT_TRUE(Near(loaded.At(10, 10), kRed));
  EXPECT_TRUE(Near(loaded.At(200, 10), kBlack));
}

TEST_F(ImageFilesTest, BrokenFilesThrowNamingTheFileOrFallBackToThePlaceholder) {
  // Begins with the real PNG signature, so the file is recognisable as PNG and the failure comes
  // from what follows it.
  const std::string broken = Write("broken.png", "\x89PNG\r\n\x1a\n not really");
  try {
    LoadImage(broken);
    FAIL() << "a broken PNG loaded";
  } catch (const ImageError& error) {
    // The message is checked as well as the type, since the name is what lets someone find the bad
    // file.
    EXPECT_NE(std::string(error.what()).find("broken.png"), std::string::npos);
  }
  LogCapture log;
  const Bitmap fallback = LoadImageOrPlaceholder(Write("broken.svg", "<svg"), {30, 30});
  EXPECT_EQ(fallback.Size(), glm::ivec2(30, 30));
  EXPECT_TRUE(log.Contains("broken.svg"));
  // A bitmap without pixels must be refused with an error rather than saved.
  EXPECT_THROW(SavePng(Bitmap{}, (directory / "empty.png").string()), ImageError);
}

}  // namespace
}  // namespace Engine
