#pragma once
/// Tweens and sequences, advanced by the frame loop's animation stage. A tween belongs to a target object and
/// dies with it: once the target is gone it stops without calling its completion.

#include <functional>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/animation/easing.h"
#include "engine/core/application.h"
#include "engine/core/object.h"

namespace Engine {

class Node;
class CanvasGroup;
class RectTransform;

enum class LoopType { Restart, Yoyo };

namespace detail {
struct TweenState;
}

/// A handle to a running tween or sequence. Copies refer to the same one.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<detail::TweenState> state) : state(std::move(state)) {}

  Tween& SetEase(Ease ease);
  /// -1 loops for ever.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  Tween& SetDelay(float seconds);
  /// Runs on real time, through pauses of game time.
  Tween& SetUnscaled(bool unscaled = true);
  Tween& OnComplete(std::function<void()> callback);
  /// Stops it; with `complete` it jumps to its end first and calls its completion.
  void Kill(bool complete = false);
  bool IsActive() const;
  /// Ends when the tween completes or is killed.
  Task<> Wait() const;

  std::shared_ptr<detail::TweenState> GetState() const { return state; }

 private:
  std::shared_ptr<detail::TweenState> state;
};

/// A float from `from` to `to` over `duration` seconds, handed to `apply` each frame.
Tween TweenValue(const Object& target, float from, float to, float duration,
                 std::function<void(float)> apply);
Tween MoveLocal(Node& node, glm::vec3 to, float duration);
Tween ScaleTo(Node& node, glm::vec3 to, float duration);
Tween Fade(CanvasGroup& group, float to, float duration);
Tween MoveAnchored(RectTransform& rect, glm::vec2 to, float duration);

/// Tweens one after another; `Join` runs one alongside the previous.
class Sequence {
 public:
  explicit Sequence(const Object& target);
  Sequence& Append(Tween tween);
  Sequence& Join(Tween tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  /// Starts it; the returned handle controls the whole sequence.
  Tween Play();

 private:
  std::shared_ptr<detail::TweenState> state;
};

/// Advances every tween once per frame.
class TweenSystem : public System {
 public:
  static TweenSystem& Current();
  void Add(std::shared_ptr<detail::TweenState> state);
  /// Hands a tween over to a sequence, which drives it from then on.
  void Detach(const std::shared_ptr<detail::TweenState>& state);
  void OnAnimate(double deltaTime) override;
  size_t ActiveCount() const { return tweens.size(); }

 private:
  std::vector<std::shared_ptr<detail::TweenState>> tweens;
};

}  // namespace Engine
