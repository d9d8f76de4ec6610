#include "screens/age/age_tag_popup.h"

#include <cmath>
#include <string>

#include "engine/core/node.h"
#include "engine/ui/controls.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "libs/core/privacy/privacy_views.h"
#include "libs/core/privacy/user_privacy_data.h"
#include "libs/core/privacy/user_privacy_settings.h"
#include "libs/core/settings/project_settings_database.h"
#include "presentation/windows/window_manager.h"
#include "state/save/save_manager.h"
#include "state/tutorial/tutorial_director.h"
#include "state/tutorial/tutorial_manager.h"

namespace Presentation::Age {

namespace {
/// Only web pages are opened; any other address counts as none.
bool IsWebAddress(const std::string& url) {
  return url.starts_with("https://") || url.starts_with("http://");
}
}  // namespace

using Ulvex::Privacy::UserPrivacyData;
using Ulvex::Privacy::UserPrivacySettings;

int AgeTagPopup::MinAge() const {
  return userPrivacySettings->MinAge();
}
int AgeTagPopup::MaxAge() const {
  return userPrivacySettings->MaxAge();
}
int AgeTagPopup::AgeOfConsent() const {
  return userPrivacySettings->AgeOfConsent();
}
const std::string& AgeTagPopup::PrivacyPolicyUrl() const {
  return userPrivacySettings->PrivacyPolicyUrl();
}

int AgeTagPopup::Age() const {
  return ageSlider ? static_cast<int>(std::lround(ageSlider->Value())) : 0;
}

void AgeTagPopup::OnOpen() {
  userPrivacySettings = Ulvex::ProjectSettingsDatabase::LoadOrCreateSettingsAsset<UserPrivacySettings>();
  if (privacyPolicyLink) privacyPolicyLink->SetActive(IsWebAddress(PrivacyPolicyUrl()));
  SetupSlider();
  SetupButton();
  RefreshOptOut();
}

void AgeTagPopup::SetupSlider() {
  if (!ageSlider) return;
  ageSlider->wholeNumbers = true;
  ageSlider->minValue = static_cast<float>(MinAge());
  ageSlider->maxValue = static_cast<float>(MaxAge());
  // One listener per popup: an earlier open's would answer twice.
  ageSlider->onValueChanged.UnsubscribeOwner(*this);
  ageSlider->onValueChanged.Subscribe(*this, [this](float value) {
    if (confirmButton) confirmButton->SetInteractable(value > 0);
    UpdateAgeLabel();
  });
  ageSlider->SetValue(static_cast<float>(userPrivacySettings->DefaultAge()));
}

void AgeTagPopup::SetupButton() {
  if (!confirmButton) return;
  // With no default age the player has to move the slider first.
  confirmButton->SetInteractable(userPrivacySettings->DefaultAge() > 0);
  confirmButton->onClick.UnsubscribeOwner(*this);
  confirmButton->onClick.Subscribe(*this, [this] { ConfirmAge(); });
}

void AgeTagPopup::UpdateAgeLabel() {
  int age = Age();
  if (ageLabel) ageLabel->text = std::to_string(age) + (age >= MaxAge() ? "+" : "");
  RefreshOptOut();
  if (confirmButton) confirmButton->GetNode().SetActive(age > 0);
}

void AgeTagPopup::RefreshOptOut() {
  if (!optOut) return;
  int age = Age();
  bool adult = age >= AgeOfConsent();
  if (!adult) {
    optOut->SetIsOn(false);
  } else if (!optOut->interactable) {
    // The age has just reached the age of consent: the toggle starts on.
    optOut->SetIsOn(true);
  }
  optOut->SetInteractable(adult);
  if (toggleOnPanel) toggleOnPanel->SetActive(optOut->isOn);
}

void AgeTagPopup::ClickOptOut() {
  if (!optOut || !optOut->interactable) return;
  optOut->SetIsOn(!optOut->isOn);
  if (toggleOnPanel) toggleOnPanel->SetActive(optOut->isOn);
}

void AgeTagPopup::ActionPrivacyPolicy() {
  const std::string& url = PrivacyPolicyUrl();
  if (!IsWebAddress(url)) return;
  auto opener = Ulvex::Privacy::UserConsentController::UrlOpener();
  if (opener) opener(url);
}

void AgeTagPopup::ConfirmAge() {
  std::shared_ptr<UserPrivacyData> privacy = UserPrivacyData::Global();
  privacy->SetAge(Age());
  privacy->SetAdTargeting(optOut && optOut->isOn);
  privacy->TryUpdateDataBasedOnServerTime();

  auto save = State::Core::Save::SaveManager::Instance();
  save->state->privacyPolicyAccepted = true;
  save->EnqueueSave();

  // A player who has been through the tutorial (and lost only the privacy answer) gets the real menu: a
  // tutorial menu put in its place now would stay there for good, the tutorial never running again.
  auto tutorial = State::Tutorial::TutorialManager::Instance();
  auto* director = State::Tutorial::ITutorialDirector::Current();
  if (director && !tutorial->IsFinished()) director->InjectMainMenu();
  tutorial->StartTutorial();

  Close();
  Windows::WindowManager::Instance()->Open(Windows::WindowType::MainMenu, nullptr, 0);
}

}  // namespace Presentation::Age
