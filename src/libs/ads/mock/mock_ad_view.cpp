/*
 * Builds the tester's screen in code and runs it. `BuildMockAdView` makes the node tree and sets
 * the references the view works with; `Show` then fills the option container from the toggle
 * template, and `OnClose` reads the boxes and runs what was chosen. `toggleElements` and
 * `onCloseActions` grow in step, so one index serves both.
 */
#include "libs/ads/mock/mock_ad_view.h"

#include "engine/core/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace Ulvex::Ads {

namespace {
// Above every screen of the game.
constexpr int kSortingOrder = 30000;
constexpr float kOptionHeight = 110;

void BuildToggle(Engine::Node& root) {
  root.AddComponent<Engine::RectTransform>();
  auto& box = root.AddComponent<Engine::Graphic>();
  box.color = {0.93f, 0.93f, 0.95f, 1};
  auto& toggle = root.AddComponent<MockAdToggle>();
  toggle.targetGraphic = &box;
  Engine::Node& label = root.CreateChild("Label");
  label.AddComponent<Engine::RectTransform>().Stretch(90, 0, 0, 0);
}
}  // namespace

void MockAdToggle::OnCreate() {
  onClick.Subscribe(*this, [this] { isOn = !isOn; });
}

void MockAdView::OnEnable() {
  // The id is kept so that `OnDisable` can remove this handler; otherwise disabling and enabling
  // the view would leave two, and one press would close twice.
  if (closeButton) closeSubscription = closeButton->onClick.Subscribe(*this, [this] { OnClose(); });
}

void MockAdView::OnDisable() {
  if (closeButton) closeButton->onClick.Unsubscribe(closeSubscription);
}

void MockAdView::Show(const std::string& id, std::function<void()> closeAction,
                      const std::vector<Option>& options) {
  onCloseAction = std::move(closeAction);
  AdIdLabel = "Mock Ad:\n" + id;
  Engine::World& world = Engine::Application::Current().GetWorld();
  for (size_t i = 0; i < options.size(); ++i) {
    Engine::Node& element = world.Instantiate(toggleElementPrefab, toggleContainer.Get(), "Option");
    auto* toggle = element.GetComponentInChildren<MockAdToggle>(true);
    // Leaves before either list grows, so a row without a toggle cannot shift later actions onto
    // the wrong box.
    if (!toggle) continue;
    // Rows 0, 1 and 2 get the offsets 55, 165 and 275; a height of 100 in steps of 110 leaves 10
    // between them.
    if (auto* rect = element.GetComponent<Engine::RectTransform>())
      rect->Place({0.5f, 0}, {0, (static_cast<float>(i) + 0.5f) * kOptionHeight}, {900, kOptionHeight - 10});
    toggle->text = options[i].first;
    toggleElements.emplace_back(toggle);
    onCloseActions.push_back(options[i].second);
  }
}

void MockAdView::OnClose() {
  for (size_t i = 0; i < toggleElements.size(); ++i) {
    if (!toggleElements[i] || !toggleElements[i]->isOn) continue;
    // Runs a copy, which stays valid even if the action changes the list it came from.
    auto action = onCloseActions[i];
    if (action) action();
  }
  auto close = onCloseAction;
  if (close) close();
  // Comes last because the steps above still read the view's members, and the close action runs
  // while the screen still exists.
  Engine::Application::Current().GetWorld().Destroy(GetNode());
}

void BuildMockAdView(Engine::Node& root) {
  auto& canvas = root.AddComponent<Engine::Canvas>();
  canvas.overrideSorting = true;
  canvas.sortingOrder = kSortingOrder;
  canvas.referenceResolution = {1920, 1080};
  root.AddComponent<Engine::RectTransform>();

  // The backdrop covers the whole screen, so no press reaches what lies below.
  Engine::Node& backdrop = root.CreateChild("Backdrop");
  backdrop.AddComponent<Engine::RectTransform>().Stretch();
  backdrop.AddComponent<Engine::Graphic>().color = {0.05f, 0.06f, 0.08f, 0.96f};

  Engine::Node& panel = root.CreateChild("Panel");
  panel.AddComponent<Engine::RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {1000, 800});
  panel.AddComponent<Engine::Graphic>().color = {0.2f, 0.22f, 0.26f, 1};

  Engine::Node& label = panel.CreateChild("AdIdLabel");
  label.AddComponent<Engine::RectTransform>().Place({0.5f, 0}, {0, 90}, {900, 140});

  Engine::Node& options = panel.CreateChild("Options");
  // Room for three rows, the most the mock client offers: reward, failure and unavailability.
  options.AddComponent<Engine::RectTransform>().Place({0.5f, 0}, {0, 240}, {900, 3 * kOptionHeight});

  Engine::Node& close = panel.CreateChild("CloseButton");
  close.AddComponent<Engine::RectTransform>().Place({0.5f, 1}, {0, -90}, {400, 110});
  auto& closeGraphic = close.AddComponent<Engine::Graphic>();
  closeGraphic.color = {0.85f, 0.2f, 0.2f, 1};
  auto& button = close.AddComponent<Engine::Button>();
  button.targetGraphic = &closeGraphic;

  auto& view = root.AddComponent<MockAdView>();
  view.closeButton = &button;
  view.toggleContainer = &options;
  // Carries its build function with it, so the option template needs no registration in the world.
  view.toggleElementPrefab = Engine::Template{"MockAdClient/MockAdToggle", BuildToggle};
}

}  // namespace Ulvex::Ads
