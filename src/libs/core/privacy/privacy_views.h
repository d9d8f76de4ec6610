#pragma once
/// The library's own age question and consent controls. The game asks with a screen of its own; these work
/// for any screen that binds them.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/application.h"
#include "engine/core/component.h"
#include "engine/ui/selectable.h"
#include "libs/core/privacy/user_privacy_settings.h"

namespace Ulvex::Privacy {

/// An age slider in whole years from the settings' minimum to maximum, starting at the default age. The
/// confirm button is enabled only above 0.
class AgeVerificationView : public Engine::Component {
 public:
  Engine::Ref<Engine::Button> confirmButton;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  int Value() const { return value; }
  /// The slider moved: clamped to the limits.
  void SetValue(int age);
  /// The age, with "+" at the maximum or above.
  std::string Label() const;
  bool CanConfirm() const { return value > 0; }
  /// Gives the shared record this age, completes the year of birth and saves.
  void Confirm();

 private:
  void Refresh();
  std::shared_ptr<UserPrivacySettings> settings;
  int value = 0;
  uint64_t clickSubscription = 0;
};

/// Opens the privacy policy and records the ad-targeting consent.
class UserConsentController : public Engine::Component {
 public:
  void OnCreate() override;
  /// Opens the settings' privacy-policy address in the system browser (nothing when there is none).
  void OpenPrivacyPolicy();
  void ToggleAdTargetingConsent(bool consent);

  /// How an address is opened (tests replace it); by default the desktop's browser.
  static std::function<void(const std::string&)>& UrlOpener();

 private:
  std::shared_ptr<UserPrivacySettings> settings;
  inline static Engine::AppStatic<std::function<void(const std::string&)>> urlOpener;
};

/// Hands an http or https address to the desktop's opener (xdg-open); other schemes are refused.
bool OpenInSystemBrowser(const std::string& url);

}  // namespace Ulvex::Privacy
