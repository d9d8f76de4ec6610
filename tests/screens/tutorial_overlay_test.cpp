#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "screens/menu_game.h"
#include "screens/tutorial/tutorial_controller.h"
#include "screens/tutorial/tutorial_overlay.h"
#include "state/tutorial/tutorial_manager.h"

using namespace MenuTesting;
using Engine::Rect;
using Engine::RectTransform;
using Screens::TutorialFocusMask;
using Screens::TutorialOverlay;

namespace {

/// The real game in its menu with the tutorial's overlay up and nothing of it shown.
struct OverlayGame {
  OverlayGame() : game(StartGame({.dataDir = FreshDataFolder()})) {
    Settle(*game);
    game->Drag("Windows/AgeTagPopup/Panel/AgeSlider/Slider", {2000, 0});
    Settle(*game);
    game->Tap("Windows/AgeTagPopup/Panel/Actions/Confirm");
    Settle(*game);
    overlay = &game->Component<TutorialOverlay>("Windows/TutorialOverlay");
    overlay->ClearArrows();
    overlay->HideOverlay();
    overlay->HideAllAdvisors();
    game->Step(2);
  }
  RectTransform& Rect(const std::string& path) { return game->Component<RectTransform>(path); }
  Engine::Rect Piece(int index) { return overlay->overlayPieces[index]->WorldRect(); }

  std::unique_ptr<GameDriver> game;
  TutorialOverlay* overlay = nullptr;
};

}  // namespace

// The dimming pieces meet the cut-out, or leave the border's 10 units around a rectangular one.
TEST(TutorialOverlay, DimsAroundTheCutOutWithRoomForItsBorder) {
  OverlayGame g;
  RectTransform& workshop = g.Rect("Windows/MainMenu/Safe/Workshop");
  Rect target = workshop.WorldRect();
  for (auto [mask, margin] :
       {std::pair{TutorialFocusMask::Rect, 10.0f}, std::pair{TutorialFocusMask::Circle, 0.0f}}) {
    g.overlay->ShowFocusOverlay(workshop, nullptr, nullptr, false, mask);
    g.game->Step(2);
    EXPECT_NEAR(g.Piece(0).x + g.Piece(0).width, target.x - margin, 0.5f);   // left
    EXPECT_NEAR(g.Piece(1).y + g.Piece(1).height, target.y - margin, 0.5f);  // top
    EXPECT_NEAR(g.Piece(2).y, target.y + target.height + margin, 0.5f);      // bottom
    EXPECT_NEAR(g.Piece(3).x, target.x + target.width + margin, 0.5f);       // right
    EXPECT_EQ(g.overlay->overlayFocusBorder->GetNode().IsActiveSelf(), mask == TutorialFocusMask::Rect);
  }
}

// Without a faked press, a round cut-out lets a tap inside its ellipse through to the control and
// swallows taps in the corners of its rectangle.
TEST(TutorialOverlay, RoundCutOutPassesTapsInsideItsEllipseOnly) {
  OverlayGame g;
  RectTransform& workshop = g.Rect("Windows/MainMenu/Safe/Workshop");
  g.overlay->ShowFocusOverlay(workshop, nullptr, nullptr, false, TutorialFocusMask::Circle);
  g.game->Step(2);
  Engine::Node& focus = g.game->Get("Windows/TutorialOverlay/Focus");
  Rect cut = g.game->ScreenRect(focus);
  EXPECT_EQ(g.game->HitAt({cut.x + 2, cut.y + 2}), &focus);
  Engine::Node* centre = g.game->HitAt(cut.Centre());
  ASSERT_NE(centre, nullptr);
  EXPECT_TRUE(centre == &workshop.GetNode() || centre->IsChildOf(workshop.GetNode()));

  EXPECT_TRUE(Screens::TutorialMaskedButton::IsInsideEllipse(Rect{0, 0, 100, 50}, {50, 25}));
  EXPECT_TRUE(Screens::TutorialMaskedButton::IsInsideEllipse(Rect{0, 0, 100, 50}, {97.9f, 25}));
  EXPECT_FALSE(Screens::TutorialMaskedButton::IsInsideEllipse(Rect{0, 0, 100, 50}, {98.5f, 25}));
  EXPECT_FALSE(Screens::TutorialMaskedButton::IsInsideEllipse(Rect{0, 0, 100, 50}, {5, 5}));
}

// A faked press runs the control's click once, from a tap anywhere in the cut-out.
TEST(TutorialOverlay, FakedPressClicksTheControlOnce) {
  OverlayGame g;
  RectTransform& shop = g.Rect("Windows/MainMenu/Safe/Shop");
  int clicks = 0;
  auto& button = *shop.GetNode().GetComponent<Engine::Button>();
  button.onClick.Clear();
  button.onClick.Subscribe([&clicks] { ++clicks; });
  g.overlay->ShowFocusOverlay(shop, nullptr, nullptr, true, TutorialFocusMask::Rect);
  g.game->Step(2);
  Engine::Node& focus = g.game->Get("Windows/TutorialOverlay/Focus");
  EXPECT_EQ(g.game->HitAt(g.game->ScreenCentre(focus)), &focus);
  g.game->Tap(g.game->ScreenCentre(focus));
  g.game->Step(2);
  EXPECT_EQ(clicks, 1);
  // The dimmed rest of the screen takes taps and reaches nothing under it.
  g.game->Tap({30, 300});
  g.game->Step(2);
  EXPECT_EQ(clicks, 1);
}

// An arrow sits on the middle of its control's top edge and shows only while the control does.
TEST(TutorialOverlay, ArrowFollowsItsControlAndHidesWithIt) {
  OverlayGame g;
  RectTransform& play = g.Rect("Windows/MainMenu/Safe/Play");
  Screens::TutorialArrow* arrow = g.overlay->SpawnArrow(Screens::TutorialController::DefaultArrow(play));
  ASSERT_NE(arrow, nullptr);
  g.game->Step(2);
  Rect target = play.WorldRect();
  EXPECT_NEAR(arrow->TipPosition().x, target.x + target.width / 2, 0.5f);
  EXPECT_NEAR(arrow->TipPosition().y, target.y, 0.5f);
  EXPECT_EQ(arrow->Direction(), 3) << "points down";
  play.GetNode().SetActive(false);
  g.game->Step(2);
  EXPECT_FALSE(arrow->pic->GetNode().IsActiveSelf());
  play.GetNode().SetActive(true);
  g.game->Step(2);
  EXPECT_TRUE(arrow->pic->GetNode().IsActiveSelf());
  g.overlay->ClearArrows();
  EXPECT_TRUE(g.overlay->arrows.empty());

  // Without a rotation an arrow turns by where it stands: on a 16:9 screen (300, 100) right of and above
  // the centre lies more above than beside it.
  Rect canvas = g.overlay->canvas->CanvasRect();
  glm::vec2 centre = canvas.Centre();
  EXPECT_EQ(g.overlay->GetAutoArrowRotation(centre + glm::vec2(300, -100)), 90.0f);
  EXPECT_EQ(g.overlay->GetAutoArrowRotation(centre + glm::vec2(-600, 100)), 180.0f);
  EXPECT_EQ(g.overlay->GetAutoArrowRotation(centre + glm::vec2(20, 300)), 270.0f);
}

// A continue button shown without a click action keeps what it did before.
TEST(TutorialOverlay, ContinueWithoutActionKeepsItsListeners) {
  OverlayGame g;
  int pressed = 0;
  g.overlay->ShowMiddleAdvisor(
      "One", true, "", [&pressed] { ++pressed; }, "Click");
  g.overlay->ShowMiddleAdvisor("Two", true, "", nullptr, "Click");
  g.game->Step(2);
  g.game->Tap("Windows/TutorialOverlay/MiddleAdvisor/Group/Continue");
  g.game->Step(2);
  EXPECT_EQ(pressed, 1);
}
