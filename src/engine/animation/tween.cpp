/*
 * Advances tweens once per frame and runs sequences made of them. The shared TweenState holds
 * settings, progress and callbacks; Tween and Sequence are handles that write to it, and
 * TweenSystem calls Advance on the registered states. A new tween registers at once but first
 * moves in a later OnAnimate, so its settings can still be chained after creation. Sequence takes
 * such tweens out of the system again and advances them from its own state, passing the time left
 * over by one step to the next.
 */
#include "engine/animation/tween.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

namespace detail {

struct TweenState {
  Handle target;
  float duration = 0;
  float delay = 0;
  float elapsed = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  int loopsDone = 0;
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  bool alive = true;
  bool started = false;
  bool registered = false;
  std::function<void()> onStart;     // reads the start value when the tween begins
  std::function<void(float)> apply;  // eased progress 0..1
  std::function<void()> onComplete;
  std::shared_ptr<TaskSource<>> done = std::make_shared<TaskSource<>>();
  // A sequence: steps of parallel groups.
  struct Step {
    std::vector<std::shared_ptr<TweenState>> group;
    float interval = 0;
    std::function<void()> callback;
  };
  std::vector<Step> steps;
  size_t stepIndex = 0;

  bool TargetAlive() const { return target.index == 0 || Object::Resolve(target); }

  void Finish(bool callComplete) {
    if (!alive) return;
    // Cleared before the callback runs, so a Kill from inside it returns at once and completion is
    // reported once. The callback is called through a copy, so replacing onComplete meanwhile
    // leaves the running one intact.
    alive = false;
    if (callComplete && onComplete) {
      auto callback = onComplete;
      callback();
    }
    done->SetResult();
  }

  /// Advances by `dt`; returns the time left over once it ended (negative while running).
  float Advance(float dt) {
    if (!alive) return dt;
    if (!TargetAlive()) {
      // The task is resolved here too, so code awaiting Wait goes on even though the target is
      // gone.
      alive = false;
      done->SetResult();
      return dt;
    }
    if (delay > 0) {
      float used = std::min(delay, dt);
      delay -= used;
      dt -= used;
      if (delay > 0) return -1;
    }
    // Comes after the delay, so the start value is the one the property has by then, not the one
    // at creation.
    if (!started) {
      started = true;
      if (onStart) onStart();
    }
    if (!steps.empty()) return AdvanceSequence(dt);
    elapsed += dt;
    // One pass per finished cycle, so a long frame loses no time: with duration 0.5, three loops
    // and elapsed 1.3, two cycles end, elapsed falls to 0.3 and the third shows t = 0.6.
    for (;;) {
      float t = duration > 0 ? std::min(elapsed / duration, 1.0f) : 1.0f;
      bool backwards = loopType == LoopType::Yoyo && (loopsDone % 2 == 1);
      if (apply) apply(Evaluate(ease, backwards ? 1 - t : t));
      // `apply` may have killed the tween or destroyed its target, so both are tested before going
      // on.
      if (!alive || !TargetAlive()) return -1;
      if (t < 1.0f) return -1;
      ++loopsDone;
      if (loops >= 0 && loopsDone >= loops) {
        float left = elapsed - duration;
        Finish(true);
        return left;
      }
      elapsed -= duration;
      // Without a duration a cycle uses up no time, and an endless tween would spin here for ever;
      // this way it does one cycle per frame.
      if (duration <= 0) return -1;
    }
  }

  float AdvanceSequence(float dt) {
    while (stepIndex < steps.size()) {
      Step& step = steps[stepIndex];
      if (step.callback) {
        auto callback = step.callback;
        // The index moves on before the call, and a copy is called, since the callback may append
        // steps or kill the sequence.
        ++stepIndex;
        callback();
        if (!alive) return -1;
        continue;
      }
      // With 0.2 seconds left to wait and a `dt` of 0.5, the wait ends and 0.3 goes to the next
      // step.
      if (step.interval > 0) {
        float used = std::min(step.interval, dt);
        step.interval -= used;
        dt -= used;
        if (step.interval > 0) return -1;
        ++stepIndex;
        continue;
      }
      float leftover = dt;
      bool running = false;
      // The tweens of a group all get the same `dt`, and one that ended earlier hands it back
      // whole. The step ends when none still runs; the smallest remainder, that of the last to
      // end, goes on to the next step.
      for (auto& tween : step.group) {
        float left = tween->Advance(dt);
        if (left < 0)
          running = true;
        else
          leftover = std::min(leftover, left);
      }
      if (running) return -1;
      dt = leftover;
      ++stepIndex;
    }
    Finish(true);
    return dt;
  }
};

}  // namespace detail

using detail::TweenState;

Tween& Tween::SetEase(Ease ease) {
  state->ease = ease;
  return *this;
}
Tween& Tween::SetLoops(int count, LoopType type) {
  state->loops = count;
  state->loopType = type;
  return *this;
}
Tween& Tween::SetDelay(float seconds) {
  state->delay = seconds;
  return *this;
}
Tween& Tween::SetUnscaled(bool unscaled) {
  state->unscaled = unscaled;
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
  state->onComplete = std::move(callback);
  return *this;
}
void Tween::Kill(bool complete) {
  if (!state || !state->alive) return;
  if (complete && state->TargetAlive()) {
    if (state->apply) state->apply(Evaluate(state->ease, 1.0f));
    state->Finish(true);
  } else {
    state->Finish(false);
  }
}
bool Tween::IsActive() const {
  return state && state->alive;
}
Task<> Tween::Wait() const {
  return state->done->GetTask();
}

TweenSystem& TweenSystem::Current() {
  Application& app = Application::Current();
  if (auto* found = app.FindSystem<TweenSystem>()) return *found;
  auto system = std::make_shared<TweenSystem>();
  TweenSystem& ref = *system;
  app.AddSystem(std::move(system));
  return ref;
}

void TweenSystem::Add(std::shared_ptr<TweenState> state) {
  if (state->registered) return;
  state->registered = true;
  tweens.push_back(std::move(state));
}

void TweenSystem::Detach(const std::shared_ptr<TweenState>& state) {
  std::erase(tweens, state);
  // The flag stays set so that Add turns the tween away; registered again, it would advance twice
  // per frame.
  state->registered = true;
}

void TweenSystem::OnAnimate(double deltaTime) {
  auto& time = Application::Current().GetTime();
  // A copy, since callbacks may create or detach tweens while the loop runs.
  std::vector<std::shared_ptr<TweenState>> snapshot = tweens;
  for (auto& tween : snapshot) {
    float dt = static_cast<float>(tween->unscaled ? time.UnscaledDeltaTime() : deltaTime);
    tween->Advance(dt);
  }
  std::erase_if(tweens, [](auto& t) { return !t->alive; });
}

namespace {
std::shared_ptr<TweenState> MakeState(const Object& target, float duration) {
  auto state = std::make_shared<TweenState>();
  state->target = target.GetHandle();
  state->duration = duration;
  return state;
}
Tween Start(std::shared_ptr<TweenState> state) {
  TweenSystem::Current().Add(state);
  return Tween(std::move(state));
}
}  // namespace

Tween TweenValue(const Object& target, float from, float to, float duration,
                 std::function<void(float)> apply) {
  auto state = MakeState(target, duration);
  state->apply = [from, to, apply = std::move(apply)](float t) { apply(from + (to - from) * t); };
  return Start(std::move(state));
}

namespace {
template <class V, class Get, class Set>
Tween TweenProperty(const Object& target, V to, float duration, Get get, Set set) {
  auto state = MakeState(target, duration);
  // Shared by both lambdas, since the value that onStart writes must reach `apply`.
  auto from = std::make_shared<V>();
  state->onStart = [from, get] { *from = get(); };
  state->apply = [from, to, set](float t) { set(*from + (to - *from) * t); };
  return Start(std::move(state));
}
}  // namespace

Tween MoveLocal(Node& node, glm::vec3 to, float duration) {
  Ref<Node> ref(node);
  return TweenProperty(
      node, to, duration, [ref] { return ref->GetLocalPosition(); },
      [ref](glm::vec3 v) { ref->SetLocalPosition(v); });
}

Tween ScaleTo(Node& node, glm::vec3 to, float duration) {
  Ref<Node> ref(node);
  return TweenProperty(
      node, to, duration, [ref] { return ref->GetLocalScale(); },
      [ref](glm::vec3 v) { ref->SetLocalScale(v); });
}

Tween Fade(CanvasGroup& group, float to, float duration) {
  Ref<CanvasGroup> ref(group);
  return TweenProperty(
      group, to, duration, [ref] { return ref->alpha; }, [ref](float v) { ref->alpha = v; });
}

Tween MoveAnchored(RectTransform& rect, glm::vec2 to, float duration) {
  Ref<RectTransform> ref(rect);
  return TweenProperty(
      rect, to, duration, [ref] { return ref->anchoredPosition; },
      [ref](glm::vec2 v) { ref->anchoredPosition = v; });
}

Sequence::Sequence(const Object& target) : state(MakeState(target, 0)) {}

Sequence& Sequence::Append(Tween tween) {
  auto inner = tween.GetState();
  TweenSystem::Current().Detach(inner);
  state->steps.push_back({{inner}, 0, {}});
  return *this;
}

Sequence& Sequence::Join(Tween tween) {
  auto inner = tween.GetState();
  // With no step yet, or after an interval or a callback, there is no group to join, so the tween
  // starts a step of its own.
  if (state->steps.empty() || state->steps.back().group.empty()) return Append(tween);
  TweenSystem::Current().Detach(inner);
  state->steps.back().group.push_back(inner);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  state->steps.push_back({{}, seconds, {}});
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  state->steps.push_back({{}, 0, std::move(callback)});
  return *this;
}

Tween Sequence::Play() {
  state->registered = false;
  return Start(state);
}

}  // namespace Engine
