#pragma once
/// An element that is not a window but gives way while certain windows are shown (a currency bar under a
/// popup). Windows and hideables meet only through signals: the window manager keeps a block count per
/// signal and passes each change to the hideables that list the signal; a hideable counts its blocks and
/// animates out with the first and back in with the last.

#include <memory>
#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/task.h"
#include "presentation/animations/cancel_token.h"
#include "presentation/animations/transform_animation_type.h"
#include "presentation/hideables/hideable_signal.h"

namespace Presentation::Hideables {

using Animations::CancelToken;
using Animations::TransformAnimationType;

class Hideable : public Engine::Component {
 public:
  /// The signals that hide this element.
  std::vector<HideableSignal> blockingSignals;
  /// False: shown and hidden at once.
  bool isAnimated = false;
  /// Seconds.
  float animDuration = 0.3f;
  TransformAnimationType animationOpen = TransformAnimationType::Scaling;
  TransformAnimationType animationClose = TransformAnimationType::Scaling;

  // --- run-time
  bool init = false;
  /// The source of the running show or hide animation.
  std::shared_ptr<Engine::CancelScope> animationCts;
  /// Cancelled when the element is destroyed.
  CancelToken destroyCt;

  std::span<const HideableSignal> BlockingSignals() const { return blockingSignals; }

  /// One-time set-up, run by the registration.
  void Init();

  /// After registration, once; gives the element its first state.
  virtual void OnInit() {}
  /// After the registration's blocks.
  virtual void OnRegister() {}
  /// Before the element leaves the registry.
  virtual void OnDeregister() {}
  virtual void Block(HideableSignal signal, int count) = 0;
  virtual void Unblock(HideableSignal signal, int count) = 0;
  /// Starts the show sequence; a running sequence is cancelled and the new one animates a frame later.
  virtual void Show();
  /// Starts the hide sequence likewise.
  virtual void Hide();
  /// The element's own animation for the Custom kind. Base: fails with `NotImplementedError`.
  virtual Engine::Task<> AnimationCustom(float duration, float startRatio, float endRatio, CancelToken ct);

  void OnDestroy() override;

 protected:
  /// The node is active exactly when `blocks` is 0: the first state, without animation.
  void ApplyFirstState(int blocks);

 private:
  static Engine::Task<> Sequence(Engine::Ref<Hideable> self, bool show);
  static Engine::Task<> ShowAnimation(Engine::Ref<Hideable> self, CancelToken ct);
  static Engine::Task<> HideAnimation(Engine::Ref<Hideable> self, CancelToken ct);

  std::shared_ptr<Engine::CancelScope> destroyScope = std::make_shared<Engine::CancelScope>();
};

/// Hidden while any of its signals is blocked.
class SimpleHideable : public Hideable {
 public:
  /// The counts received, all signals together.
  int activeBlocks = 0;

  void OnInit() override;
  void Block(HideableSignal signal, int count) override;
  void Unblock(HideableSignal signal, int count) override;
};

/// A hideable that also blocks a signal of its own: `chainBlock` while it is hidden and `chainUnblock`
/// while it is shown, so that hideables can hide one another in turn.
class ChainHideable : public Hideable {
 public:
  HideableSignal chainBlock = HideableSignal::None;
  HideableSignal chainUnblock = HideableSignal::None;
  int activeBlocks = 0;

  void OnInit() override;
  void OnRegister() override;
  void OnDeregister() override;
  void Block(HideableSignal signal, int count) override;
  void Unblock(HideableSignal signal, int count) override;

  /// Block or unblock the first of `blockingSignals` (commands for trying out a layout).
  void DebugBlockThis();
  void DebugUnblockThis();
};

}  // namespace Presentation::Hideables
