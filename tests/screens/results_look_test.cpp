/*
 * Opens the HUD and four result popups at three screen sizes and checks their layout by measured
 * rectangles and sizes. Both tests share the ScreenLook fixture: they open a window in its game,
 * let frames pass, save a screenshot and hand the window to ExpectReadable, which walks the node
 * tree. The screenshots are not compared with anything; the verdict comes from the numbers. The
 * HUD test also checks its parts against each other and against the screen centre.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/hud/game_hud.h"
#include "screens/hud_fixture.h"
#include "screens/results/result_popups.h"
#include "state/currencies/currency_manager.h"

using namespace ScreenTesting;
using Goal = Presentation::Core::Missions::MissionGoal;
using State::Currency::CurrencyType;

namespace {

struct ScreenSize {
  int width, height;
};

// googletest builds a new fixture object for each test and size, so each run has its own game at
// GetParam's size.
class ScreenLook : public ::testing::TestWithParam<ScreenSize> {
 protected:
  RunningGame run{
      {.size = {GetParam().width, GetParam().height}, .window = true, .remote = R"({"ads_on": "3"})"}};

  // Half a unit of slack on each side absorbs rounding: on a 1280 wide screen a right edge at
  // 1280.4 passes and one at 1280.6 fails.
  bool Inside(const Engine::Rect& rect) {
    glm::vec2 screen = run.game.ScreenSize();
    return rect.x >= -0.5f && rect.y >= -0.5f && rect.x + rect.width <= screen.x + 0.5f &&
           rect.y + rect.height <= screen.y + 0.5f;
  }
  /// Every shown text is readable, fits the screen and is no id or placeholder; every button is large enough.
  void ExpectReadable(const Engine::Node& window) {
    // The lambda calls itself for the children, which needs a named std::function captured by
    // reference.
    std::function<void(const Engine::Node&)> visit = [&](const Engine::Node& node) {
      // Returning here skips the children too, so hidden parts of a window are not judged.
      if (!node.IsActiveInHierarchy()) return;
      if (auto* text = node.GetComponent<Engine::Text>(); text && !text->text.empty()) {
        EXPECT_GE(text->ShownSize(), 26.0f) << node.GetName() << ": " << text->text;
        EXPECT_EQ(text->text.find('#'), std::string::npos) << node.GetName() << ": " << text->text;
        // Ids carry underscores, so a label still showing "task_defuse_bomb" instead of its text
        // fails here.
        EXPECT_EQ(text->text.find('_'), std::string::npos) << node.GetName() << ": " << text->text;
        EXPECT_TRUE(Inside(run.game.ScreenRect(node))) << node.GetName();
      }
      if (node.GetComponent<Engine::Button>()) {
        glm::vec2 size = node.GetComponent<Engine::RectTransform>()->Size();
        // The shorter side counts: a 300 by 90 button fails although it is wide.
        EXPECT_GE(std::min(size.x, size.y), 96.0f) << node.GetName();
        EXPECT_TRUE(run.game.IsTappable(node)) << node.GetName();
      }
      for (Engine::Node* child : node.GetChildren()) visit(*child);
    };
    visit(window);
  }
  // The window needs a child named Panel. Only that panel must fit as a whole, but texts and
  // buttons are checked from the window's root.
  void ExpectPanelOnScreen(const std::string& window) {
    Engine::Node& root = run.game.Get("Windows/" + window);
    EXPECT_TRUE(Inside(run.game.ScreenRect(run.game.Get("Windows/" + window + "/Panel")))) << window;
    ExpectReadable(root);
  }
};

// googletest allows only letters, digits and underscores in this suffix and needs it unique, hence
// "1280x720".
std::string Name(const ::testing::TestParamInfo<ScreenSize>& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

}  // namespace

// The HUD over the menu scene's backdrop: four corners of information that keep clear of each other.
TEST_P(ScreenLook, TheHudKeepsItsPartsApartAndTheMiddleClear) {
  RunningGame::Level level = run.MakeLevel();
  level.character.PlayerHealth = 70;
  level.missions.missionTasks = {Task(1, Goal::Bomb, InteractionTypes::BombKit, "task_take_bomb_kit", true),
                                 Task(2, Goal::Bomb, InteractionTypes::Bomb, "task_defuse_bomb")};
  level.missions.currentTask = level.missions.missionTasks[1];
  auto data = std::make_shared<Presentation::GameHUD::GameHud::Data>();
  data->character = Engine::Ref<Cordon::Character>(level.character);
  run.Open(WindowType::GameHud, data);
  // Both events are raised after Open, so they reach a HUD that is already on screen.
  Presentation::Gameplay::MissionGameplayController::ChangeTaskAction->Invoke(0, 1, InteractionTypes::Bomb);
  Presentation::Gameplay::MissionGameplayController::BombTimerAction->Invoke(12.6f);
  run.game.Step(2);
  run.Screenshot("hud");

  std::vector<std::string> parts = {"Tasks", "BombPanel", "Settings", "Status"};
  std::vector<Engine::Rect> rects;
  for (const std::string& part : parts) {
    Engine::Rect rect = run.game.ScreenRect(run.game.Get("Windows/GameHud/SafeArea/" + part));
    EXPECT_TRUE(Inside(rect)) << part;
    rects.push_back(rect);
  }
  // Starting j at i + 1 compares each pair once: four parts give six pairs.
  for (size_t i = 0; i < rects.size(); ++i)
    for (size_t j = i + 1; j < rects.size(); ++j)
      EXPECT_TRUE(rects[i].Intersect(rects[j]).Empty()) << parts[i] << " overlaps " << parts[j];
  glm::vec2 centre = run.game.ScreenSize() * 0.5f;
  for (size_t i = 0; i < rects.size(); ++i) EXPECT_FALSE(rects[i].Contains(centre)) << parts[i];
  Engine::Node& hud = run.game.Get("Windows/GameHud");
  // Climbs from the hit node through its parents, since a hit on a child of the HUD would block
  // the aim as well. No hit at all ends the loop at once.
  for (Engine::Node* hit = run.game.HitAt(centre); hit; hit = hit->GetParent())
    EXPECT_NE(hit, &hud) << "the aim stays free for the level's controls";
  ExpectReadable(run.game.Get("Windows/GameHud"));
}

TEST_P(ScreenLook, ThePopupsFitTheScreen) {
  auto win = std::make_shared<Presentation::Gameplay::MissionWinPopup::Data>();
  win->missionRewards.prizeItems = {CurrencyType::Soft, CurrencyType::Hard, CurrencyType::Wood,
                                    CurrencyType::Metal};
  win->missionRewards.prizeAmounts = {250, 12, 4, 2};
  struct Shot {
    WindowType type;
    std::string name;
    std::shared_ptr<Presentation::Windows::Window::IData> data;
  };
  for (const Shot& shot : {Shot{WindowType::MissionWinPopup, "MissionWinPopup", win},
                           Shot{WindowType::MissionLosePopup, "MissionLosePopup", nullptr},
                           Shot{WindowType::OutOfFuelPopup, "OutOfFuelPopup", nullptr},
                           Shot{WindowType::RewardsPopup, "RewardsPopup", nullptr}}) {
    run.Open(shot.type, shot.data);
    run.game.Wait(0.4);
    run.Screenshot(shot.name);
    ExpectPanelOnScreen(shot.name);
    // Closed before the next pass, so each popup is measured and tapped without the previous one
    // over it.
    run.Windows().CloseTop(shot.type);
    run.Settle();
  }
}

// The sizes differ in shape as well as in size: about 1.78, 1.33 and 2.17 times as wide as high.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenLook,
                         ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1024, 768},
                                           ScreenSize{2340, 1080}),
                         Name);
