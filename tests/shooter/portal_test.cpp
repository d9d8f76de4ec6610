/*
 * Follows a portal from trigger to arrival: the loading screen fades in, the scene is replaced,
 * and the screen fades out. The test calls the trigger handler itself, first with an untagged body
 * and then with the player's. Frames then run until the whole sequence has been seen.
 */
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/node.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "shooter/scene/portal_teleport.h"

TEST(Portals, TakeThePlayerToTheirSceneBehindAFadingLoadingScreen) {
  Engine::World::RegisterScene("PortalDestination",
                               [](Engine::Scene& scene) { scene.CreateRoot("Arrival"); });
  Engine::Application app{Engine::ApplicationOptions{.logToFile = false}};
  Engine::World& world = app.GetWorld();
  Engine::Scene& level = world.CreateScene("PortalStart");
  world.SetActiveScene(level);
  // The loading screen stays across loads.
  Engine::Node& screen = level.CreateRoot("Loading");
  // The screen is created in the level that the load replaces; without this, the group and text
  // read at the end would go with it.
  world.KeepAcrossLoads(screen);
  auto& group = screen.AddComponent<Engine::CanvasGroup>();
  auto& text = screen.CreateChild("Name").AddComponent<Engine::Text>();
  screen.SetActive(false);

  Engine::Node& gate = level.CreateRoot("Gate");
  auto& portal = gate.AddComponent<Shooter::PortalTeleport>();
  portal.displayName = "The depot";
  portal.sceneToLoad = "PortalDestination";
  portal.loadingScreen = screen;
  portal.canvasGroup = group;
  portal.sceneText = text;
  portal.fadeDuration = 0.5f;
  Engine::Node& stranger = level.CreateRoot("Zombie");
  auto& strangerBody = stranger.AddComponent<Engine::BoxCollider>();
  Engine::Node& player = level.CreateRoot("Player");
  player.SetTag("Player");
  auto& body = player.AddComponent<Engine::BoxCollider>();
  app.Step(1.0 / 60);
  EXPECT_FLOAT_EQ(group.alpha, 0);

  portal.OnTriggerEnter(strangerBody);
  app.RunFrames(5);
  EXPECT_FALSE(screen.IsActiveSelf()) << "only the player is taken";

  portal.OnTriggerEnter(body);
  float highest = 0;
  ASSERT_TRUE(app.RunUntil(
      [&] {
        // The peak is recorded because alpha is 0 both before and after the fade. Requiring a peak
        // of exactly 1 along with the loaded scene keeps the wait from ending before the screen
        // has fully shown.
        highest = std::max(highest, group.alpha);
        return world.GetScene("PortalDestination") && group.alpha == 0 && highest == 1;
      },
      300));
  EXPECT_TRUE(screen.IsActiveSelf());
  EXPECT_EQ(text.text, "The depot");
  EXPECT_EQ(world.GetScene("PortalStart"), nullptr) << "the destination replaced the start";
}
