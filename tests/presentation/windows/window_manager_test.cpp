/*
 * Tests how the window manager queues opens and closes, stacks windows on layers and sorts them,
 * and how it treats the back key, background presses, exclusivity, hidden windows and destruction.
 * Windows made through the fixture note their callbacks in a shared journal, so a test can compare
 * the exact order of events. Operations are queued and carried out over later frames, so tests let
 * the manager settle before looking at the result, or run a fixed number of frames where it cannot
 * become idle. The journal is cleared after the set-up opens to leave just the step under test.
 */
#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "presentation/presentation_test.h"

using namespace PresentationTesting;
using Presentation::Windows::WindowBackBehaviour;
using Presentation::Windows::WindowBackgroundBehaviour;
using Presentation::Windows::WindowExclusivityFlag;
using Presentation::Windows::WindowOverlayBehaviour;

namespace {

// Adds access to a window's canvas order to the shared fixture, since stacking is checked through
// these numbers.
class WindowManagerTest : public PresentationTest {
 protected:
  int OrderOf(Window& window) { return window.canvas->sortingOrder; }
};

}  // namespace

TEST_F(WindowManagerTest, WindowsStackOnTheirLayerWithTheBackgroundJustBelowTheHighest) {
  auto& background = MakeBackground();
  auto& shop = MakeWindow("Shop", WindowType::Shop);
  auto& popup = MakeWindow("Popup", WindowType::GenericPopup);
  auto& hud = MakeWindow("Hud", WindowType::GameHud, WindowLayer::Bottom);
  // The hud takes no part in the background blend, so the background has to go under the shop and
  // not under the hud.
  hud.SetUseBackgroundBlend(false);
  Manager().Open(WindowType::GameHud);
  Manager().Open(WindowType::Shop);
  Settle();
  EXPECT_EQ(OrderOf(hud), 10);
  // The two layers start 2000 apart, at 10 and 2010. A second window on the same layer is 4
  // higher, at 2014, and the background sits one below the highest: 2009, then 2013.
  EXPECT_EQ(OrderOf(shop), 2010);
  // The fade can outlast the window operations, so it is waited for separately before the
  // background is examined.
  app->RunUntil([&] { return !background.IsFading(); });
  EXPECT_EQ(background.canvas->sortingOrder, 2009);

  Manager().Open(WindowType::GenericPopup);
  Settle();
  EXPECT_EQ(OrderOf(popup), 2014);
  app->RunUntil([&] { return !background.IsFading(); });
  EXPECT_EQ(background.canvas->sortingOrder, 2013);
  EXPECT_NEAR(background.currentAlpha, background.shownTarget, 0.002f);
  EXPECT_TRUE(shop.GetNode().IsActiveSelf()) << "a window overlaid with Nothing stays shown";

  // Closing everything fades the background out where it is and lets taps through again.
  Manager().CloseLayer(WindowLayer::Top);
  Settle();
  app->RunUntil([&] { return !background.IsFading(); });
  EXPECT_EQ(background.currentAlpha, 0.0f);
  EXPECT_FALSE(background.group->blocksRaycasts);
  EXPECT_FALSE(shop.GetNode().IsActiveSelf());
  EXPECT_FALSE(popup.GetNode().IsActiveSelf());
}

TEST_F(WindowManagerTest, ReopeningAnOpenWindowClosesWhatIsAboveItAndHandsItTheNewData) {
  MakeWindow("Shop", WindowType::Shop);
  MakeWindow("Weapon", WindowType::Weapon);
  MakeWindow("Popup", WindowType::GenericPopup);
  Manager().Open(WindowType::Shop);
  Manager().Open(WindowType::Weapon);
  Manager().Open(WindowType::GenericPopup);
  Settle();
  journal.clear();
  auto data = std::make_shared<TextData>("second");
  Manager().Open(WindowType::Shop, data);
  Settle();
  // Closing goes from the top down, and an uncovered window is refreshed before the one above it
  // reports its close. That gives Weapon.Refresh before Popup.OnClose and Shop.Refresh before
  // Weapon.OnClose. The shop then takes the new data and refreshes again, without an OnOpen.
  EXPECT_EQ(journal, (Journal{"Weapon.Refresh", "Popup.OnClose", "Shop.Refresh", "Weapon.OnClose",
                              "Shop.SetData", "Shop.Refresh"}));
  auto& shop = static_cast<NotingWindow&>(Manager().GetReferencedWindow(WindowType::Shop));
  // Compares the pointers, so the window must hold the very object that was passed to Open.
  EXPECT_EQ(shop.lastData, data);
  EXPECT_EQ(shop.shows, 1) << "it is not shown a second time";
}

TEST_F(WindowManagerTest, AWindowOverlaidWithCloseHasHiddenBeforeTheNewOneArrives) {
  auto& map = MakeWindow("Map", WindowType::MissionSelect);
  map.whenOverlaid = WindowOverlayBehaviour::Close;
  MakeWindow("Briefing", WindowType::MissionStartPopup);
  Manager().Open(WindowType::MissionSelect);
  Settle();
  journal.clear();
  Manager().Open(WindowType::MissionStartPopup);
  Settle();
  // The old window's OnClose precedes even SetData of the new one. With Hide instead of Close, as
  // in the next test, the order is reversed.
  EXPECT_EQ(journal, (Journal{"Map.OnClose", "Briefing.SetData", "Briefing.Refresh", "Briefing.OnOpen"}));
  EXPECT_FALSE(Manager().IsOpen(map));
}

TEST_F(WindowManagerTest, AWindowOverlaidWithHideGivesWayAndComesBackBeforeTheCoverLeaves) {
  auto& menu = MakeWindow("Menu", WindowType::MainMenu);
  menu.whenOverlaid = WindowOverlayBehaviour::Hide;
  auto& shop = MakeWindow("Shop", WindowType::Shop);
  Manager().Open(WindowType::MainMenu);
  Settle();
  journal.clear();
  Manager().Open(WindowType::Shop);
  Settle();
  // The cover opens completely before the menu gives way. OnClose is noted for hiding too, so it
  // does not prove that a window has left its stack.
  EXPECT_EQ(journal, (Journal{"Shop.SetData", "Shop.Refresh", "Shop.OnOpen", "Menu.OnClose"}));
  EXPECT_FALSE(menu.GetNode().IsActiveSelf());
  EXPECT_TRUE(Manager().IsOpen(menu)) << "its instance stays stacked while hidden";

  journal.clear();
  Manager().CloseTop(WindowType::Shop);
  // The menu's show animation runs to its end before the shop's hide animation starts.
  app->RunUntil([&] { return shop.GetNode().GetLocalScale().x < 1.0f; });
  EXPECT_EQ(menu.GetNode().GetLocalScale().x, 1.0f);
  Settle();
  // The menu is back and has reported OnOpen before the shop reports its close, so there is no
  // moment with neither window shown.
  EXPECT_EQ(journal, (Journal{"Menu.Refresh", "Menu.OnOpen", "Shop.OnClose"}));
  EXPECT_TRUE(menu.GetNode().IsActiveSelf());
}

TEST_F(WindowManagerTest, ClosingAWindowThatIsNotOpenOrAnEmptyLayerDoesNothing) {
  MakeWindow("Shop", WindowType::Shop);
  MakeWindow("Weapon", WindowType::Weapon);
  MakeWindow("Settings", WindowType::SettingsPopup);
  Manager().CloseTop(WindowType::Shop);
  Manager().CloseLayer(WindowLayer::Middle);
  Settle();
  EXPECT_TRUE(journal.empty());
  // Read together with the empty journal: requests that find nothing to close must still be taken
  // off the queue, or the manager would stay busy.
  EXPECT_FALSE(Manager().IsBusy());
  EXPECT_EQ(log.Count(Engine::LogLevel::Exception), 0);
}

TEST_F(WindowManagerTest, CloseTopOfALowerWindowClosesTheOnesAboveItTopDown) {
  MakeWindow("Shop", WindowType::Shop);
  MakeWindow("Weapon", WindowType::Weapon);
  MakeWindow("Settings", WindowType::SettingsPopup);
  Manager().Open(WindowType::Shop);
  Manager().Open(WindowType::Weapon);
  Manager().Open(WindowType::SettingsPopup);
  Settle();
  journal.clear();
  Manager().CloseTop(WindowType::Weapon);
  Settle();
  // Positions count from zero. Each OnClose follows the refresh of the window it uncovers:
  // Weapon.Refresh is 0, Settings.OnClose 1, Shop.Refresh 2 and Weapon.OnClose 3.
  EXPECT_EQ(IndexOf("Settings.OnClose"), 1);
  EXPECT_EQ(IndexOf("Weapon.OnClose"), 3);
  EXPECT_TRUE(Manager().IsOpen(WindowType::Shop));
  EXPECT_FALSE(Manager().IsOpen(WindowType::Weapon));
  EXPECT_FALSE(Manager().IsOpen(WindowType::SettingsPopup));
}

TEST_F(WindowManagerTest, TheManagerIsBusyFromTheEnqueueUntilTheLastAnimationHasEnded) {
  auto& shop = MakeWindow("Shop", WindowType::Shop);
  Manager().Open(WindowType::Shop);
  // No frame has run yet, so being busy begins with the request itself and not with the animation.
  EXPECT_TRUE(Manager().IsBusy());
  int busyFrames = 0;
  // The limit of 100 frames ends the loop even if the manager never becomes idle.
  while (Manager().IsBusy() && busyFrames < 100) {
    app->Step(1.0 / 60);
    ++busyFrames;
    // While the show animation runs, the scale may grow up to 1 but not overshoot it. The final
    // value is checked after the loop.
    if (Manager().IsBusy()) {
      EXPECT_LE(shop.GetNode().GetLocalScale().x, 1.0f);
    }
  }
  // 0.3 s of animation at 60 frames a second.
  EXPECT_GE(busyFrames, 18);
  EXPECT_EQ(shop.GetNode().GetLocalScale().x, 1.0f);
}

TEST_F(WindowManagerTest, AWindowThatMustBeClosedByItsOwnButtonHoldsBackTheBackKeyAndEveryLaterOperation) {
  auto& background = MakeBackground();
  auto& age = MakeWindow("Age", WindowType::AgeTagPopup);
  age.disableAutoClose = true;
  MakeButton(age, "Confirm", {0, 120}, [&age] { age.ActionClose(); });
  MakeWindow("Menu", WindowType::MainMenu, WindowLayer::Bottom);
  Manager().Open(WindowType::AgeTagPopup);
  Settle();

  // The back key queues a close that cannot proceed until the window's own button is pressed. The
  // menu's open lands behind it in the queue.
  finger.Back();
  Manager().Open(WindowType::MainMenu);
  // The waiting close keeps the manager from becoming idle, so a fixed 90 frames, 1.5 s, give the
  // menu ample time to appear if it wrongly could.
  app->RunFrames(90);
  EXPECT_TRUE(Manager().IsOpen(age));
  EXPECT_FALSE(Manager().IsOpen(WindowType::MainMenu)) << "operations behind the blocked close wait";
  EXPECT_TRUE(age.disableAutoCloseWaiting);
  // The background still aims at its shown strength: a close that is waiting must not start fading
  // it out.
  EXPECT_FLOAT_EQ(background.targetAlpha, background.shownTarget);

  // The offset repeats the button's position within the window, 120 units from the centre. This
  // press releases the waiting close, and the menu's open follows.
  finger.Tap(kCentre + glm::vec2(0, 120));
  Settle();
  EXPECT_EQ(age.hides, 1) << "the waiting close goes on, and no second one is queued";
  EXPECT_TRUE(Manager().IsOpen(WindowType::MainMenu));

  // Opened again it is blocked again; its button with no close waiting queues one close.
  Manager().Open(WindowType::AgeTagPopup);
  Settle();
  EXPECT_TRUE(age.IsBlocked());
  finger.Tap(kCentre + glm::vec2(0, 120));
  Settle();
  EXPECT_EQ(age.hides, 2);
  EXPECT_FALSE(Manager().IsOpen(age));
}

TEST_F(WindowManagerTest, AnExclusiveWindowClosesTheLayerDownToTheHolderOfItsFlag) {
  auto& shop = MakeWindow("Shop", WindowType::Shop);
  auto& weapon = MakeWindow("Weapon", WindowType::Weapon);
  MakeWindow("Popup", WindowType::GenericPopup);
  MakeWindow("Menu", WindowType::MainMenu);
  // Both windows claim the same flag, so just one of them may hold it at a time. The menu and the
  // popup claim none.
  for (Window* window : {static_cast<Window*>(&shop), static_cast<Window*>(&weapon)}) {
    window->isExclusive = true;
    window->exclusivityFlag = WindowExclusivityFlag::Screen;
  }
  Manager().Open(WindowType::MainMenu);
  Manager().Open(WindowType::Shop);
  Manager().Open(WindowType::GenericPopup);
  Settle();
  // The stack is Menu, Shop, Popup from the bottom. The shop holds the flag, so the popup above it
  // closes first, then the shop, and the menu below is left alone.
  Manager().Open(WindowType::Weapon);
  Settle();
  EXPECT_TRUE(Manager().IsOpen(WindowType::MainMenu)) << "the closing stops once the flag is free";
  EXPECT_FALSE(Manager().IsOpen(WindowType::Shop));
  EXPECT_FALSE(Manager().IsOpen(WindowType::GenericPopup));
  EXPECT_TRUE(Manager().IsOpen(WindowType::Weapon));

  // Already open on another channel, it takes no second flag and closes nothing.
  Manager().Open(WindowType::Weapon, nullptr, 1);
  Settle();
  EXPECT_TRUE(Manager().IsOpen(WindowType::MainMenu));
  // The stack counts instances, not windows: the menu once and the weapon window twice, once for
  // each channel.
  EXPECT_EQ(Manager().Stack(WindowLayer::Top)->Count(), 3);
}

TEST_F(WindowManagerTest, TheBackKeyActsOnTheTopWindowOfTheHighestLayerOnly) {
  finger.Back();  // every layer empty: nothing happens
  // Checked without running a frame, so a request queued by mistake would still be waiting and
  // show up here.
  EXPECT_FALSE(Manager().IsBusy());

  MakeWindow("Shop", WindowType::Shop);
  // The guide is on a higher layer than the shop, so the back key must reach the guide and leave
  // the shop open.
  auto& guide = MakeWindow("Guide", WindowType::Debug, WindowLayer::Tutorial);
  int events = 0;
  guide.backBehaviour = WindowBackBehaviour::SceneEvent;
  guide.backSceneEvent = [&events] { ++events; };
  Manager().Open(WindowType::Shop);
  Manager().Open(WindowType::Debug);
  Settle();
  finger.Back();
  Settle();
  EXPECT_EQ(events, 1);
  EXPECT_TRUE(Manager().IsOpen(WindowType::Shop));

  // The behaviour is changed while the guide is open, so it is read at the key press and not fixed
  // at opening. Switch closes the guide and opens the named type.
  guide.backBehaviour = WindowBackBehaviour::Switch;
  guide.backSwitchWindowType = WindowType::MainMenu;
  MakeWindow("Menu", WindowType::MainMenu);
  finger.Back();
  Settle();
  EXPECT_FALSE(Manager().IsOpen(WindowType::Debug));
  EXPECT_TRUE(Manager().IsOpen(WindowType::MainMenu));

  // With the guide gone, the menu opened by the switch is the top window and gets the next back
  // key. The quit request is there at once, with no frames in between.
  Manager().GetReferencedWindow(WindowType::MainMenu).backBehaviour = WindowBackBehaviour::ApplicationQuit;
  finger.Back();
  EXPECT_TRUE(app->QuitRequested());
}

TEST_F(WindowManagerTest, ACustomBackBehaviourWithoutItsOverrideIsReportedAndChangesNothing) {
  auto& shop = MakeWindow("Shop", WindowType::Shop);
  shop.backBehaviour = WindowBackBehaviour::Custom;
  Manager().Open(WindowType::Shop);
  Settle();
  finger.Back();
  Settle();
  EXPECT_TRUE(log.Contains("has no custom back behaviour"));
  // The close is not used as a fallback: a window set to Custom without an override stays open and
  // just logs the message.
  EXPECT_TRUE(Manager().IsOpen(shop));
}

TEST_F(WindowManagerTest, ASecondWindowOfATakenTypeIsRefusedAndTheFirstKeepsIt) {
  auto& first = MakeWindow("Shop", WindowType::Shop);
  auto& second = MakeWindow("ShopAgain", WindowType::Shop);
  EXPECT_TRUE(log.Contains("[WindowManager]: WindowType collision on Shop"));
  EXPECT_EQ(&Manager().GetReferencedWindow(WindowType::Shop), &first);
  EXPECT_TRUE(second.GetNode().IsActiveSelf()) << "the refused window is left as it was";
  // Removal goes by the window itself and not by its type. Otherwise dropping the refused window
  // would also unregister the first one.
  Manager().Deregister(second);
  EXPECT_EQ(&Manager().GetReferencedWindow(WindowType::Shop), &first);
}

TEST_F(WindowManagerTest, AWindowCountsAsOpenOnAnyChannelAndWhileHiddenUntilItsLastInstanceGoes) {
  auto& shop = MakeWindow("Shop", WindowType::Shop);
  shop.whenOverlaid = WindowOverlayBehaviour::Hide;
  MakeWindow("Weapon", WindowType::Weapon);
  // The shop is open on channel 2 alone, while the queries below name no channel and must still
  // find it.
  Manager().Open(WindowType::Shop, nullptr, 2);
  Manager().Open(WindowType::Weapon);
  Settle();
  EXPECT_FALSE(shop.GetNode().IsActiveSelf());
  EXPECT_TRUE(Manager().IsOpen(WindowType::Shop));
  // The shop lies under the weapon window, so reaching its instance on channel 2 means closing the
  // one above first.
  Manager().CloseSpecific(WindowType::Shop, 2);
  Settle();
  EXPECT_FALSE(Manager().IsOpen(WindowType::Shop));
  EXPECT_FALSE(Manager().IsOpen(WindowType::Weapon)) << "the window above it on its layer went first";
}

TEST_F(WindowManagerTest, APressOnTheBackgroundFollowsTheBehaviourOfTheWindowAboveIt) {
  MakeBackground();
  finger.Tap(kCorner);  // no window uses the background: nothing
  EXPECT_FALSE(Manager().IsBusy());

  auto& shop = MakeWindow("Shop", WindowType::Shop);
  // Set before the first tap, this makes the background swallow the press without closing the
  // window.
  shop.backgroundBehaviour = WindowBackgroundBehaviour::Ignore;
  Manager().Open(WindowType::Shop);
  Settle();
  finger.Tap(kCorner);
  Settle();
  EXPECT_TRUE(Manager().IsOpen(shop));

  int actions = 0;
  shop.backgroundBehaviour = WindowBackgroundBehaviour::SceneAction;
  shop.backgroundSceneEvent = [&actions] { ++actions; };
  finger.Tap(kCorner);
  // The action runs within the tap, with no settling. Unlike a close, it does not go through the
  // queue.
  EXPECT_EQ(actions, 1);
  finger.Tap(kCentre);  // on the window itself
  EXPECT_EQ(actions, 1);

  shop.backgroundBehaviour = WindowBackgroundBehaviour::Close;
  finger.Tap(kCorner);
  Settle();
  EXPECT_FALSE(Manager().IsOpen(shop));
}

TEST_F(WindowManagerTest, AWindowMarkedForDestructionGoesWhenItLeavesItsStack) {
  auto& loose = MakeWindow("Loose", WindowType::Weapon);
  // The reference turns empty when the node is destroyed, so it can be tested afterwards, where
  // the plain reference to the window would dangle.
  Engine::Ref<Engine::Node> looseNode(loose.GetNode());
  loose.MarkForDestroy();
  app->RunFrames(1);
  EXPECT_FALSE(looseNode) << "a window in no stack goes at once";

  auto& variant = MakeWindow("Variant", WindowType::MainMenu);
  variant.whenOverlaid = WindowOverlayBehaviour::Hide;
  MakeWindow("Shop", WindowType::Shop);
  Engine::Ref<Engine::Node> variantNode(variant.GetNode());
  Manager().Open(WindowType::MainMenu);
  Manager().Open(WindowType::Shop);
  Settle();
  // The window is hidden but still stacked, so its node must survive the mark. Destroying it now
  // would leave the stack with a dead window to bring back when the shop closes.
  variant.MarkForDestroy();
  EXPECT_TRUE(variantNode);
  EXPECT_FALSE(variantNode->IsActiveSelf()) << "hidden under the shop, it is only deactivated";

  Manager().CloseTop(WindowType::Shop);
  Settle();
  EXPECT_TRUE(variantNode && variantNode->IsActiveSelf()) << "it works on until its own close";
  Manager().CloseTop(WindowType::MainMenu);
  Settle();
  EXPECT_FALSE(variantNode);
}

TEST_F(WindowManagerTest, AWindowHiddenUnderAnotherWhenMarkedIsDestroyedOnlyAfterLeavingItsStack) {
  auto& variant = MakeWindow("Variant", WindowType::MainMenu);
  variant.whenOverlaid = WindowOverlayBehaviour::Hide;
  // The flag is set before the window opens, without MarkForDestroy. Being covered hides the
  // window but must not count as the close that destroys it.
  variant.destroyOnClose = true;
  MakeWindow("Shop", WindowType::Shop);
  Engine::Ref<Engine::Node> variantNode(variant.GetNode());
  Manager().Open(WindowType::MainMenu);
  Manager().Open(WindowType::Shop);
  Settle();
  ASSERT_TRUE(variantNode) << "still stacked under the shop";
  EXPECT_FALSE(variantNode->IsActiveSelf());
  // Closes the shop and then the variant beneath it, which leaves its stack here and is destroyed.
  Manager().CloseLayer(WindowLayer::Top);
  Settle();
  EXPECT_FALSE(variantNode);
  EXPECT_EQ(log.Count(Engine::LogLevel::Exception), 0);
}

TEST_F(WindowManagerTest, AWindowButtonOpensItsWindowAtEachClick) {
  MakeWindow("Shop", WindowType::Shop);
  Engine::Node& node = screen->CreateChild("ShopButton");
  node.AddComponent<Engine::RectTransform>().Place({0, 0}, {200, 200}, {160, 100});
  node.AddComponent<Engine::Graphic>();
  node.AddComponent<Engine::Button>();
  auto& button = node.AddComponent<Presentation::Windows::WindowButton>();
  button.parameter = WindowType::Shop;
  app->RunFrames(1);
  // The centre of the button, whose area extends from its position: 200 + 160 / 2 = 280 across and
  // 200 + 100 / 2 = 250 up. The frame run before it lets the new components start.
  finger.Tap({280, 250});
  Settle();
  EXPECT_TRUE(Manager().IsOpen(WindowType::Shop));
  Manager().CloseTop(WindowType::Shop);
  Settle();
  finger.Tap({280, 250});
  Settle();
  EXPECT_TRUE(Manager().IsOpen(WindowType::Shop));
}

TEST_F(WindowManagerTest, AnOperationOnAnUnregisteredTypeEndsTheLoopForGood) {
  MakeWindow("Shop", WindowType::Shop);
  // No window has this type. The operation raises an exception that ends the processing loop, so
  // the valid shop request behind it is never reached.
  Manager().Open(WindowType::Weapon);
  Manager().Open(WindowType::Shop);
  app->RunFrames(60);
  EXPECT_EQ(log.Count(Engine::LogLevel::Exception), 1);
  EXPECT_TRUE(log.Contains("no window is registered for Weapon"));
  // The manager stays busy from here on, because nothing takes the remaining request off the
  // queue. That is why the test runs a fixed 60 frames.
  EXPECT_TRUE(Manager().IsBusy());
  EXPECT_FALSE(Manager().IsOpen(WindowType::Shop));
}

TEST_F(WindowManagerTest, WithoutAnimationShowAndHideEndInOneFrameAndStillBlockTheirSignals) {
  using Presentation::Hideables::HideableSignal;
  auto& settings = MakeWindow("Settings", WindowType::SettingsPopup);
  settings.isAnimated = false;
  settings.hideableSignals = {HideableSignal::Currency, HideableSignal::Settings};
  auto& shop = MakeWindow("Shop", WindowType::Shop);
  shop.hideableSignals = {HideableSignal::Currency};

  Manager().Open(WindowType::SettingsPopup);
  // Two frames are far fewer than the 18 an animated show needs.
  app->RunFrames(2);
  EXPECT_FALSE(Manager().IsBusy());
  // Blocks are counted for each signal: showing adds one to every signal the window lists, and
  // hiding takes it away again.
  EXPECT_EQ(Manager().BlockCount(HideableSignal::Currency), 1);
  EXPECT_EQ(Manager().BlockCount(HideableSignal::Settings), 1);
  Manager().CloseTop(WindowType::SettingsPopup);
  app->RunFrames(2);
  EXPECT_FALSE(Manager().IsBusy());
  EXPECT_EQ(Manager().BlockCount(HideableSignal::Currency), 0);

  // This static switch applies to the whole class, so the shop ends just as fast although its own
  // isAnimated was left alone.
  Window::skipAnimation = true;
  Manager().Open(WindowType::Shop);
  app->RunFrames(2);
  EXPECT_FALSE(Manager().IsBusy());
  EXPECT_EQ(Manager().BlockCount(HideableSignal::Currency), 1);
}

TEST_F(WindowManagerTest, AStandInRegisteredForATypeIsWhatOpensUntilTheRealScreenIsGivenBack) {
  auto& real = MakeWindow("Menu", WindowType::MainMenu);
  // Built by hand and not by the fixture, since the type is already taken by the real menu. The
  // type, the journal and the inactive start are therefore set here.
  Engine::Node& node = screen->CreateChild("TutorialMenu");
  node.AddComponent<Engine::RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {600, 400});
  auto& variant = node.AddComponent<NotingWindow>();
  variant.windowType = WindowType::MainMenu;
  variant.journal = &journal;
  node.SetActive(false);

  Manager().ChangeReferencedWindow(variant);
  Manager().Deregister(real);  // not the registered one any more: nothing changes
  Manager().Open(WindowType::MainMenu);
  Settle();
  EXPECT_TRUE(Manager().IsOpen(variant));
  EXPECT_FALSE(Manager().IsOpen(real));

  Manager().ChangeReferencedWindow(real);
  Engine::Ref<Engine::Node> variantNode(node);
  variant.MarkForDestroy();
  Manager().Open(WindowType::MainMenu);
  Settle();
  EXPECT_TRUE(Manager().IsOpen(real));
  EXPECT_TRUE(variantNode) << "the open stand-in works on until its close";
  Manager().CloseLayer(WindowLayer::Top);
  Settle();
  EXPECT_FALSE(variantNode);
  EXPECT_FALSE(Manager().IsOpen(real));
}
