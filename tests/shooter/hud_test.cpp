/*
 * Tests a HUD weapon picture and the character's animation events on the fixture's fake player.
 * The picture's images are wired by hand under the HUD root, then checked before and after the
 * spawn event.
 */
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/node.h"
#include "engine/ui/image.h"
#include "shooter/attachments/attachments.h"
#include "shooter/core/character_behaviour.h"
#include "shooter/core/services.h"
#include "shooter/core/weapon_behaviour.h"
#include "shooter/hud/element.h"
#include "shooter/kit_fakes.h"

using namespace Shooter;

TEST(HudElements, BindToThePlayerOnlyWhenTheSpawnIsAnnounced) {
  KitFixture kit;
  auto& picture = kit.hud.AddComponent<ImageWeapon>();
  Engine::Node& body = kit.hud.CreateChild("Body");
  picture.imageWeaponBody = body.AddComponent<Engine::Image>();
  Engine::Node& magazine = kit.hud.CreateChild("Magazine");
  picture.imageWeaponMagazine = magazine.AddComponent<Engine::Image>();
  Engine::Node& laser = kit.hud.CreateChild("Laser");
  picture.imageWeaponLaser = laser.AddComponent<Engine::Image>();
  // The player and weapon already exist here, so an empty sprite shows that the picture waits for
  // the event.
  kit.app.Step(0.016);
  EXPECT_EQ(picture.imageWeaponBody->sprite, "") << "nothing binds before the spawn";

  // The event is raised first and a frame follows, so the picture can both bind and draw.
  kit.spawned.Invoke();
  kit.app.Step(0.016);
  EXPECT_EQ(picture.imageWeaponBody->sprite, "WeaponPistol");
  EXPECT_EQ(picture.imageWeaponMagazine->sprite, "MagazinePistol");
  EXPECT_TRUE(picture.imageWeaponMagazine->IsEnabled());
  EXPECT_FALSE(picture.imageWeaponLaser->IsEnabled()) << "the weapon carries no laser";
}

TEST(Kit, RoutesTheArmsAnimationEventsByName) {
  KitFixture kit;
  EXPECT_TRUE(kit.character.HandleAnimationEvent("FillAmmunition", 3));
  EXPECT_TRUE(kit.character.HandleAnimationEvent("AnimationEndedReload", 0));
  EXPECT_FALSE(kit.character.HandleAnimationEvent("Dance", 0));
  // The unknown "Dance" leaves no entry. The 3 is passed through, while the 0 after the reload is
  // fixed text in the fake.
  EXPECT_EQ(kit.character.events, (std::vector<std::string>{"FillAmmunition 3", "AnimationEndedReload 0"}));
}
