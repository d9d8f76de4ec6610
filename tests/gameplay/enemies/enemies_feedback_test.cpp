/*
 * Checks what the player sees when damage is dealt: the screen corner that lights up towards the
 * attacker, and the number that rises from a hit. The corner choice is tested first as a plain
 * function, then through a real camera and four corner elements that start hidden. Time passes in
 * frames of 0.02 s, so each duration is tested by running to just before and just after its limit.
 * The pause flag is static and shared by the tests, so each one that sets it clears it again.
 */
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "gameplay/core/gameplay_manager.h"
#include "gameplay/feedback/damage_blend.h"
#include "gameplay/feedback/damage_popup.h"
#include "scenes/enemies/enemy_templates.h"

using Cordon::DamageBlendController;
using Cordon::DamageBlendElement;
using Cordon::DamagePopup;
using Cordon::GameAssets;
using Corner = DamageBlendController::Corner;
using State::Game::GameplayManager;

namespace {

class Feedback : public ::testing::Test {
 protected:
  Feedback() {
    // A static initialiser runs once per process, while the fixture is built anew for each test;
    // the templates are thus registered a single time.
    static bool registered = [] {
      Scenes::Enemies::RegisterEnemyTemplates();
      return true;
    }();
    (void)registered;
    app.GetWorld().SetActiveScene(scene);
  }
  // Adding a half rounds to the nearest frame, so a quotient that lands just under a whole number
  // loses none: 0.3 s gives 15 frames.
  void Run(double seconds) { app.RunFrames(static_cast<int>(seconds / 0.02 + 0.5), 0.02); }

  /// A player at the origin looking along +z through a 1280 px wide camera, and the four corners.
  DamageBlendController& Blend() {
    Engine::Node& player = scene.CreateRoot("Player");
    auto& camera = player.CreateChild("Camera").AddComponent<Engine::Camera>();
    Engine::Node& hud = scene.CreateRoot("Hud");
    auto& blend = hud.AddComponent<DamageBlendController>();
    blend.playerTransform = Engine::Ref<Engine::Node>(player);
    blend.cam = Engine::Ref<Engine::Camera>(camera);
    auto corner = [&](const char* name) {
      Engine::Node& node = hud.CreateChild(name);
      // Corners start hidden, so one that is active later was lit by a hit.
      node.SetActive(false);
      return Engine::Ref<DamageBlendElement>(node.AddComponent<DamageBlendElement>());
    };
    blend.topLeftElement = corner("TopLeft");
    blend.topRightElement = corner("TopRight");
    blend.bottomLeftElement = corner("BottomLeft");
    blend.bottomRightElement = corner("BottomRight");
    return blend;
  }
  // Names the lit corners in a fixed order, separated by spaces; an empty text means none is lit.
  // Comparing the whole text also catches a second corner lit by mistake.
  static std::string Shown(DamageBlendController& blend) {
    std::string shown;
    for (auto* element : {blend.topLeftElement.Get(), blend.topRightElement.Get(),
                          blend.bottomLeftElement.Get(), blend.bottomRightElement.Get()})
      if (element->GetNode().IsActiveSelf())
        shown += (shown.empty() ? "" : " ") + element->GetNode().GetName();
    return shown;
  }
  static void HideAll(DamageBlendController& blend) {
    for (auto* element : {blend.topLeftElement.Get(), blend.topRightElement.Get(),
                          blend.bottomLeftElement.Get(), blend.bottomRightElement.Get()})
      element->Disable();
  }

  // Must stay above `scene`: members are initialised in the order of declaration, and the scene is
  // made by this application.
  Engine::Application app{Engine::ApplicationOptions{.logToFile = false}};
  Engine::Scene& scene = app.GetWorld().CreateScene("Level1");
};

}  // namespace

TEST(DamageBlendCorner, InFrontOnTheSideOfTheZombieBehindMirrored) {
  struct Case {
    float x;
    int width;
    bool behind;
    Corner corner;
  };
  // The middle itself counts as right: with a width of 1280, 640 is right and 639.9 is left.
  // Halving 1281 as a fraction would give 640.5 and turn the last case to the left.
  const Case cases[] = {
      {900, 1280, false, Corner::TopRight},  {100, 1280, false, Corner::TopLeft},
      {900, 1280, true, Corner::BottomLeft}, {100, 1280, true, Corner::BottomRight},
      {640, 1280, false, Corner::TopRight},  {639.9f, 1280, false, Corner::TopLeft},
      {640, 1281, false, Corner::TopRight},  // the integer half of an odd width
  };
  for (const Case& c : cases)
    EXPECT_EQ(DamageBlendController::CornerFor(c.x, c.width, c.behind), c.corner) << c.x << " " << c.behind;
}

TEST_F(Feedback, AHitLightsTheCornerOnTheZombiesSideForHalfASecondOfPlay) {
  DamageBlendController& blend = Blend();
  app.RunFrames(1, 0.02);
  blend.SetBlend({5, 0, 10});
  EXPECT_EQ(Shown(blend), "TopRight");
  HideAll(blend);
  // Behind the player the camera's picture is mirrored, so the corner lands on the zombie's own side.
  blend.SetBlend({-5, 0, -10});
  EXPECT_EQ(Shown(blend), "BottomLeft");
  HideAll(blend);
  blend.SetBlend({5, 0, -10});
  EXPECT_EQ(Shown(blend), "BottomRight");
  HideAll(blend);
  blend.SetBlend({0, 0, 0});  // on the player's spot: in front
  // Straight on the player the side is not fixed, so either top corner will do, but not a bottom
  // one.
  EXPECT_TRUE(Shown(blend) == "TopLeft" || Shown(blend) == "TopRight") << Shown(blend);
  HideAll(blend);

  // A second hit from the same side restarts the corner's time.
  blend.SetBlend({5, 0, 10});
  Run(0.3);
  blend.SetBlend({5, 0, 10});
  // 0.7 s after the first hit but only 0.4 s after the second, so the corner is lit only if the
  // second hit restarted its time.
  Run(0.4);
  EXPECT_EQ(Shown(blend), "TopRight");
  // Brings the time since the second hit to 0.54 s, just past the half second.
  Run(0.14);
  EXPECT_EQ(Shown(blend), "");

  // While paused the time stands still.
  blend.SetBlend({5, 0, 10});
  GameplayManager::IsPaused = true;
  // Four times the corner's duration, none of which may count while paused.
  Run(2);
  EXPECT_EQ(Shown(blend), "TopRight");
  GameplayManager::IsPaused = false;
  // The full half second still has to pass after the pause, which shows that the corner kept its
  // time.
  Run(0.52);
  EXPECT_EQ(Shown(blend), "");
}

TEST_F(Feedback, ADamageNumberRisesHangsFadesAndGoesAlsoWhilePaused) {
  // Set before the numbers are created, so their whole life passes during a pause, unlike that of
  // the corners.
  GameplayManager::IsPaused = true;
  DamagePopup* body = DamagePopup::Create({1, 2, 3}, 12.5f, false);
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->text, "12.5");
  EXPECT_FLOAT_EQ(body->fontSize, 6);
  // Red, green and blue run to 255 here, while alpha runs from 0 to 1.
  EXPECT_EQ(body->textColor, glm::vec4(255, 184, 0, 1));
  DamagePopup* head = DamagePopup::Create({1, 2, 3}, 10, true);
  EXPECT_EQ(head->text, "10");
  EXPECT_FLOAT_EQ(head->fontSize, 8);
  EXPECT_EQ(head->textColor, glm::vec4(255, 0, 0, 1));
  EXPECT_EQ(head->order, body->order + 1) << "later numbers draw on top";

  // The number destroys itself at the end of its life; the Ref then turns false, where the raw
  // pointer would dangle.
  Engine::Ref<DamagePopup> popup(body);
  Run(0.5);
  // The number was created at y = 2, so this is the height gained.
  float risen = popup->GetNode().GetPosition().y - 2;
  EXPECT_GT(risen, 1.5f);
  Run(0.48);
  EXPECT_LT(popup->GetNode().GetPosition().y - 2 - risen, 0.1f) << "the rise slows to a stop";
  // Still opaque after 0.98 s: the fade begins only after the rise has all but stopped.
  EXPECT_FLOAT_EQ(popup->textColor.a, 1);
  Run(0.2);
  ASSERT_TRUE(popup);
  EXPECT_LT(popup->textColor.a, 0.7f);
  // 1.38 s after its creation the number must have been removed, not merely become transparent.
  Run(0.2);
  EXPECT_FALSE(popup) << "gone after about a third of a second of fading";
  GameplayManager::IsPaused = false;
}

TEST_F(Feedback, TheGameAssetsComeBackAfterTheirSceneWentAway) {
  GameAssets* first = GameAssets::i();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->test);
  Engine::Ref<GameAssets> kept(first);
  // This is the scene the fixture made, so the test continues with `next` and no longer uses
  // `scene`.
  app.GetWorld().UnloadScene("Level1");
  app.RunFrames(3, 0.02);
  EXPECT_FALSE(kept);
  Engine::Scene& next = app.GetWorld().CreateScene("Level2");
  app.GetWorld().SetActiveScene(next);
  // Creating a number needs the assets, so it succeeds only if they are made anew after the old
  // ones went with their scene.
  EXPECT_NE(DamagePopup::Create({0, 0, 0}, 5, false), nullptr);
  // The new assets belong to the scene that is active now.
  EXPECT_TRUE(GameAssets::i()->GetNode().GetScene() == &next);
}
