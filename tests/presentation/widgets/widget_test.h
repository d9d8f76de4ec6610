#pragma once
// A running game over the shipped assets, past its start-up with the asset lists loaded, and a screen canvas
// at the reference size, so canvas units are pixels. Fingers go through the real input and hit testing.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/application.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"
#include "foundation/init/init_manager.h"
#include "presentation/assets/asset_manager.h"
#include "presentation/media_test.h"
#include "support/log_capture.h"
#include "support/pointer_driver.h"

namespace WidgetTesting {

class WidgetTest : public ::testing::Test {
 protected:
  WidgetTest() {
    using State::Core::Init::InitManager;
    using State::Core::Init::InitPhase;
    Engine::UiSystem::Current().SetScreenSize({1920, 1080});
    InitManager::SetProjectInit([] {
      InitManager::WaitForAt(InitPhase::Assets, Presentation::Assets::AssetManager::Instance()->LoadLists());
    });
    InitManager::Instance()->Init();
    app->RunUntil([] { return InitManager::Current() == InitPhase::Completed; }, 600);
    screen = &scene.CreateRoot("Screen");
    screen->AddComponent<Engine::Canvas>();
    screen->AddComponent<Engine::RectTransform>();
  }

  /// A child of the screen with a fixed size, its centre at `centre`.
  Engine::Node& Box(const std::string& name, glm::vec2 centre, glm::vec2 size,
                    Engine::Node* parent = nullptr) {
    Engine::Node& node = (parent ? *parent : *screen).CreateChild(name);
    auto& rect = node.AddComponent<Engine::RectTransform>();
    rect.Place({0, 0}, centre, size);
    rect.pivot = {0.5f, 0.5f};
    return node;
  }

  /// Makes `node` a pressable button with an image.
  Engine::Button& MakeButton(Engine::Node& node) {
    auto& image = node.AddComponent<Engine::Image>();
    auto& button = node.AddComponent<Engine::Button>();
    button.targetGraphic = Engine::Ref<Engine::Graphic>(image);
    return button;
  }

  /// The pivot of a node in canvas units.
  static glm::vec2 Centre(const Engine::Node& node) {
    auto* rect = node.GetComponent<Engine::RectTransform>();
    Engine::Rect world = rect->WorldRect();
    return world.Min() + world.Size() * rect->pivot;
  }

  void Seconds(double seconds) { app->RunFrames(static_cast<int>(seconds * 60 + 0.5)); }

  LogCapture log;  // declared first: it outlives the application and sees what the shutdown logs
  std::unique_ptr<Engine::Application> app = std::make_unique<Engine::Application>(
      Engine::ApplicationOptions{.assetDir = ShippedAssets(), .logToFile = false});
  Engine::Scene& scene = app->GetWorld().CreateScene("WindowsScene");
  Engine::Node* screen = nullptr;
  PointerDriver finger{*app};
};

}  // namespace WidgetTesting
