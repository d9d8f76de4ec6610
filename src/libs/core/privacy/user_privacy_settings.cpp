/*
 * Registers the privacy settings type with the settings database during static initialization and
 * names its stored fields for the archive.
 */
#include "libs/core/privacy/user_privacy_settings.h"

#include "libs/core/settings/project_settings_database.h"

namespace Ulvex::Privacy {

namespace {
// The initializer's call does the work; the constant only gives it a place to run.
const bool registered = ProjectSettingsDatabase::RegisterType<UserPrivacySettings>();
}

void UserPrivacySettings::Visit(Engine::RecordArchive& archive) {
  (void)registered;
  VisitRemoteUrl(archive);
  archive.Field("privacyPolicyUrl", privacyPolicyUrl);
  archive.Field("askForAge", askForAge);
  archive.Field("defaultAge", defaultAge);
  archive.Field("minAge", minAge);
  archive.Field("maxAge", maxAge);
  archive.Field("ageOfConsent", ageOfConsent);
  archive.Field("timeServerUrl", timeServerUrl);
}

}  // namespace Ulvex::Privacy
