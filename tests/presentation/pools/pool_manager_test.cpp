/*
 * Checks the pools that keep component instances for reuse, and the list that draws its rows from
 * them. GetPool gives the pool for a template and component; Get hands out an idle instance or
 * builds one, and Dispose makes it inactive and puts it back under the pool's parent node. Created
 * counts what the pool has built so far, including instances in use or destroyed since, while
 * IdleCount covers those ready to be handed out. The tests compare the two counts to tell reuse
 * from new instances.
 */
#include "presentation/pools/pool_manager.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "presentation/media_test.h"
#include "presentation/pools/pooled_list.h"

using Presentation::Pools::IPooledListElement;
using Presentation::Pools::PooledList;
using Presentation::Pools::PoolManager;

namespace {

/// What a pooled zombie or player would be: a component the template puts on its root.
class Walker : public Engine::Component {};

/// A list row that records what it was shown.
class Row : public Engine::Component, public IPooledListElement {
 public:
  // Counting the calls lets the list test see that a row is refreshed once per Remake.
  void Refresh() override { ++refreshes; }
  std::string text;
  int refreshes = 0;
};

// Starts over the shipped folder without loading its lists, since the templates here are built in
// code.
class PoolTest : public MediaTest {
 protected:
  void SetUp() override {
    StartApplication(ShippedAssets());
    scene = &app->GetWorld().CreateScene("Level");
    app->GetWorld().SetActiveScene(*scene);
  }

  // The function runs on the root of each new instance. Its offset of 5 in z shows up in
  // positions, which tells a freshly built instance from a reused one.
  Engine::Template walker{"Walker", [](Engine::Node& root) {
                            root.AddComponent<Walker>();
                            root.SetLocalPosition({0, 0, 5});
                          }};
  Engine::Scene* scene = nullptr;
};

}  // namespace

// The call makes 1 and the nine frames add 9, which gives 10. The five frames after that show that
// the preparation stops there.
TEST_F(PoolTest, ALazyPreparationMakesOneZombiePerFrameAndNoneBeyondTheCount) {
  auto pool = PoolManager::Instance()->GetPool<Walker>(walker);
  pool->PrepareLazy(10);
  EXPECT_EQ(pool->Created(), 1);  // the first during the call
  app->RunFrames(9);
  EXPECT_EQ(pool->Created(), 10);
  app->RunFrames(5);
  EXPECT_EQ(pool->Created(), 10);
  EXPECT_EQ(pool->IdleCount(), 10u);
  for (Engine::Node* idle : pool->PoolParent()->GetChildren()) EXPECT_FALSE(idle->IsActiveSelf());
}

// The number is a total to reach, not an amount to add: with 3 handed out, preparing 10 leaves 7
// idle. The later request for 6 neither lowers that target nor adds to it.
TEST_F(PoolTest, APreparationCountsTheZombiesAlreadyHandedOut) {
  Engine::Node& level = scene->CreateRoot("Enemies");
  auto pool = PoolManager::Instance()->GetPool<Walker>(walker);
  for (int i = 0; i < 3; ++i) pool->Get(&level);
  pool->PrepareLazy(10);
  pool->PrepareLazy(6);  // a smaller second preparation ends with the larger one
  app->RunFrames(20);
  EXPECT_EQ(pool->Created(), 10);
  EXPECT_EQ(pool->IdleCount(), 7u);
  // Makes the two that are missing from 12 during the call, without waiting for a frame.
  pool->PrepareImmediate(12);
  EXPECT_EQ(pool->Created(), 12);
}

// Nothing was prepared, so Get has to build the instance itself.
TEST_F(PoolTest, AnEmptyPoolMakesAnActiveZombieUnderTheParent) {
  Engine::Node& level = scene->CreateRoot("Enemies");
  level.SetPosition({10, 0, 0});
  auto pool = PoolManager::Instance()->GetPool<Walker>(walker);
  Walker* made = pool->Get(&level);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetNode().GetParent(), &level);
  EXPECT_TRUE(made->GetNode().IsActiveInHierarchy());
  EXPECT_EQ(made->GetNode().GetPosition(), glm::vec3(10, 0, 5));  // placed by the template, under the parent
  EXPECT_EQ(pool->Created(), 1);
}

TEST_F(PoolTest, AReturnedZombieComesBackActiveWhereItWasUnderTheNewParent) {
  Engine::Node& first = scene->CreateRoot("First");
  Engine::Node& second = scene->CreateRoot("Second");
  second.SetPosition({-4, 0, 0});
  auto pool = PoolManager::Instance()->GetPool<Walker>(walker);
  Walker* made = pool->Get(&first);
  // A world position that differs from the template's, so that it can be recognised after the
  // reuse.
  made->GetNode().SetPosition({3, 1, 2});
  pool->Dispose(made);
  // The pointer can still be used after Dispose, because the instance is parked and not destroyed.
  EXPECT_FALSE(made->GetNode().IsActiveSelf());
  EXPECT_EQ(made->GetNode().GetParent(), pool->PoolParent());

  Walker* again = pool->Get(&second);
  EXPECT_EQ(again, made);
  EXPECT_TRUE(again->GetNode().IsActiveInHierarchy());
  EXPECT_EQ(again->GetNode().GetParent(), &second);
  // The world position is kept across the change of parent. Keeping the local one would give -4 +
  // 3 = -1 in x.
  EXPECT_EQ(again->GetNode().GetPosition(), glm::vec3(3, 1, 2));
  EXPECT_EQ(pool->Created(), 1);
}

// If the second return were stacked as well, the two calls to Get would hand the same zombie to
// two owners. Returning null is ignored.
TEST_F(PoolTest, AZombieGivenBackTwiceIsHandedOutOnlyOnce) {
  Engine::Node& level = scene->CreateRoot("Enemies");
  auto pool = PoolManager::Instance()->GetPool<Walker>(walker);
  Walker* made = pool->Get(&level);
  pool->Dispose(made);
  pool->Dispose(made);
  pool->Dispose(nullptr);
  EXPECT_EQ(pool->IdleCount(), 1u);
  Walker* a = pool->Get(&level);
  Walker* b = pool->Get(&level);
  EXPECT_EQ(a, made);
  EXPECT_NE(b, made);
  EXPECT_EQ(pool->Created(), 2);
}

TEST_F(PoolTest, AnIdleZombieDestroyedMeanwhileIsNeverHandedOut) {
  Engine::Node& level = scene->CreateRoot("Enemies");
  auto pool = PoolManager::Instance()->GetPool<Walker>(walker);
  pool->PrepareImmediate(2);
  // A copy of the list of children, so it stays as it is while the nodes are destroyed.
  std::vector<Engine::Node*> idle = pool->PoolParent()->GetChildren();
  ASSERT_EQ(idle.size(), 2u);
  app->GetWorld().DestroyImmediate(*idle[1]);  // the top of the stack, gone
  app->GetWorld().Destroy(*idle[0]);           // waiting for the end of the frame
  Walker* made = pool->Get(&level);
  ASSERT_NE(made, nullptr);
  // Only the first node is compared. It exists until the end of the frame, so its address is still
  // taken, while a new node could land at the address freed by the other.
  EXPECT_NE(&made->GetNode(), idle[0]);
  // The two destroyed instances still count as created, so one more makes three.
  EXPECT_EQ(pool->Created(), 3);
  EXPECT_EQ(pool->IdleCount(), 0u);
}

// Asking again with the same template and component gives the same pool, while another template
// with the same component gets its own.
TEST_F(PoolTest, EachTemplateAndComponentHasOnePoolUnderTheManager) {
  auto pool = PoolManager::Instance()->GetPool<Walker>(walker);
  EXPECT_EQ(PoolManager::Instance()->GetPool<Walker>(walker), pool);
  EXPECT_EQ(pool->PoolParent()->GetName(), "Walker as Walker");
  EXPECT_EQ(pool->PoolParent()->GetParent(), &PoolManager::Instance()->GetNode());
  Engine::Template other{"Runner", [](Engine::Node& root) { root.AddComponent<Walker>(); }};
  EXPECT_NE(PoolManager::Instance()->GetPool<Walker>(other), pool);
}

TEST_F(PoolTest, AnEmptyTemplateGivesNothingAndLogsTheCreationError) {
  // The template has a name but no function to build from, so Get returns null and logs one error.
  auto pool = PoolManager::Instance()->GetPool<Walker>(Engine::Template{"Missing", {}});
  EXPECT_EQ(pool->Get(nullptr), nullptr);
  EXPECT_EQ(CountLines("Prefab is null", Engine::LogLevel::Error), 1);
  // A lazy preparation on such a pool leaves nothing idle, not even after its frames have run.
  pool->PrepareLazy(3);
  app->RunFrames(3);
  EXPECT_EQ(pool->IdleCount(), 0u);
}

TEST_F(PoolTest, RemakingAListGivesTheSurplusBackAndShowsTheValuesInOrder) {
  Engine::Node& content = scene->CreateRoot("Content");
  Engine::Template row{"Row", [](Engine::Node& root) { root.AddComponent<Row>(); }};
  PooledList<Row, std::string> list(content, row);
  // Says how a value is put into a row, and has to be set before the first Remake.
  list.Init([](Row& r, const std::string& value) { r.text = value; });
  list.Remake({"a", "b", "c", "d", "e"});
  ASSERT_EQ(list.Instances().size(), 5u);
  // Plain pointers, kept to compare the rows after the next Remake. They stay usable since surplus
  // rows are parked in the pool.
  std::vector<Row*> before;
  for (auto& r : list.Instances()) before.push_back(r.Get());

  list.Remake({"x", "y", "z"});
  ASSERT_EQ(list.Instances().size(), 3u);
  std::vector<std::string> shown;
  for (int i = 0; i < 3; ++i) {
    // The first three rows stay in place and just get new values. Their refresh count is 2, one
    // for each Remake so far.
    EXPECT_EQ(list.Instances()[i].Get(), before[i]);
    shown.push_back(list.Instances()[i]->text);
    EXPECT_EQ(list.Instances()[i]->refreshes, 2);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"x", "y", "z"}));
  auto pool = PoolManager::Instance()->GetPool<Row>(row);
  // The list uses the manager's pool for this template, so its 5 - 3 = 2 surplus rows turn up
  // there.
  EXPECT_EQ(pool->IdleCount(), 2u);
  EXPECT_FALSE(before[3]->GetNode().IsActiveSelf());
  EXPECT_FALSE(before[4]->GetNode().IsActiveSelf());

  // Growing again takes the idle rows back before making new ones.
  list.Remake({"1", "2", "3", "4"});
  // Four rows are wanted and three are in use, so one of the two idle rows fills the gap and the
  // total stays at five.
  EXPECT_EQ(pool->Created(), 5);
}
