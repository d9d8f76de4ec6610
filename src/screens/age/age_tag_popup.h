#pragma once
/// The first start's age question: the player's age on a slider and, from the age of consent on, whether
/// ads may match their interests, with a link to the privacy policy. Confirming stores the answers, accepts
/// the privacy policy, starts the tutorial and opens the main menu.

#include <memory>
#include <string>

#include "presentation/windows/window.h"

namespace Engine {
class Button;
class Slider;
class Text;
class Toggle;
}  // namespace Engine
namespace Ulvex::Privacy {
class UserPrivacySettings;
}

namespace Presentation::Age {

class AgeTagPopup : public Windows::Window {
 public:
  Engine::Ref<Engine::Text> ageLabel;
  Engine::Ref<Engine::Slider> ageSlider;
  /// On: ads may be targeted.
  Engine::Ref<Engine::Toggle> optOut;
  Engine::Ref<Engine::Button> confirmButton;
  /// Shown while `optOut` is on.
  Engine::Ref<Engine::Node> toggleOnPanel;
  /// The link to the privacy policy; shown only when an address is configured.
  Engine::Ref<Engine::Node> privacyPolicyLink;
  /// Loaded at every open.
  std::shared_ptr<Ulvex::Privacy::UserPrivacySettings> userPrivacySettings;

  int MinAge() const;
  int MaxAge() const;
  int AgeOfConsent() const;
  const std::string& PrivacyPolicyUrl() const;
  /// The slider's value as a whole number.
  int Age() const;

  void OnOpen() override;

  void ConfirmAge();
  /// The consent toggle's press: flips it while it is unlocked.
  void ClickOptOut();
  void ActionPrivacyPolicy();
  void UpdateAgeLabel();
  void RefreshOptOut();

 private:
  void SetupSlider();
  void SetupButton();
};

}  // namespace Presentation::Age
