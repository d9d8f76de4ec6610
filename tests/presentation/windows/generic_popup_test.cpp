/*
 * Drives a popup built by hand through the window manager and simulated taps, and checks its
 * texts, buttons, close action and periodic close check. The fixture creates the child nodes and
 * hands them to the popup as references. A test then fills a data object, opens the popup with it,
 * acts with the finger or lets frames pass, and reads the labels, counters and journal. Buttons
 * have to be laid out after each open before one of them can be tapped by position.
 */
#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "presentation/presentation_test.h"
#include "presentation/windows/generic_popup_window.h"

using namespace PresentationTesting;
using Presentation::Windows::ButtonStyleType;
using Presentation::Windows::GenericPopupWindow;
using Presentation::Windows::PopupButton;
using Presentation::Windows::PopupLabel;

namespace {

class GenericPopupTest : public PresentationTest {
 protected:
  GenericPopupTest() {
    // The prefix tells a looked-up text from a literal one: the id "trade_missing" reads "EN
    // trade_missing", while a given title carries no prefix.
    PopupLabel::getText = [](const std::string& id) { return "EN " + id; };
    popup = &MakeWindow<GenericPopupWindow>("Popup", WindowType::GenericPopup);
    Engine::Node& node = popup->GetNode();
    popup->titleLabel = Engine::Ref(node.CreateChild("Title").AddComponent<PopupLabel>());
    popup->descriptionLabel = Engine::Ref(node.CreateChild("Description").AddComponent<PopupLabel>());
    Engine::Node& row = node.CreateChild("Buttons");
    auto& rowRect = row.AddComponent<Engine::RectTransform>();
    rowRect.Place({0.5f, 1}, {0, -80}, {560, 110});
    popup->buttonParent = Engine::Ref(rowRect);
    // The function builds one button from an empty root node. It places each at the same position,
    // and the row has no layout component, so buttons overlap until Show spreads them.
    popup->buttonPrefab =
        Engine::Template{"ActionButton", [](Engine::Node& root) {
                           root.AddComponent<Engine::RectTransform>().Place({0, 0.5f}, {0, 0}, {160, 100});
                           root.AddComponent<Engine::Graphic>();
                           root.AddComponent<Engine::Button>();
                           root.AddComponent<PopupButton>();
                         }};
    auto& close = MakeButton(*popup, "Close", {250, -150}, [this] { popup->ActionClose(); });
    popup->closeButton = Engine::Ref(close.GetNode());
  }

  /// Opens the popup with `data` and lays its buttons out left to right, 200 units apart.
  void Show(std::shared_ptr<GenericPopupWindow::Data> data) {
    Manager().Open(WindowType::GenericPopup, std::move(data));
    Settle();
    // The buttons land at x = 0, 200, 400 and so on. At 160 units wide they leave gaps of 40, so a
    // tap on one centre cannot hit its neighbour.
    float x = 0;
    for (Engine::Node* child : popup->buttonParent->GetNode().GetChildren()) {
      // Buttons of an earlier open can still be children while they wait for destruction. Counting
      // them would shift the new ones to the right.
      if (child->IsPendingDestroy()) continue;
      child->GetComponent<Engine::RectTransform>()->anchoredPosition = {x, 0};
      x += 200;
    }
  }
  // Returns the live buttons in child order, skipping those pending destruction as Show does, so
  // indexes match the layout.
  std::vector<PopupButton*> Buttons() const {
    std::vector<PopupButton*> found;
    for (Engine::Node* child : popup->buttonParent->GetNode().GetChildren())
      if (!child->IsPendingDestroy()) found.push_back(child->GetComponent<PopupButton>());
    return found;
  }
  /// The centre of the n-th button on the screen.
  glm::vec2 ButtonAt(size_t index) const {
    // An index past the last button throws from at() instead of reading outside the vector.
    return Buttons().at(index)->GetNode().GetComponent<Engine::RectTransform>()->WorldRect().Centre();
  }
  // Makes a new object at each call, with both texts given by id and no callbacks or buttons, so a
  // test sets just what it is about.
  static std::shared_ptr<GenericPopupWindow::Data> Message() {
    auto data = std::make_shared<GenericPopupWindow::Data>();
    data->titleId = "trade_title";
    data->descriptionId = "trade_missing";
    return data;
  }

  GenericPopupWindow* popup = nullptr;
};

}  // namespace

TEST_F(GenericPopupTest, TextsFollowTheLanguageWhenGivenByIdAndStayAsGivenOtherwise) {
  auto data = Message();
  // With the id empty the label shows the literal title, which has nothing to look up again when
  // the language changes.
  data->titleId.clear();
  data->title = "Not enough metal";
  Show(data);
  EXPECT_EQ(popup->titleLabel->Text(), "Not enough metal");
  EXPECT_EQ(popup->descriptionLabel->Text(), "EN trade_missing");
  PopupLabel::getText = [](const std::string& id) { return "DE " + id; };
  popup->titleLabel->RefreshLanguage();
  popup->descriptionLabel->RefreshLanguage();
  EXPECT_EQ(popup->titleLabel->Text(), "Not enough metal");
  EXPECT_EQ(popup->descriptionLabel->Text(), "DE trade_missing");
}

TEST_F(GenericPopupTest, APressClosesThePopupAndRunsItsActionBeforeTheCloseIsPerformed) {
  MakeWindow("Shop", WindowType::Shop);
  int presses = 0;
  auto data = Message();
  // This button is never tapped. If its action ran by mistake, "press" would show up in the
  // journal compared below.
  data->actionList = {{[&] { journal.push_back("press"); }, "button_cancel", ButtonStyleType::Blue},
                      {[&] {
                         ++presses;
                         // The shop is requested from inside the press, yet the journal shows the
                         // popup's close action before the shop's first entry: the close is
                         // carried out ahead of this open.
                         Manager().Open(WindowType::Shop);
                       },
                       "button_shop", ButtonStyleType::Red}};
  data->closeAction = [&] { journal.push_back("Popup.closeAction"); };
  Show(data);
  std::vector<PopupButton*> buttons = Buttons();
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_EQ(buttons[0]->GetNode().GetName(), "ActionButton|button_cancel");
  EXPECT_EQ(buttons[1]->LabelId(), "button_shop");
  EXPECT_EQ(buttons[1]->Style(), ButtonStyleType::Red);

  journal.clear();
  glm::vec2 shop = ButtonAt(1);
  finger.Tap(shop);
  finger.Tap(shop);  // the close is still pending: dropped
  Settle();
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(journal, (Journal{"Popup.closeAction", "Shop.SetData", "Shop.Refresh", "Shop.OnOpen"}));
  EXPECT_FALSE(Manager().IsOpen(*popup));
}

TEST_F(GenericPopupTest, APopupWithoutButtonsOrCloseButtonStillClosesByTheBackKey) {
  auto data = Message();
  data->closeButtonEnabled = false;
  int closes = 0;
  data->closeAction = [&closes] { ++closes; };
  Show(data);
  EXPECT_TRUE(Buttons().empty());
  EXPECT_FALSE(popup->closeButton->IsActiveSelf());
  finger.Back();
  Settle();
  EXPECT_FALSE(Manager().IsOpen(*popup));
  EXPECT_EQ(closes, 1);

  Show(Message());
  // The new data leaves closeButtonEnabled at its default, so the button hidden by the previous
  // open has to be switched on again.
  EXPECT_TRUE(popup->closeButton->IsActiveSelf());
  finger.Tap(popup->closeButton->GetComponent<Engine::RectTransform>()->WorldRect().Centre());
  Settle();
  EXPECT_FALSE(Manager().IsOpen(*popup));
  EXPECT_EQ(closes, 1) << "each open has its own close action";
}

TEST_F(GenericPopupTest, OpeningItAgainReplacesTheTextsButtonsAndCloseCheck) {
  int firstChecks = 0, secondChecks = 0;
  auto first = Message();
  first->actionList = {{nullptr, "button_a"}, {nullptr, "button_b"}};
  first->closeCheck = [&firstChecks] {
    ++firstChecks;
    return false;
  };
  Show(first);
  // 70 frames are 1.17 s at 60 a second, enough for one check at the default interval but not for
  // two.
  app->RunFrames(70);
  EXPECT_EQ(firstChecks, 1);

  auto second = Message();
  second->descriptionId = "trade_other";
  second->actionList = {{nullptr, "button_c"}};
  second->closeCheck = [&secondChecks] {
    ++secondChecks;
    return false;
  };
  second->closeCheckInterval = 0.5f;
  Show(second);
  // 130 frames are 2.17 s, which holds four checks at 0.5 s. The lower bound leaves room for those
  // made while the popup settled.
  app->RunFrames(130);
  EXPECT_EQ(firstChecks, 1) << "the first check stopped";
  EXPECT_GE(secondChecks, 4);
  EXPECT_EQ(popup->descriptionLabel->Text(), "EN trade_other");
  ASSERT_EQ(Buttons().size(), 1u);
  EXPECT_EQ(Buttons()[0]->LabelId(), "button_c");
  // No style was given in the action list, so this is the default one.
  EXPECT_EQ(Buttons()[0]->Style(), ButtonStyleType::SingleRed);
  EXPECT_TRUE(Manager().IsOpen(*popup));
}

TEST_F(GenericPopupTest, ACloseCheckThatHoldsAlreadyClosesThePopupOneIntervalLater) {
  int closes = 0;
  auto data = Message();
  data->closeCheck = [] { return true; };
  data->closeAction = [&closes] { ++closes; };
  // Opened directly, because the frames that Show spends settling would count towards the interval
  // measured here.
  Manager().Open(WindowType::GenericPopup, data);
  app->RunFrames(50);  // 0.83 s
  EXPECT_TRUE(Manager().IsOpen(*popup));
  EXPECT_EQ(closes, 0);
  // 65 frames in all are 1.08 s, just past the interval: the close has been requested, but its
  // animation is still running.
  app->RunFrames(15);
  EXPECT_TRUE(log.Contains("[GenericPopupWindow] Closing window due to close check"));
  EXPECT_EQ(closes, 0) << "the close action waits for the hide animation";
  Settle();
  // Two more seconds would allow further checks. The count staying at one shows that checking
  // ended with the close.
  app->RunFrames(120);
  EXPECT_FALSE(Manager().IsOpen(*popup));
  EXPECT_EQ(closes, 1);
}
