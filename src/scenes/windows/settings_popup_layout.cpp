/*
 * Builds the settings popup as a hidden canvas with one centred panel, whose rows are stacked by a
 * column. The window component comes from `make`, so a caller can supply a derived popup and keep
 * the same layout. The builder then hands that component references to the rows and controls it
 * has to drive, and connects the buttons to its methods through a `Ref` that is tested on each
 * click.
 */
#include "scenes/windows/settings_popup_layout.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "scenes/ui/vocabulary.h"
#include "scenes/windows/menu_widgets.h"
#include "screens/settings/on_off_button.h"

namespace Scenes {

using namespace Engine;
using namespace Scenes::Ui;
using namespace Scenes::MenuWidgets;
using Presentation::Settings::OnOffButton;
using Presentation::Settings::SettingElement;
using Presentation::Settings::SettingsPopup;
using Presentation::Settings::SettingType;

namespace {

// The panel's side padding of 70 on each side leaves 1120 - 140 = 980, which is the row width;
// change the three together.
constexpr float kWidth = 1120;
constexpr float kRowWidth = 980;
constexpr float kRowHeight = 112;

Node& Line(Node& column, const char* name, float height = kRowHeight) {
  return Sized(column.CreateChild(name), {kRowWidth, height});
}

// Returns the row's element with its type and references set but its texts still empty. Across the
// 980 units the title takes 0 to 340, the slider 350 to 830 and the value 850 to 980, so widening
// one part means moving its neighbours.
SettingElement& SettingRow(Node& column, const char* name, SettingType type) {
  Node& row = Line(column, name);
  Node& title = Place(row, "Title", {0.0f, 0.5f}, {0, 0}, {340, 80});
  Text& titleText = Label(title, "", Theme::kBody, Theme::kText, TextAlign::Left);
  Node& sliderNode = Place(row, "Slider", {0.0f, 0.5f}, {350, 0}, {480, kRowHeight});
  Slider& slider = SliderControl(sliderNode);
  Node& value = Place(row, "Value", {1.0f, 0.5f}, {0, 0}, {130, 80});
  Text& valueText = Heading(value, "", Theme::kTitle);
  valueText.align = TextAlign::Right;

  auto& element = row.AddComponent<SettingElement>();
  element.settingType = type;
  element.titleText = Ref<Text>(titleText);
  element.valueText = Ref<Text>(valueText);
  element.settingSlider = Ref<Slider>(slider);
  return element;
}

}  // namespace

SettingsPopup& BuildSettingsPopup(Node& parent, WindowMaker<SettingsPopup> make) {
  Node& window = ScreenCanvas(parent, "SettingsPopup", 0);
  // Switched off before the component is added, so the popup is put together while hidden and
  // something else has to show it.
  window.SetActive(false);
  auto& popup = make(window);
  popup.windowType = Presentation::Windows::WindowType::SettingsPopup;
  popup.canvas = Ref<Canvas>(*window.GetComponent<Canvas>());
  // The click handlers capture this reference, not `popup` itself, so a click after the popup is
  // gone does nothing.
  Ref<SettingsPopup> self(popup);

  // The panel grows with its rows: the mission's rows show only in a mission.
  Node& panel = Panel(Place(window, "Panel", {0.5f, 0.5f}, {0, 0}, {kWidth, 600}));
  auto& column = Column(panel, 16);
  column.padding = {70, 56, 70, 64};
  column.childAlignment = {0.5f, 0.0f};
  panel.AddComponent<ContentSizeFitter>().verticalFit = FitMode::PreferredSize;

  Node& header = Line(panel, "Header", 96);
  // Equal insets on both sides keep the title centred in the row although only the right side
  // holds a button.
  Caption(Fill(header, "Title", {120, 0, 120, 0}), "settings_title", Theme::kHeading, Theme::kText, true);
  // The offset of 24 pushes the button past the row's right edge into the panel's padding, leaving
  // 70 - 24 = 46 units to the panel's edge.
  Node& close = Place(header, "Close", {1.0f, 0.5f}, {24, 0}, {Theme::kTouchTarget, Theme::kTouchTarget});
  IconButton(close, "IconClose", false).onClick.Subscribe(close, [self] {
    if (self) self->Close();
  });

  popup.settings.emplace_back(SettingRow(panel, "MusicVolume", SettingType::MusicVolume));
  popup.settings.emplace_back(SettingRow(panel, "EffectVolume", SettingType::EffectVolume));
  popup.settings.emplace_back(SettingRow(panel, "Sensitivity", SettingType::Sensitivity));

  // The level's controls: the sprint switch (the double-tap aim switch changes nothing, so it is left out).
  Node& sprintRow = Line(panel, "Sprint");
  Node& sprint = Place(sprintRow, "SprintToggle", {0.0f, 0.5f}, {0, 0}, {kRowWidth, 104});
  Ui::Button(sprint, "Toggle sprint OFF", Theme::ButtonLook::Quiet);
  ClickSound(sprint);
  // `Ui::Button` has created the "Label" child by now; its text is enlarged here because the
  // button call takes no size.
  sprint.Find("Label")->GetComponent<Text>()->fontSize = Theme::kTitle;
  sprint.AddComponent<OnOffButton>().btnType = OnOffButton::ButtonType::Sprint;
  // The whole row is listed, not just the switch, so hiding it leaves no gap in the column.
  popup.missionControls.emplace_back(sprintRow);

  Node& actions = Line(panel, "Actions", 128);
  // Both buttons stand on the row's lower edge at opposite ends; two widths of 420 in 980 leave
  // 140 between them.
  Node& back = Place(actions, "MainMenu", {0.0f, 1.0f}, {0, 0}, {420, Theme::kTouchTarget});
  auto& backButton = CaptionButton(back, "settings_main_menu", Theme::ButtonLook::Danger);
  backButton.onClick.Subscribe(back, [self] {
    if (self) self->ReturnToMainMenu();
  });
  popup.returnToMainMenuButton = Ref<Engine::Button>(backButton);
  Node& confirm = Place(actions, "Confirm", {1.0f, 1.0f}, {0, 0}, {420, Theme::kTouchTarget});
  CaptionButton(confirm, "button_confirm", Theme::ButtonLook::Primary).onClick.Subscribe(confirm, [self] {
    if (self) self->ConfirmSettings();
  });
  return popup;
}

}  // namespace Scenes
