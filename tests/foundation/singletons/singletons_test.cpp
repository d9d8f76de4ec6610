/*
 * Checks the two singleton bases, the persistent anchor that carries the node-based ones, and the
 * helpers that spawn and find nodes. Small types derived from the bases supply the observations: a
 * flag set during creation, a counter, and log lines written through each singleton's own logger.
 * Every test runs on the application and captured log of its fixture. Several count the anchor's
 * children or test that no anchor exists, so they depend on starting without leftovers from
 * another test.
 */
#include <gtest/gtest.h>

#include "foundation/foundation_test.h"
#include "foundation/singletons/creation_helper.h"
#include "foundation/singletons/find_helper.h"
#include "foundation/singletons/mono_singleton.h"
#include "foundation/singletons/persistent_anchor.h"
#include "foundation/singletons/pure_singleton.h"

using namespace Utility::General;
using Engine::Node;

namespace Game::Testing {

class RadioTower : public MonoSingleton<RadioTower> {
 public:
  // The flag becomes true only if Instance() already yields this object while OnCreate is still
  // running, so a hook may safely reach its own singleton.
  void OnCreate() override { sawItselfAsInstance = Instance().Get() == this; }
  void Say(const std::string& text) { Debug().Log(text); }
  bool sawItselfAsInstance = false;
};

// Kept apart from RadioTower because its test destroys the instance, after which the type refuses
// to make another.
class Siren : public MonoSingleton<Siren> {};

class Counter : public PureSingleton<Counter> {
 public:
  int value = 0;
  void Say(const std::string& text) { Debug().LogWarning(text); }
};

class Marker : public Engine::Component {};

}  // namespace Game::Testing

using namespace Game::Testing;

namespace {

class SingletonTest : public FoundationTest {};

// Keeps the order of the children, so comparing the result checks the sorting as well as the
// names.
std::vector<std::string> ChildNames(const Node& node) {
  std::vector<std::string> names;
  for (Node* child : node.GetChildren()) names.push_back(child->GetName());
  return names;
}

}  // namespace

TEST_F(SingletonTest, TheFirstInstanceStandsUnderThePersistentAnchorAndLaterOnesAreTheSame) {
  Engine::Ref<RadioTower> first = RadioTower::Instance();
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->sawItselfAsInstance);
  Node& node = first->GetNode();
  // The node takes the bare type name behind a dot, without the namespace.
  EXPECT_EQ(node.GetName(), ".RadioTower");
  ASSERT_NE(node.GetParent(), nullptr);
  EXPECT_EQ(node.GetParent()->GetName(), "PersistentAnchor");
  EXPECT_EQ(node.GetParent()->GetScene(), &app->GetWorld().PersistentScene());
  EXPECT_EQ(RadioTower::Instance().Get(), first.Get());
  // The repeated Instance() call above added no second node.
  EXPECT_EQ(PersistentAnchor::Get().ChildCount(), 1u);
}

TEST_F(SingletonTest, ASingletonSurvivesASceneLoad) {
  // The scene builder is empty, so nothing in the loaded scene could bring the tower back.
  Engine::World::RegisterScene("SingletonTest.Other", [](Engine::Scene&) {});
  Engine::Ref<RadioTower> tower = RadioTower::Instance();
  app->GetWorld().LoadScene("SingletonTest.Other", Engine::LoadMode::Single);
  app->RunFrames(3);
  // The Ref made before the load is tested, not a new Instance() call, which could hide a
  // replacement.
  EXPECT_TRUE(tower);
}

TEST_F(SingletonTest, ADestroyedSingletonIsNeverMadeAgain) {
  Engine::Ref<Siren> siren = Siren::Instance();
  app->GetWorld().DestroyImmediate(siren->GetNode());
  EXPECT_TRUE(Siren::IsQuitting());
  Engine::Ref<Siren> after = Siren::Instance();
  EXPECT_FALSE(after);
  // Set but false is the state of a reference whose object has been destroyed; an empty reference
  // would not be set.
  EXPECT_TRUE(after.IsSet());
  EXPECT_EQ(PersistentAnchor::Get().ChildCount(), 0u);
}

TEST_F(SingletonTest, ASingletonsLoggerWritesItsLinesWithTheTypeName) {
  // The braces must reach the log unchanged: the text is not read as a format pattern.
  RadioTower::Instance()->Say("ready {0}");
  EXPECT_TRUE(log.Contains("[RadioTower]: ready {0}"));
  EXPECT_NE(RadioTower::Instance()->GetNode().GetComponent<Utility::Logs::LogHandler>(), nullptr);
}

TEST_F(SingletonTest, APlainSingletonIsOneObjectWithItsOwnLogger) {
  // Writes through one call and reads through another; if Instance() returned a copy, the second
  // call would read 0.
  Counter::Instance().value = 3;
  EXPECT_EQ(Counter::Instance().value, 3);
  Counter::Instance().Say("low");
  EXPECT_TRUE(log.Contains("[Counter]: low"));
}

TEST_F(SingletonTest, SortingTheAnchorOrdersItsChildrenByName) {
  // This has to come before Get(), which makes the anchor when there is none.
  EXPECT_FALSE(PersistentAnchor::Exists());
  PersistentAnchor::Sort();
  EXPECT_FALSE(PersistentAnchor::Exists()) << "sorting without an anchor makes none";

  Node& anchor = PersistentAnchor::Get();
  for (const char* name : {".Siren", "SavingValue", ".AssetManager", ".AdManager", ".AnalyticsManager"})
    anchor.CreateChild(name);
  PersistentAnchor::Sort();
  // A dot sorts before letters, which puts "SavingValue" last; among the A names the third
  // character decides: d, n, s.
  std::vector<std::string> sorted = {".AdManager", ".AnalyticsManager", ".AssetManager", ".Siren",
                                     "SavingValue"};
  EXPECT_EQ(ChildNames(anchor), sorted);
  PersistentAnchor::Sort();
  EXPECT_EQ(ChildNames(anchor), sorted);
}

TEST_F(SingletonTest, SpawningATemplateNamesItAndReportsAMissingOne) {
  Engine::World::RegisterTemplate("SingletonTest.Crate", [](Node& root) {
    root.AddComponent<Marker>();
    root.SetLocalPosition({1, 2, 3});
  });
  Node& parent = app->GetWorld().CreateScene("Level").CreateRoot("Parent");
  parent.SetLocalPosition({10, 0, 0});
  auto crate = Engine::World::FindTemplate("SingletonTest.Crate");

  // The empty name falls back to the template's name, and the template's position counts as local
  // to the parent: 10 + 1 gives x = 11.
  Marker* kept = CreationHelper::Spawn<Marker>(crate, &parent, "");
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->GetNode().GetName(), "SingletonTest.Crate");
  EXPECT_EQ(kept->GetNode().GetPosition(), glm::vec3(11, 2, 3));

  Node* renamed = CreationHelper::Spawn<Node>(crate, &parent, "Crate 2", true);
  ASSERT_NE(renamed, nullptr);
  EXPECT_EQ(renamed->GetName(), "Crate 2");
  EXPECT_EQ(renamed->GetPosition(), glm::vec3(1, 2, 3)) << "keeping the position keeps the world placement";

  // The error names the requested node, and the count of one below also shows that the two good
  // spawns logged no error.
  EXPECT_EQ(CreationHelper::Spawn<Marker>(Engine::World::FindTemplate("Nothing"), &parent, "Ghost"), nullptr);
  EXPECT_TRUE(log.Contains("[CreationHelper] Cant spawn [Ghost]: Prefab is null"));
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
}

TEST_F(SingletonTest, AScriptInstanceIsNamedAfterItsTypeUnlessGivenAName) {
  Node& parent = app->GetWorld().CreateScene("Level").CreateRoot("Parent");
  Marker& plain = CreationHelper::SpawnScriptInstance<Marker>(&parent);
  // Unlike a singleton's node, this one gets the full type name, with dots between the namespaces.
  EXPECT_EQ(plain.GetNode().GetName(), "Game.Testing.Marker");
  EXPECT_EQ(plain.GetNode().GetParent(), &parent);
  // Without a parent the new node becomes a root of the active scene.
  Marker& named = CreationHelper::SpawnScriptInstance<Marker>(nullptr, "Loose");
  EXPECT_EQ(named.GetNode().GetParent(), nullptr);
  EXPECT_EQ(named.GetNode().GetScene(), app->GetWorld().GetActiveScene());
}

TEST_F(SingletonTest, FindingByNameSearchesTheActiveSceneDepthFirstWithInactiveNodes) {
  Engine::Scene& scene = app->GetWorld().CreateScene("Level");
  Node& first = scene.CreateRoot("First");
  Node& hidden = first.CreateChild("Branch").CreateChild("Target");
  // Switches off "Branch", so the target beneath it is inactive through its parent and must still
  // be found.
  first.GetChild(0).SetActive(false);
  scene.CreateRoot("Target");
  // Depth first finishes the tree under "First" before reaching the root named "Target"; a search
  // level by level would return that root instead.
  EXPECT_EQ(Utility::Core::FindHelper::FindByName("Target"), &hidden);
  EXPECT_EQ(Utility::Core::FindHelper::FindByName("target"), nullptr);
  // No frame runs after this call, so the search has to pass over a destroyed node at once.
  app->GetWorld().Destroy(hidden);
  EXPECT_EQ(Utility::Core::FindHelper::FindByName("Target"), scene.GetRoots()[1]);
}

TEST_F(SingletonTest, FindingComponentsNeedsTheWindowsSceneAndIncludesInactiveOnes) {
  EXPECT_THROW(Utility::Core::FindHelper::FindComponentsInScene<Marker>(), std::runtime_error);
  Engine::Scene& windows = app->GetWorld().CreateScene("WindowsScene");
  Node& a = windows.CreateRoot("A");
  Marker& top = a.AddComponent<Marker>();
  Node& child = a.CreateChild("Child");
  Marker& inner = child.AddComponent<Marker>();
  child.SetActive(false);
  Marker& second = windows.CreateRoot("B").AddComponent<Marker>();
  // A component in another scene, which must stay out of the result.
  app->GetWorld().CreateScene("Menu").CreateRoot("C").AddComponent<Marker>();
  // The order is part of the check: root A, then its child, then root B.
  EXPECT_EQ(Utility::Core::FindHelper::FindComponentsInScene<Marker>(),
            (std::vector<Marker*>{&top, &inner, &second}));
}
