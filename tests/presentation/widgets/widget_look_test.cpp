// The widgets as a player sees them, drawn in a real window: coins on their way to the counter, and the
// current tab beside the others. Set CORDON_SCREENSHOTS to a folder to keep the frames.

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/init/init_manager.h"
#include "presentation/assets/asset_manager.h"
#include "presentation/widgets/object_receive_animation.h"
#include "presentation/widgets/tab_switcher.h"
#include "support/game_driver.h"

namespace {

using Presentation::Widgets::AnimTarget;
using Presentation::Widgets::ObjectReceiveAnimation;
using State::Core::Init::InitManager;
using State::Core::Init::InitPhase;

// With the variable unset, getenv returns null and nothing is written, so the test's result does
// not depend on it.
void Save(GameDriver& game, const char* name) {
  if (const char* folder = std::getenv("CORDON_SCREENSHOTS"))
    game.SaveFrame(std::filesystem::path(folder) / name);
}

// The centre is measured from the parent's corner, with the pivot moved to the middle so that the
// point names the centre of the panel. For the icon and the amount, the parent is the counter, not
// the screen.
Engine::Node& Panel(Engine::Node& parent, const char* name, glm::vec2 centre, glm::vec2 size) {
  Engine::Node& node = parent.CreateChild(name);
  auto& rect = node.AddComponent<Engine::RectTransform>();
  rect.Place({0, 0}, centre, size);
  rect.pivot = {0.5f, 0.5f};
  return node;
}

TEST(WidgetLook, CoinsAreDrawnOnTheirWayToTheCounter) {
  // The project step is registered before Init starts the phases. Loading the asset lists is made
  // part of the Assets phase, so reaching Completed means that the lists are in and the sprites
  // below can be found by name.
  GameDriver game({.window = true, .size = {1280, 720}, .setup = [](Engine::Application&) {
                     InitManager::SetProjectInit([] {
                       InitManager::WaitForAt(InitPhase::Assets,
                                              Presentation::Assets::AssetManager::Instance()->LoadLists());
                     });
                     InitManager::Instance()->Init();
                   }});
  ASSERT_TRUE(game.RunUntil([] { return InitManager::Current() == InitPhase::Completed; }, 10));
  Engine::Node& screen = game.Root("Screen");
  Engine::Node& backdrop = screen.CreateChild("Backdrop");
  backdrop.AddComponent<Engine::RectTransform>().Stretch();
  backdrop.AddComponent<Engine::Image>().color = {0.114f, 0.145f, 0.251f, 1};
  Engine::Node& counter = Panel(screen, "SoftCounter", {260, 70}, {300, 100});
  counter.AddComponent<Engine::Image>().SetSliced("Panel", 24);
  Engine::Node& coin = Panel(counter, "Icon", {60, 50}, {72, 72});
  coin.AddComponent<Engine::Image>().SetSprite("CurrencySoft");
  Engine::Node& amount = Panel(counter, "Amount", {190, 50}, {180, 80});
  amount.AddComponent<Engine::Text>().text = "1 250";

  Engine::Node& layer = screen.CreateChild("CurrencyFly");
  layer.SetActive(false);
  layer.AddComponent<Engine::RectTransform>().Stretch();
  auto& fly = layer.AddComponent<ObjectReceiveAnimation>();
  // Only the soft counter is wired, as the test plays no other currency.
  fly.softCurrencyTarget = Engine::Ref(*counter.GetComponent<Engine::RectTransform>());
  fly.animObjectPrefab = {"CoinIcon", [](Engine::Node& root) {
                            root.AddComponent<Engine::RectTransform>().sizeDelta = {72, 72};
                            root.AddComponent<Engine::Image>().preserveAspect = true;
                          }};
  layer.SetActive(true);
  ASSERT_TRUE(game.RunUntil([&] { return fly.IsPrepared(); }, 2));

  fly.PlayOverlayCamera({1300, 700, 0}, AnimTarget::SOFT);
  game.Wait(0.45);
  Save(game, "currency_fly_pop.png");
  // The frame is kept in memory now, because the coins will have moved on by the time it is
  // examined.
  Engine::Bitmap popped = game.Frame();
  game.Wait(0.45);
  Save(game, "currency_fly_flight.png");
  // An empty bitmap would make the pixel counts below meaningless, so the test stops here in that
  // case.
  ASSERT_FALSE(popped.Size() == glm::ivec2(0, 0));
  // Around the start (at 2/3 scale on this screen) the coins have popped out over the dark backdrop.
  int bright = 0;
  // The start (1300, 700) falls at about (867, 467) in the 1280 x 720 window, inside the sampled
  // area. The backdrop's red is about 0.114 * 255 = 29, far below the threshold of 150, so bright
  // samples come from coins. Every fourth pixel is enough for that.
  for (int y = 380; y < 560; y += 4)
    for (int x = 760; x < 980; x += 4)
      if (popped.At(x, y).r > 150) ++bright;
  EXPECT_GT(bright, 10);
  game.Wait(2.0);
  Engine::Bitmap after = game.Frame();
  int left = 0;
  // A wider area than before, to catch coins that scattered or stalled on the way. It leaves out
  // the counter, which ends near (273, 80) in window pixels, as its own coin icon would otherwise
  // be counted.
  for (int y = 300; y < 700; y += 4)
    for (int x = 600; x < 1200; x += 4)
      if (after.At(x, y).r > 150) ++left;
  EXPECT_EQ(left, 0) << "every coin has landed";
}

}  // namespace
