/*
 * Checks how screen elements hide and come back as the signals they listen to are blocked and
 * unblocked. A test creates an element, registers it with the window manager, and then changes the
 * block counts, either directly or by opening and closing windows that carry signals. The manager
 * keeps one count per signal, and an element hides while its own count of active blocks is above
 * zero. Animated elements need frames to get there, and their animationCts is set while a sequence
 * runs, which the tests use to tell when it has ended.
 */
#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "presentation/hideables/hideable.h"
#include "presentation/presentation_test.h"

using namespace PresentationTesting;
using Presentation::Animations::TransformAnimationType;
using Presentation::Hideables::ChainHideable;
using Presentation::Hideables::Hideable;
using Presentation::Hideables::HideableSignal;
using Presentation::Hideables::SimpleHideable;

namespace {

class HideableTest : public PresentationTest {
 protected:
  // The element is set up but not registered. Tests do that themselves, because registering
  // decides its first state and may have to come after a window has opened or further fields have
  // been set.
  template <class H = SimpleHideable>
  H& MakeHideable(const std::string& name, std::vector<HideableSignal> signals, bool animated = false) {
    Engine::Node& node = screen->CreateChild(name);
    node.AddComponent<Engine::RectTransform>().Place({0.5f, 0}, {0, 60}, {800, 100});
    H& hideable = node.AddComponent<H>();
    hideable.blockingSignals = std::move(signals);
    hideable.isAnimated = animated;
    return hideable;
  }
  // While the window is open it holds one block on each of the given signals.
  Window& MakeBlockingWindow(const std::string& name, WindowType type, std::vector<HideableSignal> signals) {
    Window& window = MakeWindow(name, type);
    window.hideableSignals = std::move(signals);
    return window;
  }
  // Reads the node's own active flag, so an inactive parent would not make the element count as
  // hidden.
  static bool Shown(const Hideable& hideable) { return hideable.GetNode().IsActiveSelf(); }
  static float Scale(const Hideable& hideable) { return hideable.GetNode().GetLocalScale().x; }
};

}  // namespace

// The window opens before the element is registered, so the element has to pick up a block that
// already exists instead of being told about a new one.
TEST_F(HideableTest, AnElementRegisteredUnderABlockingWindowStartsHiddenAndAppearsWhenItCloses) {
  MakeBlockingWindow("Settings", WindowType::SettingsPopup, {HideableSignal::Currency});
  Manager().Open(WindowType::SettingsPopup);
  Settle();
  auto& bar = MakeHideable("CurrencyBar", {HideableSignal::Currency}, true);
  Manager().Register(bar);
  EXPECT_FALSE(Shown(bar)) << "its first state comes without animation";
  EXPECT_EQ(bar.activeBlocks, 1);

  Manager().CloseTop(WindowType::SettingsPopup);
  app->RunUntil([&] { return Shown(bar); });
  std::vector<float> scales;
  // The condition also records the scale each time it is checked, until the cleared animationCts
  // ends the wait. The first sample is then close to the start of the animation.
  app->RunUntil([&] {
    scales.push_back(Scale(bar));
    return !bar.animationCts;
  });
  EXPECT_LT(scales.front(), 0.2f) << "it scales in";
  // An exact comparison: the sequence has to end at full scale, not merely near it.
  EXPECT_EQ(Scale(bar), 1.0f);
}

// The count for Currency goes 2, 1, 0 as the windows close, and the element returns at 0. Closing
// the popup alone is not enough, as the shop still holds its block.
TEST_F(HideableTest, AnElementComesBackOnlyOnceEveryWindowBlockingItHasClosed) {
  MakeBlockingWindow("Shop", WindowType::Shop, {HideableSignal::Currency});
  MakeBlockingWindow("Settings", WindowType::SettingsPopup, {HideableSignal::Currency});
  auto& bar = MakeHideable("CurrencyBar", {HideableSignal::Currency});
  Manager().Register(bar);
  Manager().Open(WindowType::Shop);
  Manager().Open(WindowType::SettingsPopup);
  Settle();
  EXPECT_FALSE(Shown(bar));
  EXPECT_EQ(Manager().BlockCount(HideableSignal::Currency), 2);
  Manager().CloseTop(WindowType::SettingsPopup);
  Settle();
  EXPECT_FALSE(Shown(bar));
  Manager().CloseTop(WindowType::Shop);
  Settle();
  EXPECT_TRUE(Shown(bar));
}

// No frame runs between a change and its check, so the element must react inside the Block and
// Unblock calls themselves.
TEST_F(HideableTest, WithoutAnimationAnElementHidesAndShowsInTheSameStep) {
  auto& bar = MakeHideable("CurrencyBar", {HideableSignal::Settings});
  Manager().Register(bar);
  EXPECT_TRUE(Shown(bar));
  Manager().Block(HideableSignal::Settings);
  EXPECT_FALSE(Shown(bar));
  Manager().Unblock(HideableSignal::Settings);
  EXPECT_TRUE(Shown(bar));
}

TEST_F(HideableTest, AHideDuringTheShowAnimationCancelsItAndStartsAFrameLater) {
  auto& bar = MakeHideable("CurrencyBar", {HideableSignal::Currency}, true);
  Manager().Register(bar);
  Manager().Block(HideableSignal::Currency);
  // Waits for the hide to finish, so that the unblock starts a show from the beginning.
  app->RunUntil([&] { return !Shown(bar); });
  Manager().Unblock(HideableSignal::Currency);
  app->RunFrames(4);
  // The four frames must leave the show partway, with a scale between 0.01 and 1. Otherwise there
  // would be no running animation for the next block to cancel.
  ASSERT_LT(Scale(bar), 1.0f);
  ASSERT_GT(Scale(bar), 0.01f);

  Manager().Block(HideableSignal::Currency);
  // The change takes two frames: in the first the cancelled show sets the scale back to 1, and in
  // the second the hide begins to shrink it.
  app->RunFrames(1);
  EXPECT_EQ(Scale(bar), 1.0f) << "the cancelled show left the element at rest";
  app->RunFrames(1);
  EXPECT_LT(Scale(bar), 1.0f) << "the hide animates from the next frame on";
  app->RunUntil([&] { return !Shown(bar); });
  EXPECT_FALSE(bar.animationCts);
  // The hide puts the scale back to 1 once the element is inactive, so it does not stay shrunk.
  EXPECT_EQ(Scale(bar), 1.0f);
}

TEST_F(HideableTest, AChainElementHidesTheElementsThatWaitForItsSignal) {
  auto& currency = MakeHideable<ChainHideable>("Currency", {HideableSignal::Currency});
  // Hidden, the element blocks Settings; shown, it blocks the signal in chainUnblock instead. None
  // is counted here like other signals, which lets the test see the second block.
  currency.chainBlock = HideableSignal::Settings;
  currency.chainUnblock = HideableSignal::None;
  auto& settingsButton = MakeHideable("SettingsButton", {HideableSignal::Settings});
  Manager().Register(currency);
  Manager().Register(settingsButton);
  EXPECT_TRUE(Shown(currency));
  EXPECT_TRUE(Shown(settingsButton));
  EXPECT_EQ(Manager().BlockCount(HideableSignal::None), 1)
      << "a shown chain element holds its unblock signal";

  MakeBlockingWindow("Shop", WindowType::Shop, {HideableSignal::Currency});
  Manager().Open(WindowType::Shop);
  Settle();
  EXPECT_FALSE(Shown(currency));
  EXPECT_FALSE(Shown(settingsButton));
  // The block has moved from None to Settings, which is what hides the button although the shop
  // names only Currency.
  EXPECT_EQ(Manager().BlockCount(HideableSignal::None), 0);

  Manager().CloseTop(WindowType::Shop);
  Settle();
  EXPECT_TRUE(Shown(currency));
  EXPECT_TRUE(Shown(settingsButton));
  // A full round of hiding and showing leaves nothing behind on the chained signal.
  EXPECT_EQ(Manager().BlockCount(HideableSignal::Settings), 0);

  // The element is shown at this point and so holds the block on None, which has to go when it
  // leaves.
  Manager().Deregister(currency);
  EXPECT_EQ(Manager().BlockCount(HideableSignal::None), 0) << "leaving, it gives its block back";
  Manager().Block(HideableSignal::Currency);
  EXPECT_TRUE(Shown(currency)) << "a deregistered element no longer follows its signals";
}

// Counts are not held at zero: one unblock without a block takes both the manager's count and the
// element's from 0 to -1. The element counts as shown there too, but its show sequence runs again.
TEST_F(HideableTest, AnUnmatchedUnblockDrivesTheCountBelowZeroAndRestartsTheShow) {
  auto& bar = MakeHideable("CurrencyBar", {HideableSignal::Currency}, true);
  Manager().Register(bar);
  Manager().Unblock(HideableSignal::Currency);
  EXPECT_EQ(Manager().BlockCount(HideableSignal::Currency), -1);
  EXPECT_EQ(bar.activeBlocks, -1);
  EXPECT_TRUE(Shown(bar));
  // Read before a frame has run, so this is the scale the sequence starts from.
  EXPECT_FLOAT_EQ(Scale(bar), 0.01f) << "the show sequence starts over";
  app->RunFrames(30);
  EXPECT_EQ(Scale(bar), 1.0f);
}

TEST_F(HideableTest, ACustomAnimationWithoutItsOverrideIsReportedAndTheElementStillHides) {
  auto& bar = MakeHideable("CurrencyBar", {HideableSignal::Currency}, true);
  // Custom expects the element's class to supply the animation, and SimpleHideable does not.
  bar.animationClose = TransformAnimationType::Custom;
  Manager().Register(bar);
  Manager().Block(HideableSignal::Currency);
  app->RunFrames(2);
  EXPECT_FALSE(Shown(bar));
  // The error is logged once and does not stop the hide, so the element does not stay on screen
  // without an animation.
  EXPECT_EQ(log.Count(Engine::LogLevel::Exception), 1);
  EXPECT_TRUE(log.Contains("has no custom animation"));
}

// The whole path through real input: a tap opens the shop, the shop's signal hides the bar, and
// the back key closes the shop and releases the block.
TEST_F(HideableTest, ACurrencyBarGivesWayToAShopOpenedByATapAndReturnsOnTheBackKey) {
  MakeBlockingWindow("Shop", WindowType::Shop, {HideableSignal::Currency});
  auto& bar = MakeHideable("CurrencyBar", {HideableSignal::Currency}, true);
  Manager().Register(bar);
  Engine::Node& node = screen->CreateChild("ShopButton");
  node.AddComponent<Engine::RectTransform>().Place({1, 1}, {-100, -100}, {160, 120});
  node.AddComponent<Engine::Graphic>();
  node.AddComponent<Engine::Button>();
  node.AddComponent<Presentation::Windows::WindowButton>().parameter = WindowType::Shop;
  app->RunFrames(1);

  // Comes to the point (1760, 920), counted back from the same corner as the button's negative
  // offset.
  finger.Tap({1920 - 160, 1080 - 160});
  Settle();
  EXPECT_FALSE(Shown(bar));
  finger.Back();
  Settle();
  EXPECT_TRUE(Shown(bar));
  EXPECT_EQ(Scale(bar), 1.0f);
}
