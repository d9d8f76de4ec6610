// The workshop and the shop at the screen sizes the game must hold: every control that can be reached
// stays inside the safe area, is large enough for a finger and is not covered; CORDON_SCREENSHOTS saves
// each state for a look.

#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/canvas.h"
#include "engine/ui/scroll_list.h"
#include "shop_screens_fixture.h"
#include "state/shop/shop_manager.h"
#include "state/weapons/weapon_manager.h"

namespace {

struct Screen {
  const char* name;
  glm::ivec2 size;
  /// The safe area in pixels (a notch at the left and rounded corners); zero size: the whole screen.
  Engine::Rect safe;
};

const Screen kScreens[] = {
    {"1280x720", {1280, 720}, {}},
    {"1024x768", {1024, 768}, {}},
    {"2340x1080-notch", {2340, 1080}, {120, 0, 2340 - 120 - 50, 1080}},
};

class ShopLook : public ShopScreens, public ::testing::WithParamInterface<Screen> {
 protected:
  void LaunchAt(const Screen& screen) {
    Launch({.size = screen.size});
    safe =
        screen.safe.width > 0 ? screen.safe : Engine::Rect{0, 0, float(screen.size.x), float(screen.size.y)};
    if (screen.safe.width > 0) {
      Engine::UiSystem::Current().SetSafeArea(screen.safe);
    }
    game->Step(2);
  }

  /// Every active button of the window: inside the safe area (unless it sits in a scrolling list, which
  /// may hold more than fits), at least 96 units tall and wide, and reachable by a tap.
  void CheckControls(const std::string& window, const std::string& state) {
    Engine::Node& root = game->Get(window);
    float scale = root.GetComponent<Engine::Canvas>()->ScaleFactor();
    std::function<void(Engine::Node&, bool)> visit = [&](Engine::Node& node, bool scrolled) {
      if (!node.IsActiveInHierarchy()) return;
      scrolled = scrolled || node.GetComponent<Engine::ScrollList>() != nullptr;
      if (node.GetComponent<Engine::Button>()) {
        Engine::Rect rect = game->ScreenRect(node);
        std::string where = state + ": " + node.GetName() + " in " + node.GetParent()->GetName();
        EXPECT_GE(std::min(rect.width, rect.height) / scale + 0.5f, 96.0f) << where;
        if (!scrolled) {
          EXPECT_GE(rect.x + 1, safe.x) << where;
          EXPECT_GE(rect.y + 1, safe.y) << where;
          EXPECT_LE(rect.x + rect.width - 1, safe.x + safe.width) << where;
          EXPECT_LE(rect.y + rect.height - 1, safe.y + safe.height) << where;
          EXPECT_TRUE(game->IsTappable(node)) << where << " is covered";
        }
      }
      for (Engine::Node* child : node.GetChildren()) visit(*child, scrolled);
    };
    visit(root, false);
  }

  void Look(const std::string& window, const std::string& state) {
    game->Wait(0.4);
    CheckControls(window, state);
    Shot(state + "-" + GetParam().name);
  }

  Engine::Rect safe;
};

const std::string kWorkshop = "Windows/Weapon";
const std::string kShop = "Windows/Shop";
const std::string kWeaponBody = kWorkshop + "/Sheet/Safe/Frame/Body";

}  // namespace

TEST_P(ShopLook, TheWorkshopHoldsInEveryState) {
  LaunchAt(GetParam());
  Currencies().Soft().SetAmount(0);
  Open(WindowType::Weapon);
  Look(kWorkshop, "workshop-unaffordable");

  Currencies().Soft().SetAmount(20000);
  for (auto* handler :
       {&Currencies().Wood(), &Currencies().Metal(), &Currencies().Glass(), &Currencies().Plastic()})
    handler->SetAmount(99);
  auto weapons = State::Weapons::WeaponManager::Instance();
  auto pistol = weapons->Weapons().front();
  for (const auto& upgrade : pistol->content->weaponLevels.at(0)->upgrades)
    pistol->weaponState->AddUpgrade(upgrade->parsedSingleStat);
  weapons->UnlockWeapon(2, 0);
  WindowManager::Instance()->CloseAll(WindowType::Weapon);
  game->Wait(0.6);
  Open(WindowType::Weapon);
  Look(kWorkshop, "workshop-full");

  Tap(kWeaponBody + "/Tiers/TierII/Tab");
  Look(kWorkshop, "workshop-locked");
  Tap(kWeaponBody + "/Weapon/Upgrades/" +
      game->Get(kWeaponBody + "/Weapon/Upgrades").GetChildren().front()->GetName() + "/Select");
  Look(kWorkshop, "workshop-upgrade");
}

TEST_P(ShopLook, TheShopHoldsInEveryState) {
  LaunchAt(GetParam());
  Currencies().Soft().SetAmount(0);
  Currencies().Hard().SetAmount(0);
  Open(WindowType::Shop);
  const std::string tabs = kShop + "/Sheet/Safe/Frame/Tabs/";
  Look(kShop, "shop-resources-unaffordable");
  Tap(tabs + "TabTrades");
  Look(kShop, "shop-trades-unaffordable");
  Tap(tabs + "TabHard");
  Look(kShop, "shop-hard");
  Tap(tabs + "TabOffers");
  Look(kShop, "shop-offers-empty");
  State::Shop::ShopManager::Instance()->TriggerOffers("resource", 2);
  State::Shop::ShopManager::Instance()->TriggerOffers("weapon", 6);
  Look(kShop, "shop-offers-full");
}

INSTANTIATE_TEST_SUITE_P(Screens, ShopLook, ::testing::ValuesIn(kScreens), [](const auto& info) {
  std::string name = info.param.name;
  for (char& c : name)
    if (!isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
});
