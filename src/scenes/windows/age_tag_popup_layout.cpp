/*
 * Builds the window that asks for the player's age and wires it to its AgeTagPopup. The panel is a
 * column of fixed-height lines, created from top to bottom in the order they appear. Along the way
 * the popup receives references to the controls it works with: the age label, slider, opt-out
 * toggle, note, policy link and confirm button. Presses on the consent line and the policy link
 * are forwarded to the popup's own methods. The window is handed back inactive, so showing it is a
 * separate step.
 */
#include "scenes/windows/age_tag_popup_layout.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "scenes/ui/vocabulary.h"
#include "scenes/windows/menu_widgets.h"

namespace Scenes {

using namespace Engine;
using namespace Scenes::Ui;
using namespace Scenes::MenuWidgets;
using Presentation::Age::AgeTagPopup;
using Presentation::Windows::WindowBackBehaviour;
using Presentation::Windows::WindowType;

namespace {

// The column pads 100 on each side, and 1160 - 2 * 100 leaves the 960 of kInner. Change the three
// together.
constexpr float kWidth = 1160;
constexpr float kInner = 960;

// The column positions the line itself, so whatever goes inside is a child made with Fill or
// Place.
Node& Line(Node& column, const char* name, float height) {
  return Sized(column.CreateChild(name), {kInner, height});
}

}  // namespace

AgeTagPopup& BuildAgeTagPopup(Node& parent) {
  Node& window = ScreenCanvas(parent, "AgeTagPopup", 0);
  // Switched off before anything is added, so the window does not appear half built.
  window.SetActive(false);
  auto& popup = window.AddComponent<AgeTagPopup>();
  popup.windowType = WindowType::AgeTagPopup;
  popup.canvas = Ref<Canvas>(*window.GetComponent<Canvas>());
  // The question has to be answered: neither the back key nor a tap beside the panel closes it. The
  // back key's scene event stays unbound, so it does nothing.
  popup.backBehaviour = WindowBackBehaviour::SceneEvent;
  popup.backgroundBehaviour = Presentation::Windows::WindowBackgroundBehaviour::Ignore;
  // The click handlers capture this handle and test it, so a click that comes after the popup is
  // gone does nothing.
  Ref<AgeTagPopup> self(popup);

  Node& panel = Panel(Place(window, "Panel", {0.5f, 0.5f}, {0, 0}, {kWidth, 800}));
  auto& column = Column(panel, 10);
  column.padding = {100, 48, 100, 52};
  column.childAlignment = {0.5f, 0.0f};
  // Replaces the starting height of 800 with what the content needs: lines of 656, six gaps of 10
  // and padding of 48 + 52 make 816. A line added or resized moves the panel's height by itself.
  panel.AddComponent<ContentSizeFitter>().verticalFit = FitMode::PreferredSize;

  Caption(Fill(Line(panel, "Title", 84), "Text"), "age_title", Theme::kHeading, Theme::kText, true);
  Caption(Fill(Line(panel, "Description", 84), "Text"), "age_description", Theme::kSmall, Theme::kQuietText);

  Node& age = Fill(Line(panel, "Age", 104), "Value");
  Text& ageText = Heading(age, "1", 96);
  ageText.color = Theme::kPrimary;
  popup.ageLabel = Ref<Text>(ageText);

  Node& sliderNode = Fill(Line(panel, "AgeSlider", 104), "Slider");
  popup.ageSlider = Ref<Slider>(SliderControl(sliderNode));

  // The consent switch: the whole line takes the press, the box shows the state.
  Node& consent = Line(panel, "Consent", 104);
  Node& consentButton = Fill(consent, "Button");
  consentButton.AddComponent<Image>().SetSliced("PanelInset", 16);
  // Written with its namespace because the helper function Button is visible here as well.
  auto& press = consentButton.AddComponent<Engine::Button>();
  press.targetGraphic = Ref<Graphic>(*consentButton.GetComponent<Image>());
  ClickSound(consentButton);
  // The press goes to the popup, not straight to the toggle, so the popup decides whether the
  // state changes.
  press.onClick.Subscribe(consentButton, [self] {
    if (self) self->ClickOptOut();
  });
  Node& box = Place(consentButton, "Box", {0.0f, 0.5f}, {20, 0}, {76, 76});
  // Box and check mark are pictures that take no taps, so a press on them reaches the button of
  // the whole line.
  Picture(box, "CheckBox");
  Node& mark = Fill(box, "Check", {6, 2, 2, 6});
  Image& markImage = Picture(mark, "IconCheck");
  // The box spans 20 to 96, so an inset of 124 leaves 28 units before the caption.
  Text& label = Caption(Fill(consentButton, "Label", {124, 0, 20, 0}), "age_ad_targeting", Theme::kBody,
                        Theme::kText, false, TextAlign::Left);
  // While locked the switch's caption greys out; the box keeps showing the state.
  auto& toggle = box.AddComponent<Toggle>();
  toggle.targetGraphic = Ref<Graphic>(label);
  toggle.checkmark = Ref<Graphic>(markImage);
  popup.optOut = Ref<Toggle>(toggle);

  Node& note = Line(panel, "Note", 56);
  Node& onPanel = Fill(note, "TargetingOn");
  Caption(onPanel, "age_ad_targeting_on", Theme::kSmall, Theme::kQuietText, false, TextAlign::Left);
  // Only the text is hidden. Its line stays active and keeps its 56 units, so the panel does not
  // change height when the note appears.
  onPanel.SetActive(false);
  popup.toggleOnPanel = Ref<Node>(onPanel);

  Node& actions = Line(panel, "Actions", 120);
  Node& link = Place(actions, "PrivacyPolicy", {0.0f, 1.0f}, {0, 0}, {440, Theme::kTouchTarget});
  // An invisible face takes the press; the icon shows the button's state.
  Block(link, Theme::Rgb(0x000000, 0.0f));
  auto& linkButton = link.AddComponent<Engine::Button>();
  ClickSound(link);
  linkButton.onClick.Subscribe(link, [self] {
    if (self) self->ActionPrivacyPolicy();
  });
  linkButton.targetGraphic =
      Ref<Graphic>(Picture(Place(link, "Icon", {0.0f, 0.5f}, {0, 0}, {56, 56}), "IconLink"));
  // The icon is 56 wide, so 72 leaves a gap of 16.
  Caption(Fill(link, "Label", {72, 0, 0, 0}), "age_privacy_policy", Theme::kBody, Theme::kHard, false,
          TextAlign::Left);
  popup.privacyPolicyLink = Ref<Node>(link);

  // Link and button sit at opposite ends of the line: 440 + 400 of the 960 units, with 120 free
  // between them.
  Node& confirm = Place(actions, "Confirm", {1.0f, 1.0f}, {0, 0}, {400, Theme::kTouchTarget});
  popup.confirmButton =
      Ref<Engine::Button>(CaptionButton(confirm, "button_confirm", Theme::ButtonLook::Primary));
  return popup;
}

}  // namespace Scenes
