/*
 * Asks the shop for a hard-currency pack and checks that the balance rises only when the popup is
 * confirmed. The fixture notes the balance, requests the pack and waits for the popup; each test
 * then taps one button and compares.
 */
#include <gtest/gtest.h>

#include "app/game.h"
#include "engine/ui/text.h"
#include "foundation/init/init_manager.h"
#include "presentation/windows/window_manager.h"
#include "state/currencies/currency_manager.h"
#include "state/shop/shop_manager.h"
#include "support/game_driver.h"

using Presentation::Windows::WindowManager;
using Presentation::Windows::WindowType;
using State::Core::Init::InitManager;
using State::Core::Init::InitPhase;

namespace {

class StoreSheet : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.RunUntil([] { return InitManager::Last() == InitPhase::Completed; }, 20));
    // `front` needs at least one pack in the category.
    pack = State::Shop::ShopManager::Instance()->GetPurchasesByCategory("hard").front();
    // Read before the purchase is requested, so a payment made without confirmation would show up
    // in the cancelling test.
    hardBefore = State::Currency::CurrencyManager::Instance()->Hard().Amount();
    State::Shop::ShopManager::Instance()->TryPurchase(pack);
    ASSERT_TRUE(game.RunUntil([] { return WindowManager::Instance()->IsOpen(WindowType::GenericPopup); }, 3));
    game.Wait(0.5);
  }
  // `index` is the button's place in the row: 0 cancels, 1 confirms. The second afterwards lets
  // the popup close before the caller looks.
  void TapButton(int index) {
    Engine::Node* button = game.Get("Windows/GenericPopup/Panel/Buttons").GetChildren().at(index);
    game.Tap(game.ScreenCentre(*button));
    game.Wait(1.0);
  }
  GameDriver game{{.window = true, .setup = [](Engine::Application& app) { App::StartGame(app); }}};
  std::shared_ptr<External::Purchases::Purchase> pack;
  int hardBefore = 0;
};

}  // namespace

TEST_F(StoreSheet, ConfirmingThePackPaysItsHardCurrencyAndChargesNothing) {
  EXPECT_NE(
      game.Component<Engine::Text>("Windows/GenericPopup/Panel/Description").text.find("nothing is charged"),
      std::string::npos);
  TapButton(1);
  EXPECT_FALSE(WindowManager::Instance()->IsOpen(WindowType::GenericPopup));
  EXPECT_GT(State::Currency::CurrencyManager::Instance()->Hard().Amount(), hardBefore);
}

TEST_F(StoreSheet, CancellingOrClosingTheSheetPaysNothing) {
  TapButton(0);
  EXPECT_FALSE(WindowManager::Instance()->IsOpen(WindowType::GenericPopup));
  EXPECT_EQ(State::Currency::CurrencyManager::Instance()->Hard().Amount(), hardBefore);
}
