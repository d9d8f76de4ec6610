/*
 * Clamps the chosen age to the configured limits, copies a confirmed age and the ad-targeting
 * choice into the shared privacy record, and starts the system browser for the policy address.
 * Both components load their settings in `OnCreate` and later use them without a null check, so
 * creation has to come first.
 */
#include "libs/core/privacy/privacy_views.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "libs/core/privacy/user_privacy_data.h"
#include "libs/core/settings/project_settings_database.h"

extern char** environ;

namespace Ulvex::Privacy {

void AgeVerificationView::OnCreate() {
  settings = ProjectSettingsDatabase::LoadOrCreateSettingsAsset<UserPrivacySettings>();
  // An upper limit below the minimum is raised to it, since std::clamp is undefined for crossed
  // limits: with minimum 18 and maximum 10, a default of 5 gives 18.
  value = std::clamp(settings->DefaultAge(), settings->MinAge(),
                     std::max(settings->MinAge(), settings->MaxAge()));
  Refresh();
}

void AgeVerificationView::OnEnable() {
  if (confirmButton) clickSubscription = confirmButton->onClick.Subscribe(*this, [this] { Confirm(); });
}

void AgeVerificationView::OnDisable() {
  if (confirmButton) confirmButton->onClick.Unsubscribe(clickSubscription);
}

void AgeVerificationView::SetValue(int age) {
  value = std::clamp(age, settings->MinAge(), std::max(settings->MinAge(), settings->MaxAge()));
  Refresh();
}

std::string AgeVerificationView::Label() const {
  // With a maximum of 65, 64 reads "64" and 65 reads "65+".
  return std::to_string(value) + (value >= settings->MaxAge() ? "+" : "");
}

void AgeVerificationView::Refresh() {
  if (confirmButton) confirmButton->SetInteractable(CanConfirm());
}

void AgeVerificationView::Confirm() {
  if (!CanConfirm()) return;
  auto record = UserPrivacyData::Global();
  // Unlike `SetAge`, this only stores the value; completing and saving are left to the calls
  // below.
  record->SetAgeOnly(value);
  record->TryUpdateDataBasedOnServerTime();
  record->Save();
  record->TryUpdateDataBasedOnServerTime();
}

void UserConsentController::OnCreate() {
  settings = ProjectSettingsDatabase::LoadOrCreateSettingsAsset<UserPrivacySettings>();
}

std::function<void(const std::string&)>& UserConsentController::UrlOpener() {
  std::function<void(const std::string&)>& opener = urlOpener.Get();
  if (!opener) opener = [](const std::string& url) { OpenInSystemBrowser(url); };
  return opener;
}

void UserConsentController::OpenPrivacyPolicy() {
  if (settings->PrivacyPolicyUrl().empty()) return;
  auto opener = UrlOpener();
  opener(settings->PrivacyPolicyUrl());
}

void UserConsentController::ToggleAdTargetingConsent(bool consent) {
  UserPrivacyData::Global()->SetAdTargeting(consent);
}

// True means that the opener process was started, not that a page was shown.
bool OpenInSystemBrowser(const std::string& url) {
  // The address is data: it goes to the opener as one argument, never through a shell.
  if (!url.starts_with("https://") && !url.starts_with("http://")) {
    Engine::Log::Warning("Not opening an address that is not http or https: " + url);
    return false;
  }
  std::string program = "xdg-open";
  // posix_spawnp wants a null-terminated array of mutable pointers; both strings outlive the call.
  std::vector<char*> argv = {program.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t child = 0;
  // The error comes back as the return value; on failure there is no child to reap.
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
    Engine::Log::Warning("Could not start xdg-open for " + url);
    return false;
  }
  // xdg-open hands the address over and ends; reap it without holding up the frame.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

}  // namespace Ulvex::Privacy
