/*
 * Runs functions, actions and values wrapped in decorators and checks how parameters and results
 * change on the way through. A call passes its parameter through the parameter decorators, runs
 * the wrapped function, then passes the result through the result decorators, in ascending
 * priority. A priority holds one decorator, so adding a second either merges it through Stack or
 * throws. The helper decorators below can log their priorities to a shared list, which makes the
 * order of running visible.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/decorators/decorated_function.h"

using namespace Utility::Decorators;

namespace {

struct Production {
  double hours = 0;
  double rate = 0;
};

/// Adds to a number and notes the order in which decorators ran.
class Bonus : public Decorator<double> {
 public:
  // The order list is optional and is not owned: a test that passes one must keep it alive for as
  // long as the decorator can run.
  Bonus(int priority, double amount, std::vector<int>* order = nullptr)
      : priority(priority), amount(amount), order(order) {}
  std::string GetId() const override { return "Bonus" + std::to_string(priority); }
  int GetPriority() const override { return priority; }
  double Decorate(double value) override {
    if (order) order->push_back(priority);
    return value + amount;
  }
  int priority;
  double amount;
  std::vector<int>* order;
};

/// Merges decorators of its priority by adding their amounts.
class StackingBonus : public Bonus {
 public:
  using Bonus::Bonus;
  // The holder of the priority receives the newcomer and takes over its amount; the newcomer
  // itself is not kept. The cast is unchecked, so only Bonus objects may be stacked onto this one.
  void Stack(const std::shared_ptr<Decorator<double>>& other) override {
    amount += std::static_pointer_cast<Bonus>(other)->amount;
  }
};

class Overtime : public Decorator<Production> {
 public:
  std::string GetId() const override { return "Overtime"; }
  int GetPriority() const override { return 0; }
  Production Decorate(Production value) override { return {value.hours * 2, value.rate}; }
};

// Its priority of 2 puts it between the bonuses of priority 1 and 3 in the test that uses it.
class Failing : public Decorator<double> {
 public:
  std::string GetId() const override { return "Failing"; }
  int GetPriority() const override { return 2; }
  double Decorate(double) override { throw std::runtime_error("broken"); }
};

DecoratedFunction<Production, double> MakeProduce() {
  return DecoratedFunction<Production, double>([](Production p) { return p.hours * p.rate; });
}

}  // namespace

TEST(Decorators, WithoutDecoratorsFuelProductionIsThePlainFunction) {
  auto produce = MakeProduce();
  EXPECT_DOUBLE_EQ(produce.Invoke({3, 2.5}), 7.5);
  DecoratedFunction<int> answer([] { return 42; });
  EXPECT_EQ(answer.Invoke(), 42);
}

TEST(Decorators, ParametersAreDecoratedBeforeTheCallAndResultsAfterIt) {
  auto produce = MakeProduce();
  produce.AddParams(std::make_shared<Overtime>());
  produce.AddResult(std::make_shared<Bonus>(0, 1));
  // Overtime doubles the 3 hours to 6, the function gives 6 * 2 = 12, and the bonus makes 13.
  EXPECT_DOUBLE_EQ(produce.Invoke({3, 2}), 13);

  std::vector<double> seen;
  DecoratedAction<double> record([&](double v) { seen.push_back(v); });
  record.AddParams(std::make_shared<Bonus>(1, 0.5));
  record.Invoke(2);
  EXPECT_EQ(seen, std::vector<double>{2.5});
}

TEST(Decorators, DecoratorsRunInAscendingPriorityWhateverTheOrderOfAdding) {
  std::vector<int> order;
  DecoratedFunction<double> base([] { return 0.0; });
  // Added as 5, 1, 3 but run as 1, 3, 5. The sum is 3 in whatever order they run, so only the
  // noted priorities can show the order.
  for (int priority : {5, 1, 3}) base.AddResult(std::make_shared<Bonus>(priority, 1, &order));
  EXPECT_DOUBLE_EQ(base.Invoke(), 3);
  EXPECT_EQ(order, (std::vector<int>{1, 3, 5}));
}

TEST(Decorators, ATakenPriorityStacksOrIsRefusedWithTheHoldersId) {
  DecoratedFunction<double> base([] { return 0.0; });
  base.AddResult(std::make_shared<StackingBonus>(1, 2));
  // The newcomer is a plain Bonus. Stacking depends on the holder's Stack, not on the newcomer's,
  // and 2 + 3 gives 5.
  base.AddResult(std::make_shared<Bonus>(1, 3));
  EXPECT_DOUBLE_EQ(base.Invoke(), 5) << "the holder absorbed the newcomer";

  base.AddResult(std::make_shared<Bonus>(2, 10));
  try {
    // Here the holder is a plain Bonus, which does not override Stack, so the add throws with the
    // holder's id in the message.
    base.AddResult(std::make_shared<Bonus>(2, 20));
    FAIL() << "a plain decorator cannot stack";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Decorator Bonus2 does not handle stacking");
  }
  // 5 from the stacked pair and 10 from the holder of priority 2. The refused 20 appears nowhere.
  EXPECT_DOUBLE_EQ(base.Invoke(), 15) << "the refused decorator left the list unchanged";
}

TEST(Decorators, RemovingFreesThePriorityWhoeverHoldsIt) {
  DecoratedFunction<double> base([] { return 1.0; });
  base.AddResult(std::make_shared<Bonus>(4, 1));
  // A different object with another amount still removes the holder, because removal goes by
  // priority and not by identity.
  base.RemoveResult(std::make_shared<Bonus>(4, 99));
  EXPECT_DOUBLE_EQ(base.Invoke(), 1);
  base.RemoveResult(std::make_shared<Bonus>(7, 0));  // nothing there: nothing happens
}

TEST(Decorators, AFailingDecoratorStopsTheInvocation) {
  std::vector<int> order;
  DecoratedFunction<double> base([] { return 1.0; });
  base.AddResult(std::make_shared<Bonus>(1, 1, &order));
  base.AddResult(std::make_shared<Failing>());
  base.AddResult(std::make_shared<Bonus>(3, 1, &order));
  EXPECT_THROW(base.Invoke(), std::runtime_error);
  // Priority 1 ran before the failure and 3 never did. The exception passes through Invoke to the
  // caller.
  EXPECT_EQ(order, std::vector<int>{1});
}

TEST(Decorators, ADecoratedValueReadsWhatWasWrittenUntilDecorated) {
  DecoratedValue<double> fuel(7);
  EXPECT_DOUBLE_EQ(fuel.Value(), 7);
  fuel.SetValue(9);
  EXPECT_DOUBLE_EQ(fuel.Value(), 9);
  fuel.decorateGet.AddResult(std::make_shared<Bonus>(0, 1));
  fuel.decorateSet.AddParams(std::make_shared<Bonus>(0, 100));
  // The stored value is still 9 and reading adds 1. A set decorator does not touch what was stored
  // before it was added.
  EXPECT_DOUBLE_EQ(fuel.Value(), 10);
  fuel.SetValue(1);
  // Writing 1 stores 1 + 100 = 101, and reading adds 1 without changing the stored value.
  EXPECT_DOUBLE_EQ(fuel.Value(), 102);
}
