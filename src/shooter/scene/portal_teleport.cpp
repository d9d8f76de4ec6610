/*
 * A player entering the trigger starts one coroutine that shows the loading screen, fades it in,
 * loads the scene and fades out again. Each step is awaited before the next, so the load begins
 * only behind the finished fade.
 */
#include "shooter/scene/portal_teleport.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace Shooter {

void PortalTeleport::OnFirstFrame() {
  if (canvasGroup) canvasGroup->alpha = 0;
}

void PortalTeleport::OnTriggerEnter(Engine::Collider& other) {
  // The flag is never cleared, so a portal starts one teleport at most, even if the player enters
  // again during the fade.
  if (teleporting || !other.GetNode().CompareTag("Player")) return;
  teleporting = true;
  // The fades and the load outlive this scene: the teleport goes with the scene it leaves.
  Engine::Unscoped unscoped;
  Teleport(Engine::Ref<PortalTeleport>(this)).Forget();
}

Engine::Task<> PortalTeleport::Fade(Engine::Ref<Engine::CanvasGroup> group, float to, float duration) {
  if (!group) co_return;
  float from = group->alpha;
  float elapsed = 0;
  // The group is tested again after every wait, as it may be destroyed between frames.
  while (group && elapsed < duration) {
    auto frame = Engine::NextFrame();
    co_await frame;
    elapsed += static_cast<float>(Engine::Application::Current().GetTime().DeltaTime());
    if (group)
      group->alpha = from + (to - from) * std::clamp(duration > 0 ? elapsed / duration : 1.0f, 0.0f, 1.0f);
  }
  if (group) group->alpha = to;
}

Engine::Task<> PortalTeleport::Teleport(Engine::Ref<PortalTeleport> self) {
  // Everything needed after the first wait is copied here, because the portal may be gone once its
  // scene is replaced. Only the last step needs the portal itself and tests for it.
  Engine::Ref<Engine::CanvasGroup> group = self->canvasGroup;
  float duration = self->fadeDuration;
  std::string scene = self->sceneToLoad;
  if (self->loadingScreen) self->loadingScreen->SetActive(true);
  if (self->sceneText) self->sceneText->SetText(self->displayName);
  auto fadeIn = Fade(group, 1, duration);
  co_await fadeIn;
  auto load = Engine::Application::Current().GetWorld().LoadScene(scene, Engine::LoadMode::Single).done;
  co_await load;
  auto fadeOut = Fade(group, 0, duration);
  co_await fadeOut;
  if (self) self->GetNode().SetActive(false);
}

}  // namespace Shooter
