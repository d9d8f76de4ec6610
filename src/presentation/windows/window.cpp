/*
 * Runs the base window's life around its animations and turns close requests into queued manager
 * operations. Showing calls the open hook, blocks the window's signals, arms the close block and
 * then animates; hiding releases the signals, animates and calls the close hook last. The bodies
 * are static coroutines that take a Ref by value, so a body can check after a suspension whether
 * its window still exists. A button that opens a window by type is here too.
 */
#include "presentation/windows/window.h"

#include "engine/core/node.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "foundation/helpers/easings.h"
#include "presentation/animations/transform_animations.h"
#include "presentation/windows/window_manager.h"

namespace Presentation::Windows {

using Animations::NotImplementedError;
using Animations::TransformAnimations;
using Engine::Ref;
using Engine::Task;

namespace Easings = Utility::General::Easings;

// Switching it on again does not bring the earlier behaviour back; that field stays Ignore until
// it is set anew.
void Window::SetUseBackgroundBlend(bool value) {
  useBackgroundBlend = value;
  if (!value) backgroundBehaviour = WindowBackgroundBehaviour::Ignore;
}

void Window::SetData(DataRef /*data*/) {
  Refresh();
}

// The request goes by type, so this window must be the one registered for `windowType`. The base
// call only queues it: the window is still open on return.
void Window::Close() {
  WindowManager::Instance()->CloseTop(windowType);
}

Task<> Window::AnimationCustom(float /*duration*/, float /*startRatio*/, float /*endRatio*/,
                               CancelToken /*ct*/) {
  // Without a co_await this is no coroutine: it throws at the call, inside AnimateBody, rather
  // than through the returned task.
  throw NotImplementedError(TypeName() + " has no custom animation");
}

void Window::BackCustomBehaviour() {
  throw NotImplementedError(TypeName() + " has no custom back behaviour");
}

void Window::BackgroundCustomBehaviour() {
  throw NotImplementedError(TypeName() + " has no custom background behaviour");
}

Task<> Window::Show(CancelToken ct) {
  return ShowBody(Ref(this), std::move(ct));
}
Task<> Window::Hide(CancelToken ct) {
  return HideBody(Ref(this), std::move(ct));
}
Task<> Window::ShowAnimation(CancelToken ct) {
  return AnimateBody(Ref(this), true, std::move(ct));
}
Task<> Window::HideAnimation(CancelToken ct) {
  return AnimateBody(Ref(this), false, std::move(ct));
}
Task<> Window::WaitIfBlocked(CancelToken ct) {
  return WaitIfBlockedBody(Ref(this), std::move(ct));
}

Task<> Window::ShowBody(Ref<Window> self, CancelToken ct) {
  self->OnOpen();
  // The loop runs over a copy, so the list may change while signals are being blocked. The same
  // signals must be listed at the hide, or the manager's counts no longer match.
  for (HideableSignal signal : std::vector<HideableSignal>(self->hideableSignals))
    WindowManager::Instance()->Block(signal);
  if (self->disableAutoClose) self->disableAutoCloseBlocking = true;
  auto animation = self->ShowAnimation(ct);
  co_await animation;
}

Task<> Window::HideBody(Ref<Window> self, CancelToken ct) {
  for (HideableSignal signal : std::vector<HideableSignal>(self->hideableSignals))
    WindowManager::Instance()->Unblock(signal);
  auto animation = self->HideAnimation(ct);
  co_await animation;
  if (self) self->OnClose();
}

Task<> Window::AnimateBody(Ref<Window> self, bool show, CancelToken ct) {
  if (!self->isAnimated || skipAnimation.Get()) co_return;
  TransformAnimationType kind = show ? self->animationOpen : self->animationClose;
  float duration = self->animDuration;
  float from = show ? 0.0f : 1.0f;
  float to = show ? 1.0f : 0.0f;
  // Handled before the lookup below, so a custom animation also runs on a node without a
  // RectTransform.
  if (kind == TransformAnimationType::Custom) {
    auto custom = self->AnimationCustom(duration, from, to, ct);
    co_await custom;
    co_return;
  }
  if (kind == TransformAnimationType::None) co_return;
  Engine::RectTransform* rect = self->GetNode().GetComponent<Engine::RectTransform>();
  // Shown slides overshoot into place; everything else eases in and out.
  Animations::Easing easing = Easings::EaseInOutQuint<float>;
  if (show && kind != TransformAnimationType::Scaling) easing = Easings::EaseOutBack<float>;
  if (!rect) {
    if (static_cast<int>(kind) > static_cast<int>(TransformAnimationType::Custom))
      throw NotImplementedError("no window animation for kind " + std::to_string(static_cast<int>(kind)));
    co_return;
  }
  auto animation = TransformAnimations::Run(kind, *rect, duration, from, to, easing, ct);
  co_await animation;
}

Task<> Window::WaitIfBlockedBody(Ref<Window> self, CancelToken ct) {
  while (self->disableAutoCloseBlocking) {
    // ActionClose reads this flag to learn that a close is already under way.
    self->disableAutoCloseWaiting = true;
    auto wait = Engine::NextFrame();
    co_await wait;
    ct.ThrowIfCancelled();
  }
  self->disableAutoCloseWaiting = false;
}

void Window::ActionClose() {
  bool wasWaiting = disableAutoCloseWaiting;
  disableAutoCloseBlocking = false;
  // A close that waits for the block goes on by itself now: queueing another would close twice.
  if (!wasWaiting) Close();
}

void Window::MarkForDestroy() {
  // A stacked window is only marked; the manager's WindowHidden acts on the mark once no instance
  // is left.
  if (WindowManager::Instance()->IsOpen(*this)) {
    destroyOnClose = true;
    return;
  }
  Engine::Application::Current().GetWorld().Destroy(GetNode());
}

void WindowButton::OnFirstFrame() {
  if (action != WindowAction::Open) return;
  auto* button = GetNode().GetComponent<Engine::Button>();
  if (!button) return;
  // The click goes through the virtual OnClickAction, so a derived button's override runs.
  button->onClick.Subscribe(*this, [this] { OnClickAction(); });
}

void WindowButton::OnClickAction() {
  WindowManager::Instance()->Open(parameter, nullptr, 0);
}

}  // namespace Presentation::Windows
