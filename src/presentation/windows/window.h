#pragma once
/// The base of every screen and popup. A window never shows or hides itself: the window manager activates
/// its node, hands it its open data and runs `Show` and `Hide`, and deactivates or destroys the node after.
/// The fields are the window's configuration, set by its layout; a new window has the defaults below.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/component.h"
#include "engine/core/task.h"
#include "presentation/animations/cancel_token.h"
#include "presentation/animations/transform_animation_type.h"
#include "presentation/hideables/hideable_signal.h"
#include "presentation/windows/window_types.h"

namespace Engine {
class Canvas;
class RectTransform;
}  // namespace Engine

namespace Presentation::Windows {

using Animations::CancelToken;
using Animations::TransformAnimationType;
using Hideables::HideableSignal;

class Window : public Engine::Component {
 public:
  /// The marker of open data: each screen casts it to its own record. The manager keeps it, never looks in.
  struct IData {
    virtual ~IData() = default;
  };
  using DataRef = std::shared_ptr<IData>;

  /// While set, every window's show and hide animation completes at once (a scene's window clean-up).
  inline static Engine::AppStatic<bool> skipAnimation{false};

  WindowType windowType = WindowType::None;
  WindowLayer windowLayer = WindowLayer::Top;
  /// The window takes `exclusivityFlag` while open.
  bool isExclusive = false;
  WindowExclusivityFlag exclusivityFlag = WindowExclusivityFlag::None;
  /// Signals blocked while the window is shown.
  std::vector<HideableSignal> hideableSignals;
  /// False: show and hide complete at once.
  bool isAnimated = true;
  /// Seconds.
  float animDuration = 0.3f;
  TransformAnimationType animationOpen = TransformAnimationType::Scaling;
  TransformAnimationType animationClose = TransformAnimationType::Scaling;
  WindowOverlayBehaviour whenOverlaid = WindowOverlayBehaviour::Nothing;
  WindowBackBehaviour backBehaviour = WindowBackBehaviour::Close;
  /// Opened by the back key when `backBehaviour` is Switch.
  WindowType backSwitchWindowType = WindowType::None;
  /// Run by the back key when `backBehaviour` is SceneEvent; bound by the layout, may stay empty.
  std::function<void()> backSceneEvent;
  /// The dimming background is placed under this window.
  bool useBackgroundBlend = true;
  WindowBackgroundBehaviour backgroundBehaviour = WindowBackgroundBehaviour::Close;
  /// Run by a background press when `backgroundBehaviour` is SceneAction; may stay empty.
  std::function<void()> backgroundSceneEvent;
  /// Once shown, the window closes only after its own close action (`ActionClose`).
  bool disableAutoClose = false;
  /// The window has its own canvas, whose sorting order the manager sets; the background needs it too.
  bool useCanvas = true;
  Engine::Ref<Engine::Canvas> canvas;

  // --- run-time state of one open
  /// Set when a `disableAutoClose` window is shown; cleared only by `ActionClose`.
  bool disableAutoCloseBlocking = false;
  /// A close is waiting for the block to clear.
  bool disableAutoCloseWaiting = false;
  /// After its next hide the manager destroys the node instead of deactivating it.
  bool destroyOnClose = false;

  /// Switching the background off also makes background presses do nothing (they cannot reach the window).
  void SetUseBackgroundBlend(bool value);

  // --- hooks that screens override
  /// Receives the open data on every open, also when already open. Base: `Refresh`.
  virtual void SetData(DataRef data);
  /// Redraws from current state; also run when the window becomes its layer's top again.
  virtual void Refresh() {}
  /// The first step of `Show`.
  virtual void OnOpen() {}
  /// The last step of `Hide`.
  virtual void OnClose() {}
  /// Asks the manager to close this window (queued).
  virtual void Close();
  /// The window's own animation for the Custom kind. Base: fails with `NotImplementedError`.
  virtual Engine::Task<> AnimationCustom(float duration, float startRatio, float endRatio, CancelToken ct);
  /// The back key with `backBehaviour` Custom. Base: fails with `NotImplementedError`.
  virtual void BackCustomBehaviour();
  /// A background press with `backgroundBehaviour` Custom. Base: fails with `NotImplementedError`.
  virtual void BackgroundCustomBehaviour();

  // --- run by the window manager
  Engine::Task<> Show(CancelToken ct);
  Engine::Task<> Hide(CancelToken ct);
  Engine::Task<> ShowAnimation(CancelToken ct);
  Engine::Task<> HideAnimation(CancelToken ct);
  /// Completes once no `disableAutoClose` block holds the window.
  Engine::Task<> WaitIfBlocked(CancelToken ct);
  bool IsBlocked() const { return disableAutoCloseBlocking; }

  /// What the window's own close button is bound to: releases the block and closes once.
  void ActionClose();
  /// Discards the window: at once when it stands in no stack, else after its close.
  void MarkForDestroy();

 private:
  static Engine::Task<> ShowBody(Engine::Ref<Window> self, CancelToken ct);
  static Engine::Task<> HideBody(Engine::Ref<Window> self, CancelToken ct);
  static Engine::Task<> AnimateBody(Engine::Ref<Window> self, bool show, CancelToken ct);
  static Engine::Task<> WaitIfBlockedBody(Engine::Ref<Window> self, CancelToken ct);
};

/// A button that opens a window by type.
class WindowButton : public Engine::Component {
 public:
  enum class WindowAction : int32_t { Open = 0 };

  WindowAction action = WindowAction::Open;
  WindowType parameter = WindowType::None;

  /// Binds the click of the button on this node.
  void OnFirstFrame() override;
  /// Opens `parameter` without data on channel 0.
  virtual void OnClickAction();
};

}  // namespace Presentation::Windows
