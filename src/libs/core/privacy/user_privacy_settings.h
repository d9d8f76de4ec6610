#pragma once
/// The limits of the first-start age question, the privacy-policy address and the time server that tells
/// the current year. Addresses have no built-in value: without a time server nothing is requested.

#include <string>

#include "libs/core/settings/remote_settings.h"

namespace Ulvex::Privacy {

class UserPrivacySettings : public JsonRemoteSettingsOf<UserPrivacySettings> {
 public:
  const std::string& PrivacyPolicyUrl() const { return privacyPolicyUrl; }
  bool AskForAge() const { return askForAge; }
  int DefaultAge() const { return defaultAge; }
  int MinAge() const { return minAge; }
  int MaxAge() const { return maxAge; }
  int AgeOfConsent() const { return ageOfConsent; }
  /// "http://host:port" of the time server; empty: no time requests.
  const std::string& TimeServerUrl() const { return timeServerUrl; }

  void Visit(Engine::RecordArchive& archive);

  std::string privacyPolicyUrl;
  bool askForAge = true;
  int defaultAge = 0;
  int minAge = 1;
  int maxAge = 65;
  int ageOfConsent = 18;
  std::string timeServerUrl;
};

}  // namespace Ulvex::Privacy
