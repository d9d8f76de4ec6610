#pragma once
/// The tester's ad screen: it names the placement and offers check boxes for the outcomes a tester wants
/// to see. It draws above everything else and takes all input while it is open. Closing it runs the checked
/// options' actions in the order they were made, then the close action, then removes the screen.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/scene.h"
#include "engine/ui/selectable.h"

namespace Ulvex::Ads {

/// A check box with a text: pressing it flips it.
class MockAdToggle : public Engine::Button {
 public:
  bool isOn = false;
  std::string text;
  void OnCreate() override;
};

class MockAdView : public Engine::Component {
 public:
  using Option = std::pair<std::string, std::function<void()>>;

  /// The template of one option: a node with a `MockAdToggle`.
  Engine::Template toggleElementPrefab;
  Engine::Ref<Engine::Button> closeButton;
  Engine::Ref<Engine::Node> toggleContainer;
  /// The text that names the placement.
  std::string AdIdLabel;

  void OnEnable() override;
  void OnDisable() override;

  void Show(const std::string& id, std::function<void()> closeAction, const std::vector<Option>& options);
  void OnClose();

  const std::vector<Engine::Ref<MockAdToggle>>& ToggleElements() const { return toggleElements; }

 private:
  std::vector<Engine::Ref<MockAdToggle>> toggleElements;
  /// The action of each check box, by position in `toggleElements`.
  std::vector<std::function<void()>> onCloseActions;
  std::function<void()> onCloseAction;
  Engine::SubscriptionId closeSubscription = 0;
};

/// Builds the screen's node tree: a full-screen canvas sorted above every other, a backdrop that catches
/// every press, the placement's label, the option list and the close button.
void BuildMockAdView(Engine::Node& root);

}  // namespace Ulvex::Ads
