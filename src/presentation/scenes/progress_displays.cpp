/*
 * Turns scene loads and start-up phases into bar widths and a line of text. One bar polls the
 * scene manager's current operation each frame, while the other waits for the phases in turn; both
 * scale a full width measured on their first frame. The text follows the current phase until
 * start-up completes, then its node is destroyed.
 */
#include "presentation/scenes/progress_displays.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/application.h"
#include "engine/core/node.h"
#include "engine/ui/rect_transform.h"
#include "foundation/init/init_manager.h"
#include "presentation/scenes/scene_manager.h"

namespace Presentation::Scenes {

using Engine::Ref;
using Engine::Task;
using State::Core::Init::InitPhase;
using StartUp = State::Core::Init::InitManager;

namespace {

void SetWidth(Engine::RectTransform& rect, float width) {
  rect.SetSize({width, rect.Size().y});
}

}  // namespace

// --- SceneProgressBar

void SceneProgressBar::OnFirstFrame() {
  if (sizeRect) maxWidth = sizeRect->Size().x;
}

void SceneProgressBar::OnEnable() {
  if (fillBarRect) SetWidth(*fillBarRect, 0);
}

void SceneProgressBar::OnDisable() {
  if (fillBarRect) SetWidth(*fillBarRect, 0);
}

void SceneProgressBar::OnFrame() {
  if (!fillBarRect) return;
  const auto& operation = SceneManager::Instance()->CurrentSceneOperation();
  // No operation, or one without a progress value, counts as 0. With `maxWidth` 200, a progress of
  // 0.25 gives a width of 50.
  float progress = operation && operation->progress ? *operation->progress : 0.0f;
  SetWidth(*fillBarRect, std::clamp(maxWidth * progress, 0.0f, maxWidth));
}

// --- InitProgressBar

void InitProgressBar::OnFirstFrame() {
  if (fillBarRect) maxWidth = fillBarRect->Size().x;
  // The bar follows the start-up to its end, also after its scene has been unloaded.
  Engine::Unscoped unscoped;
  // Must come after the width is read: the first phase sets the bar to 0, which would otherwise be
  // measured as full.
  FollowPhases(Ref(this)).Forget();
}

void InitProgressBar::SetProgress(float ratio) {
  if (!fillBarRect) return;
  SetWidth(*fillBarRect, std::clamp(maxWidth * ratio, 0.0f, maxWidth));
}

Task<> InitProgressBar::FollowPhases(Ref<InitProgressBar> self) {
  constexpr int kLast = static_cast<int>(InitPhase::Completed);
  for (int phase = 0; phase <= kLast; ++phase) {
    auto start = StartUp::WaitForStart(static_cast<InitPhase>(phase));
    co_await start;
    if (!self) co_return;
    // The cast keeps the fraction; integer division would give 0 for each phase before the last.
    self->SetProgress(static_cast<float>(phase) / kLast);
  }
}

// --- InitialDisplay

void InitialDisplay::OnCreate() {
  GetNode().SetParent(&StartUp::Instance()->GetNode());
}

void InitialDisplay::OnFrame() {
  if (label) {
    auto show = label;
    show(fmt::format("Currently : {}", Engine::EnumName(StartUp::Current())));
  }
  if (StartUp::Current() == InitPhase::Completed)
    Engine::Application::Current().GetWorld().Destroy(GetNode());
}

// --- LoadInitManager

void LoadInitManager::InitManager() {
  StartUp::Instance()->Init();
}

}  // namespace Presentation::Scenes
