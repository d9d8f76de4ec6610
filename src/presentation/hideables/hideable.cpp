/*
 * Shows and hides elements according to how many blocks are held on them. Block and Unblock keep
 * the count, and once Init has run, crossing zero starts Hide or Show. Both run Sequence, which
 * cancels the sequence before it, plays the opening or closing animation and sets the node active
 * or inactive. ChainHideable also passes its own state on to the WindowManager as signals, so that
 * other elements can follow it.
 */
#include "presentation/hideables/hideable.h"

#include "engine/core/node.h"
#include "engine/ui/rect_transform.h"
#include "foundation/helpers/easings.h"
#include "presentation/animations/transform_animations.h"
#include "presentation/windows/window_manager.h"

namespace Presentation::Hideables {

using Animations::NotImplementedError;
using Animations::TransformAnimations;
using Engine::Ref;
using Engine::Task;
using Windows::WindowManager;

namespace {

float EaseInOutSine(float x) {
  return Utility::General::Easings::EaseInOutSine(x);
}

// Custom goes to the element's own AnimationCustom, and None ends at once. The remaining kinds
// need a RectTransform: without one, kinds numbered above Custom throw and lower ones end without
// an animation.
Task<> RunKind(TransformAnimationType kind, Ref<Hideable> self, float from, float to, CancelToken ct) {
  if (kind == TransformAnimationType::Custom) {
    auto custom = self->AnimationCustom(self->animDuration, from, to, ct);
    co_await custom;
    co_return;
  }
  if (kind == TransformAnimationType::None) co_return;
  auto* rect = self->GetNode().GetComponent<Engine::RectTransform>();
  if (!rect) {
    if (static_cast<int>(kind) > static_cast<int>(TransformAnimationType::Custom))
      throw NotImplementedError("no hideable animation for kind " + std::to_string(static_cast<int>(kind)));
    co_return;
  }
  auto animation = TransformAnimations::Run(kind, *rect, self->animDuration, from, to, EaseInOutSine, ct);
  co_await animation;
}

}  // namespace

// Blocks that arrive before this call change only the count; OnInit then applies the total in one
// step, without an animation. Further calls do nothing.
void Hideable::Init() {
  if (init) return;
  init = true;
  destroyCt = CancelToken(destroyScope);
  OnInit();
}

void Hideable::ApplyFirstState(int blocks) {
  GetNode().SetActive(blocks == 0);
}

void Hideable::Show() {
  // The sequence outlives whatever routine asked for it: it ends only by a newer request or destruction.
  Engine::Unscoped unscoped;
  Sequence(Ref(this), true).Forget();
}

void Hideable::Hide() {
  Engine::Unscoped unscoped;
  Sequence(Ref(this), false).Forget();
}

// Kinds set to Custom need an override. This one is no coroutine, so it throws at the call itself,
// inside RunKind.
Task<> Hideable::AnimationCustom(float /*duration*/, float /*startRatio*/, float /*endRatio*/,
                                 CancelToken /*ct*/) {
  throw NotImplementedError(TypeName() + " has no custom animation");
}

// Cancelling the scope also reaches the running animation, whose token is linked to it.
void Hideable::OnDestroy() {
  destroyScope->Cancel();
  animationCts.reset();
}

// Static with a Ref, because the element may be destroyed while the coroutine is suspended; `self`
// has to be tested again after each wait.
Task<> Hideable::Sequence(Ref<Hideable> self, bool show) {
  if (self->animationCts) {
    self->animationCts->Cancel();
    self->animationCts.reset();
    // Gives the cancelled sequence time to unwind. A cancelled hide still deactivates its node on
    // the way out, which would switch off a show that had already begun.
    auto wait = Engine::NextFrame(Engine::TaskPoint::PreLateUpdate);
    co_await wait;
    if (!self || self->destroyCt.IsCancelled()) co_return;
  }
  auto source = std::make_shared<Engine::CancelScope>();
  self->animationCts = source;
  // Either a newer request or the element's destruction cancels this token.
  CancelToken token = CancelToken::Linked(CancelToken(source), self->destroyCt);
  std::exception_ptr failure;
  try {
    auto animation = show ? ShowAnimation(self, token) : HideAnimation(self, token);
    co_await animation;
  } catch (const Engine::TaskCancelled&) {
    // Cancelled by a newer request or the element's destruction: the end of this sequence, not a fault.
  } catch (...) {
    // Held back so that the field is cleared before the failure leaves the sequence.
    failure = std::current_exception();
  }
  // A sequence cancelled by a newer one finds the field cleared, or holding the newer one's source.
  if (self && self->animationCts == source) self->animationCts.reset();
  if (failure) std::rethrow_exception(failure);
}

// The node is activated before the animation, which runs from 0 to 1; without animation this is
// the whole step.
Task<> Hideable::ShowAnimation(Ref<Hideable> self, CancelToken ct) {
  self->GetNode().SetActive(true);
  if (!self->isAnimated) co_return;
  auto animation = RunKind(self->animationOpen, self, 0, 1, ct);
  co_await animation;
}

Task<> Hideable::HideAnimation(Ref<Hideable> self, CancelToken ct) {
  if (!self->isAnimated) {
    self->GetNode().SetActive(false);
    co_return;
  }
  try {
    auto animation = RunKind(self->animationClose, self, 1, 0, ct);
    co_await animation;
  } catch (...) {
    // The node ends up inactive even when the animation fails or is cancelled; the exception then
    // goes on to Sequence.
    if (self) self->GetNode().SetActive(false);
    throw;
  }
  if (self) self->GetNode().SetActive(false);
}

// --- SimpleHideable

void SimpleHideable::OnInit() {
  ApplyFirstState(activeBlocks);
}

// Only the step up from zero hides: with a count of 0, blocking by 2 hides the element, and
// blocking by 1 more just makes it 3.
void SimpleHideable::Block(HideableSignal /*signal*/, int count) {
  if (count == 0) return;
  int previous = activeBlocks;
  activeBlocks += count;
  if (previous <= 0 && init) Hide();
}

// From 3, unblocking by 1 leaves 2 and the element stays hidden; unblocking by 2 more reaches 0
// and shows it.
void SimpleHideable::Unblock(HideableSignal /*signal*/, int count) {
  if (count == 0) return;
  activeBlocks -= count;
  if (activeBlocks <= 0 && init) Show();
}

// --- ChainHideable

void ChainHideable::OnInit() {
  ApplyFirstState(activeBlocks);
}

// Announces the current state, one signal for blocked and another for unblocked. OnDeregister
// withdraws the signal that matches the state at that time.
void ChainHideable::OnRegister() {
  WindowManager::Instance()->Block(activeBlocks != 0 ? chainBlock : chainUnblock);
}

void ChainHideable::OnDeregister() {
  WindowManager::Instance()->Unblock(activeBlocks != 0 ? chainBlock : chainUnblock);
}

void ChainHideable::Block(HideableSignal /*signal*/, int count) {
  if (count == 0) return;
  int previous = activeBlocks;
  activeBlocks += count;
  // Before Init only the count changes, and no signal is sent. Afterwards the first block hides
  // the element and swaps its unblocked signal for the blocked one; Unblock swaps them back.
  if (previous > 0 || !init) return;
  Hide();
  WindowManager::Instance()->Block(chainBlock);
  WindowManager::Instance()->Unblock(chainUnblock);
}

void ChainHideable::Unblock(HideableSignal /*signal*/, int count) {
  if (count == 0) return;
  activeBlocks -= count;
  if (activeBlocks > 0 || !init) return;
  Show();
  WindowManager::Instance()->Unblock(chainBlock);
  WindowManager::Instance()->Block(chainUnblock);
}

// Sends the first of the element's own blocking signals through the WindowManager, so whatever
// else listens to that signal is affected too. With no signals it does nothing.
void ChainHideable::DebugBlockThis() {
  if (!blockingSignals.empty()) WindowManager::Instance()->Block(blockingSignals.front());
}

void ChainHideable::DebugUnblockThis() {
  if (!blockingSignals.empty()) WindowManager::Instance()->Unblock(blockingSignals.front());
}

}  // namespace Presentation::Hideables
