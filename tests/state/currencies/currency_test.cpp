/*
 * Checks currency amounts and the timed refill of fuel against a clock that the tests move by
 * hand. The first tests build a single handler from a hand-made record, then move `now` and let
 * the production catch up, either directly or by running frames. The later ones start a whole game
 * from content and restart it, so the same arithmetic also passes through saving and loading. Fuel
 * refills at 12 units an hour throughout, so one unit takes 300 seconds.
 */
#include <gtest/gtest.h>

#include <limits>

#include "foundation/singletons/creation_helper.h"
#include "state/currencies/production_handler.h"
#include "state/save/state_fixture.h"

using namespace StateTesting;
using State::Core::Save::CurrencyState;
using State::Currency::CurrencyHandler;
using State::Currency::ProductionHandler;
using namespace std::chrono_literals;

namespace {

class Wallet : public StateFixture {
 protected:
  /// A fuel handler of `amount` in a tank of 30 filling 12 an hour, last refreshed `ago` before now.
  CurrencyHandler& Fuel(int amount, Clock::duration ago, double partial = 0) {
    // The application is created on the first call only, so a test can build several handlers, as
    // the refill table does.
    if (!app) Bare();
    auto record = std::make_shared<CurrencyState::Currency>();
    record->type = CurrencyType::Fuel;
    record->amount = amount;
    record->production = std::make_shared<CurrencyState::Production>();
    record->production->hourly = 12;
    record->production->limitMax = 30;
    record->production->partial = partial;
    // A negative `ago` puts the last refresh in the future, which is how a clock that was set back
    // is simulated.
    record->production->LastRefresh = now - ago;
    auto& handler = Utility::General::CreationHelper::SpawnScriptInstance<CurrencyHandler>(nullptr, "Fuel");
    // Init already credits the time since the last refresh: the refill table reads its results
    // without any further call.
    return handler.Init(CurrencyType::Fuel, record);
  }
  // This record has no production, so the passing of time leaves its amount alone.
  CurrencyHandler& Plain(int amount) {
    if (!app) Bare();
    auto record = std::make_shared<CurrencyState::Currency>();
    record->type = CurrencyType::Soft;
    record->amount = amount;
    auto& handler = Utility::General::CreationHelper::SpawnScriptInstance<CurrencyHandler>(nullptr, "Soft");
    return handler.Init(CurrencyType::Soft, record);
  }
};

struct RefillCase {
  const char* what;
  int amount;
  Clock::duration ago;
  double partial;
  int expectedAmount;
  double expectedPartial;
  bool refreshMoves;
};

}  // namespace

TEST_F(Wallet, FuelRefillsByTheClockAndStopsAtTheTank) {
  // At 300 seconds a unit, 750 seconds make 2.5: two are added and 0.5 stays as the partial.
  // Setting the clock back 30 minutes makes -6, and with the 0.5 banked -5.5: five units go and
  // -0.5 stays. Reaching either end of the tank drops the partial.
  const RefillCase cases[] = {
      {"12.5 minutes credit 2.5 units", 10, 750s, 0, 12, 0.5, true},
      {"under a unit keeps counting from the same moment", 10, 4min, 0, 10, 0, false},
      {"ten hours fill the tank exactly", 10, 10h, 0, 30, 0, true},
      {"above the tank nothing refills and no time is banked", 35, 3h, 0.4, 35, 0, true},
      {"a clock set back 30 minutes takes fuel away", 10, -30min, 0.5, 5, -0.5, true},
      {"a clock set far back stops at zero", 3, -10h, 0, 0, 0, true},
  };
  for (const RefillCase& c : cases) {
    CurrencyHandler& fuel = Fuel(c.amount, c.ago, c.partial);
    const auto& production = *fuel.Record()->production;
    EXPECT_EQ(fuel.Amount(), c.expectedAmount) << c.what;
    EXPECT_NEAR(production.partial, c.expectedPartial, 1e-9) << c.what;
    // Below one whole unit the last refresh must stay where it was, or the four minutes already
    // waited would be lost.
    EXPECT_EQ(production.LastRefresh == now, c.refreshMoves) << c.what;
  }
}

TEST_F(Wallet, FuelCountdownShowsTheTimeToTheNextUnitAndToAFullTank) {
  CurrencyHandler& fuel = Fuel(10, 750s);
  ProductionHandler& production = *fuel.Production();
  // Half a unit is banked, so the other half takes 150 seconds.
  EXPECT_NEAR(production.TimeTillChange().count(), 150, 0.01);
  // The tank holds 12.5 of 30, and the missing 17.5 units take 5250 seconds.
  EXPECT_NEAR(production.TimeTillMax().count(), (30 - 12 - 0.5) * 300, 0.1);
  EXPECT_FALSE(production.IsFull());

  now += 5h;
  production.Generate();
  EXPECT_TRUE(production.IsFull());
  EXPECT_EQ(production.TimeTillChange().count(), 0);
  fuel.ChangeAmount(8);  // a reward above the tank is kept, and the tank is still full
  production.Generate();
  EXPECT_EQ(fuel.Amount(), 38);
  EXPECT_TRUE(production.IsFull());
}

TEST_F(Wallet, FuelRefillsEverySecondWhileTheGameRuns) {
  CurrencyHandler& fuel = Fuel(10, 0s);
  // One second short of a unit credits nothing. Two more seconds pass the mark.
  now += 299s;
  Play(1.0);
  EXPECT_EQ(fuel.Amount(), 10);
  now += 2s;
  Play(1.0);
  EXPECT_EQ(fuel.Amount(), 11);
}

TEST_F(Wallet, ChangesAnnounceThemselvesOnceOnTheNextFrame) {
  CurrencyHandler& soft = Plain(30);
  int announced = 0;
  soft.AmountChanged.Subscribe([&] { ++announced; });
  soft.ChangeAmount(5);
  soft.ChangeAmount(-2);
  soft.ChangeAmount(7);
  // The amount changes at once, but subscribers hear of it only when a frame runs. Three changes
  // then make one announcement, with 30 + 5 - 2 + 7 = 40.
  EXPECT_EQ(announced, 0);
  Play(0.1);
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(soft.Amount(), 40);
  // A change of zero announces nothing.
  soft.ChangeAmount(0);
  Play(0.2);
  EXPECT_EQ(announced, 1);
}

TEST_F(Wallet, AmountsClampWhenAskedAndSaturateInsteadOfWrapping) {
  CurrencyHandler& soft = Plain(30);
  // A maximum as second argument also brings in a minimum of zero: -20 becomes 0, and further down
  // 120 becomes 100.
  soft.ChangeAmount(-50, 100);
  EXPECT_EQ(soft.Amount(), 0);
  soft.SetAmount(30);
  soft.ChangeAmount(90, 100);
  EXPECT_EQ(soft.Amount(), 100);
  soft.ChangeAmount(-150);
  EXPECT_EQ(soft.Amount(), -50) << "without a clamp the sum is stored as it is";
  soft.SetAmount(std::numeric_limits<int32_t>::max() - 5);
  soft.ChangeAmount(100);
  EXPECT_EQ(soft.Amount(), std::numeric_limits<int32_t>::max());
  soft.SetAmount(std::numeric_limits<int32_t>::min() + 5);
  soft.ChangeAmount(-100);
  EXPECT_EQ(soft.Amount(), std::numeric_limits<int32_t>::min());
  // The balance is now the lowest int32 value, so only a cost equally low can be afforded. Even a
  // cost of 0 is too much for a negative balance.
  EXPECT_TRUE(soft.CanAfford(std::numeric_limits<int32_t>::min()));
  EXPECT_FALSE(soft.CanAfford(0));
}

TEST_F(Wallet, ANewGameStartsFromTheContentsValuesWithATruncatedRefillRate) {
  Start();
  EXPECT_EQ(Currencies().Hard().Amount(), 25);
  EXPECT_EQ(Currencies().Soft().Amount(), 300);
  EXPECT_EQ(Currencies().Plastic().Amount(), 1);
  EXPECT_EQ(Currencies().Fuel().Amount(), 10);
  EXPECT_EQ(Currencies().Fuel().Record()->production->hourly, 12);
  EXPECT_EQ(Currencies().Soft().Production(), nullptr);
  // Compares addresses: looking up by type must give the same handler as the named accessor, not a
  // copy.
  EXPECT_EQ(&Currencies().Handle(CurrencyType::Glass), &Currencies().Glass());
  EXPECT_EQ(Currencies().Fuel().GetNode().GetName(), "Fuel");
  // A value that is no currency throws instead of yielding some default handler.
  EXPECT_THROW(Currencies().Handle(static_cast<CurrencyType>(7)), std::out_of_range);

  // Seven minutes a unit make 8 an hour, not 8.57.
  ContentConstants::Instance().fuelRefillTime = 7;
  EXPECT_EQ(State::Currency::CurrencyManager::CreateState()->fuel->production->hourly, 8);
  // A refill time of zero means no refill at all, and must not end in a division by zero.
  ContentConstants::Instance().fuelRefillTime = 0;
  EXPECT_EQ(State::Currency::CurrencyManager::CreateState()->fuel->production->hourly, 0);
}

TEST_F(Wallet, FuelRefillsWhileTheGameIsClosed) {
  Start();
  Currencies().Fuel().ChangeAmount(-8);
  // Restart loads what was saved, so the reduced amount has to be saved first.
  State::Core::Save::SaveManager::Instance()->EnqueueSave();
  Restart();
  EXPECT_EQ(Currencies().Fuel().Amount(), 2);
  now += 26min;  // five units and a fifth
  Restart();
  EXPECT_EQ(Currencies().Fuel().Amount(), 7);
  // The fifth of a unit left over counts towards the next one.
  now += 4min;
  // Four minutes are 0.8 of a unit and reach a whole one only with the 0.2 left over, so the
  // partial must survive the save.
  Restart();
  EXPECT_EQ(Currencies().Fuel().Amount(), 8);
}

TEST(CurrencyTypes, ResourcesConvertToTheCurrencyOfTheSameName) {
  using State::Currency::ResourceType;
  using State::Currency::EnumHelper::ConvertToCurrencyType;
  EXPECT_EQ(ConvertToCurrencyType(ResourceType::Wood), CurrencyType::Wood);
  EXPECT_EQ(ConvertToCurrencyType(ResourceType::Plastic), CurrencyType::Plastic);
  // Values without a matching resource, above or below the range, fall back to Hard.
  EXPECT_EQ(ConvertToCurrencyType(static_cast<ResourceType>(4)), CurrencyType::Hard);
  EXPECT_EQ(ConvertToCurrencyType(static_cast<ResourceType>(-1)), CurrencyType::Hard);
}
