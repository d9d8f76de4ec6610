/*
 * Plays bursts of currency icons that pop up at a point, fly to a counter and make it pulse, and
 * checks the pool of icons behind them. The fixture wires three counters and an icon prefab into
 * the fly component, then waits until it is prepared. Icons rest inactive in a queue for each
 * currency, leave it when a burst starts and return on landing, so the tests follow a burst by
 * comparing the active children with the queue length. Scale and position are sampled after every
 * frame, because pulses and landings are brief.
 */
#include "presentation/widgets/object_receive_animation.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

#include "presentation/widgets/widget_test.h"

namespace {

using Presentation::Widgets::AnimTarget;
using Presentation::Widgets::ObjectReceiveAnimation;

class CurrencyFlyTest : public WidgetTesting::WidgetTest {
 protected:
  CurrencyFlyTest() {
    Engine::Node& layer = screen->CreateChild("CurrencyFly");
    // The layer is switched on only after targets, canvas and prefab are set, so that preparation,
    // which the constructor then waits for, starts with everything in place.
    layer.SetActive(false);
    layer.AddComponent<Engine::RectTransform>().Stretch();
    soft = &Box("SoftCounter", {300, 60}, {220, 90});
    hard = &Box("HardCounter", {600, 60}, {220, 90});
    fuel = &Box("FuelCounter", {900, 60}, {220, 90});
    fly = &layer.AddComponent<ObjectReceiveAnimation>();
    fly->softCurrencyTarget = Engine::Ref(*soft->GetComponent<Engine::RectTransform>());
    fly->hardCurrencyTarget = Engine::Ref(*hard->GetComponent<Engine::RectTransform>());
    fly->fuelCurrencyTarget = Engine::Ref(*fuel->GetComponent<Engine::RectTransform>());
    fly->uiCamera.canvas = Engine::Ref(*screen->GetComponent<Engine::Canvas>());
    // Builds one icon on the node it is given. The image has no sprite here; each burst supplies
    // it.
    fly->animObjectPrefab = {"CoinIcon", [](Engine::Node& root) {
                               root.AddComponent<Engine::RectTransform>().sizeDelta = {64, 64};
                               root.AddComponent<Engine::Image>();
                             }};
    layer.SetActive(true);
    app->RunUntil([this] { return fly->IsPrepared(); }, 30);
  }

  /// The icons under the fly layer that are in flight.
  std::vector<Engine::Node*> Flying() const {
    std::vector<Engine::Node*> flying;
    for (Engine::Node* icon : fly->GetNode().GetChildren())
      if (icon->IsActiveSelf()) flying.push_back(icon);
    return flying;
  }

  Engine::Node* soft = nullptr;
  Engine::Node* hard = nullptr;
  Engine::Node* fuel = nullptr;
  ObjectReceiveAnimation* fly = nullptr;
};

// The wait in the constructor is bounded and may run out, so readiness is asserted before the
// queues are read. The fuel set has a sprite but no icons.
TEST_F(CurrencyFlyTest, SoftAndHardSetsHoldTenIdleIconsOnceTheAssetsAreIn) {
  ASSERT_TRUE(fly->IsPrepared());
  EXPECT_EQ(ObjectReceiveAnimation::Instance.Get().Get(), fly);
  EXPECT_EQ(fly->softObjects->animQueue.size(), 10u);
  EXPECT_EQ(fly->hardObjects->animQueue.size(), 10u);
  EXPECT_TRUE(fly->fueObjects->animQueue.empty());
  EXPECT_EQ(fly->softObjects->sprite.path, "sprites/CurrencySoft.svg");
  EXPECT_EQ(fly->hardObjects->sprite.path, "sprites/CurrencyHard.svg");
  EXPECT_EQ(fly->fueObjects->sprite.path, "sprites/CurrencyFuel.svg");
  EXPECT_TRUE(Flying().empty());
}

TEST_F(CurrencyFlyTest, CoinsPopAtTheStartFlyToTheCounterAndTheCounterSettles) {
  // No scatter, so that all the coins can be expected exactly at the starting point.
  fly->objectsSpread = {0, 0};
  fly->PlayOverlayCamera({1200, 700, 0}, AnimTarget::SOFT);
  app->RunFrames(1);
  std::vector<Engine::Node*> icons = Flying();
  ASSERT_EQ(icons.size(), 10u);
  for (Engine::Node* icon : icons) {
    // Without scatter the pop happens in place.
    EXPECT_NEAR(Centre(*icon).x, 1200, 0.01);
    EXPECT_NEAR(Centre(*icon).y, 700, 0.01);
    // After one frame the icon is still growing, so its scale must be well below full size.
    EXPECT_LT(icon->GetLocalScale().x, 0.5f);
    EXPECT_EQ(icon->GetComponent<Engine::Image>()->sprite, "sprites/CurrencySoft.svg");
  }
  float largestCounter = 1.0f;
  float nearest = 1e9f;
  // Stops as soon as the last coin lands, or after 120 frames if one never does, which the check
  // below then reports. A coin turns inactive on landing, so its last sampled position may be
  // short of the counter; hence the 40 px allowance for the nearest distance.
  for (int frame = 0; frame < 120 && !Flying().empty(); ++frame) {
    app->RunFrames(1);
    largestCounter = std::max(largestCounter, soft->GetLocalScale().x);
    for (Engine::Node* icon : Flying())
      nearest = std::min(nearest, glm::length(Centre(*icon) - glm::vec2(300, 60)));
  }
  EXPECT_TRUE(Flying().empty()) << "every coin lands within two seconds";
  EXPECT_GT(largestCounter, 1.05f) << "the counter pulses while coins fly";
  EXPECT_LT(nearest, 40.0f) << "coins reach the counter";
  EXPECT_FLOAT_EQ(soft->GetLocalScale().x, 1.0f);
  EXPECT_EQ(fly->softObjects->animQueue.size(), 10u);
  EXPECT_FALSE(fly->softObjects->targetSequence.IsActive());
  EXPECT_FLOAT_EQ(hard->GetLocalScale().x, 1.0f);
}

// The limits are the spread plus a tenth and 1 px of leeway: 100 + 10 + 1 = 111 across and 50 + 5
// + 1 = 56 down. No coin may have landed yet, and only the hard counter pulses.
TEST_F(CurrencyFlyTest, ThePopScattersCoinsWithinTheSpread) {
  fly->objectsSpread = {100, 50};
  fly->PlayOverlayCamera({1000, 600, 0}, AnimTarget::HARD);
  Seconds(0.3);  // the shortest pop
  for (Engine::Node* icon : Flying()) {
    glm::vec2 offset = Centre(*icon) - glm::vec2(1000, 600);
    // OutBack overshoots by at most a tenth.
    EXPECT_LE(std::abs(offset.x), 111.0f);
    EXPECT_LE(std::abs(offset.y), 56.0f);
  }
  EXPECT_EQ(Flying().size(), 10u);
  EXPECT_GT(hard->GetLocalScale().x, 1.0f);
  EXPECT_FLOAT_EQ(soft->GetLocalScale().x, 1.0f);
}

TEST_F(CurrencyFlyTest, ASecondBurstLaunchesOnlyTheIdleCoinsAndTheCounterPulsesUntilTheLastIsBack) {
  fly->PlayOverlayCamera({1200, 700, 0}, AnimTarget::SOFT);
  // Waits for the first coins to come back. The two assertions below make sure that the burst is
  // split, with some coins idle and some in the air; otherwise the second burst would prove
  // nothing.
  app->RunUntil([this] { return !fly->softObjects->animQueue.empty(); }, 200);
  size_t idle = fly->softObjects->animQueue.size();
  ASSERT_GT(idle, 0u);
  ASSERT_LT(idle, 10u);
  // If three coins were idle, three are launched and seven are still on their way, which makes ten
  // in flight and none in the queue.
  fly->PlayOverlayCamera({400, 800, 0}, AnimTarget::SOFT);
  app->RunFrames(1);
  EXPECT_EQ(fly->softObjects->animQueue.size(), 0u) << "the idle coins fly again, no more";
  EXPECT_EQ(Flying().size(), 10u);
  bool pulsedToTheEnd = true;
  // The time limit keeps a coin that never lands from hanging the test. The pulse is checked
  // before each frame, while at least one coin is known to be flying.
  while (!Flying().empty() && app->GetTime().RealTime() < 10) {
    pulsedToTheEnd = pulsedToTheEnd && fly->softObjects->targetSequence.IsActive();
    app->RunFrames(1);
  }
  EXPECT_TRUE(pulsedToTheEnd);
  EXPECT_FLOAT_EQ(soft->GetLocalScale().x, 1.0f);
  EXPECT_FALSE(fly->softObjects->targetSequence.IsActive());
}

// The second burst passes no sprite and reuses the same icons, so it shows that the star belonged
// to one burst only. The two seconds in between let the first burst land.
TEST_F(CurrencyFlyTest, ACustomSpriteFliesInPlaceOfTheSetsOwn) {
  Presentation::Assets::SpriteReference star{"sprites/Star.svg", {64, 64}};
  fly->PlayWithSameCamera({800, 500, 0}, AnimTarget::SOFT, &star);
  app->RunFrames(1);
  for (Engine::Node* icon : Flying())
    EXPECT_EQ(icon->GetComponent<Engine::Image>()->sprite, "sprites/Star.svg");
  Seconds(2);
  fly->PlayWithSameCamera({800, 500, 0}, AnimTarget::SOFT);
  app->RunFrames(1);
  for (Engine::Node* icon : Flying())
    EXPECT_EQ(icon->GetComponent<Engine::Image>()->sprite, "sprites/CurrencySoft.svg");
}

// Both points mean the same place in canvas units: 0.25 * 1920 = 480 and 0.5 * 1080 = 540. The
// world point has a depth of 7, which must be replaced by the counter's 0.
TEST_F(CurrencyFlyTest, ScreenAndViewportPointsStartFromTheSamePlaceOnAHalfSizeScreen) {
  Engine::UiSystem::Current().SetScreenSize({960, 540});
  fly->objectsSpread = {0, 0};
  struct Case {
    const char* how;
    glm::vec3 point;
  };
  for (const Case& c : {Case{"viewport", {0.25f, 0.5f, 0}}, Case{"world", {480, 540, 7}}}) {
    SCOPED_TRACE(c.how);
    if (std::string(c.how) == "viewport")
      fly->PlayViewport(c.point, AnimTarget::SOFT);
    else
      fly->Play(c.point, AnimTarget::SOFT);
    app->RunFrames(1);
    ASSERT_FALSE(Flying().empty());
    // The canvas keeps its 1920x1080 units on the smaller screen.
    EXPECT_NEAR(Centre(*Flying().front()).x, 480, 0.01);
    EXPECT_NEAR(Centre(*Flying().front()).y, 540, 0.01);
    EXPECT_FLOAT_EQ(fly->startPos.z, 0.0f) << "the counter's depth";
    // The burst has to land before the next case, or the first flying icon might belong to the
    // earlier one.
    app->RunUntil([this] { return Flying().empty(); }, 200);
  }
}

// FUEL has a counter but no icons, and the other targets have no counter wired at all. None of
// them may launch anything, and a burst without coins must not start the counter's pulse either.
TEST_F(CurrencyFlyTest, TargetsWithoutIconsFlyNothingAndLeaveTheirCountersStill) {
  for (AnimTarget target : {AnimTarget::FUEL, AnimTarget::WOOD, AnimTarget::METAL, AnimTarget::NONE}) {
    SCOPED_TRACE(Engine::EnumName(target));
    fly->PlayOverlayCamera({900, 500, 0}, target);
    Seconds(0.3);
    EXPECT_TRUE(Flying().empty());
    EXPECT_FLOAT_EQ(fuel->GetLocalScale().x, 1.0f);
    EXPECT_FALSE(fly->fueObjects->targetSequence.IsActive());
  }
}

}  // namespace
